#include "format/shortest_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "format/formatters.h"

namespace {

// TALLYPAD_DIFFERENTIAL_VALUES raises the sample for a long run by hand; ctest keeps it small.
std::size_t sampleSize() {
    const char* text = std::getenv("TALLYPAD_DIFFERENTIAL_VALUES");
    const long size = text ? std::atol(text) : 0;
    return size > 0 ? static_cast<std::size_t>(size) : 3000;
}

// A decimal of random digits followed by the given ones, as strtod rounds it.
double decimal(std::mt19937_64& random, int digits, int exponent, const std::string& tail = {}) {
    std::string text(1, static_cast<char>('1' + random() % 9));
    for (int d = 1; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
    text += tail;
    text += 'e' + std::to_string(exponent - static_cast<int>(text.size()) + 1);
    return std::strtod(text.c_str(), nullptr);
}

// Just off, or on, a rounding midpoint after the random digits.
const std::string nearHalves[] = {"5",        "49",      "51",        "4999999",     "5000001",
                                  "49999999", "5000000", "499999999", "500000000001"};

// Each kind of double where shortest digits and printf's rounding could part.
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
        values.push_back(std::bit_cast<double>(random() >> 12));  // subnormal
    }
    for (int e = -323; e <= 308; ++e) {
        const double power = std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
        for (double value : {power, std::nextafter(power, 0.0), std::nextafter(power, HUGE_VAL),
                             power * 9.5, power / 3})
            values.push_back(value);
    }
    for (double value : {DBL_MIN, std::nextafter(DBL_MIN, 0.0), DBL_MAX, 0.1, 0.2, 0.3, 1.0 / 3})
        values.push_back(value);
    for (double value : std::vector<double>(values)) values.push_back(-value);
    return values;
}

// The fast path's texts are printf's at every precision, on every kind of double.
TEST(ShortestDigits, NormalAndScientificMatchPrintf) {
    int mismatches = 0;
    for (double value : differentialValues(sampleSize())) {
        if (!std::isfinite(value)) continue;
        for (int precision = 1; precision <= 17; ++precision) {
            CalcMode mode;
            mode.precision = precision;
            char expected[FormatBufferSize];
            std::snprintf(expected, sizeof expected, "%.*G", precision, value);
            if (formatNormal(value, mode) != expected && ++mismatches <= 20)
                ADD_FAILURE() << "%.*G " << precision << " " << expected;
            std::snprintf(expected, sizeof expected, "%#.*E", precision - 1, value);
            if (formatScientific(value, mode) != expected && ++mismatches <= 20)
                ADD_FAILURE() << "%#.*E " << precision - 1 << " " << expected;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

struct Refusal {
    const char* name;
    double value;
    int precision;
};

// Where the shortest digits are not printf's rounding, the fast path must leave the work to
// the exact conversion.
TEST(ShortestDigits, RefusesWhereRoundingDiffers) {
    const Refusal refusals[] = {
        {"a tie in the shortest digits", 0.125, 2},
        {"a midpoint within 12 units of the 17th digit", 1.0000000000049998, 12},
        {"a midpoint 2 units above at the 17th digit", 1.0000000000050002, 12},
        {"a tenth at 17 digits", 0.1, 17},
        {"a tenth at 16 digits", 0.1, 16},
        {"smallest subnormal", 4.9406564584124654E-324, 2},
        {"zero", 0.0, 5},
        {"infinity", HUGE_VAL, 5},
        {"precision 0", 2.5, 0},
    };
    for (const Refusal& r : refusals) {
        EXPECT_FALSE(shortestGeneral(r.value, r.precision)) << r.name;
        EXPECT_FALSE(shortestScientific(r.value, r.precision)) << r.name;
    }
}

struct Layout {
    double value;
    int precision;
    const char* general;
    const char* scientific;
};

// Both layouts of %G, the padding of %#E, printf's exponent width, rounding with its carry.
TEST(ShortestDigits, Layouts) {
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
        EXPECT_EQ(shortestGeneral(l.value, l.precision).value_or("none"), l.general) << l.general;
        EXPECT_EQ(shortestScientific(l.value, l.precision).value_or("none"), l.scientific)
            << l.scientific;
    }
}

}  // namespace
