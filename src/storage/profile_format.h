#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

// The profile file on disk: one record a line, "application key bytes", the names with
// every byte outside [A-Za-z0-9_.-] written as %XX, the bytes as hex pairs ("-" for none).
// A line that does not parse is skipped, so damage costs at most the records it touches.

using ProfileKey = std::pair<std::string, std::string>;  // application, key
using ProfileRecords = std::map<ProfileKey, std::string>;

// Later lines win over earlier ones with the same names.
ProfileRecords parseProfileText(std::string_view text);

// The same, telling whether any line was lost: a line that does not parse, other than an
// empty one and the header that formatProfileText writes.
struct ParsedProfileText {
    ProfileRecords records;
    bool unreadableLines = false;
};
ParsedProfileText readProfileText(std::string_view text);
std::string formatProfileText(const ProfileRecords& records);
