#include "cli/stored_profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "app/home_directory.h"
#include "app/process.h"
#include "base/codepage.h"
#include "functions/math_error.h"
#include "symbols/stored_symbols.h"

namespace {

// Nothing when the profile can be read; else why not, empty when there is none.
std::optional<std::string> whyUnreadable(const std::string& path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? "" : std::strerror(errno);
    if (S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
    if (!S_ISREG(status.st_mode)) return "not a regular file";
    // Without blocking: the terminal calculator never waits on the profile.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::strerror(errno);
    close(fd);
    return std::nullopt;
}

}  // namespace

bool openStoredProfile(const CliSettings& settings, const char* argv0) {
    if (settings.noProfile) return false;
    if (settings.iniName) iniFileName = *settings.iniName;
    resolveHomeDirectory(programPath(argv0), HomeCreation::LookOnly);
    std::string path = profilePath();
    // A missing profile is not opened at all, so that nothing is created or tidied for it. One
    // that is there but cannot be read is told, as the run then starts without what it holds.
    std::optional<std::string> problem = whyUnreadable(path);
    if (!problem) {
        errno = 0;
        if (profile.openForReading(path)) return true;
        problem = std::strerror(errno ? errno : EIO);
    }
    if (!problem->empty())
        std::fprintf(stderr, "tallypad-cli: cannot read profile %s: %s\n", path.c_str(),
                     problem->c_str());
    return false;
}

void loadStoredSymbols() {
    try {
        loadUserSymbols();
    } catch (const FloatingPointException& e) {
        std::fprintf(stderr, "%s\n", cp850ToUtf8(e.text()).c_str());
    }
}
