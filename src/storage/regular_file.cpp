/*
 * Opens a path, accepts it when the descriptor proves to be a regular file, and passes the
 * contents on through one reused buffer, so a block must be used before take returns.
 */
#include "storage/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "storage/file_descriptor.h"

int openRegularFile(const std::string& path, FileState& state) {
    // O_NONBLOCK lets the open of a pipe return at once, so that fstat can then reject it.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        state = errno == ENOENT ? FileState::Missing : FileState::Unreadable;
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        state = FileState::Unreadable;
        return -1;
    }
    state = FileState::Read;
    return fd;
}

bool readBlocks(int fd, const std::function<bool(std::string_view block)>& take) {
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    char block[65536];
    for (;;) {
        ssize_t n = ::read(fd, block, sizeof block);
        if (n == 0) return true;
        // A signal interrupted the read before any data came, so it is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || !take(std::string_view(block, static_cast<std::size_t>(n)))) return false;
    }
}

FileState readRegularFile(const std::string& path,
                          const std::function<void(std::string_view block)>& take) {
    FileState state;
    FileDescriptor fd(openRegularFile(path, state));
    if (state != FileState::Read) return state;
    const bool read = readBlocks(fd.get(), [&](std::string_view block) {
        take(block);
        return true;
    });
    // After a read error, take may already have been given earlier blocks.
    return read ? FileState::Read : FileState::Unreadable;
}
