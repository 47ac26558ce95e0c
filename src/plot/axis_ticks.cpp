#include "plot/axis_ticks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "format/formatters.h"
#include "format/number_conventions.h"

namespace {

constexpr int Mantissas[] = {1, 2, 5};
constexpr int MaxTicks = 1000;
// Significant digits a double holds surely; the widest Normal label.
constexpr int SafeDigits = 15;
constexpr int MaxPrecision = 17;

// mantissa * 10^exponent, rounded once: a division by an exact power of ten gives the
// double nearest to the decimal (0.3, not 3 * 0.1).
double scaled(double mantissa, int exponent) {
    if (exponent >= 0) return mantissa * std::pow(10.0, exponent);
    return mantissa / std::pow(10.0, -exponent);
}

}  // namespace

double AxisTicks::step() const {
    return scaled(mantissa, exponent);
}

AxisTicks chooseTicks(double low, double high, int lengthPixels, int minSpacing) {
    AxisTicks ticks;
    if (!std::isfinite(low) || !std::isfinite(high) || !(high > low) || lengthPixels <= 0)
        return ticks;
    const double count = std::max(1.0, double(lengthPixels) / std::max(minSpacing, 1));
    // Halves, so that the span of the largest doubles does not overflow.
    const double rawStep = (high / 2 - low / 2) / count * 2;
    int exponent = static_cast<int>(std::floor(std::log10(rawStep)));
    int mantissa = 10;
    for (int m : Mantissas) {
        if (scaled(m, exponent) >= rawStep) {
            mantissa = m;
            break;
        }
    }
    if (mantissa == 10) {
        mantissa = 1;
        ++exponent;
    }
    ticks.mantissa = mantissa;
    ticks.exponent = exponent;
    const double step = ticks.step();
    const double first = std::ceil(low / step);
    const double last = std::floor(high / step);
    // Beyond 2^53 multiples no longer differ by one step.
    if (last - first >= MaxTicks || std::fabs(last) > 0x1p53 || std::fabs(first) > 0x1p53)
        return ticks;
    for (double k = first; k <= last; ++k) {
        const double value = scaled(k * mantissa, exponent);
        if (std::isfinite(value)) ticks.values.push_back(value);
    }
    return ticks;
}

std::string tickLabel(const AxisTicks& ticks, double value, const CalcMode& mode) {
    // The ticks run in order, so the largest magnitude is at one end.
    const double magnitude = ticks.values.empty() ? 0
                                                  : std::max(std::fabs(ticks.values.front()),
                                                             std::fabs(ticks.values.back()));
    const int leading = magnitude > 0 ? static_cast<int>(std::floor(std::log10(magnitude))) : 0;
    const int significant = std::max(1, leading - ticks.exponent + 1);
    CalcMode labelMode = mode;
    switch (mode.displayMode) {
        case DisplayMode::Normal:
            // Every integer digit too, so that 100 does not read "1E+02".
            labelMode.precision = std::max({significant, std::min(leading + 1, SafeDigits),
                                            std::min(mode.precision, SafeDigits)});
            break;
        case DisplayMode::FixedPoint:
            labelMode.precision = std::max(0, -ticks.exponent) + 1;
            break;
        default:
            labelMode.precision = significant;
            break;
    }
    labelMode.precision = std::clamp(labelMode.precision, 1, MaxPrecision);
    return showDecimal(formatValue(value, labelMode));
}
