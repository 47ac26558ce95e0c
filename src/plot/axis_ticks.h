#pragma once

#include <string>
#include <vector>

#include "format/calc_mode.h"

// The ticks of one axis: multiples of a step of 1, 2 or 5 times a power of ten.
struct AxisTicks {
    int mantissa = 1;  // 1, 2 or 5
    int exponent = 0;  // step = mantissa * 10^exponent
    std::vector<double> values;
    double step() const;
};

// The finest step that keeps ticks at least minSpacing pixels apart over lengthPixels; every
// multiple of it from low to high. Empty for an empty or non-finite range, and for a range
// too narrow for a double to tell its ticks apart.
AxisTicks chooseTicks(double low, double high, int lengthPixels, int minSpacing);

// A tick's label in mode's number text with the display decimal separator, with as many
// digits as tell the ticks apart (in Normal mode at least the display precision, up to 15,
// so that 0.3 reads "0.3" and 100 "100").
std::string tickLabel(const AxisTicks& ticks, double value, const CalcMode& mode);
