#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "storage/regular_file.h"

// The profile file on disk: one record a line, "application key bytes", the names with
// every byte outside [A-Za-z0-9_.-] written as %XX, the bytes as hex pairs ("-" for none).
// A line that does not parse is skipped, so damage costs at most the records it touches.
// So is a record longer than a reader holds (record_bounds.h), and a name longer than
// MaxProfileNameLength: what a reader holds is bounded by what it keeps, whatever the file.

using ProfileKey = std::pair<std::string, std::string>;  // application, key
using ProfileRecords = std::map<ProfileKey, std::string>;

inline constexpr std::size_t MaxProfileNameLength = 64;

// The records, telling whether any line was lost: a line that does not parse or is beyond
// the bounds, other than an empty one and the header that formatProfileText writes.
struct ParsedProfileText {
    ProfileRecords records;
    bool unreadableLines = false;
};

// Reads the text a block at a time, holding a line only as long as a line a reader keeps can
// be. Later lines win over earlier ones with the same names.
class ProfileTextReader {
  public:
    void read(std::string_view block);
    // The records read, with a last line that has no line feed.
    ParsedProfileText finish();

  private:
    void endLine();
    void keep(ProfileKey names, std::string bytes);

    ParsedProfileText parsed_;
    std::string line_;
    bool overLong_ = false;
    std::size_t otherRecords_ = 0;
};

ParsedProfileText readProfileText(std::string_view text);
ProfileRecords parseProfileText(std::string_view text);
// The same for the regular file at path, read a block at a time.
FileState readProfileFile(const std::string& path, ParsedProfileText& parsed);

// Whether a reader would hold all of the records: what a write may store.
bool withinBounds(const ProfileRecords& records);
std::string formatProfileText(const ProfileRecords& records);
