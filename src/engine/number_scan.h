#pragma once

#include <cstdint>
#include <cstring>

// The number syntax of the tokenizer, apart from the evaluator: a base prefix, integer digits
// and sexagesimal groups, a fraction and a decimal exponent.

struct NumberScan {
    double value = 0;
    int end = 0;    // after the last byte taken, blanks included; on an error, where it stopped
    int error = 0;  // an engine error code, 0 when the number was read
};

// Reads the number at position of text, which holds size bytes and a closing NUL, in the given
// base under the given syntax flags.
NumberScan scanNumberText(const char* text, int size, int position, int base, std::uint32_t flags);

// The largest integer that may take one more digit of base b and stay below 2^53: up to there
// an integer sum of digits is exactly what the double arithmetic gives.
constexpr std::int64_t exactLimitOf(int b) {
    return ((std::int64_t{1} << 53) - b) / b;
}

// Eight decimal digits from s as one value, or -1 when a byte among them is no digit; eight
// bytes from s must be readable. Their sum digit by digit is the same integer.
inline std::int64_t eightDigitsAt(const unsigned char* s) {
    std::uint64_t v;
    std::memcpy(&v, s, 8);
    // A digit's byte has 3 in its high half, and still has after adding 6.
    constexpr std::uint64_t High = 0xF0F0F0F0F0F0F0F0;
    if (((v & High) | (((v + 0x0606060606060606) & High) >> 4)) != 0x3333333333333333) return -1;
    v -= 0x3030303030303030;
    // The first byte is the lowest and the most significant digit: pairs, then all eight.
    v = v * 10 + (v >> 8);
    v = ((v & 0x000000FF000000FF) * (100 + (1000000ULL << 32)) +
         ((v >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32))) >>
        32;
    return static_cast<std::int64_t>(v);
}

// Below this a sum of digits takes eight more without passing exactLimitOf(10) on the way.
constexpr std::int64_t EightDigitRoom = 1000000;
