/*
 * Takes an exclusive flock on a file beside the target and holds it until the descriptor closes.
 */
#include "storage/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

#include "storage/path_parts.h"

std::string lockPathOf(const std::string& path) {
    return path + ".lock";
}

FileLock::FileLock(const std::string& path)
    : fd_(::open(lockPathOf(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    if (fd_.get() < 0) return;
    while (::flock(fd_.get(), LOCK_EX) != 0) {
        if (errno != EINTR) {
            // Closing resets the descriptor, so held() reports false.
            fd_.close();
            return;
        }
    }
}
