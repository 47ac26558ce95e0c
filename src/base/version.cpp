/*
 * Unpacks a version number into its label and names its stage. The buffer form of versionLabel
 * copies the string form's result, and both take the stage from versionStage.
 */
#include "base/version.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* StageWords[] = {"Prerelease", "Prealpha", "Alpha", "Beta", "Gamma"};
// The stage of StageWords[0]; the words must stay in stage order, as stageWord indexes them by the
// distance from here.
constexpr int FirstStage = -5;
constexpr int ReleaseStageCode = 5;

}  // namespace

int versionStage(std::uint32_t version) {
    // For 0x02010208 the stage byte is 2, giving -3.
    return static_cast<int>((version >> 8) & 0xFF) - ReleaseStageCode;
}

std::string versionLabel(std::uint32_t version) {
    const int major = static_cast<int>(version >> 24);
    const int minor = static_cast<int>((version >> 16) & 0xFF);
    const int stage = versionStage(version);
    const int build = static_cast<int>(version & 0xFF);
    char text[32];
    if (stage < 0) {
        // Stage letters: '?' for prerelease up to 'C' for gamma.
        char letter = static_cast<char>(68 + stage);
        if (build == 1)
            std::snprintf(text, sizeof text, "%d.%d%c", major, minor, letter);
        else
            std::snprintf(text, sizeof text, "%d.%d%c%d", major, minor, letter, build);
    } else if (build != 0) {
        std::snprintf(text, sizeof text, "%d.%d.%d.%d", major, minor, stage, build);
    } else if (stage > 0) {
        std::snprintf(text, sizeof text, "%d.%d.%d", major, minor, stage);
    } else {
        std::snprintf(text, sizeof text, "%d.%d", major, minor);
    }
    return text;
}

char* versionLabel(std::uint32_t version, char* buffer, std::size_t size) {
    std::string label = versionLabel(version);
    if (buffer == nullptr || label.size() + 1 > size) return nullptr;
    std::memcpy(buffer, label.c_str(), label.size() + 1);
    return buffer;
}

std::optional<std::string> stageWord(int stage) {
    if (stage > 255) return std::nullopt;
    // Stages below -5 have no word and come back as their number.
    if (stage >= FirstStage && stage < 0) return StageWords[stage - FirstStage];
    return std::to_string(stage);
}
