/*
 * Turns the text of a profile file into a map of records and back. The reader gathers blocks into
 * lines wherever the blocks are cut; each finished line is split at its blanks, unescaped,
 * measured against its record's bound and decoded, then joins the records held or replaces one. A
 * line that fails on the way sets a flag, and reading goes on. Blocks must come in order with
 * finish last, since it takes in a line still pending. The writing side produces the same syntax,
 * and a separate check applies the reader's limits to a map.
 */
#include "storage/profile_format.h"

#include <algorithm>
#include <optional>

#include "storage/record_bounds.h"

namespace {

constexpr std::string_view HexDigits = "0123456789abcdef";
constexpr std::string_view HeaderLine = "# TallyPad profile: application key bytes-in-hex";
constexpr std::string_view NoBytes = "-";

constexpr std::size_t largestRecordSize() {
    std::size_t largest = OtherRecordMaxSize;
    for (const ProfileRecordBound& row : ProfileRecordBounds)
        largest = std::max(largest, row.maxSize);
    return largest;
}
// Two names of escapes only, two blanks, the largest record in hex and a CR.
constexpr std::size_t MaxLineLength =
    2 * 3 * MaxProfileNameLength + 2 + 2 * largestRecordSize() + 1;

bool nameFits(std::string_view name) {
    return !name.empty() && name.size() <= MaxProfileNameLength;
}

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
    // The unsigned type keeps the shifted value within 0 to 15: 0xA7 gives "a7".
    out += HexDigits[c >> 4];
    out += HexDigits[c & 15];
}

// The pair must hold two characters; both callers make sure of that first.
std::optional<unsigned char> hexByte(std::string_view pair) {
    int high = hexValue(pair[0]);
    int low = hexValue(pair[1]);
    if (high < 0 || low < 0) return std::nullopt;
    return static_cast<unsigned char>(high * 16 + low);
}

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
        // Both digits must lie within the field: "%4" is refused, "%41" gives "A".
        if (i + 2 >= field.size()) return std::nullopt;
        auto byte = hexByte(field.substr(i + 1, 2));
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
        i += 2;
    }
    // The limit counts decoded bytes, so 64 escaped ones pass although they fill 192 characters.
    if (!nameFits(out)) return std::nullopt;
    return out;
}

std::optional<std::string> decodeBytes(std::string_view field) {
    // This has to come before the parity test, which would refuse the one-character marker.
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
    if (!application || !key) return std::nullopt;
    std::string_view field = line.substr(second + 1);
    // The bound depends on the decoded names, and it is tested before the bytes are decoded, so an
    // oversized field costs no second buffer. An odd length rounds down here and is refused by
    // decodeBytes.
    if (field.size() / 2 > maxRecordSize(*application, *key)) return std::nullopt;
    auto bytes = decodeBytes(field);
    if (!bytes) return std::nullopt;
    return std::pair{ProfileKey{std::move(*application), std::move(*key)}, std::move(*bytes)};
}

}  // namespace

void ProfileTextReader::read(std::string_view block) {
    while (!block.empty()) {
        auto end = block.find('\n');
        std::string_view part = block.substr(0, end);
        // Of a line longer than any record's, nothing more is held: it is damage.
        if (!overLong_ && part.size() > MaxLineLength - line_.size()) {
            overLong_ = true;
            line_.clear();
        }
        // line_ stays within MaxLineLength, so the subtraction above can't wrap round.
        if (!overLong_) line_ += part;
        // The unfinished line waits in line_: the blocks "ab" and "c\n" make the one line "abc".
        if (end == std::string_view::npos) return;
        endLine();
        block.remove_prefix(end + 1);
    }
}

ParsedProfileText ProfileTextReader::finish() {
    // An over-long line has left line_ empty, so the flag is tested as well.
    if (overLong_ || !line_.empty()) endLine();
    // otherRecords_ isn't reset, so a reader serves one text.
    return std::move(parsed_);
}

void ProfileTextReader::endLine() {
    std::string_view line = line_;
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Tested first because line_ is empty in this case and would otherwise pass for a blank line.
    if (overLong_)
        parsed_.unreadableLines = true;
    else if (auto record = parseLine(line))
        keep(std::move(record->first), std::move(record->second));
    else if (!line.empty() && line != HeaderLine)
        parsed_.unreadableLines = true;
    line_.clear();
    overLong_ = false;
}

// Records of no row of their own are held up to a count; the rest are damage.
void ProfileTextReader::keep(ProfileKey names, std::string bytes) {
    auto held = parsed_.records.find(names);
    // A repeated name replaces the bytes without being counted again, even when the count is full.
    if (held != parsed_.records.end()) {
        held->second = std::move(bytes);
        return;
    }
    const bool other = !recordBound(names.first, names.second);
    if (other && otherRecords_ == OtherRecordCount) {
        parsed_.unreadableLines = true;
        return;
    }
    otherRecords_ += other;
    parsed_.records.emplace(std::move(names), std::move(bytes));
}

ParsedProfileText readProfileText(std::string_view text) {
    ProfileTextReader reader;
    reader.read(text);
    return reader.finish();
}

ProfileRecords parseProfileText(std::string_view text) {
    return readProfileText(text).records;
}

FileState readProfileFile(const std::string& path, ParsedProfileText& parsed) {
    ProfileTextReader reader;
    FileState state = readRegularFile(path, [&](std::string_view block) { reader.read(block); });
    // A read that fails midway leaves parsed empty with its flag clear, so the caller has to look
    // at the state too.
    parsed = state == FileState::Read ? reader.finish() : ParsedProfileText{};
    return state;
}

bool withinBounds(const ProfileRecords& records) {
    std::size_t others = 0;
    for (const auto& [names, bytes] : records) {
        const auto& [application, key] = names;
        if (!nameFits(application) || !nameFits(key)) return false;
        if (bytes.size() > maxRecordSize(application, key)) return false;
        others += !recordBound(application, key);
    }
    return others <= OtherRecordCount;
}

std::string formatProfileText(const ProfileRecords& records) {
    std::string out(HeaderLine);
    out += '\n';
    for (const auto& [names, bytes] : records) {
        out += escapeName(names.first);
        out += ' ';
        out += escapeName(names.second);
        out += ' ';
        // An empty field would be refused on reading, so the marker takes its place. The names
        // "App" and "a b" with the bytes 01 ff give "App a%20b 01ff".
        if (bytes.empty()) out += NoBytes;
        for (unsigned char c : bytes) appendHexByte(out, c);
        out += '\n';
    }
    return out;
}
