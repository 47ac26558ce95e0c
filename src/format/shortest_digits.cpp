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
std::optional<Digits> readShortest(double x) {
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
    if (p == end) return std::nullopt;
    ++p;
    if (*p == '+') ++p;
    if (std::from_chars(p, end, d.exponent).ec != std::errc{}) return std::nullopt;
    return d;
}

// The shortest digits differ from x by at most half a double's spacing, which is below
// 1.2E-15 of the leading digit's unit. Rounded at the precision they round as x does unless
// a rounding midpoint lies that close to them: within 12 units of a 17th digit, 2 of a 16th,
// or exactly on a shorter one. Those few are left to the exact conversion.
bool roundsAsTheValue(const Digits& d, int precision) {
    static constexpr long long closest[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 12};
    long long tail = 0, half = 0;
    for (int i = precision; i < d.count; ++i) {
        tail = tail * 10 + (d.digits[i] - '0');
        half = half * 10 + (i == precision ? 5 : 0);
    }
    return std::llabs(tail - half) >= closest[d.count];
}

// x's digits rounded to precision significant digits, as printf rounds the exact value.
std::optional<Digits> roundedDigits(double x, int precision) {
    if (precision < 1 || precision > ShortestDigitsPrecisionLimit) return std::nullopt;
    // Subnormals carry fewer bits: 5E-324 reads back, but to two digits it is 4.9E-324.
    if (!std::isnormal(x)) return std::nullopt;
    auto d = readShortest(x);
    if (!d || d->count <= precision) return d;
    if (!roundsAsTheValue(*d, precision)) return std::nullopt;
    const bool up = d->digits[precision] >= '5';
    d->count = precision;
    if (up) {
        int i = precision - 1;
        for (; i >= 0 && d->digits[i] == '9'; --i) d->digits[i] = '0';
        if (i >= 0) {
            ++d->digits[i];
        } else {
            d->digits[0] = '1';  // 9.99 became 10.0
            ++d->exponent;
        }
    }
    // Kept as the shortest digits are, without trailing zeros.
    while (d->count > 1 && d->digits[d->count - 1] == '0') --d->count;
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
    const auto d = roundedDigits(x, precision);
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
    const auto d = roundedDigits(x, precision);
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
