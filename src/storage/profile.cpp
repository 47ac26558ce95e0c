/*
 * Keeps byte records in memory and mirrors them to one text file. Opening parses the file into
 * records_, and lookups are answered from there without touching the disk. A write takes the file
 * lock, parses the file afresh, applies its changes to that parse, replaces the file and only then
 * moves the result into records_, so a failed write leaves memory as it was. If the parse met
 * lines it could not take, the old file is first kept under a spare name, and no rewrite happens
 * when that fails.
 */
#include "storage/profile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "storage/atomic_file.h"
#include "storage/file_descriptor.h"
#include "storage/file_lock.h"
#include "storage/path_parts.h"
#include "storage/regular_file.h"

namespace {

// stat follows links, so a link to a directory counts as one.
bool isDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// path + ".bad", then ".bad.1", ".bad.2" ... up to this many names in all.
constexpr int DamagedCopyNames = 100;

// Number 0 gives the bare suffix, so the last of the 100 names ends in ".bad.99".
std::string damagedCopyName(const std::string& path, int number) {
    return path + ".bad" + (number == 0 ? "" : "." + std::to_string(number));
}

// Two blocks of 65536 bytes are all the memory a comparison takes, however large the files.
constexpr std::size_t CompareBlock = 1 << 16;

// Whether the two regular files hold the same bytes: one file under two names, or a copy.
bool sameContents(const std::string& a, const std::string& b) {
    struct stat sa;
    struct stat sb;
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
    // After a hard link was made and the rewrite then failed, both names still lead to one inode,
    // and nothing needs reading.
    if (sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino) return true;
    if (sa.st_size != sb.st_size) return false;
    FileState state;
    FileDescriptor fa(openRegularFile(a, state));
    FileDescriptor fb(openRegularFile(b, state));
    if (fa.get() < 0 || fb.get() < 0) return false;
    std::vector<char> blockA(CompareBlock);
    std::vector<char> blockB(CompareBlock);
    // b is asked for exactly the n bytes that a gave, so a short read of either file never shifts
    // the two against each other. A read that fails or comes up short counts as a difference,
    // which at worst costs one more copy. Two empty files skip the loop and are equal.
    for (off_t at = 0; at < sa.st_size;) {
        ssize_t n = ::pread(fa.get(), blockA.data(), CompareBlock, at);
        if (n <= 0 || ::pread(fb.get(), blockB.data(), static_cast<std::size_t>(n), at) != n ||
            std::memcmp(blockA.data(), blockB.data(), static_cast<std::size_t>(n)) != 0)
            return false;
        at += n;
    }
    return true;
}

// The damaged file is kept as it is under the first free name (a second name for it, which
// the rename of the rewrite leaves as its only one); no copy made before is replaced, so what
// each repair dropped stays. A damage that a failed write left as it was is not kept again.
bool keepDamagedCopy(const std::string& path) {
    std::string newest;
    for (int number = 0; number < DamagedCopyNames; ++number) {
        const std::string name = damagedCopyName(path, number);
        struct stat st;
        // lstat sees a dangling link as a taken name. With ".bad" and ".bad.1" present, the loop
        // reaches number 2 with newest at ".bad.1" and compares only that one; a newest name that
        // is no regular file is not compared.
        if (::lstat(name.c_str(), &st) == 0) {
            newest = S_ISREG(st.st_mode) ? name : std::string();
            continue;
        }
        if (!newest.empty() && sameContents(newest, path)) return true;
        if (keepUnderNewName(path, name)) return true;
        // EEXIST means the name was taken after the lstat, so the next number is tried.
        if (errno != EEXIST) return false;
    }
    return false;
}

}  // namespace

bool Profile::open(const std::string& path) {
    return openAs(path, false);
}

bool Profile::openForReading(const std::string& path) {
    return openAs(path, true);
}

// The old records go first, so a failed open leaves the profile closed and empty, though path_
// still names the earlier file.
bool Profile::openAs(const std::string& path, bool readOnly) {
    close();
    ParsedProfileText parsed;
    FileState state = readProfileFile(path, parsed);
    if (state == FileState::Unreadable) return false;
    if (state == FileState::Missing && !isDirectory(directoryOf(path))) return false;
    if (!readOnly) removeStaleTemporaries(path);
    path_ = path;
    records_ = std::move(parsed.records);
    open_ = true;
    readOnly_ = readOnly;
    return true;
}

// A write failure not yet fetched through takeWriteFailure is forgotten here.
void Profile::close() {
    open_ = false;
    writeFailed_ = false;
    lockBusy_ = false;
    records_.clear();
}

bool Profile::isOpen() const {
    return open_;
}

bool Profile::canStore() {
    lockBusy_ = false;
    if (!open_ || readOnly_) return false;
    FileLock lock(path_);
    lockBusy_ = lock.busy();
    if (!lock.held()) return false;
    FileState state;
    FileDescriptor file(openRegularFile(path_, state));
    switch (state) {
        case FileState::Read:
            // The temporary file and the rename need write and search permission on the directory;
            // the file's own permission counts because writeFileAtomically refuses a read-only
            // target.
            return ::access(path_.c_str(), W_OK) == 0 &&
                   ::access(directoryOf(path_).c_str(), W_OK | X_OK) == 0;
        case FileState::Missing:
            // The records held now are written, so a file deleted since the open comes back with
            // them.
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
    size = std::min(size, bytes->size());
    // memcpy must not get a null pointer even for zero bytes. A 20-byte record read into a 28-byte
    // buffer sets size to 20 and leaves the last 8 bytes as they were.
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
    // With size 0, data may be null; the record then exists with no bytes and is not removed.
    std::string bytes = size > 0 ? std::string(static_cast<const char*>(data), size) : "";
    return updateData(application, key, [&](const std::string*) { return bytes; });
}

bool Profile::updateData(std::string_view application, std::string_view key,
                         const RecordUpdate& update) {
    const RecordChange change{key, update};
    return updateRecords(application, std::span(&change, 1));
}

// Calls refused by these checks do not set writeFailed_; only an attempted write does. An empty
// list of changes still rewrites the file.
bool Profile::updateRecords(std::string_view application, std::span<const RecordChange> changes) {
    if (!open_ || readOnly_ || application.empty()) return false;
    if (std::ranges::any_of(changes, [](const RecordChange& c) { return c.key.empty(); }))
        return false;
    if (replaceRecords(application, changes)) return true;
    writeFailed_ = true;
    return false;
}

std::optional<std::string_view> Profile::view(std::string_view application,
                                              std::string_view key) const {
    const std::string* bytes = find(application, key);
    if (!bytes) return std::nullopt;
    return *bytes;
}

bool Profile::takeWriteFailure() {
    return std::exchange(writeFailed_, false);
}

bool Profile::replaceRecords(std::string_view application, std::span<const RecordChange> changes) {
    FileLock lock(path_);
    lockBusy_ = lock.busy();
    if (!lock.held()) return false;
    // What another instance wrote since we last looked must survive this write.
    ParsedProfileText parsed;
    if (readProfileFile(path_, parsed) == FileState::Unreadable) return false;
    ProfileRecords& records = parsed.records;
    for (const RecordChange& change : changes) {
        const ProfileKey names{application, change.key};
        auto stored = records.find(names);
        // Changes apply in order, so a key listed twice hands its second update the first one's
        // bytes. The lock is held here: an update that writes to this profile would wait for it in
        // vain and fail.
        std::string bytes = change.update(stored == records.end() ? nullptr : &stored->second);
        records[names] = std::move(bytes);
    }
    // A record that a reader would not hold is not written either.
    if (!withinBounds(records)) return false;
    // Lines we could not read or hold are the user's too; the rewrite would drop them.
    if (parsed.unreadableLines && !keepDamagedCopy(path_)) return false;
    if (!writeFileAtomically(path_, formatProfileText(records))) return false;
    // This also brings in what other instances stored, and ends the life of views handed out
    // before.
    records_ = std::move(records);
    return true;
}

Profile profile;
