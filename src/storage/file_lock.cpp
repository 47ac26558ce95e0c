#include "storage/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <thread>

std::string lockPathOf(const std::string& path) {
    return path + ".lock";
}

namespace {

// A lock file an earlier version made readable to others is narrowed, so that no one else
// can open it to hold it.
void keepPrivate(int fd) {
    struct stat st;
    if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 077) != 0)
        ::fchmod(fd, st.st_mode & 0700);
}

}  // namespace

// flock has no timeout of its own: a non-blocking attempt is repeated, the pause growing
// from 1 ms to 32 ms, so that a lock held for a moment costs little.
FileLock::FileLock(const std::string& path, std::chrono::milliseconds wait)
    : fd_(::open(lockPathOf(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (fd_.get() < 0) return;
    keepPrivate(fd_.get());
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::chrono::milliseconds pause{1};
    while (::flock(fd_.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            busy_ = errno == EWOULDBLOCK;
            fd_.close();
            return;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds{32});
    }
}
