#include "format/formatters.h"

#include "format/rounded_digits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

constexpr const char* TooBig = "Too big for notation";

// snprintf into the 40-byte buffer. The texts always carry '.' as decimal point, whatever
// LC_NUMERIC says: the display separator is put in later, by the number conventions.
[[gnu::format(printf, 1, 2)]] std::string print(const char* format, ...) {
    char buffer[FormatBufferSize];
    va_list args;
    va_start(args, format);
    int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length < 0) return {};
    std::string text(buffer, std::min<std::size_t>(length, sizeof buffer - 1));

    const char* point = std::localeconv()->decimal_point;
    if (point && *point && std::strcmp(point, ".") != 0) {
        std::size_t pointLength = std::strlen(point);
        for (std::size_t at = text.find(point); at != std::string::npos;
             at = text.find(point, at + 1))
            text.replace(at, pointLength, ".");
    }
    return text;
}

// printf's %.*G or %.*E text (with '#', the point is kept), from std::to_chars: the same
// text, compared over many millions of doubles at every precision, at a fraction of the cost.
// The 'e' is upper-cased as with %G and %E; a failed conversion leaves the work to printf.
std::optional<std::string> chars(double x, std::chars_format format, int precision, bool point) {
    char buffer[FormatBufferSize];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer - 1, x, format, precision);
    if (error != std::errc{}) return std::nullopt;
    std::string text(buffer, end);
    std::size_t e = text.find('e');
    if (e != std::string::npos) {
        text[e] = 'E';
        if (point && text.find('.') == std::string::npos) text.insert(e, 1, '.');
    }
    return text;
}

// %.*G of an integer of at most precision digits is those digits: there is nothing to round,
// the exponent is below the precision and the zeros of the fraction are dropped with its point.
// Below 10^17 an integer double converts to an integer exactly.
std::optional<std::string> shortInteger(double x, int precision) {
    static constexpr double tens[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                      1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};
    const double magnitude = std::fabs(x);
    if (!(magnitude < tens[precision])) return std::nullopt;
    const auto integer = static_cast<std::uint64_t>(magnitude);
    if (static_cast<double>(integer) != magnitude) return std::nullopt;
    char buffer[24];
    buffer[0] = '-';
    char* start = buffer + 1;
    const auto end = std::to_chars(start, buffer + sizeof buffer, integer).ptr;
    return std::string(std::signbit(x) ? buffer : start, end);
}

// printf's exponent: 'E', its sign, at least the given count of digits (2 or 3).
char* writeExponent(char* out, int exponent, int minimumDigits) {
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    int magnitude = std::abs(exponent);
    if (magnitude >= 100 || minimumDigits > 2) {
        *out++ = static_cast<char>('0' + magnitude / 100);
        magnitude %= 100;
    }
    *out++ = static_cast<char>('0' + magnitude / 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
    return out;
}

// The digits go one place right of where they belong, and those before the point move back
// over it: one conversion, no copy of the rest.
char* writeWithPoint(char* out, std::uint64_t digits, int integerDigits) {
    char* end = std::to_chars(out + 1, out + 20, digits).ptr;
    for (int i = 0; i < integerDigits; ++i) out[i] = out[i + 1];
    out[integerDigits] = '.';
    return end;
}

// %.*G: fixed notation for exponents from -4 to below the precision; the zeros that end the
// fraction go, and the point with them.
std::string generalText(bool negative, RoundedDigits d, int precision) {
    char buffer[FormatBufferSize];
    char* p = buffer;
    if (negative) *p++ = '-';
    const bool exponential = d.exponent < -4 || d.exponent >= precision;
    if (!exponential && d.exponent < 0) {
        *p++ = '0';
        *p++ = '.';
        for (int i = -1; i > d.exponent; --i) *p++ = '0';
        char* end = std::to_chars(p, p + 20, d.digits).ptr;
        while (end[-1] == '0') --end;
        return std::string(buffer, end);
    }
    const int integerDigits = exponential ? 1 : d.exponent + 1;
    char* end = writeWithPoint(p, d.digits, integerDigits);
    char* point = p + integerDigits;
    while (end > point + 1 && end[-1] == '0') --end;
    if (end == point + 1) end = point;
    if (exponential) end = writeExponent(end, d.exponent, 2);
    return std::string(buffer, end);
}

// %#.*E: every digit, and the point even with none after it.
std::string scientificText(bool negative, RoundedDigits d) {
    char buffer[FormatBufferSize];
    char* p = buffer;
    if (negative) *p++ = '-';
    char* end = writeWithPoint(p, d.digits, 1);
    return std::string(buffer, writeExponent(end, d.exponent, 2));
}

// A damaged profile record may carry any precision.
int precisionOf(const CalcMode& mode) {
    return std::clamp(mode.precision, 1, 17);
}

// Infinities and NaN read the same in every mode, and never reach an integer conversion.
std::optional<std::string> nonFiniteText(double x) {
    if (std::isfinite(x)) return std::nullopt;
    return std::isnan(x) ? "nan" : x < 0 ? "-inf" : "inf";
}

// The mantissa with one to three digits before the point, as the exponent's remainder by three
// asks, the zeros that end the fraction dropped; the exponent is a multiple of three.
std::string engineeringText(bool negative, const char* digits, int count, int exponent) {
    const int e = exponent - ((exponent % 3) + 3) % 3;  // rounded down to a multiple of 3
    const int integerDigits = exponent - e + 1;
    char buffer[FormatBufferSize];
    char* p = buffer;
    if (negative) *p++ = '-';
    p = std::copy(digits, digits + integerDigits, p);
    int fractionEnd = count;
    while (fractionEnd > integerDigits && digits[fractionEnd - 1] == '0') --fractionEnd;
    if (fractionEnd > integerDigits) {
        *p++ = '.';
        p = std::copy(digits + integerDigits, digits + fractionEnd, p);
    }
    return std::string(buffer, writeExponent(p, e, 3));
}

// %.*f of |x| * 10^decimals, already rounded: at least one digit before the point.
std::string fixedText(bool negative, std::uint64_t scaled, int decimals) {
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, scaled).ptr;
    char buffer[FormatBufferSize];
    char* p = buffer;
    if (negative) *p++ = '-';
    if (end - digits <= decimals) {
        *p++ = '0';
        *p++ = '.';
        p = std::fill_n(p, decimals - (end - digits), '0');
        return std::string(buffer, std::copy(digits, end, p));
    }
    p = std::copy(digits, end - decimals, p);
    if (decimals > 0) {
        *p++ = '.';
        p = std::copy(end - decimals, end, p);
    }
    return std::string(buffer, p);
}

std::string binary(std::uint32_t u) {
    static constexpr std::array<const char*, 8> bits = {"000", "001", "010", "011",
                                                        "100", "101", "110", "111"};
    std::string text;
    for (char digit : print("%o", u)) text += bits[digit - '0'];
    std::size_t first = std::min(text.find('1'), text.size() - 1);
    return text.substr(first);
}

}  // namespace

std::string formatNormal(double x, const CalcMode& mode) {
    if (auto text = nonFiniteText(x)) return std::move(*text);
    const int precision = precisionOf(mode);
    if (auto text = shortInteger(x, precision)) return std::move(*text);
    if (auto d = roundedDigits(x, precision)) return generalText(std::signbit(x), *d, precision);
    if (auto text = chars(x, std::chars_format::general, precision, false)) return std::move(*text);
    return print("%.*G", precision, x);
}

std::string formatScientific(double x, const CalcMode& mode) {
    if (auto text = nonFiniteText(x)) return std::move(*text);
    if (auto d = roundedDigits(x, precisionOf(mode))) return scientificText(std::signbit(x), *d);
    const int precision = precisionOf(mode) - 1;
    if (auto text = chars(x, std::chars_format::scientific, precision, true))
        return std::move(*text);
    return print("%#.*E", precision, x);
}

// The mantissa's digits come from one correctly rounded conversion of x and the point is
// moved in the text: scaling x by 1000 step by step loses the last digits at high
// precisions, and rounding could then carry the mantissa up to 1000.
std::string formatEngineering(double x, const CalcMode& mode) {
    if (auto text = nonFiniteText(x)) return std::move(*text);
    const int precision = std::max(precisionOf(mode), 3);
    if (auto d = roundedDigits(x, precision)) {
        char digits[24];
        std::to_chars(digits, digits + sizeof digits, d->digits);
        return engineeringText(std::signbit(x), digits, precision, d->exponent);
    }
    const std::string text = print("%.*E", precision - 1, std::fabs(x));  // d.dddE+xx
    const std::size_t exponentAt = text.find('E');
    const std::string digits = text.substr(0, 1) + text.substr(2, exponentAt - 2);
    return engineeringText(std::signbit(x), digits.data(), static_cast<int>(digits.size()),
                           std::atoi(text.c_str() + exponentAt + 1));
}

std::string formatFixed(double x, const CalcMode& mode) {
    if (auto text = nonFiniteText(x)) return std::move(*text);
    if (std::fabs(x) >= 1E16) return TooBig;
    const int decimals = precisionOf(mode) - 1;
    if (auto scaled = roundedFraction(x, decimals))
        return fixedText(std::signbit(x), *scaled, decimals);
    return print("%.*f", decimals, x);
}

std::string formatSexagesimal(double x, const CalcMode&) {
    if (auto text = nonFiniteText(x)) return *text;
    double sign = x < 0 ? -1 : 1;
    double degrees = std::trunc(x);
    double minutesAndFraction = (x - degrees) * 60;
    double minutes = std::trunc(minutesAndFraction);
    double seconds = (minutesAndFraction - minutes) * 60;
    if (std::fabs(seconds) <= 1E-6) {
        seconds = 0;
    } else if (std::fabs(seconds) >= 60 - 1E-5) {
        seconds = 0;
        minutes += sign;
        if (std::fabs(minutes) >= 60) {
            minutes = 0;
            degrees += sign;
        }
    }
    if (std::fabs(degrees) > 2147483647) return TooBig;

    std::string text = print("%s%d:%02d:", x < 0 && degrees == 0 ? "-" : "",
                             static_cast<int>(degrees), static_cast<int>(std::fabs(minutes)));
    std::string secondsText = print("%.*G", 7, std::fabs(seconds));
    // Seconds always show two integer digits, judged on the rounded text: 9.9999994 prints as
    // "9.999999" and still needs its zero.
    if (secondsText.size() < 2 || secondsText[1] < '0' || secondsText[1] > '9') text += '0';
    return text + secondsText;
}

std::string formatBase(double x, const CalcMode& mode) {
    if (auto text = nonFiniteText(x)) return *text;
    if (std::fabs(x) > 4294967295.0) return TooBig;
    // Negative values show as their 32-bit two's complement.
    auto u = static_cast<std::uint32_t>(static_cast<std::int64_t>(std::trunc(x)));
    switch (mode.base) {
        case 2:
            return binary(u);
        case 8:
            return print("%o", u);
        case 10:
            return print("%u", u);
        case 16:
            return print("%X", u);
        default:
            return "Undefined";
    }
}

std::string formatValue(double x, const CalcMode& mode) {
    using Formatter = std::string (*)(double, const CalcMode&);
    static constexpr std::array<Formatter, 6> formatters = {
        formatNormal, formatScientific,  formatEngineering,
        formatFixed,  formatSexagesimal, formatBase,
    };
    auto index = static_cast<std::size_t>(mode.displayMode);
    return (index < formatters.size() ? formatters[index] : formatNormal)(x, mode);
}
