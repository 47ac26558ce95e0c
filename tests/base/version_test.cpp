/*
 * Checks how a packed version number becomes a label, how the buffer form reacts to too little
 * room, and which word a stage number gets.
 */
#include "base/version.h"

#include <gtest/gtest.h>

namespace {

// Packs the stage code into bits 8 to 15 and the build into the low byte, so both must lie in 0 to
// 255: version(2, 8) is 0x02010208.
constexpr std::uint32_t version(int stageCode, int build) {
    return 0x02010000u | static_cast<std::uint32_t>(stageCode << 8 | build);
}

TEST(Version, LabelsFollowTheStageAndBuild) {
    // The stage is the code minus 5: code 2 gives -3 and the letter A, 7 gives .2, and 255 gives
    // .250.
    struct {
        int stageCode;
        int build;
        const char* label;
    } cases[] = {
        {2, 8, "2.1A8"}, {2, 1, "2.1A"},      {5, 0, "2.1"},
        {7, 0, "2.1.2"}, {5, 3, "2.1.0.3"},   {0, 0, "2.1?0"},
        {4, 1, "2.1C"},  {1, 255, "2.1@255"}, {255, 255, "2.1.250.255"},
    };
    for (const auto& c : cases) EXPECT_EQ(versionLabel(version(c.stageCode, c.build)), c.label);
    EXPECT_EQ(versionLabel(VersionNumber), "2.1A8");
    EXPECT_EQ(versionLabel(0xFFFFFFFF), "255.255.250.255");
}

TEST(Version, TheBufferFormGivesNothingWhenTheLabelDoesNotFit) {
    char buffer[8] = "xxxxxxx";
    // The label has five characters and needs a sixth byte for the terminator.
    EXPECT_EQ(versionLabel(VersionNumber, buffer, 5), nullptr);
    EXPECT_STREQ(buffer, "xxxxxxx");
    EXPECT_EQ(versionLabel(VersionNumber, buffer, 6), buffer);
    EXPECT_STREQ(buffer, "2.1A8");
}

TEST(Version, StageWords) {
    struct {
        int stage;
        std::optional<std::string> word;
    } cases[] = {
        {-5, "Prerelease"}, {-4, "Prealpha"}, {-3, "Alpha"}, {-2, "Beta"},        {-1, "Gamma"},
        {0, "0"},           {7, "7"},         {255, "255"},  {256, std::nullopt}, {-6, "-6"},
    };
    for (const auto& c : cases) EXPECT_EQ(stageWord(c.stage), c.word) << c.stage;
}

}  // namespace
