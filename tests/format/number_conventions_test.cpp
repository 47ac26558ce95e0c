/*
 * Checks which signs are shown for the decimal point, multiplication and division, and how
 * expression text is converted between the stored form and the displayed one.
 * applyNumberConventions derives the signs from a standard and a national separator and puts them
 * in the global displaySigns. The conversions in both directions and showDecimal follow that
 * global, so tests apply a setting before they convert. The stored form uses a comma, a middle dot
 * and a slash under every setting tried here.
 */
#include "format/number_conventions.h"

#include <gtest/gtest.h>

#include <string>

#include "format/formatters.h"
#include "storage/options.h"

namespace {

// Strings rather than characters, so that + joins them with literals. Joining at run time also
// keeps a digit that follows from being read as part of the hex escape.
const std::string middleDot = "\xFA";
const std::string timesSign = "\x9E";
const std::string divisionSign = "\xF6";

class NumberConventions : public testing::Test {
  protected:
    // The signs are global; without this reset, the test of the start signs would depend on which
    // test ran before it.
    void TearDown() override { displaySigns = DisplaySigns{}; }
};

struct SignsCase {
    const char* name;
    int standard;
    char national;
    std::string decimal, times, divide;
};

// Under ISO the multiplication sign follows the decimal sign: a middle dot goes with the comma, a
// times sign with the point. ISO accepts only those two, so an apostrophe falls back to the comma,
// while StandardPm keeps it. An unknown standard gives the ISO signs with a comma even when the
// separator is a point.
const SignsCase signsCases[] = {
    {"IsoComma", StandardIso, ',', ",", middleDot, "/"},
    {"IsoPoint", StandardIso, '.', ".", timesSign, "/"},
    {"IsoApostrophe", StandardIso, '\'', ",", middleDot, "/"},
    {"PmPoint", StandardPm, '.', ".", timesSign, divisionSign},
    {"PmComma", StandardPm, ',', ",", timesSign, divisionSign},
    {"PmApostrophe", StandardPm, '\'', "'", timesSign, divisionSign},
    {"AsciiComma", StandardAscii, ',', ",", "*", "/"},
    {"AsciiPoint", StandardAscii, '.', ".", "*", "/"},
    {"OtherStandard", 0, '.', ",", middleDot, "/"},
    {"OtherStandardNearPm", 1414, '.', ",", middleDot, "/"},
    // A separator that cannot mark a decimal point counts as unreadable.
    {"PmNoSeparator", StandardPm, '\0', ",", timesSign, divisionSign},
    {"AsciiDigitSeparator", StandardAscii, '5', ",", "*", "/"},
    {"AsciiLetterSeparator", StandardAscii, 'e', ",", "*", "/"},
    {"AsciiBlankSeparator", StandardAscii, ' ', ",", "*", "/"},
};

void PrintTo(const SignsCase& c, std::ostream* os) {
    *os << c.name;
}

class ApplyNumberConventions : public NumberConventions,
                               public testing::WithParamInterface<SignsCase> {};

TEST_P(ApplyNumberConventions, SetsTheThreeSigns) {
    const SignsCase& c = GetParam();
    applyNumberConventions(c.standard, c.national);
    EXPECT_EQ(displaySigns.decimal, c.decimal);
    EXPECT_EQ(displaySigns.times, c.times);
    EXPECT_EQ(displaySigns.divide, c.divide);
}

INSTANTIATE_TEST_SUITE_P(Standards, ApplyNumberConventions, testing::ValuesIn(signsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NumberConventions, DefinitionStoredInternallyAndShownInAnotherStandard) {
    applyNumberConventions(StandardPm, ',');
    // The division sign becomes a slash. The middle dot is kept although this standard displays a
    // times sign, and the next check shows that the times sign is stored as a middle dot too.
    std::string internal = toInternalConvention("x" + divisionSign + "2" + middleDot + "3,5");
    EXPECT_EQ(internal, "x/2" + middleDot + "3,5");
    EXPECT_EQ(toInternalConvention("x" + timesSign + "2"), "x" + middleDot + "2");

    // The stored text stays as it is when the standard changes; it is just shown with other signs.
    // Converting the shown text back has to give the same stored text, or a definition would
    // change by being displayed and entered again.
    applyNumberConventions(StandardAscii, '.');
    EXPECT_EQ(toDisplayConvention(internal), "x/2*3.5");
    EXPECT_EQ(toInternalConvention("x/2*3.5"), internal);
}

// Under ISO with a point the point is the display decimal, so a typed comma stays a comma
// and a typed point becomes one.
TEST_F(NumberConventions, IsoPointConvertsPointsOnly) {
    applyNumberConventions(StandardIso, '.');
    EXPECT_EQ(toInternalConvention("1.5,2" + timesSign + "3"), "1,5,2" + middleDot + "3");
    // The way back turns the stored comma into a point and the middle dot into a times sign; the
    // slash is the same in both forms.
    EXPECT_EQ(toDisplayConvention("1,5" + middleDot + "3/2"), "1.5" + timesSign + "3/2");
}

// '*' as the multiplication sign must not split the power operator into two products.
TEST_F(NumberConventions, PowerOperatorStaysUnderEveryStandard) {
    const std::pair<int, std::string> standards[] = {
        {StandardAscii, "*"}, {StandardPm, timesSign}, {StandardIso, middleDot}};
    for (const auto& [standard, times] : standards) {
        SCOPED_TRACE(standard);
        applyNumberConventions(standard, ',');
        EXPECT_EQ(toInternalConvention("x**2"), "x**2");
        // The engine reads two asterisks with a blank between them as a power as well, so this
        // pair must also stay whole.
        EXPECT_EQ(toInternalConvention("2 * * 3"), "2 * * 3");
        EXPECT_EQ(toInternalConvention("2" + times + "3**2"), "2" + middleDot + "3**2");
    }
    applyNumberConventions(StandardAscii, ',');
    // Only the single asterisks are multiplication signs here: the first and the last become
    // middle dots, and the pair between them stays.
    EXPECT_EQ(toInternalConvention("a*b**c*d"), "a" + middleDot + "b**c" + middleDot + "d");
}

// A separator that expressions use would make '1+2' read as 1.2.
TEST_F(NumberConventions, SeparatorsThatExpressionsUseAreRefused) {
    // Covers operators, brackets, blanks, a digit, letters and the single-byte signs, since each
    // of them already has a meaning in an expression.
    for (char c : std::string("+-*/^;:()#=%&@|~!_ \t0aZ\x84\x9E\xFA\xF6"))
        EXPECT_FALSE(isUsableDecimalSeparator(c)) << c;
    for (char c : std::string(".,'`")) EXPECT_TRUE(isUsableDecimalSeparator(c)) << c;
    // A refused separator falls back to the comma, while the other signs still follow the
    // standard.
    applyNumberConventions(StandardPm, '+');
    EXPECT_EQ(displaySigns.decimal, ",");
}

TEST_F(NumberConventions, StartSignsLeaveTextUnchanged) {
    // No convention is applied first, so the signs are those of a fresh DisplaySigns. The point,
    // the asterisk and the division sign belong to other settings and must pass through both
    // conversions untouched.
    const std::string text = "a,b" + middleDot + "c/d.e*f" + divisionSign;
    EXPECT_EQ(toInternalConvention(text), text);
    EXPECT_EQ(toDisplayConvention(text), text);
}

TEST_F(NumberConventions, ShowDecimalReplacesEveryPoint) {
    applyNumberConventions(StandardIso, ',');
    CalcMode mode;
    // The formatters write a point whatever the setting, so the national sign comes in only at
    // this step. Exponents and colons are left alone.
    EXPECT_EQ(showDecimal(formatNormal(1.0 / 4, mode)), "0,25");
    EXPECT_EQ(showDecimal("1.5E+003"), "1,5E+003");
    EXPECT_EQ(showDecimal("1:14:04.44408"), "1:14:04,44408");

    applyNumberConventions(StandardPm, '.');
    EXPECT_EQ(showDecimal("0.25"), "0.25");
}

}  // namespace
