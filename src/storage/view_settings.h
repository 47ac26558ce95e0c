#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

// How large and in which colours the window and its dialogs are drawn; the profile record
// "VIEW". The template's own size is 100 percent, its own colours are highContrast off.
struct ViewSettings {
    std::uint16_t zoomPercent = 100;
    bool highContrast = false;

    bool operator==(const ViewSettings&) const = default;
};

// The zoom steps, smallest first; the first is the template's size.
inline constexpr std::uint16_t ZoomSteps[] = {100, 125, 150, 200, 250, 300};

constexpr bool isZoomStep(int percent) {
    return std::ranges::find(ZoomSteps, percent) != std::end(ZoomSteps);
}

// The step steps away from percent (one up for 1, one down for -1), held at the ends; a
// percent between steps moves to the next one in that direction.
constexpr std::uint16_t nextZoomStep(int percent, int steps) {
    if (steps > 0) {
        for (std::uint16_t step : ZoomSteps)
            if (step > percent) return step;
        return std::end(ZoomSteps)[-1];
    }
    for (auto it = std::rbegin(ZoomSteps); it != std::rend(ZoomSteps); ++it)
        if (*it < percent) return *it;
    return ZoomSteps[0];
}
