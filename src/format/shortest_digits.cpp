#include "format/shortest_digits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

struct Digits {
    bool negative = false;
    int count = 0;
    int exponent = 0;  // of the first digit
    char digits[20] = {};
};

// Reads std::to_chars's shortest scientific text, "-d.ddde+XX", into its digits and exponent.
std::optional<Digits> shortestDigits(double x, int precision) {
    if (precision < 1 || precision > ShortestDigitsPrecisionLimit) return std::nullopt;
    // Subnormals carry fewer bits: 5E-324 reads back, but to two digits it is 4.9E-324.
    if (!std::isnormal(x)) return std::nullopt;
    char buffer[32];
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
    if (error != std::errc{}) return std::nullopt;
    Digits d;
    const char* p = buffer;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') d.digits[d.count++] = *p;
    if (d.count > precision || p == end) return std::nullopt;
    ++p;
    if (*p == '+') ++p;
    if (std::from_chars(p, end, d.exponent).ec != std::errc{}) return std::nullopt;
    return d;
}

// printf's exponent: 'E', its sign, at least two digits.
void appendExponent(std::string& text, int exponent) {
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) text += '0';
    char buffer[8];
    text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr);
}

}  // namespace

std::optional<std::string> shortestGeneral(double x, int precision) {
    const auto d = shortestDigits(x, precision);
    if (!d) return std::nullopt;
    std::string text;
    if (d->negative) text += '-';
    if (d->exponent < -4 || d->exponent >= precision) {
        text += d->digits[0];
        if (d->count > 1) {
            text += '.';
            text.append(d->digits + 1, d->count - 1);
        }
        appendExponent(text, d->exponent);
    } else if (d->exponent < 0) {
        text += "0.";
        text.append(-d->exponent - 1, '0');
        text.append(d->digits, d->count);
    } else {
        const int integerDigits = d->exponent + 1;
        if (d->count <= integerDigits) {
            text.append(d->digits, d->count);
            text.append(integerDigits - d->count, '0');
        } else {
            text.append(d->digits, integerDigits);
            text += '.';
            text.append(d->digits + integerDigits, d->count - integerDigits);
        }
    }
    return text;
}

std::optional<std::string> shortestScientific(double x, int precision) {
    const auto d = shortestDigits(x, precision);
    if (!d) return std::nullopt;
    std::string text;
    if (d->negative) text += '-';
    text += d->digits[0];
    text += '.';
    text.append(d->digits + 1, d->count - 1);
    text.append(precision - d->count, '0');
    appendExponent(text, d->exponent);
    return text;
}
