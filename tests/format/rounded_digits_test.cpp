/*
 * Checks roundedDigits, roundedFraction and the formatters' texts against printf and
 * std::to_chars. differentialValues builds one reproducible set of doubles, and two tests run its
 * finite values through precisions 1 to 17. Both digit routines may return nothing, and the
 * to_chars test passes over such values, so the table in RoundsTheExactValue is what pins down
 * where roundedDigits must answer and where it must not. The two sweeps count every mismatch but
 * report only the first twenty, so a broad failure stays readable.
 */
#include "format/rounded_digits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "format/formatters.h"

namespace {

// TALLYPAD_DIFFERENTIAL_VALUES raises the sample for a long run by hand; ctest keeps it small.
std::size_t sampleSize() {
    // atol gives 0 for text that is not a number, so a malformed, zero or negative setting falls
    // back to 3000.
    const char* text = std::getenv("TALLYPAD_DIFFERENTIAL_VALUES");
    const long size = text ? std::atol(text) : 0;
    return size > 0 ? static_cast<std::size_t>(size) : 3000;
}

// A decimal of random digits followed by the given ones, as strtod rounds it.
double decimal(std::mt19937_64& random, int digits, int exponent, const std::string& tail = {}) {
    std::string text(1, static_cast<char>('1' + random() % 9));
    for (int d = 1; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
    text += tail;
    // The digits are written as a whole number, so the exponent drops by their count less one.
    // Digits 125 with tail 5 and exponent 2 become 1255e-1, which is 125.5, or 1.255 times 10^2.
    text += 'e' + std::to_string(exponent - static_cast<int>(text.size()) + 1);
    return std::strtod(text.c_str(), nullptr);
}

// Just off, or on, a rounding midpoint after the random digits.
const std::string nearHalves[] = {"5",        "49",      "51",        "4999999",     "5000001",
                                  "49999999", "5000000", "499999999", "500000000001"};

// Each kind of double where integer rounding and printf's could part.
std::vector<double> differentialValues(std::size_t perKind) {
    std::mt19937_64 random(1207);
    std::vector<double> values;
    for (std::size_t i = 0; i < perKind; ++i) {
        values.push_back(std::bit_cast<double>(random()));
        const int exponent = static_cast<int>(random() % 617) - 308;
        values.push_back(decimal(random, static_cast<int>(1 + random() % 17), exponent));
        // The exact value sits just off a tie of some precision, or on one.
        const std::string& tail = nearHalves[random() % std::size(nearHalves)];
        values.push_back(decimal(random, static_cast<int>(1 + random() % 16), exponent, tail));
        // Near 1 the doubles are densest against the decimal grid.
        values.push_back(decimal(random, static_cast<int>(1 + random() % 17), 0));
        // The shift clears the top 12 bits, the sign and the 11 exponent bits, and leaves a random
        // 52-bit mantissa.
        values.push_back(std::bit_cast<double>(random() >> 12));  // subnormal
    }
    // Every binary exponent, so both ends of the integer range and the step past each.
    for (std::uint64_t biased = 1; biased < 2047; ++biased) {
        const std::uint64_t mantissa = random() >> 12;
        for (std::uint64_t bits : {biased << 52, (biased << 52) | mantissa, (biased << 53) - 1})
            values.push_back(std::bit_cast<double>(bits));
    }
    // Exact ties: odd multiples of a power of two end in 5 at their last decimal.
    for (int shift = 1; shift <= 40; ++shift)
        for (int i = 0; i < 8; ++i) {
            // Shifting by 30 to 53 leaves at most 34 bits, so the cast is exact, and so is ldexp:
            // 5 with shift 3 is 0.625. The | 1 keeps the number odd; an even one would cancel part
            // of the shift and end at an earlier decimal.
            const auto odd = static_cast<double>((random() >> (30 + shift % 24)) | 1);
            values.push_back(std::ldexp(odd, -shift));
        }
    // Ties and carries whose digits fill the precisions.
    for (double value : {0.5,
                         2.5,
                         0.125,
                         1.25,
                         0.375,
                         1e15 + 0.5,
                         1e15 + 1.5,
                         4503599627370495.5,
                         9.5,
                         99.5,
                         0.95,
                         999999.5,
                         9.999999999999998,
                         99999999999999.99,
                         0.99999999999999989,
                         9999999999999998.0,
                         1e22,
                         1e23,
                         5e-324,
                         -0.0})
        values.push_back(value);
    for (int e = -323; e <= 308; ++e) {
        const double power = std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
        // The neighbours one step either side of a power catch an exponent that is off by one
        // there. power * 9.5 overflows to infinity at 1e308, and the tests skip it.
        for (double value : {power, std::nextafter(power, 0.0), std::nextafter(power, HUGE_VAL),
                             power * 9.5, power / 3})
            values.push_back(value);
    }
    for (double value : {DBL_MIN, std::nextafter(DBL_MIN, 0.0), DBL_MAX, 0.1, 0.2, 0.3, 1.0 / 3})
        values.push_back(value);
    for (double value : std::vector<double>(values)) values.push_back(-value);
    return values;
}

// Engineering's text from printf's %.*E digits: the point moved right until the exponent is a
// multiple of three, the zeros that end the fraction dropped, a three-digit exponent.
std::string engineeringFromPrintf(double value, int precision) {
    char text[FormatBufferSize];
    // Up to three digits can stand before the point, so at least three are asked for. printf
    // rounds before the point moves, so a carry is already in the exponent: 999.9 at precision 3
    // gives 1.00E+03, and in the end 1E+003.
    std::snprintf(text, sizeof text, "%.*E", std::max(precision, 3) - 1, std::fabs(value));
    std::string digits(text);
    const std::size_t e = digits.find('E');
    int exponent = std::atoi(text + e + 1);
    digits = digits.substr(0, 1) + digits.substr(2, e - 2);
    std::size_t point = 1;
    // Runs at most twice, so point ends at 1 to 3 and stays within the digits. 1.23E+04 gives
    // digits 123, exponent 3 and point 2, thus 12.3E+003. A negative exponent leaves a negative
    // remainder, which is still 0 only at multiples of three: -4 goes down to -6.
    while (exponent % 3 != 0) {
        --exponent;
        ++point;
    }
    std::string fraction = digits.substr(point);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    // signbit, unlike value < 0, also gives -0.0 its minus. %+04d writes the sign and pads to
    // three digits, as in E+003.
    std::snprintf(text, sizeof text, "%s%s%s%sE%+04d", std::signbit(value) ? "-" : "",
                  digits.substr(0, point).c_str(), fraction.empty() ? "" : ".", fraction.c_str(),
                  exponent);
    return text;
}

// The digit-built texts are printf's at every precision, on every kind of double.
TEST(RoundedDigits, FormattersMatchPrintf) {
    int mismatches = 0;
    std::size_t comparisons = 0;
    auto compare = [&](const std::string& text, const std::string& expected, const char* format,
                       int precision) {
        ++comparisons;
        // && stops at the first false operand, so the count rises only on a mismatch, and it keeps
        // rising after the twentieth for the final check.
        if (text != expected && ++mismatches <= 20)
            ADD_FAILURE() << format << " " << precision << ": " << expected << " got " << text;
    };
    for (double value : differentialValues(sampleSize())) {
        if (!std::isfinite(value)) continue;
        for (int precision = 1; precision <= 17; ++precision) {
            CalcMode mode;
            mode.precision = precision;
            char expected[FormatBufferSize];
            std::snprintf(expected, sizeof expected, "%.*G", precision, value);
            compare(formatNormal(value, mode), expected, "%.*G", precision);
            std::snprintf(expected, sizeof expected, "%#.*E", precision - 1, value);
            compare(formatScientific(value, mode), expected, "%#.*E", precision - 1);
            compare(formatEngineering(value, mode), engineeringFromPrintf(value, precision),
                    "engineering", precision);
            // From 1E16 on formatFixed gives a message instead of digits, so printf's text is
            // comparable only below that.
            if (std::fabs(value) < 1E16) {
                std::snprintf(expected, sizeof expected, "%.*f", precision - 1, value);
                compare(formatFixed(value, mode), expected, "%.*f", precision - 1);
            }
        }
    }
    if (std::getenv("TALLYPAD_DIFFERENTIAL_VALUES"))
        std::cout << comparisons << " comparisons, " << mismatches << " mismatches\n";
    EXPECT_EQ(mismatches, 0);
}

// The figures in rounded_digits.cpp hold it against std::to_chars: where the routine gives
// digits, they are the library's, at every precision and every count of decimals.
TEST(RoundedDigits, DigitsAreToCharsDigits) {
    int mismatches = 0;
    std::size_t comparisons = 0;
    auto compare = [&](std::string text, std::uint64_t digits, int exponent, const char* kind,
                       double value, int precision) {
        ++comparisons;
        // A fixed text has no e. The position then falls back to the end, and the exponent passed
        // in serves as the expected one, so only the digits are compared.
        const std::size_t e = std::min(text.find('e'), text.size());
        const int expected = e < text.size() ? std::atoi(text.c_str() + e + 1) : exponent;
        text.resize(e);
        std::erase(text, '.');
        // The integer has no leading zeros, so 0.05, by now 005, becomes 5. The size - 1 limit
        // keeps one zero of a text that is all zeros, to match an integer of 0.
        text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
        if ((text != std::to_string(digits) || expected != exponent) && ++mismatches <= 20)
            ADD_FAILURE() << kind << " " << precision << " of " << value << ": " << text << "e"
                          << expected << " got " << digits << "e" << exponent;
    };
    char text[FormatBufferSize];
    for (double value : differentialValues(sampleSize())) {
        if (!std::isfinite(value)) continue;
        // to_chars would write a minus that the digits do not carry, so it gets the magnitude. The
        // digit routines get the signed value.
        const double magnitude = std::fabs(value);
        for (int precision = 1; precision <= 17; ++precision) {
            if (auto d = roundedDigits(value, precision)) {
                const auto end = std::to_chars(text, text + sizeof text, magnitude,
                                               std::chars_format::scientific, precision - 1);
                // to_chars writes no terminating null, so the string is built from the range up to
                // end.ptr.
                compare({text, end.ptr}, d->digits, d->exponent, "scientific", value, precision);
            }
            if (magnitude >= 1E16) continue;
            // The integer compared here is the magnitude times 10^(precision - 1), rounded: 2.5
            // with one decimal is 25.
            if (auto scaled = roundedFraction(value, precision - 1)) {
                const auto end = std::to_chars(text, text + sizeof text, magnitude,
                                               std::chars_format::fixed, precision - 1);
                compare({text, end.ptr}, *scaled, 0, "fixed", value, precision - 1);
            }
        }
    }
    if (std::getenv("TALLYPAD_DIFFERENTIAL_VALUES"))
        std::cout << comparisons << " comparisons, " << mismatches << " mismatches\n";
    EXPECT_EQ(mismatches, 0);
}

struct Rounding {
    const char* name;
    double value;
    int precision;
    // Empty where the routine must give no digits. The exponent belongs to the first digit: {12,
    // -1} stands for 1.2E-01, or 0.12.
    std::optional<RoundedDigits> expected;
};

constexpr std::nullopt_t none = std::nullopt;

// Ties go to the even digit, carries move the exponent, and where the integers cannot hold the
// value there is nothing.
TEST(RoundedDigits, RoundsTheExactValue) {
    // The stored double decides, not the literal. 0.125 is exact and a true tie, so two digits
    // give 12. 0.95 is stored slightly below 0.95, so one digit gives 9 without a carry. 1e23 is
    // stored just under itself, so 16 digits are all nines with exponent 22.
    const Rounding cases[] = {
        {"a tie rounds down to even", 0.125, 2, RoundedDigits{12, -1}},
        {"a tie rounds up to even", 0.375, 2, RoundedDigits{38, -1}},
        {"a tie at the units", 2.5, 1, RoundedDigits{2, 0}},
        {"a tie above 2^49", 1e15 + 0.5, 16, RoundedDigits{1000000000000000, 15}},
        {"an odd tie above 2^49", 1e15 + 1.5, 16, RoundedDigits{1000000000000002, 15}},
        {"just below a tie", 0.95, 1, RoundedDigits{9, -1}},
        {"a carry to the next power", 9.5, 1, RoundedDigits{1, 1}},
        {"a carry at 15 digits", 0.99999999999999989, 15, RoundedDigits{100000000000000, 0}},
        {"1e23 is below itself", 1e23, 16, RoundedDigits{9999999999999999, 22}},
        {"a power of ten", 1e22, 1, RoundedDigits{1, 22}},
        {"below a power of ten", std::nextafter(1e-5, 0.0), 17,
         RoundedDigits{99999999999999991, -6}},
        {"a tenth at 17 digits", 0.1, 17, RoundedDigits{10000000000000001, -1}},
        {"the sign is not a digit", -3.14159265358979, 12, RoundedDigits{314159265359, 0}},
        {"too small for the integers", 1e-17, 17, none},
        {"fits at fewer digits", 1e-17, 12, RoundedDigits{100000000000, -17}},
        {"too large for the integers", 1e50, 12, none},
        {"the largest double", DBL_MAX, 3, none},
        {"smallest subnormal", 4.9406564584124654E-324, 2, none},
        {"zero", 0.0, 5, none},
        {"infinity", HUGE_VAL, 5, none},
        {"precision 0", 2.5, 0, none},
        {"precision 18", 2.5, 18, none},
    };
    for (const Rounding& c : cases) {
        const auto d = roundedDigits(c.value, c.precision);
        // ASSERT leaves the test when only one side has a value, so after the next line both can
        // be dereferenced.
        ASSERT_EQ(d.has_value(), c.expected.has_value()) << c.name;
        if (!d) continue;
        EXPECT_EQ(d->digits, c.expected->digits) << c.name;
        EXPECT_EQ(d->exponent, c.expected->exponent) << c.name;
    }
}

struct Layout {
    double value;
    int precision;
    const char* general;
    const char* scientific;
};

// Both layouts of %G, the padding of %#E, printf's exponent width, rounding with its carry.
TEST(RoundedDigits, Layouts) {
    // %G writes plain decimals while the exponent after rounding is at least -4 and below the
    // precision. 1500 at precision 3 has exponent 3 and becomes 1.5E+03, while 99999.96 at 6
    // rounds up to exponent 5 and reads 100000.
    const Layout layouts[] = {
        {3.14159265358979, 15, "3.14159265358979", "3.14159265358979E+00"},
        {6.02214076e23, 12, "6.02214076E+23", "6.02214076000E+23"},
        {-0.00012, 3, "-0.00012", "-1.20E-04"},
        {0.000012, 3, "1.2E-05", "1.20E-05"},
        {1e100, 1, "1E+100", "1.E+100"},
        {2.5e-300, 2, "2.5E-300", "2.5E-300"},
        {123.5, 4, "123.5", "1.235E+02"},
        {1500, 3, "1.5E+03", "1.50E+03"},
        {1e-5, 12, "1E-05", "1.00000000000E-05"},
        {3.14159265358979, 12, "3.14159265359", "3.14159265359E+00"},
        {3.14159265358979, 3, "3.14", "3.14E+00"},
        {0.000123456789, 5, "0.00012346", "1.2346E-04"},
        {99999.96, 6, "100000", "1.00000E+05"},
        {-9.9999999999999, 3, "-10", "-1.00E+01"},
        {6.02214076e23, 3, "6.02E+23", "6.02E+23"},
        {1.0 / 3, 12, "0.333333333333", "3.33333333333E-01"},
    };
    for (const Layout& l : layouts) {
        CalcMode mode;
        mode.precision = l.precision;
        EXPECT_EQ(formatNormal(l.value, mode), l.general);
        EXPECT_EQ(formatScientific(l.value, mode), l.scientific);
    }
}

}  // namespace
