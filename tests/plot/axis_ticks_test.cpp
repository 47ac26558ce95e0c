/*
 * Checks how an axis range is divided into round tick values and how a tick is written in each
 * display mode. Both tables feed chooseTicks with a range, a length in pixels and a spacing, and
 * the label tests pass its result on to tickLabel with a calculator mode. Labels also depend on
 * number conventions shared by the whole process, so that fixture sets them before each test and
 * resets them afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/process.h"
#include "format/number_conventions.h"
#include "plot/axis_ticks.h"
#include "storage/options.h"

namespace {

struct TickCase {
    const char* label;
    double low;
    double high;
    int pixels;
    // Pixels wanted between ticks. In fivesAcrossZero 400 pixels at 50 leave room for 8 steps, a
    // range of 20 needs 2.5 per step, and the next round step is 5.
    int spacing;
    double step;
    std::vector<double> values;  // all of them, or the first and the last when longer
};

// The rows include extremes: from -1.7e308 to 1.7e308 the width itself is beyond the largest
// double, and a plain high - low would be infinite.
const TickCase TickCases[] = {
    {"unitSteps", 0, 10, 500, 50, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"fivesAcrossZero", -10, 10, 400, 50, 5, {-10, -5, 0, 5, 10}},
    {"halvesFromANegativeStart", -0.7, 2.3, 600, 60, 0.5, {-0.5, 0, 0.5, 1, 1.5, 2}},
    {"allNegative", -0.037, -0.011, 300, 60, 0.01, {-0.03, -0.02}},
    {"tinyBesideOne",
     1,
     1 + 0.9e-12,
     500,
     100,
     2e-13,
     {1, 1.0000000000002, 1.0000000000004, 1.0000000000006, 1.0000000000008}},
    {"tinyAroundZero", -3e-300, 3e-300, 300, 100, 2e-300, {-2e-300, 0, 2e-300}},
    {"huge", -1e300, 1e300, 400, 100, 5e299, {-1e300, -5e299, 0, 5e299, 1e300}},
    {"theLargestDoubles", -1.7e308, 1.7e308, 400, 100, 1e308, {-1e308, 0, 1e308}},
    {"twos", 0, 1, 300, 50, 0.2, {0, 0.2, 0.4, 0.6, 0.8, 1}},
};

class Ticks : public testing::TestWithParam<TickCase> {};

TEST_P(Ticks, AreOneTwoOrFiveTimesAPowerOfTen) {
    const TickCase& c = GetParam();
    const AxisTicks ticks = chooseTicks(c.low, c.high, c.pixels, c.spacing);
    EXPECT_DOUBLE_EQ(ticks.step(), c.step);
    // Vectors compare exactly, unlike the step above. In the row twos, 3 * 0.2 gives
    // 0.6000000000000001 in doubles, which would not equal the expected 0.6.
    EXPECT_EQ(ticks.values, c.values);
}

INSTANTIATE_TEST_SUITE_P(Table, Ticks, testing::ValuesIn(TickCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(TicksOf, AnEmptyOrUnboundedRangeHaveNone) {
    const double inf = std::numeric_limits<double>::infinity();
    // The range has no width here, runs backwards in the next line and has no end in the one
    // after.
    EXPECT_TRUE(chooseTicks(1, 1, 400, 50).values.empty());
    EXPECT_TRUE(chooseTicks(2, 1, 400, 50).values.empty());
    EXPECT_TRUE(chooseTicks(0, inf, 400, 50).values.empty());
    // Finer than a double can step: 1 and the next double.
    EXPECT_TRUE(chooseTicks(1, 1 + 2.3e-16, 400, 50).values.size() <= 2);
}

struct LabelCase {
    const char* label;
    DisplayMode mode;
    // In Normal mode the label does not simply follow this: 0.3 at precision 17 is still "0,3",
    // and 100 at precision 1 is not shortened to an exponent.
    int precision;
    double low;
    double high;
    double value;
    const char* text;
};

// The decimal separator of ISO 31-0 here is ','.
const LabelCase LabelCases[] = {
    {"normalHalf", DisplayMode::Normal, 12, -0.7, 2.3, 1.5, "1,5"},
    {"normalZeroIsExact", DisplayMode::Normal, 12, -0.7, 2.3, 0, "0"},
    {"normalTenthsAtPrecision17", DisplayMode::Normal, 17, 0, 1, 0.3, "0,3"},
    {"normalHundredNotExponential", DisplayMode::Normal, 1, 0, 150, 100, "100"},
    {"normalTinyStepsKeepTheirDigits", DisplayMode::Normal, 12, 1, 1 + 0.9e-12, 1.0000000000002,
     "1,0000000000002"},
    {"fixedOneDecimal", DisplayMode::FixedPoint, 12, -0.7, 2.3, 1, "1,0"},
    {"fixedWholeSteps", DisplayMode::FixedPoint, 12, 0, 10, 5, "5"},
    {"scientificTwoDigits", DisplayMode::Scientific, 12, -0.7, 2.3, 1.5, "1,5E+00"},
    {"engineering", DisplayMode::Engineering, 12, 0, 3000, 1500, "1,5E+003"},
    {"sexagesimal", DisplayMode::Sexagesimal, 12, -0.7, 2.3, 1.5, "1:30:00"},
    {"hexadecimal", DisplayMode::Base, 12, 0, 300, 250, "FA"},
};

class Labels : public testing::TestWithParam<LabelCase> {
  protected:
    void SetUp() override {
        resetProcessObjects();
        applyNumberConventions(StandardIso, ',');
    }
    // Without this, the comma would stay in force for tests run later in the same process.
    void TearDown() override { resetProcessObjects(); }
};

TEST_P(Labels, AreTheResultLinesNumberText) {
    const LabelCase& c = GetParam();
    CalcMode mode;
    mode.displayMode = c.mode;
    mode.precision = c.precision;
    // Set for each row, but it shows only in the Base row: 250 is 15 * 16 + 10, written FA.
    mode.base = 16;
    // Ten steps fit here. From -0.7 to 2.3 the step is 0.5, so fixed point writes 1 as "1,0"; from
    // 0 to 10 it is 1, and 5 needs no decimals.
    const AxisTicks ticks = chooseTicks(c.low, c.high, 600, 60);
    EXPECT_EQ(tickLabel(ticks, c.value, mode), c.text);
}

INSTANTIATE_TEST_SUITE_P(Table, Labels, testing::ValuesIn(LabelCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
