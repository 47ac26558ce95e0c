/*
 * Pins the exact text the formatters give in the display modes, its length limit and its
 * independence from the numeric locale. Hand-written rows go through formatValue, with a CalcMode
 * built from each row. Two sweeps with fixed seeds take snprintf as the reference, for
 * formatNormal in both and for formatScientific in the first. The locale test changes LC_NUMERIC
 * for the whole process, so it saves the old setting, collects its texts, and restores the setting
 * before it checks them.
 */
#include "format/formatters.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
// The table also negates this one: a NaN with its sign flipped must still read "nan", while an
// infinity keeps its minus.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// One row of the table. The name becomes part of the gtest name, so it must be unique and hold
// only letters, digits and underscores.
struct Case {
    const char* name;
    double value;
    DisplayMode mode;
    int precision;  // or the base in Base mode
    const char* expected;
};

// gtest finds this overload by argument-dependent lookup when it prints a parameter. Without it a
// row would be dumped as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Sends the row's one number to base or to precision, and leaves the other field at CalcMode's
// default.
CalcMode modeOf(const Case& c) {
    CalcMode mode;
    mode.displayMode = c.mode;
    if (c.mode == DisplayMode::Base)
        mode.base = c.precision;
    else
        mode.precision = c.precision;
    return mode;
}

using N = DisplayMode;
const Case cases[] = {
    // Normal
    {"NormalThird", 1.0 / 3, N::Normal, 12, "0.333333333333"},
    {"NormalTera", 1E12, N::Normal, 12, "1E+12"},
    {"NormalTenThousandth", 0.0001, N::Normal, 12, "0.0001"},
    {"NormalSmall", 0.00001, N::Normal, 12, "1E-05"},
    {"NormalPrecision1", 2.0 / 3, N::Normal, 1, "0.7"},
    {"NormalPrecision17", 0.1, N::Normal, 17, "0.10000000000000001"},
    {"NormalLargest", -1.7976931348623157E308, N::Normal, 17, "-1.7976931348623157E+308"},
    {"NormalPrecisionZeroClamps", 2.0 / 3, N::Normal, 0, "0.7"},
    {"NormalPrecisionHugeClamps", 0.1, N::Normal, 1000, "0.10000000000000001"},
    // Scientific
    {"Scientific", 12345.678, N::Scientific, 12, "1.23456780000E+04"},
    {"ScientificPrecision1", 12345, N::Scientific, 1, "1.E+04"},
    {"ScientificNegativePrecisionClamps", 12345, N::Scientific, -5, "1.E+04"},
    {"ScientificZero", 0, N::Scientific, 3, "0.00E+00"},
    // Engineering
    {"Engineering", 12345.678, N::Engineering, 12, "12.345678E+003"},
    {"EngineeringSmall", 0.000123, N::Engineering, 12, "123E-006"},
    {"EngineeringZero", 0, N::Engineering, 12, "0E+000"},
    {"EngineeringNegative", -5, N::Engineering, 12, "-5E+000"},
    {"EngineeringPrecision1", 12345, N::Engineering, 1, "12.3E+003"},
    {"EngineeringThousand", 1000, N::Engineering, 12, "1E+003"},
    {"Engineering999", 999, N::Engineering, 12, "999E+000"},
    {"EngineeringNegativeHalf", -0.5, N::Engineering, 12, "-500E-003"},
    {"EngineeringRoundsUpTo1000", 999.9, N::Engineering, 3, "1E+003"},
    {"EngineeringRoundsUpTo1000Negative", -999999.9, N::Engineering, 4, "-1E+006"},
    {"EngineeringRoundsUpBelowOne", 0.00099999, N::Engineering, 3, "1E-003"},
    {"EngineeringLargest", 1.7976931348623157E308, N::Engineering, 17, "179.76931348623157E+306"},
    {"EngineeringSubnormal", 5E-324, N::Engineering, 3, "4.94E-324"},
    // Fixed point
    {"FixedThird", 1.0 / 3, N::FixedPoint, 12, "0.33333333333"},
    {"FixedPrecision1", 2.0 / 3, N::FixedPoint, 1, "1"},
    {"FixedLargestShown", 9999999999999998, N::FixedPoint, 1, "9999999999999998"},
    {"FixedTooBig", 1E16, N::FixedPoint, 12, "Too big for notation"},
    {"FixedTooBigNegative", -1E16, N::FixedPoint, 12, "Too big for notation"},
    {"FixedWidest", -9999999999999998, N::FixedPoint, 17, "-9999999999999998.0000000000000000"},
    // Sexagesimal
    {"SexagesimalHalf", 1.5, N::Sexagesimal, 12, "1:30:00"},
    {"Sexagesimal2345", 2.345, N::Sexagesimal, 12, "2:20:42"},
    {"SexagesimalNegative", -1.5, N::Sexagesimal, 12, "-1:30:00"},
    {"SexagesimalNegativeBelowOne", -0.5, N::Sexagesimal, 12, "-0:30:00"},
    {"SexagesimalNegativeQuarter", -0.25, N::Sexagesimal, 12, "-0:15:00"},
    {"SexagesimalSeconds", 10.0125, N::Sexagesimal, 12, "10:00:45"},
    {"SexagesimalCarryToDegree", 0.99999999999, N::Sexagesimal, 12, "1:00:00"},
    {"SexagesimalCarryTo60", 59.999999999, N::Sexagesimal, 12, "60:00:00"},
    {"SexagesimalNegativeCarry", -0.99999999999, N::Sexagesimal, 12, "-1:00:00"},
    {"SexagesimalFraction", 1.2345678, N::Sexagesimal, 12, "1:14:04.44408"},
    {"SexagesimalTinySeconds", 0.0001, N::Sexagesimal, 12, "0:00:00.36"},
    {"SexagesimalSecondsRoundTo10", 9.99999999 / 3600, N::Sexagesimal, 12, "0:00:10"},
    // 9.9999994 seconds print as "9.999999": the rounded text decides the leading zero.
    {"SexagesimalSecondsJustBelow10", 9.9999994 / 3600, N::Sexagesimal, 12, "0:00:09.999999"},
    {"SexagesimalLargest", 2147483647.5, N::Sexagesimal, 12, "2147483647:30:00"},
    {"SexagesimalTooBig", 2147483648.0, N::Sexagesimal, 12, "Too big for notation"},
    {"SexagesimalTooBigNegative", -2147483648.0, N::Sexagesimal, 12, "Too big for notation"},
    {"SexagesimalIgnoresPrecision", 1.5, N::Sexagesimal, 1, "1:30:00"},
    // Base
    {"Binary255", 255, N::Base, 2, "11111111"},
    {"Octal255", 255, N::Base, 8, "377"},
    {"Decimal255", 255, N::Base, 10, "255"},
    {"Hex255", 255, N::Base, 16, "FF"},
    {"BinaryMinusOne", -1, N::Base, 2, "11111111111111111111111111111111"},
    {"OctalMinusOne", -1, N::Base, 8, "37777777777"},
    {"DecimalMinusOne", -1, N::Base, 10, "4294967295"},
    {"HexMinusOne", -1, N::Base, 16, "FFFFFFFF"},
    {"BinaryTruncates", 2.9, N::Base, 2, "10"},
    {"HexTruncates", 2.9, N::Base, 16, "2"},
    {"BinaryZero", 0, N::Base, 2, "0"},
    {"BinaryOne", 1, N::Base, 2, "1"},
    {"HexLargest", 4294967295, N::Base, 16, "FFFFFFFF"},
    {"BaseTooBig", 4294967296, N::Base, 16, "Too big for notation"},
    {"BaseMostNegative", -4294967295, N::Base, 10, "1"},
    {"BaseOtherBase", 255, N::Base, 7, "Undefined"},
    // Infinities and NaN read alike in every mode.
    {"NormalInf", inf, N::Normal, 12, "inf"},
    {"ScientificMinusInf", -inf, N::Scientific, 12, "-inf"},
    {"EngineeringInf", inf, N::Engineering, 12, "inf"},
    {"EngineeringNan", nan, N::Engineering, 12, "nan"},
    {"FixedMinusInf", -inf, N::FixedPoint, 12, "-inf"},
    {"SexagesimalNan", nan, N::Sexagesimal, 12, "nan"},
    {"BaseNan", nan, N::Base, 16, "nan"},
    {"BaseMinusNan", -nan, N::Base, 2, "nan"},
};

class Formatter : public testing::TestWithParam<Case> {};

TEST_P(Formatter, WritesExpectedText) {
    const Case& c = GetParam();
    std::string text = formatValue(c.value, modeOf(c));
    EXPECT_EQ(text, c.expected);
    EXPECT_LT(text.size(), static_cast<std::size_t>(FormatBufferSize));
}

INSTANTIATE_TEST_SUITE_P(Modes, Formatter, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormatValue, DamagedModeFallsBackToNormal) {
    CalcMode mode;
    mode.displayMode = static_cast<DisplayMode>(9);
    EXPECT_EQ(formatValue(0.5, mode), "0.5");
}

// Every text stays within the buffer whatever the value, mode and precision.
TEST(FormatValue, NoTextReaches40Characters) {
    // All are negative, so a minus sign adds to the length where the notation writes one.
    // -2147483647.999 is long in two notations: it has ten digits of degrees, and in base 2 it
    // wraps to 2147483649, which takes 32 digits.
    const double values[] = {-1.7976931348623157E308, -9999999999999998.5, -4294967295.75,
                             -2147483647.999,         -4.9E-324,           -1.0 / 3};
    for (int mode = 0; mode <= 5; ++mode) {
        for (int precision = 1; precision <= 17; ++precision) {
            for (double value : values) {
                CalcMode calc;
                calc.displayMode = static_cast<DisplayMode>(mode);
                calc.precision = precision;
                calc.base = 2;
                // The limit is written out, so raising FormatBufferSize would not loosen this
                // check.
                EXPECT_LT(formatValue(value, calc).size(), 40u)
                    << "mode " << mode << " precision " << precision << " value " << value;
            }
        }
    }
}

// Normal and Scientific give printf's %.*G and %#.*E texts for every finite double: bit
// patterns of every exponent, and short decimals whose rounding is often at a tie.
TEST(FormatValue, NormalAndScientificReadAsPrintf) {
    std::mt19937_64 random(2026);
    for (int i = 0; i < 4000; ++i) {
        const std::uint64_t bits = random();
        // One draw gives three values: the raw bit pattern, a number below 100 with up to three
        // decimals, and a half step such as 2.5E-06. At precision 1 that last one is at or next to
        // a tie, and the exact stored double decides it.
        double values[] = {std::bit_cast<double>(bits), static_cast<double>(bits % 100000) / 1000,
                           (static_cast<double>(bits % 1000) + 0.5) * 1E-6};
        for (double value : values) {
            if (!std::isfinite(value)) continue;
            for (int precision = 1; precision <= 17; ++precision) {
                CalcMode mode;
                mode.precision = precision;
                char expected[FormatBufferSize];
                std::snprintf(expected, sizeof expected, "%.*G", precision, value);
                EXPECT_EQ(formatNormal(value, mode), expected) << precision << " " << bits;
                // %E counts the digits after the point, hence precision - 1. The # flag keeps the
                // point when no digit follows, so 12345 at precision 1 is 1.E+04.
                std::snprintf(expected, sizeof expected, "%#.*E", precision - 1, value);
                EXPECT_EQ(formatScientific(value, mode), expected) << precision << " " << bits;
            }
        }
    }
}

// Integers take a path of their own in Normal: every digit count on both sides of the
// precision, the powers of ten and their neighbours, signed zeros and the ends of 2^53.
TEST(FormatValue, NormalIntegersReadAsPrintf) {
    std::mt19937_64 random(2027);
    std::vector<double> values = {
        0.0,  -0.0, 9007199254740991.0, 9007199254740992.0, 9007199254740994.0, 1e17, 1e18,
        1e22, 1e300};
    // These powers of ten are exact in a double, so the repeated multiplication adds no error.
    // Past 2^53, power + 1 can round back to power, which only repeats a value.
    for (double power = 1; power <= 1e19; power *= 10)
        for (double value : {power - 1, power, power + 1, 2 * power, power * 9.5})
            values.push_back(value);
    // 19 digits always fit, as 9999999999999999999 is below 2^64. A 20th could overflow the
    // uint64_t.
    for (int digits = 1; digits <= 19; ++digits)
        for (int i = 0; i < 400; ++i) {
            std::uint64_t value = random() % 9 + 1;
            for (int d = 1; d < digits; ++d) value = value * 10 + random() % 10;
            values.push_back(static_cast<double>(value));
        }
    // Loops over a copy, because push_back may reallocate values and invalidate the iterators of a
    // loop over the vector itself.
    for (double value : std::vector<double>(values)) values.push_back(-value);
    for (double value : values) {
        for (int precision = 1; precision <= 17; ++precision) {
            CalcMode mode;
            mode.precision = precision;
            char expected[FormatBufferSize];
            std::snprintf(expected, sizeof expected, "%.*G", precision, value);
            EXPECT_EQ(formatNormal(value, mode), expected) << precision << " " << value;
        }
    }
}

// Switches LC_NUMERIC to a locale with a decimal comma: an installed one, else one built
// for the test from the system's locale sources, so the check runs on any machine.
bool useCommaLocale() {
    const char* commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8",  "fr_FR.UTF-8", "fr_FR.utf8",
                                  "de_DE",       "nl_NL.UTF-8", "ru_RU.UTF-8"};
    // setlocale returns null and changes nothing when a locale is not installed. One that is
    // installed but has no decimal comma stays set while the search goes on, so after a failure
    // the caller must restore the old locale.
    auto tryInstalled = [&] {
        for (const char* name : commaLocales) {
            if (std::setlocale(LC_NUMERIC, name) && *std::localeconv()->decimal_point == ',')
                return true;
        }
        return false;
    };
    if (tryInstalled()) return true;
    // Static, so the directory object outlives this call: the locale built in it is still in use
    // when the function returns.
    static const TempDir built;
    std::string command =
        "localedef -i de_DE -f UTF-8 '" + built.file("de_DE.UTF-8") + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return false;
    // glibc's setlocale looks for locale directories under LOCPATH, and the one built here carries
    // a name from the list above. The variable stays set for the rest of the process.
    setenv("LOCPATH", built.path().c_str(), 1);
    return tryInstalled();
}

// The program keeps LC_NUMERIC at "C", but the texts must not depend on it.
TEST(FormatValue, IndependentOfNumericLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because a later setlocale call may overwrite the string that previous points
    // to.
    std::string saved = previous ? previous : "C";
    if (!useCommaLocale()) {
        std::setlocale(LC_NUMERIC, saved.c_str());
        GTEST_SKIP() << "no locale with a decimal comma can be had here";
    }
    CalcMode mode;
    mode.precision = 3;
    // The texts are gathered while the comma locale is active and compared once the old one is
    // back, so gtest's own output and later tests do not run under the comma locale.
    std::string normal = formatNormal(2.5, mode);
    std::string scientific = formatScientific(2.5, mode);
    std::string engineering = formatEngineering(2500, mode);
    std::string fixed = formatFixed(2.5, mode);
    // 0.2345678 * 60 is 14.074068 minutes, and 0.074068 * 60 is 4.44408 seconds. The fraction
    // appears in full because this notation ignores the precision of 3.
    std::string sexagesimal = formatSexagesimal(1.2345678, mode);
    std::setlocale(LC_NUMERIC, saved.c_str());

    EXPECT_EQ(normal, "2.5");
    EXPECT_EQ(scientific, "2.50E+00");
    EXPECT_EQ(engineering, "2.5E+003");
    EXPECT_EQ(fixed, "2.50");
    EXPECT_EQ(sexagesimal, "1:14:04.44408");
}

}  // namespace
