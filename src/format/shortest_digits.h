#pragma once

#include <optional>
#include <string>

// The shortest decimal digits that read back as x: while they fit in the precision, rounding
// x to that many significant digits gives them too. Up to 15 digits the decimal grid is
// coarser than the spacing of doubles, so the nearest grid point is the one that reads back;
// at 16 and 17 it is not (0.1 at 17 digits is 0.10000000000000001).
inline constexpr int ShortestDigitsPrecisionLimit = 15;

// printf's %.*G of a finite x, or nothing when its shortest digits need more than precision.
// Zero, subnormals, infinities and NaN get nothing.
std::optional<std::string> shortestGeneral(double x, int precision);
// printf's %#.*E with precision - 1 fraction digits, on the same terms.
std::optional<std::string> shortestScientific(double x, int precision);
