/*
 * Takes a double through the formatters and checks the texts that come back. formatEverywhere is
 * the entry point: it first has checkMeaning read the texts back and compare them with the value,
 * then formats in every mode, base and a range of precisions to check the text sizes. Both work on
 * copies of calcMode, so the global settings stay as the harness left them.
 */
#pragma once

// Checks shared by the fuzz harnesses: what every formatted text of a value must satisfy.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/process.h"
#include "format/formatters.h"
#include "fuzz_support.h"

// The order matters: the engine harness picks a mode by index from input bytes, so reordering
// changes what a saved input tests.
constexpr DisplayMode AllModes[] = {DisplayMode::Normal,      DisplayMode::Scientific,
                                    DisplayMode::Engineering, DisplayMode::FixedPoint,
                                    DisplayMode::Sexagesimal, DisplayMode::Base};
constexpr int AllBases[] = {2, 8, 10, 16};

// The whole text must be one number: an empty text fails, and so does "1.5x", where strtod stops
// at the x.
inline double readBack(const std::string& text) {
    char* end = nullptr;
    const double x = std::strtod(text.c_str(), &end);
    check(end != text.c_str() && *end == '\0', "a formatted number does not read back");
    return x;
}

// The texts must mean the value: at 17 digits the three decimal forms give it back exactly,
// the fixed form and the sexagesimal one to their last digit, the Base form its integer part.
inline void checkMeaning(double value) {
    if (!std::isfinite(value)) return;
    CalcMode mode = calcMode;
    mode.precision = 17;
    check(readBack(formatNormal(value, mode)) == value, "Normal text is not the value");
    check(readBack(formatScientific(value, mode)) == value, "Scientific text is not the value");
    check(readBack(formatEngineering(value, mode)) == value, "Engineering text is not the value");
    if (std::fabs(value) < 1E16) {
        mode.precision = 12;
        const double fixed = readBack(formatFixed(value, mode));
        // Allows half a unit in the eleventh decimal, plus a relative part for large values, whose
        // own spacing is wider than that.
        check(std::fabs(fixed - value) <= 0.5E-11 + std::fabs(value) * 0x1p-52,
              "Fixed text is not the value");
    }
    const std::string dms = formatSexagesimal(value, mode);
    if (dms != "Too big for notation") {
        long degrees = 0;
        int minutes = 0;
        double seconds = 0;
        check(std::sscanf(dms.c_str(), "%ld:%d:%lf", &degrees, &minutes, &seconds) == 3,
              "Sexagesimal text does not read back");
        // The sign is read from the text because degrees loses it: for -0.5 the degrees field is
        // -0, which reads as 0. The magnitude below is therefore compared without sign.
        check((dms[0] == '-') == (value < 0), "Sexagesimal text has the wrong sign");
        check(minutes >= 0 && minutes < 60 && seconds >= 0 && seconds < 60,
              "Sexagesimal minutes or seconds out of range");
        const double magnitude = std::labs(degrees) + minutes / 60.0 + seconds / 3600.0;
        check(std::fabs(magnitude - std::fabs(value)) <= 2E-5 / 3600 + std::fabs(value) * 1E-15,
              "Sexagesimal text is not the value");
    }
    if (std::fabs(value) <= 4294967295.0) {
        // Truncates toward zero, then wraps modulo 2^32: -1.5 becomes -1 and is expected as
        // 4294967295.
        const auto expected = static_cast<std::uint32_t>(static_cast<std::int64_t>(value));
        for (int base : AllBases) {
            mode.base = base;
            check(std::strtoul(formatBase(value, mode).c_str(), nullptr, base) == expected,
                  "Base text is not the integer part");
        }
    }
}

inline void formatEverywhere(double value) {
    // Returns early for NaN and infinities, but the size checks below still run for them.
    checkMeaning(value);
    CalcMode mode = calcMode;
    for (DisplayMode display : AllModes) {
        mode.displayMode = display;
        for (int base : AllBases) {
            mode.base = base;
            const std::string text = formatValue(value, mode);
            check(!text.empty(), "formatted text is empty");
            check(text.size() < FormatBufferSize, "formatted text exceeds the buffer");
            if (display != DisplayMode::Base) break;  // only Base looks at the base
        }
    }
    // Every precision a damaged profile could hold, in the modes that use it.
    for (int precision : {-1, 0, 1, 3, 12, 17, 18, 1000}) {
        mode.precision = precision;
        for (DisplayMode display : {DisplayMode::Normal, DisplayMode::Scientific,
                                    DisplayMode::Engineering, DisplayMode::FixedPoint}) {
            mode.displayMode = display;
            check(formatValue(value, mode).size() < FormatBufferSize, "text exceeds the buffer");
        }
    }
}
