/*
 * Opens and reads regular files only, reporting the outcome as a FileState; readRegularFile takes
 * its descriptor and first state from openRegularFile.
 */
#include "storage/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "storage/file_descriptor.h"

int openRegularFile(const std::string& path, FileState& state) {
    // O_NONBLOCK lets the open of a pipe without a writer return at once. The type is then checked
    // on the descriptor, so the file tested is the one read.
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

FileState readRegularFile(const std::string& path, std::string& contents) {
    contents.clear();
    FileState state;
    FileDescriptor fd(openRegularFile(path, state));
    char chunk[65536];
    while (state == FileState::Read) {
        ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            state = FileState::Unreadable;
        else
            contents.append(chunk, static_cast<std::size_t>(n));
    }
    // A read that fails midway drops the chunks already appended.
    if (state != FileState::Read) contents.clear();
    return state;
}
