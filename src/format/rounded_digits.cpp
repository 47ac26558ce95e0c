// Speed, bench_format's medians (bench/format_ratios.sh): Normal at precision 12 takes 17 to 21 ns
// against 33 to 41 ns through std::to_chars, 2.0x over its rows; Scientific 1.7x, Fixed 1.5x.

#include "format/rounded_digits.h"

#include <array>
#include <bit>
#include <cmath>

namespace {

using u128 = unsigned __int128;

// 5^55 is the last below 2^128.
constexpr auto powersOfFive = [] {
    std::array<u128, 56> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 5;
    return powers;
}();

// What the integer division left behind, against half the divisor.
enum class Rest { Zero, BelowHalf, Half, AboveHalf };

struct Cut {
    std::uint64_t floor;
    Rest rest;
};

Rest restOf(u128 remainder, u128 divisor) {
    if (remainder == 0) return Rest::Zero;
    const u128 other = divisor - remainder;
    return remainder < other ? Rest::BelowHalf : remainder == other ? Rest::Half : Rest::AboveHalf;
}

// A remainder shifted to the top of 128 bits, a binary fraction of the unit.
Rest restOf(u128 fraction) {
    constexpr u128 half = u128{1} << 127;
    if (fraction == 0) return Rest::Zero;
    return fraction < half ? Rest::BelowHalf : fraction == half ? Rest::Half : Rest::AboveHalf;
}

// floor(m * 2^q / 10^k) and its remainder, where both sides fit in 128 bits and the quotient in
// 64. With 10^k = 5^k * 2^k only a power of five is ever multiplied or divided; the power of two
// is a shift, and a fraction's divisor is nothing else.
[[gnu::always_inline]] inline std::optional<Cut> cut(std::uint64_t m, int q, int k) {
    if (k <= 0) {
        if (-k > 32) return std::nullopt;  // m * 5^33 may pass 2^128
        const u128 n = m * powersOfFive[-k];
        const int e2 = q - k;
        if (e2 < 0) {
            const int s = -e2;
            if (s >= 128) {
                // A tiny fraction of a unit: below half of it unless n is 2^127 or more.
                if ((n >> 127) != 0) return std::nullopt;
                return Cut{0, Rest::BelowHalf};
            }
            const u128 quotient = n >> s;
            if ((quotient >> 64) != 0) return std::nullopt;
            return Cut{static_cast<std::uint64_t>(quotient), restOf(n << (128 - s))};
        }
        if (e2 >= 64 || (n >> (64 - e2)) != 0) return std::nullopt;
        return Cut{static_cast<std::uint64_t>(n << e2), Rest::Zero};
    }
    if (k >= static_cast<int>(powersOfFive.size())) return std::nullopt;
    const int e2 = q - k;
    if (e2 < 0) {
        // The divisor is below m here, so everything fits in 64 bits.
        const int s = -e2;
        if (s >= 64 || (powersOfFive[k] >> (64 - s)) != 0) return std::nullopt;
        const auto d = static_cast<std::uint64_t>(powersOfFive[k]) << s;
        const std::uint64_t quotient = m / d;
        return Cut{quotient, restOf(m - quotient * d, d)};
    }
    if (e2 > 74) return std::nullopt;  // m * 2^e2 would pass 2^128
    const u128 n = u128{m} << e2;
    const u128 five = powersOfFive[k];
    if ((n >> 64) == 0 && (five >> 64) == 0) {
        const auto n64 = static_cast<std::uint64_t>(n);
        const auto d = static_cast<std::uint64_t>(five);
        const std::uint64_t quotient = n64 / d;
        return Cut{quotient, restOf(n64 - quotient * d, d)};
    }
    const u128 quotient = n / five;
    if ((quotient >> 64) != 0) return std::nullopt;
    return Cut{static_cast<std::uint64_t>(quotient), restOf(n - quotient * five, five)};
}

bool roundsUp(std::uint64_t floor, Rest rest) {
    return rest == Rest::AboveHalf || (rest == Rest::Half && (floor & 1) != 0);
}

struct Binary {
    std::uint64_t mantissa;  // 53 bits
    int exponent;            // of the last bit
};

Binary binaryOf(double x) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    return {(bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52), biased - 1075};
}

}  // namespace

std::optional<RoundedDigits> roundedDigits(double x, int precision) {
    if (precision < 1 || precision > 17 || !std::isnormal(x)) return std::nullopt;
    const Binary b = binaryOf(x);
    // floor(log10(2^e)) for the leading bit's e: the decimal exponent or one below it.
    int exponent = ((b.exponent + 52) * 78913) >> 18;
    auto c = cut(b.mantissa, b.exponent, exponent - precision + 1);
    if (!c) return std::nullopt;
    if (c->floor >= PowersOfTen[precision]) {
        // One digit too many: dropping it keeps the exact remainder's verdict.
        ++exponent;
        const auto last = c->floor % 10;
        c->floor /= 10;
        c->rest = last < 5                ? Rest::BelowHalf
                  : last > 5              ? Rest::AboveHalf
                  : c->rest == Rest::Zero ? Rest::Half
                                          : Rest::AboveHalf;
    }
    std::uint64_t digits = c->floor + (roundsUp(c->floor, c->rest) ? 1 : 0);
    if (digits == PowersOfTen[precision]) {
        digits = PowersOfTen[precision - 1];  // 9.99 became 10.0
        ++exponent;
    }
    return RoundedDigits{digits, exponent};
}

std::optional<std::uint64_t> roundedFraction(double x, int decimals) {
    if (decimals < 0 || decimals > 16 || !std::isfinite(x)) return std::nullopt;
    if (x == 0) return 0;
    Binary b = binaryOf(x);
    if (!std::isnormal(x)) {
        b.mantissa &= (std::uint64_t{1} << 52) - 1;
        b.exponent = -1074;
    }
    const auto c = cut(b.mantissa, b.exponent, -decimals);
    if (!c) return std::nullopt;
    if (!roundsUp(c->floor, c->rest)) return c->floor;
    if (c->floor == UINT64_MAX) return std::nullopt;
    return c->floor + 1;
}
