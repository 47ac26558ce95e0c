#pragma once

#include <array>

// Byte classes of the tokenizer, one table lookup per byte.
namespace charclass {

enum : unsigned char {
    Blank = 1,        // skipped between tokens
    NumberBlank = 2,  // skipped inside a number: the blanks and newline
    Digit = 4,
    HexDigit = 8,
    NameChar = 16,
    NumberPart = 32,   // may continue a number after its leading digits
    SingleToken = 64,  // a token of its own, whatever comes before or after
};

// Also used to tell names in declarations and the keyboard: letters, then '_', then digits.
inline constexpr char NameCharacters[] =
    "abcdefghijklmnopqrstuvwxyz\x86\x84\x94\x81"
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ\x8F\x8E\x99\x9A_0123456789";

// The newline and the operators that never depend on their neighbours; \xFC is ³, \xFD is ².
inline constexpr char SingleTokens[] = "\n!#)+-/;=^\xFC\xFD";

constexpr std::array<unsigned char, 256> makeTable() {
    std::array<unsigned char, 256> t{};
    for (unsigned char c : {' ', '\t', '\v', '\f', '\r'}) t[c] |= Blank | NumberBlank;
    t['\n'] |= NumberBlank;
    for (int c = '0'; c <= '9'; ++c) t[c] |= Digit | HexDigit;
    for (int c = 'a'; c <= 'f'; ++c) t[c] |= HexDigit;
    for (int c = 'A'; c <= 'F'; ++c) t[c] |= HexDigit;
    for (const char* p = NameCharacters; *p; ++p) t[static_cast<unsigned char>(*p)] |= NameChar;
    for (int c = 0; c < 256; ++c)
        if (t[c] & (HexDigit | NumberBlank)) t[c] |= NumberPart;
    for (unsigned char c : {':', '.', ','}) t[c] |= NumberPart;
    for (const char* p = SingleTokens; *p; ++p) t[static_cast<unsigned char>(*p)] |= SingleToken;
    return t;
}

inline constexpr std::array<unsigned char, 256> table = makeTable();

constexpr bool is(unsigned char c, unsigned char cls) {
    return (table[c] & cls) != 0;
}

}  // namespace charclass
