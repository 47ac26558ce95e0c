#include "format/formatters.h"

#include "format/rounded_digits.h"

#include <algorithm>
#include <array>
#include <bit>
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

// printf's %.*G, %#.*E or %.*f text from std::to_chars, written into a buffer of
// FormatBufferSize bytes: the same text, compared over many millions of doubles at every
// precision, at a fraction of the cost. The 'e' is upper-cased as with %G and %E, and a
// scientific mantissa keeps its point. Nothing for infinities and NaN, which read the same in
// every mode, or where the conversion fails (printf does that work).
char* writeChars(char* out, double x, std::chars_format format, int precision) {
    if (!std::isfinite(x)) return nullptr;
    auto [end, error] = std::to_chars(out, out + FormatBufferSize - 2, x, format, precision);
    if (error != std::errc{}) return nullptr;
    char* e = std::find(out, end, 'e');
    if (e == end) return end;
    *e = 'E';
    if (format != std::chars_format::scientific || std::find(out, e, '.') != e) return end;
    std::move_backward(e, end, end + 1);
    *e = '.';
    return end + 1;
}

// %.*G of an integer of at most precision digits is those digits: there is nothing to round,
// the exponent is below the precision and the zeros of the fraction are dropped with its point.
// Below 10^17 an integer double converts to an integer exactly. Nothing is written otherwise.
char* writeShortInteger(char* out, double x, int precision) {
    static constexpr auto tens = [] {
        std::array<double, 18> powers{};
        for (std::size_t i = 0; i < powers.size(); ++i)
            powers[i] = static_cast<double>(PowersOfTen[i]);
        return powers;
    }();
    const double magnitude = std::fabs(x);
    if (!(magnitude < tens[precision])) return nullptr;
    const auto integer = static_cast<std::uint64_t>(magnitude);
    if (static_cast<double>(integer) != magnitude) return nullptr;
    if (std::signbit(x)) *out++ = '-';
    return std::to_chars(out, out + 20, integer).ptr;
}

static_assert(std::endian::native == std::endian::little, "digits are stored a word at a time");

// The digits of n < 10^8, eight of them with leading zeros, as byte values 0 to 9 with the first
// in the lowest byte: split in halves, quarters and single digits in all lanes at once, each
// division a multiplication that is exact for the lane's range.
[[gnu::always_inline]] inline std::uint64_t eightDigits(std::uint32_t n) {
    std::uint64_t v = n / 10000 | std::uint64_t{n % 10000} << 32;
    std::uint64_t q = (v * 10486 >> 20) & 0x0000007F0000007F;
    v = q | (v - q * 100) << 16;
    q = (v * 103 >> 10) & 0x000F000F000F000F;
    return q | (v - q * 10) << 8;
}

// The precision's digits left-aligned in 17 characters, zeros after them. Returns how many are
// left once the zeros that end them are dropped.
int writeDigits(char* out, std::uint64_t digits, int precision) {
    constexpr std::uint64_t ascii = 0x3030303030303030;
    const std::uint64_t scaled = digits * PowersOfTen[17 - precision];
    const std::uint64_t first = scaled / PowersOfTen[16];
    const std::uint64_t rest = scaled - first * PowersOfTen[16];
    const auto high = static_cast<std::uint32_t>(rest / PowersOfTen[8]);
    const std::uint64_t low = eightDigits(static_cast<std::uint32_t>(rest - high * PowersOfTen[8]));
    const std::uint64_t highDigits = eightDigits(high);
    out[0] = static_cast<char>('0' + first);
    const std::uint64_t highText = highDigits + ascii, lowText = low + ascii;
    std::memcpy(out + 1, &highText, 8);
    std::memcpy(out + 9, &lowText, 8);
    if (low != 0) return 17 - std::countl_zero(low) / 8;
    if (highDigits != 0) return 9 - std::countl_zero(highDigits) / 8;
    return 1;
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

// %.*G: fixed notation for exponents from -4 to below the precision; the zeros that end the
// fraction go, and the point with them.
char* writeGeneral(char* p, bool negative, RoundedDigits d, int precision) {
    if (negative) *p++ = '-';
    if (d.exponent < -4 || d.exponent >= precision) {
        const int kept = writeDigits(p + 1, d.digits, precision);
        p[0] = p[1];
        p[1] = '.';
        return writeExponent(kept > 1 ? p + kept + 1 : p + 1, d.exponent, 2);
    }
    if (d.exponent < 0) {
        std::memcpy(p, "0.000", 5);
        p += 1 - d.exponent;
        return p + writeDigits(p, d.digits, precision);
    }
    // The fraction's digits move up to make room for the point.
    const int integerDigits = d.exponent + 1;
    const int kept = writeDigits(p, d.digits, precision);
    if (kept <= integerDigits) return p + integerDigits;
    std::memmove(p + integerDigits + 1, p + integerDigits, kept - integerDigits);
    p[integerDigits] = '.';
    return p + kept + 1;
}

// %#.*E: every digit, and the point even with none after it.
char* writeScientific(char* p, bool negative, RoundedDigits d, int precision) {
    if (negative) *p++ = '-';
    writeDigits(p + 1, d.digits, precision);
    p[0] = p[1];
    p[1] = '.';
    return writeExponent(p + precision + 1, d.exponent, 2);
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

// The Normal and Scientific texts, written into a buffer of FormatBufferSize bytes: from the
// integer digits where those hold x, from to_chars elsewhere; nullptr as for writeChars.
char* writeNormalText(char* buffer, double x, int precision) {
    if (char* end = writeShortInteger(buffer, x, precision)) return end;
    if (auto d = roundedDigits(x, precision))
        return writeGeneral(buffer, std::signbit(x), *d, precision);
    return writeChars(buffer, x, std::chars_format::general, precision);
}

char* writeScientificText(char* buffer, double x, int precision) {
    if (auto d = roundedDigits(x, precision))
        return writeScientific(buffer, std::signbit(x), *d, precision);
    return writeChars(buffer, x, std::chars_format::scientific, precision - 1);
}

}  // namespace

std::string formatNormal(double x, const CalcMode& mode) {
    const int precision = precisionOf(mode);
    char buffer[FormatBufferSize];
    if (char* end = writeNormalText(buffer, x, precision)) return std::string(buffer, end);
    if (auto text = nonFiniteText(x)) return std::move(*text);
    return print("%.*G", precision, x);
}

std::string formatScientific(double x, const CalcMode& mode) {
    const int precision = precisionOf(mode);
    char buffer[FormatBufferSize];
    if (char* end = writeScientificText(buffer, x, precision)) return std::string(buffer, end);
    if (auto text = nonFiniteText(x)) return std::move(*text);
    return print("%#.*E", precision - 1, x);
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
    char buffer[FormatBufferSize];
    if (char* end = writeChars(buffer, x, std::chars_format::fixed, decimals))
        return std::string(buffer, end);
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

void formatValue(double x, const CalcMode& mode, NumberText& out) {
    const int precision = precisionOf(mode);
    char* end = nullptr;
    if (mode.displayMode == DisplayMode::Normal)
        end = writeNormalText(out.text, x, precision);
    else if (mode.displayMode == DisplayMode::Scientific)
        end = writeScientificText(out.text, x, precision);
    if (!end) {
        const std::string text = formatValue(x, mode);
        end = std::copy_n(text.data(), std::min<std::size_t>(text.size(), FormatBufferSize - 1),
                          out.text);
    }
    out.size = static_cast<int>(end - out.text);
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
