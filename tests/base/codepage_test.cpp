/*
 * Checks the conversions between UTF-8 and code page 850 in both directions, and
 * externalToCp850(), which converts valid UTF-8 but takes any other text unchanged as code page
 * 850. A round trip covers all 256 bytes, a table pins single characters, and the last tests cover
 * characters without a counterpart and malformed input.
 */
#include "base/codepage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Codepage, EveryByteSurvivesTheRoundTrip) {
    for (int byte = 0; byte < 256; ++byte) {
        // Built with an explicit length, so byte 0 stays in the string instead of ending it.
        std::string cp850(1, static_cast<char>(byte));
        std::string utf8 = cp850ToUtf8(cp850);
        EXPECT_EQ(utf8ToCp850(utf8), cp850) << "byte " << byte;
        EXPECT_EQ(externalToCp850(utf8), cp850) << "byte " << byte;
        // Starts longer than the result, so leftover text would show if the two-argument form did
        // not replace it all.
        std::string reused = "a longer text of an earlier line";
        externalToCp850(utf8, reused);
        EXPECT_EQ(reused, cp850) << "byte " << byte;
    }
}

struct Mapping {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    const char* utf8;
    const char* cp850;
};

const Mapping mappings[] = {
    {"Times", "\u00D7", "\x9E"},          {"MiddleDot", "\u00B7", "\xFA"},
    {"Division", "\u00F7", "\xF6"},       {"Squared", "\u00B2", "\xFD"},
    {"Cubed", "\u00B3", "\xFC"},          {"AUmlaut", "\u00E4", "\x84"},
    {"ARing", "\u00E5", "\x86"},          {"CapitalOUmlaut", "\u00D6", "\x99"},
    {"CapitalUUmlaut", "\u00DC", "\x9A"}, {"BoxDrawing", "\u2554", "\xC9"},
    {"BlackSquare", "\u25A0", "\xFE"},    {"NoBreakSpace", "\u00A0", "\xFF"},
    {"Ascii", "2+3*x", "2+3*x"},
};

// GoogleTest finds this by its name and prints the mapping with it, instead of dumping the
// struct's bytes.
void PrintTo(const Mapping& m, std::ostream* os) {
    *os << m.name;
}

class CodepageMapping : public testing::TestWithParam<Mapping> {};

TEST_P(CodepageMapping, ConvertsBothWays) {
    const Mapping& m = GetParam();
    EXPECT_EQ(utf8ToCp850(m.utf8), m.cp850);
    EXPECT_EQ(cp850ToUtf8(m.cp850), m.utf8);
}

INSTANTIATE_TEST_SUITE_P(Characters, CodepageMapping, testing::ValuesIn(mappings),
                         [](const auto& info) { return std::string(info.param.name); });

// A character the page lacks keeps its place, so error positions still count characters.
TEST(Codepage, MissingCharactersBecomeTheMissingByte) {
    EXPECT_EQ(utf8ToCp850("2\u03C0r"), "2?r");           // Greek pi
    EXPECT_EQ(utf8ToCp850("1\u22122"), "1?2");           // minus sign
    EXPECT_EQ(utf8ToCp850("\U0001F600+1"), "?+1");       // outside the basic plane
    // Malformed input gives one '?' for each invalid byte, while a valid character gives one in
    // all, however many bytes it takes.
    EXPECT_EQ(utf8ToCp850("a\xC3"), "a?");               // cut sequence
    EXPECT_EQ(utf8ToCp850("\xC0\xAF"), "??");            // overlong '/'
    EXPECT_EQ(utf8ToCp850("\xED\xA0\x80"), "???");       // surrogate
    EXPECT_EQ(utf8ToCp850("\xF4\x90\x80\x80"), "????");  // above U+10FFFF
}

TEST(Codepage, InvalidUtf8IsTakenAsCodepage850) {
    // Split in two because a hex escape takes every hex digit that follows: "\x9E2" would be read
    // as one escape.
    const std::string cp850 =
        "x\x9E"
        "2\xFD";  // x×2² written by the original platform
    EXPECT_EQ(externalToCp850(cp850), cp850);
    EXPECT_EQ(externalToCp850("\xC3\xA4\x84"), "\xC3\xA4\x84");  // valid then invalid: all raw
    EXPECT_EQ(externalToCp850("x\u00D72\u00B2"), cp850);
    EXPECT_EQ(externalToCp850(""), "");
}

}  // namespace
