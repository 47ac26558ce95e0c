#include "base/codepage.h"

#include <array>
#include <cstdint>
#include <optional>

namespace {

// The upper half of code page 850; the lower half is ASCII (with its control characters).
constexpr std::array<char16_t, 128> upperHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 0x80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 0x88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 0x90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 0x98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 0xA0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 0xA8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // 0xB0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // 0xB8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // 0xC8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // 0xD0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // 0xD8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // 0xE0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // 0xE8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // 0xF0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // 0xF8
};

constexpr std::array<char16_t, 256> makeTable() {
    std::array<char16_t, 256> table{};
    for (std::size_t i = 0; i < 128; ++i) table[i] = static_cast<char16_t>(i);
    for (std::size_t i = 0; i < 128; ++i) table[128 + i] = upperHalf[i];
    return table;
}

// Code page 850 byte -> Unicode code point; one to one, so every byte survives a round trip.
constexpr std::array<char16_t, 256> toUnicode = makeTable();

static_assert(
    [] {
        for (std::size_t i = 0; i < toUnicode.size(); ++i)
            for (std::size_t j = i + 1; j < toUnicode.size(); ++j)
                if (toUnicode[i] == toUnicode[j]) return false;
        return true;
    }(),
    "no two bytes share a code point");

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char toCp850(char32_t c) {
    if (c < 0x80) return static_cast<char>(c);
    for (std::size_t byte = 0x80; byte < toUnicode.size(); ++byte)
        if (toUnicode[byte] == c) return static_cast<char>(byte);
    return MissingCharacter;
}

// Decodes one well-formed UTF-8 sequence at pos (no overlong forms, surrogates or values
// above U+10FFFF) and advances pos past it; nothing when the bytes there are not one.
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    if (length == 0 || pos + length > text.size()) return std::nullopt;
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    static constexpr std::array<char32_t, 5> smallest = {0, 0, 0x80, 0x800, 0x10000};
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    pos += length;
    return c;
}

// Without an early exit, so that the compiler can test many bytes at a time.
bool validUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();)
        if (!decodeUtf8(text, pos)) return false;
    return true;
}

// Each sequence read gives one byte written, so out may be where utf8 is.
template <typename Put>
void decodeToCp850(std::string_view utf8, Put put) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        if (auto c = decodeUtf8(utf8, pos)) {
            put(toCp850(*c));
        } else {
            put(MissingCharacter);  // one for each byte that starts no valid sequence
            ++pos;
        }
    }
}

}  // namespace

bool isAscii(std::string_view text) {
    unsigned char bits = 0;
    for (char c : text) bits |= static_cast<unsigned char>(c);
    return bits < 0x80;
}

std::string cp850ToUtf8(std::string_view cp850) {
    // ASCII is the same in both, and is nearly every text.
    if (isAscii(cp850)) return std::string(cp850);
    std::string out;
    out.reserve(cp850.size());
    for (char c : cp850) appendUtf8(out, toUnicode[static_cast<unsigned char>(c)]);
    return out;
}

std::string utf8ToCp850(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    decodeToCp850(utf8, [&](char c) { out += c; });
    return out;
}

std::string externalToCp850(std::string_view bytes) {
    std::string text;
    externalToCp850(bytes, text);
    return text;
}

void externalToCp850(std::string_view bytes, std::string& text) {
    text.assign(bytes);
    text.resize(externalToCp850InPlace(text.data(), text.size()));
}

std::size_t externalToCp850InPlace(char* bytes, std::size_t size) {
    std::string_view text(bytes, size);
    if (isAscii(text) || !validUtf8(text)) return size;
    char* out = bytes;
    decodeToCp850(text, [&](char c) { *out++ = c; });
    return static_cast<std::size_t>(out - bytes);
}
