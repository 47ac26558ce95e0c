/*
 * Writes plot settings to a profile in a temporary folder and reads them back whole, damaged, cut
 * short or missing. Saving accepts values that loading rejects, so a test can plant a bad record
 * with savePlotSettings and watch loadPlotSettings repair it. Both work on the global profile,
 * which SetUp must have opened.
 */
#include "app/plot_settings.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "app/process.h"
#include "support/temp_dir.h"

namespace {

class PlotRecord : public ::testing::Test {
  protected:
    void SetUp() override {
        resetProcessObjects();
        ASSERT_TRUE(profile.open(dir.file("tallypad.ini")));
    }
    void TearDown() override { resetProcessObjects(); }

    TempDir dir;
};

TEST_F(PlotRecord, IsReadBackAsWritten) {
    PlotSettings settings;
    settings.width = 640;
    settings.height = 480;
    settings.from = -2.5;
    settings.to = 1e3;
    settings.expressions = {"sin(x)", "", "f", std::string(PlotSettings::MaxExpressionLength, 'x')};
    savePlotSettings(settings);
    // Closing and opening again makes the comparison cover what reached the file, not what the
    // open profile still held.
    profile.close();
    ASSERT_TRUE(profile.open(dir.file("tallypad.ini")));
    EXPECT_EQ(loadPlotSettings(), settings);
}

TEST_F(PlotRecord, AMissingRecordGivesTheDefaults) {
    EXPECT_EQ(loadPlotSettings(), PlotSettings{});
}

// Each damaged field falls back alone; a short record keeps what it holds.
TEST_F(PlotRecord, DamagedFieldsFallBackOneByOne) {
    // In reversedInterval 5 lies above 1, so from returns to -10 while width stays 100; in
    // hugeWidth 1 << 20 is 1048576 and width drops to 0 while from is kept.
    struct Case {
        const char* label;
        int width;
        double from;
        double to;
        const char* expression;
        int wantWidth;
        double wantFrom;
        const char* wantExpression;
    } cases[] = {
        {"hugeWidth", 1 << 20, 0, 1, "x", 0, 0, "x"},
        {"reversedInterval", 100, 5, 1, "x", 100, -10, "x"},
        {"notANumber", 100, std::numeric_limits<double>::quiet_NaN(), 1, "x", 100, -10, "x"},
        {"lineBreak", 100, 0, 1, "x\ny", 100, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PlotSettings settings;
        settings.width = c.width;
        settings.height = 10;
        settings.from = c.from;
        settings.to = c.to;
        settings.expressions[0] = c.expression;
        savePlotSettings(settings);
        const PlotSettings read = loadPlotSettings();
        EXPECT_EQ(read.width, c.wantWidth);
        EXPECT_EQ(read.height, 10);
        EXPECT_EQ(read.from, c.wantFrom);
        EXPECT_EQ(read.expressions[0], c.wantExpression);
    }
    // Six bytes: 200, 0, 0, 0 is the width, low byte first, and 100, 0 just half the height, whose
    // absent upper bytes count as zero, giving 100. Fields past the end take their defaults.
    const std::vector<unsigned char> shortRecord = {200, 0, 0, 0, 100, 0};
    ASSERT_TRUE(
        profile.writeData(ProfileApplication, "PLOT", shortRecord.data(), shortRecord.size()));
    const PlotSettings read = loadPlotSettings();
    EXPECT_EQ(read.width, 200);
    EXPECT_EQ(read.height, 100);
    EXPECT_EQ(read.from, -10);
    EXPECT_EQ(read.expressions[0], "");
}

}  // namespace
