#pragma once

#include <cstdint>

// Radio fields hold the ids of the selected buttons; check fields 0 or 1.
// Field order and widths are those of the 28-byte profile record "OPTIONS".
struct Options {
    std::uint16_t standard = 1412;       // 1412 PM, 1411 ISO 31-0, 1413 ASCII
    std::uint16_t initialWindow = 1421;  // 1421 at pointer, 1422 last, 1423 saved position
    std::uint32_t dynamicExe = 0;
    std::uint32_t copyResultToClipboard = 0;
    std::uint32_t forceIsoCompliance = 0;
    std::uint32_t numLockSensitivity = 0;
    std::uint32_t buttonAnimation = 0;
    std::uint32_t persistentInputHistory = 0;

    bool operator==(const Options&) const = default;
};

enum StandardId : std::uint16_t { StandardIso = 1411, StandardPm = 1412, StandardAscii = 1413 };
enum InitialWindowId : std::uint16_t {
    AtMousePointer = 1421,
    AtLastPosition = 1422,
    AtSavedPosition = 1423,
};
