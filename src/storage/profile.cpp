/*
 * Keeps byte records by application and key, both in memory and in one text file. Opening parses
 * the whole file into records_, and queries answer from that copy without touching the disk. A
 * write takes the lock, reads the file again, changes one record in the fresh set, replaces the
 * file and only then adopts that set as records_. Reads of the file go through readRegularFile,
 * whose outcomes keep an absent file, which may be started empty, apart from one that could not be
 * read and must not be overwritten.
 */
#include "storage/profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "storage/atomic_file.h"
#include "storage/file_descriptor.h"
#include "storage/path_parts.h"

namespace {

enum class FileState { Read, Missing, Unreadable };

// Only a regular file is a profile: "/ini /dev/zero" must not read forever, nor the opening
// of a pipe wait for a writer.
FileState readRegularFile(const std::string& path, std::string& contents) {
    // Without O_NONBLOCK, opening a pipe that has no writer would block here, before fstat could
    // turn it away.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    // Only ENOENT counts as missing. A permission error must not look like an empty profile, or
    // the next write could replace the real file.
    if (fd.get() < 0) return errno == ENOENT ? FileState::Missing : FileState::Unreadable;
    FileState state = FileState::Read;
    struct stat st;
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) state = FileState::Unreadable;
    contents.clear();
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
    return state;
}

bool isDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The profile itself is replaced by every write, so the lock lives in a file of its own
// beside it that is never removed (removing it would let two writers lock different files).
// Named after the profile and not hidden, it is found wherever the profile is.
std::string lockPathOf(const std::string& path) {
    return path + ".lock";
}

class WriteLock {
  public:
    // Blocks until other holders let go. flock belongs to the opened file, so taking a second
    // WriteLock on this path while the same thread holds one would wait forever.
    explicit WriteLock(const std::string& profilePath)
        : fd_(::open(lockPathOf(profilePath).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
        if (fd_.get() < 0) return;
        while (::flock(fd_.get(), LOCK_EX) != 0) {
            if (errno != EINTR) {
                fd_.close();
                return;
            }
        }
    }
    bool held() const { return fd_.get() >= 0; }

  private:
    FileDescriptor fd_;  // closing it releases the lock
};

}  // namespace

bool Profile::open(const std::string& path) {
    return openAs(path, false);
}

bool Profile::openForReading(const std::string& path) {
    return openAs(path, true);
}

bool Profile::openAs(const std::string& path, bool readOnly) {
    // Closing first means a failed open leaves no earlier records to query.
    close();
    std::string contents;
    FileState state = readRegularFile(path, contents);
    if (state == FileState::Unreadable) return false;
    if (state == FileState::Missing && !isDirectory(directoryOf(path))) return false;
    if (!readOnly) removeStaleTemporaries(path);
    path_ = path;
    records_ = parseProfileText(contents);
    open_ = true;
    readOnly_ = readOnly;
    return true;
}

void Profile::close() {
    open_ = false;
    records_.clear();
}

bool Profile::isOpen() const {
    return open_;
}

bool Profile::canStore() {
    if (!open_ || readOnly_) return false;
    WriteLock lock(path_);
    if (!lock.held()) return false;
    std::string contents;
    switch (readRegularFile(path_, contents)) {
        case FileState::Read:
            // The directory matters as much as the file, because a write creates a temporary file
            // there and renames it.
            return ::access(path_.c_str(), W_OK) == 0 &&
                   ::access(directoryOf(path_).c_str(), W_OK | X_OK) == 0;
        case FileState::Missing:
            return writeFileAtomically(path_, formatProfileText(records_));
        case FileState::Unreadable:
            break;
    }
    return false;
}

const std::string* Profile::find(std::string_view application, std::string_view key) const {
    if (!open_) return nullptr;
    auto it = records_.find(ProfileKey{application, key});
    return it == records_.end() ? nullptr : &it->second;
}

bool Profile::queryData(std::string_view application, std::string_view key, void* buffer,
                        std::size_t& size) const {
    const std::string* bytes = find(application, key);
    if (!bytes) return false;
    // With room for 8 bytes and a record of 5, size becomes 5 and the buffer's last 3 bytes keep
    // the caller's defaults.
    size = std::min(size, bytes->size());
    if (size > 0) std::memcpy(buffer, bytes->data(), size);
    return true;
}

std::optional<std::size_t> Profile::querySize(std::string_view application,
                                              std::string_view key) const {
    const std::string* bytes = find(application, key);
    if (!bytes) return std::nullopt;
    return bytes->size();
}

bool Profile::writeData(std::string_view application, std::string_view key, const void* data,
                        std::size_t size) {
    // Empty names are refused because unescapeName rejects an empty field, so the line could not
    // be read back.
    if (!open_ || readOnly_ || application.empty() || key.empty()) return false;
    WriteLock lock(path_);
    if (!lock.held()) return false;
    // What another instance wrote since we last looked must survive this write.
    std::string contents;
    FileState state = readRegularFile(path_, contents);
    if (state == FileState::Unreadable) return false;
    ProfileRecords records = parseProfileText(contents);
    std::string& bytes = records[ProfileKey{application, key}];
    if (size > 0)
        bytes.assign(static_cast<const char*>(data), size);
    else
        bytes.clear();
    if (!writeFileAtomically(path_, formatProfileText(records))) return false;
    // Reached only after the file was replaced, so a failed write leaves queries answering from
    // the old records.
    records_ = std::move(records);
    return true;
}
