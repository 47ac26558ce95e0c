#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "storage/profile_format.h"

// The keyed store of byte records (application, key) -> bytes, in one text file.
// Every write re-reads the file under a lock, replaces one record and renames a
// temporary file over it, so a crash or a second instance loses nothing.
// Reads come from the records as last read or written, so start-up reads the file once.
// No reader holds more of a record than the bounds of record_bounds.h; a write of a record
// beyond them fails. A file that held lines it could not read or hold is kept under a new name
// beside it (its name + ".bad", or ".bad.1", ".bad.2" ... when that is taken) before the first
// write replaces it.
class Profile {
  public:
    Profile() = default;
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;
    ~Profile() { close(); }

    // True when the file is a readable regular file, or is missing from an existing
    // directory (a first run starts empty; a read-only directory only makes writes fail).
    bool open(const std::string& path);
    // The same for a reader that must leave the directory alone: stray temporaries stay for
    // the writer to tidy, and writes fail.
    bool openForReading(const std::string& path);
    void close();
    bool isOpen() const;
    // Whether writes can succeed: an existing file must be replaceable, and a missing one is
    // created now, so that a read-only directory or a full disk shows at start-up.
    bool canStore();
    // The last lock canStore or a write waited for stayed held by someone else: the write may
    // succeed later.
    bool lockBusy() const { return lockBusy_; }
    const std::string& path() const { return path_; }

    // True when the record exists: copies at most size bytes and sets size to the bytes
    // copied. When false the buffer is left untouched, so callers pre-fill defaults.
    bool queryData(std::string_view application, std::string_view key, void* buffer,
                   std::size_t& size) const;
    std::optional<std::size_t> querySize(std::string_view application, std::string_view key) const;
    // Creates or replaces the record with exactly these bytes; false when it could not be
    // written (callers that do not care ignore it).
    bool writeData(std::string_view application, std::string_view key, const void* data,
                   std::size_t size);
    // Replaces the record with what update makes of the bytes stored now (nullptr for none).
    // The file is re-read, updated and written under one lock, so that update sees what
    // another instance wrote a moment ago.
    using RecordUpdate = std::function<std::string(const std::string* stored)>;
    bool updateData(std::string_view application, std::string_view key, const RecordUpdate& update);
    // The same for several records of the application in one write of the file, so that a
    // crash keeps all of the changes or none.
    struct RecordChange {
        std::string_view key;
        RecordUpdate update;
    };
    bool updateRecords(std::string_view application, std::span<const RecordChange> changes);
    // The record's bytes as held, without a copy; valid until the next write or close.
    std::optional<std::string_view> view(std::string_view application, std::string_view key) const;
    // True once after a write of an open, writable profile has failed since the last call:
    // the window tells the user, once a run.
    bool takeWriteFailure();

  private:
    const std::string* find(std::string_view application, std::string_view key) const;

    bool openAs(const std::string& path, bool readOnly);
    bool replaceRecords(std::string_view application, std::span<const RecordChange> changes);

    std::string path_;
    bool open_ = false;
    bool readOnly_ = false;
    bool writeFailed_ = false;
    bool lockBusy_ = false;
    ProfileRecords records_;
};

// The user's profile, open from start-up to shut-down (closed with the other process-wide
// objects, app/process.h).
extern Profile profile;

inline constexpr std::string_view ProfileApplication = "TALLYPAD";
