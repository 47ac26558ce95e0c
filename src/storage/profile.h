#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The keyed store of byte records (application, key) -> bytes, in one text file.
// Every write re-reads the file under a lock, replaces one record and renames a
// temporary file over it, so a crash or a second instance loses nothing.
class Profile {
public:
    Profile() = default;
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;
    ~Profile() { close(); }

    // True when the file exists or its directory could hold it (a first run starts empty).
    bool open(const std::string& path);
    void close();
    bool isOpen() const;

    // True when the record exists: copies at most size bytes and sets size to the bytes
    // copied. When false the buffer is left untouched, so callers pre-fill defaults.
    bool queryData(std::string_view application, std::string_view key, void* buffer,
                   std::size_t& size) const;
    std::optional<std::size_t> querySize(std::string_view application,
                                         std::string_view key) const;
    // Creates or replaces the record with exactly these bytes; false when it could not be
    // written (callers that do not care ignore it).
    bool writeData(std::string_view application, std::string_view key, const void* data,
                   std::size_t size);

private:
    std::string path_;
    bool open_ = false;
};

inline constexpr std::string_view ProfileApplication = "TALLYPAD";
