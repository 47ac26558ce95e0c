#pragma once

#include <array>
#include <cstddef>
#include <string>

// What the plot window keeps in the profile record "PLOT": its size in pixels, the interval
// and its expressions. Little-endian: width and height (32 bits each, 0 for none), from and
// to (doubles), then each expression in code page 850, NUL-padded to ExpressionBytes.
struct PlotSettings {
    static constexpr int ExpressionCount = 4;
    static constexpr std::size_t ExpressionBytes = 128;
    static constexpr std::size_t MaxExpressionLength = ExpressionBytes - 1;
    static constexpr int MaxSide = 16384;

    int width = 0;
    int height = 0;
    double from = -10;
    double to = 10;
    std::array<std::string, ExpressionCount> expressions;

    bool operator==(const PlotSettings&) const = default;
};

// The defaults for a missing record, and for each field of a damaged one that is out of
// range: a side beyond 1 to MaxSide, an interval that is not finite and increasing, a text
// with a line break.
PlotSettings loadPlotSettings();
// A failed write is left for the window's once-a-run notice.
void savePlotSettings(const PlotSettings& settings);
