#pragma once

#include <optional>
#include <string>

// printf's texts from the shortest decimal digits that read back as x. While they fit in the
// precision, rounding x to that many significant digits gives them too: up to 15 digits the
// decimal grid is coarser than the spacing of doubles, so the nearest grid point is the one
// that reads back; at 16 and 17 it is not (0.1 at 17 digits is 0.10000000000000001). Longer
// digits are rounded in the text where no rounding midpoint lies near them.
inline constexpr int ShortestDigitsPrecisionLimit = 15;

// printf's %.*G of x, or nothing where the exact conversion must decide.
// Zero, subnormals, infinities and NaN get nothing.
std::optional<std::string> shortestGeneral(double x, int precision);
// printf's %#.*E with precision - 1 fraction digits, on the same terms.
std::optional<std::string> shortestScientific(double x, int precision);
