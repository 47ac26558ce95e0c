/*
 * Turns the profile's text into records and back. Each record is one line of three fields split by
 * spaces: names are percent-escaped so that they contain no space or line break, and bytes are
 * plain hex. Reading goes from readProfileText through parseLine, which accepts a line only if all
 * three fields decode; a rejected line is dropped and, unless it is blank or the header, noted in
 * unreadableLines. The two directions must change together, or stored records stop loading.
 */
#include "storage/profile_format.h"

#include <optional>

namespace {

constexpr std::string_view HexDigits = "0123456789abcdef";
constexpr std::string_view HeaderLine = "# TallyPad profile: application key bytes-in-hex";
// Stands for a record of no bytes, since an empty third field is rejected as malformed.
constexpr std::string_view NoBytes = "-";

bool isPlainNameByte(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void appendHexByte(std::string& out, unsigned char c) {
    out += HexDigits[c >> 4];
    out += HexDigits[c & 15];
}

std::optional<unsigned char> hexByte(std::string_view pair) {
    int high = hexValue(pair[0]);
    int low = hexValue(pair[1]);
    if (high < 0 || low < 0) return std::nullopt;
    return static_cast<unsigned char>(high * 16 + low);
}

// "My App" becomes "My%20App". A percent sign isn't a plain byte, so it turns into "%25" and can't
// be taken for an escape.
std::string escapeName(std::string_view name) {
    std::string out;
    for (unsigned char c : name) {
        if (isPlainNameByte(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            appendHexByte(out, c);
        }
    }
    return out;
}

std::optional<std::string> unescapeName(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(field[i]);
        if (c != '%') {
            if (!isPlainNameByte(c)) return std::nullopt;
            out += static_cast<char>(c);
            continue;
        }
        // Two digits must follow: in "%4", i + 2 equals the size 2 and the field is rejected,
        // while "%41" passes.
        if (i + 2 >= field.size()) return std::nullopt;
        auto byte = hexByte(field.substr(i + 1, 2));
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
        i += 2;
    }
    if (out.empty()) return std::nullopt;
    return out;
}

std::optional<std::string> decodeBytes(std::string_view field) {
    if (field == NoBytes) return std::string();
    if (field.empty() || field.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(field.size() / 2);
    for (std::size_t i = 0; i < field.size(); i += 2) {
        auto byte = hexByte(field.substr(i, 2));
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

// line := application ' ' key ' ' bytes
std::optional<std::pair<ProfileKey, std::string>> parseLine(std::string_view line) {
    auto first = line.find(' ');
    if (first == std::string_view::npos) return std::nullopt;
    auto second = line.find(' ', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    auto application = unescapeName(line.substr(0, first));
    auto key = unescapeName(line.substr(first + 1, second - first - 1));
    // Everything after the second space belongs to this field, so a further space makes the
    // decoding fail and rejects the line.
    auto bytes = decodeBytes(line.substr(second + 1));
    if (!application || !key || !bytes) return std::nullopt;
    return std::pair{ProfileKey{*application, *key}, *bytes};
}

}  // namespace

ParsedProfileText readProfileText(std::string_view text) {
    ParsedProfileText parsed;
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        // A later line for the same names overwrites an earlier one. The header never parses as a
        // record, since '#' is not a plain name byte.
        if (auto record = parseLine(line))
            parsed.records[record->first] = std::move(record->second);
        else if (!line.empty() && line != HeaderLine)
            parsed.unreadableLines = true;
    }
    return parsed;
}

ProfileRecords parseProfileText(std::string_view text) {
    return readProfileText(text).records;
}

// Bytes 01 ff under the names TALLYPAD and pos give the line "TALLYPAD pos 01ff".
std::string formatProfileText(const ProfileRecords& records) {
    std::string out(HeaderLine);
    out += '\n';
    for (const auto& [names, bytes] : records) {
        out += escapeName(names.first);
        out += ' ';
        out += escapeName(names.second);
        out += ' ';
        if (bytes.empty()) out += NoBytes;
        for (unsigned char c : bytes) appendHexByte(out, c);
        out += '\n';
    }
    return out;
}
