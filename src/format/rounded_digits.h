#pragma once

#include <array>
#include <cstdint>
#include <optional>

// 10^0 to 10^19, every power of ten a 64-bit integer holds; up to 10^22 each is also exact as
// a double.
inline constexpr auto PowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

// Decimal digits of a double's exact binary value, rounded as printf rounds them: to nearest,
// half to even on an exact tie. Worked out in 128-bit integers, so only where those hold the
// whole value; elsewhere the caller keeps to the library's exact conversions.
struct RoundedDigits {
    std::uint64_t digits = 0;  // exactly the precision's count of them
    int exponent = 0;          // of the first digit
};

// |x| to precision significant digits (1 to 17). Nothing for zero, subnormals, infinities, NaN
// and magnitudes past the integers' reach: below about 1E-16 at 17 digits (1E-21 at 12), above
// about 1E+47.
std::optional<RoundedDigits> roundedDigits(double x, int precision);

// |x| * 10^decimals rounded to an integer (0 to 16 decimals), as %.*f rounds it. Nothing for
// infinities, NaN, and where the result or its exact product pass 64 or 128 bits.
std::optional<std::uint64_t> roundedFraction(double x, int decimals);
