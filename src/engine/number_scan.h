#pragma once

#include <cstdint>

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
