#include "storage/profile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "storage/atomic_file.h"
#include "storage/file_lock.h"
#include "storage/path_parts.h"
#include "storage/regular_file.h"

namespace {

bool isDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// path + ".bad", then ".bad.1", ".bad.2" ... up to this many names in all.
constexpr int DamagedCopyNames = 100;

std::string damagedCopyName(const std::string& path, int number) {
    return path + ".bad" + (number == 0 ? "" : "." + std::to_string(number));
}

// The damaged file's text is kept under the first free name, readable by whoever could read
// the profile; no copy made before is replaced, so what each repair dropped stays. A damage
// that a failed write left as it was is not copied again.
bool keepDamagedCopy(const std::string& path, const std::string& contents) {
    struct stat profileStatus;
    if (::stat(path.c_str(), &profileStatus) != 0) return false;
    std::string newest;
    for (int number = 0; number < DamagedCopyNames; ++number) {
        const std::string name = damagedCopyName(path, number);
        struct stat st;
        if (::lstat(name.c_str(), &st) == 0) {
            newest = S_ISREG(st.st_mode) ? name : std::string();
            continue;
        }
        std::string kept;
        if (!newest.empty() && readRegularFile(newest, kept) == FileState::Read && kept == contents)
            return true;
        if (writeNewFile(name, contents, profileStatus.st_mode)) return true;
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

bool Profile::openAs(const std::string& path, bool readOnly) {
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
    std::string contents;
    switch (readRegularFile(path_, contents)) {
        case FileState::Read:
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
    std::string bytes = size > 0 ? std::string(static_cast<const char*>(data), size) : "";
    return updateData(application, key, [&](const std::string*) { return bytes; });
}

bool Profile::updateData(std::string_view application, std::string_view key,
                         const RecordUpdate& update) {
    const RecordChange change{key, update};
    return updateRecords(application, std::span(&change, 1));
}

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
    std::string contents;
    FileState state = readRegularFile(path_, contents);
    if (state == FileState::Unreadable) return false;
    ParsedProfileText parsed = readProfileText(contents);
    // Lines we could not read are the user's too; the rewrite would drop them.
    if (parsed.unreadableLines && !keepDamagedCopy(path_, contents)) return false;
    ProfileRecords& records = parsed.records;
    for (const RecordChange& change : changes) {
        const ProfileKey names{application, change.key};
        auto stored = records.find(names);
        std::string bytes = change.update(stored == records.end() ? nullptr : &stored->second);
        records[names] = std::move(bytes);
    }
    if (!writeFileAtomically(path_, formatProfileText(records))) return false;
    records_ = std::move(records);
    return true;
}

Profile profile;
