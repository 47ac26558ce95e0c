#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "storage/profile.h"
#include "storage/profile_window.h"
#include "storage/record_bounds.h"

// The settings records of the profile, all under the application "TALLYPAD", each read
// and written whole from and to the process-wide objects (app/process.h). A missing
// record leaves the value in memory as it was; a shorter one replaces only its own bytes.

enum class ProfileRecord { Version, Options, Mode, Layout, Window, Answer, Plot, View };

struct ProfileRecordInfo {
    ProfileRecord record;
    std::string_view key;
    std::size_t size;
};

inline constexpr ProfileRecordInfo ProfileRecordTable[] = {
    {ProfileRecord::Version, "VERSION", 4}, {ProfileRecord::Options, "OPTIONS", 28},
    {ProfileRecord::Mode, "MODE", 5},       {ProfileRecord::Layout, "LAYOUT", 4},
    {ProfileRecord::Window, "WINDOW", 36},  {ProfileRecord::Answer, "ANSWER", 8},
    {ProfileRecord::Plot, "PLOT", 536},  // app/plot_settings.h
    {ProfileRecord::View, "VIEW", 4},
};

constexpr const ProfileRecordInfo& recordInfo(ProfileRecord record) {
    return *std::ranges::find(ProfileRecordTable, record, &ProfileRecordInfo::record);
}

static_assert(std::ranges::all_of(ProfileRecordTable, [](const ProfileRecordInfo& r) {
    return r.size <= OtherRecordMaxSize;
}));

// Bits of "LAYOUT"; other bits are written as 0 and ignored on reading.
enum LayoutFlag : std::uint32_t { KeypadHidden = 1, PaneExpanded = 2 };

// Stamps an older profile with this version (giving files from before "LAYOUT" one);
// asks before going on with a newer one. False: start-up is abandoned.
bool checkProfileVersion(ProfileWindow& window);

void loadOptions();
void saveOptions();

// Applies "MODE" to calcMode, the main evaluator's base and syntaxFlags; returns the id
// of the base button to mark, or 0 when the record is missing or its base is none of
// 2, 8, 10, 16.
int loadMode();
void saveMode();

// "LAYOUT" and "WINDOW" together. saveLayout does nothing while startingUp is still set:
// after an abandoned start-up the window holds no layout that was ever read.
void loadLayout(ProfileWindow& window);
void saveLayout(ProfileWindow& window);

// "VIEW" into and from view: a u16 zoom percent, then a u16 of flags. A percent that is no
// zoom step leaves the zoom as it was; a program that does not know the record skips it.
enum ViewFlag : std::uint16_t { HighContrast = 1 };
void loadView();
void saveView();

// "ANSWER" into and from lastAnswer.
void loadAnswer();
void saveAnswer();
