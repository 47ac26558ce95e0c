// The statically linked terminal calculator's user-database lookups. glibc's own would load
// the NSS modules of whatever glibc is installed at run time, which a static program must not
// rely on. Only the line editor asks, for a "~user" in a file name, and the calculator
// completes names, never file names: each lookup answers "no such user".
// (Linked in place of glibc's by --wrap; unused in a dynamic build.)

#include <pwd.h>

#include <cstddef>

extern "C" {

passwd* __wrap_getpwuid(uid_t) {
    return nullptr;
}

int __wrap_getpwuid_r(uid_t, passwd*, char*, std::size_t, passwd** result) {
    *result = nullptr;
    return 0;
}

int __wrap_getpwnam_r(const char*, passwd*, char*, std::size_t, passwd** result) {
    *result = nullptr;
    return 0;
}

passwd* __wrap_getpwent() {
    return nullptr;
}

void __wrap_setpwent() {}

void __wrap_endpwent() {}
}
