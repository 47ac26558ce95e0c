/*
 * Checks how symbol names and parameter lists are read from text: scanning a leading name, judging
 * a whole string as a name, matching one expected character, and splitting a parameter list into
 * names. The scanning and parameter cases sit in tables that parameterized tests run row by row.
 * In both tables an empty optional means that the text is refused.
 */
#include "lists/symbol_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The longest name accepted and one character more. A name of 40 is refused outright, not cut to
// 39.
const std::string Name39(39, 'a');
const std::string Name40(40, 'a');

struct ScanCase {
    const char* label;
    std::string text;
    std::optional<std::string> name;
    // Offset just past the name, with skipped blanks counted: in " \t r = 2" the r is at offset 3,
    // so end is 4. Rows without a name leave it unchecked.
    std::size_t end;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of ScanCase. It
// makes failures show the label.
void PrintTo(const ScanCase& c, std::ostream* os) {
    *os << c.label;
}

class ScanSymbolName : public testing::TestWithParam<ScanCase> {};

TEST_P(ScanSymbolName, TakesTheWholeRunOrNothing) {
    const ScanCase& c = GetParam();
    auto scanned = scanSymbolName(c.text);
    // Must be fatal: the comparisons below dereference both optionals, which is only valid when
    // both hold a name.
    ASSERT_EQ(scanned.has_value(), c.name.has_value());
    if (!scanned) return;
    EXPECT_EQ(scanned->name, *c.name);
    EXPECT_EQ(scanned->end, c.end);
}

// The labels become part of the test names, so they must be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, ScanSymbolName,
                         testing::Values(ScanCase{"plain", "x", "x", 1},
                                         ScanCase{"blanks", " \t r = 2", "r", 4},
                                         ScanCase{"stopsAtParen", "f(x;y)", "f", 1},
                                         ScanCase{"underscore", "_x1", "_x1", 3},
                                         ScanCase{"accented", "\x86\x84\x94\x81\x8F\x8E\x99\x9A",
                                                  "\x86\x84\x94\x81\x8F\x8E\x99\x9A", 8},
                                         ScanCase{"longest", Name39 + "+", Name39, 39},
                                         ScanCase{"tooLong", Name40, std::nullopt, 0},
                                         ScanCase{"digitFirst", "2x", std::nullopt, 0},
                                         ScanCase{"empty", "", std::nullopt, 0},
                                         ScanCase{"onlyBlanks", "  ", std::nullopt, 0},
                                         ScanCase{"lineFeedIsNoBlank", "\nx", std::nullopt, 0},
                                         ScanCase{"otherByte", "\x82x", std::nullopt, 0}),
                         [](const auto& info) { return info.param.label; });

TEST(SymbolNames, ValidNameIsTheWholeText) {
    // The escape in "\x99l" ends before the l, which is no hexadecimal digit. A letter from a to f
    // there would be read as part of the escape.
    for (const std::string& good :
         {std::string("x"), std::string("_x"), Name39, std::string("\x99l"), std::string("x2")})
        EXPECT_TRUE(isValidName(good)) << good;
    // A leading blank is refused here, although scanSymbolName skips it.
    for (const std::string& bad : {std::string(""), Name40, std::string("2x"), std::string(" x"),
                                   std::string("x "), std::string("a b"), std::string("x-1")})
        EXPECT_FALSE(isValidName(bad)) << bad;
}

TEST(SymbolNames, ExpectCharConsumesOnlyOnAMatch) {
    std::size_t pos = 1;
    // From offset 1 the blank and the tab are skipped, the parenthesis matches at offset 3, and
    // pos ends at 4, just after it.
    EXPECT_TRUE(expectChar("f \t(x", pos, '('));
    EXPECT_EQ(pos, 4u);
    EXPECT_FALSE(expectChar("f \t(x", pos, ';'));
    EXPECT_EQ(pos, 4u);
    pos = 0;
    // Only blanks up to the end of the text: a failure leaves pos at 0, not after the blanks it
    // looked past.
    EXPECT_FALSE(expectChar("  ", pos, ')'));
    EXPECT_EQ(pos, 0u);
}

struct ParameterCase {
    const char* label;
    const char* afterName;
    // Empty when the list as a whole is refused. One missing or malformed name is enough, as in
    // "(x;)".
    std::optional<std::vector<std::string>> names;
};

void PrintTo(const ParameterCase& c, std::ostream* os) {
    *os << c.label;
}

class ParseParameters : public testing::TestWithParam<ParameterCase> {};

TEST_P(ParseParameters, ReadsNamesBetweenSemicolons) {
    EXPECT_EQ(parseParameters(GetParam().afterName), GetParam().names);
}

using Names = std::vector<std::string>;

// Parentheses are optional, text between a name and the next semicolon is dropped, and repeated
// names are kept as they are.
INSTANTIATE_TEST_SUITE_P(Table, ParseParameters,
                         testing::Values(ParameterCase{"two", "(x;y)", Names{"x", "y"}},
                                         ParameterCase{"blanks", "( x ; y )", Names{"x", "y"}},
                                         ParameterCase{"blankBeforeParen", " (t)", Names{"t"}},
                                         ParameterCase{"noClosingParen", "(x;y", Names{"x", "y"}},
                                         ParameterCase{"noParens", " x;y", Names{"x", "y"}},
                                         ParameterCase{"junkAfterNameIgnored", "(x+1;y)",
                                                       Names{"x", "y"}},
                                         ParameterCase{"repeated", "(x;x)", Names{"x", "x"}},
                                         ParameterCase{"empty", "()", std::nullopt},
                                         ParameterCase{"nothing", "", std::nullopt},
                                         ParameterCase{"emptyLast", "(x;)", std::nullopt},
                                         ParameterCase{"emptyFirst", "(;y)", std::nullopt},
                                         ParameterCase{"digitFirst", "(1x)", std::nullopt}),
                         [](const auto& info) { return info.param.label; });

}  // namespace
