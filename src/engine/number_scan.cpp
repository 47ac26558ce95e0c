// Speed, bench_engine's whole EXE: fraction digits summed in integers make RealLiteral 51 ns (92
// with the checked loop alone); the integer digit and eight-digit loops make LongIntegerLiteral
// 58 ns (68 without both, 63 without the eight-digit one).

#include "engine/number_scan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "base/char_classes.h"
#include "engine/error_codes.h"
#include "engine/syntax_flags.h"

using charclass::is;

// The arithmetic order in these parts is what makes a given text give a given double: each
// digit by total * b + value, the fraction as one integer divided once, the exponent one power
// of ten at a time. Where a part sums in integers instead, every step is exact in doubles too.

namespace {

constexpr double MaxDouble = std::numeric_limits<double>::max();
constexpr double MinNormal = std::numeric_limits<double>::min();
// A fraction digit worth less than this, relative to the leading digit, is lost in a double.
constexpr double SignificanceLimit = 5 * 0x1p-52;
// The most significant digits a decimal fraction may have; the other bases take it scaled by
// 10 / b (1280, 320 and 160 digits). Decimal first: its division is folded, one by b is slow.
constexpr int DecimalDigitCap = 256;
constexpr int digitCapOf(int b) {
    return b == 10 ? DecimalDigitCap : DecimalDigitCap * 10 / b;
}
// From the 15th significant decimal on (scaled alike for the other bases) a fraction digit may
// fall below a double's precision: the significance check looks at those only.
constexpr int DecimalCheckFrom = 15;
constexpr int checkFromOf(int b) {
    return b == 10 ? DecimalCheckFrom : DecimalCheckFrom * 10 / b;
}
// Enough to run any non-zero mantissa into the range limits; larger exponents saturate.
constexpr int ExponentCap = 1000000;

// Digit value in base b, or one of these.
constexpr int NotADigit = -1;
constexpr int ExponentMark = -2;

constexpr int digitValueOf(unsigned char c, int b) {
    if (c >= '0' && c <= '9') {
        const int v = c - '0';
        if (v <= 1 || (v <= 7 && b >= 8) || b >= 10) return v;
        return NotADigit;
    }
    const unsigned char lower = c | 0x20;
    if (lower == 'e' && b == 10) return ExponentMark;
    if (b == 16 && lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return NotADigit;
}

// Every byte's digit value in one base, looked up per digit.
using DigitTable = std::array<signed char, 256>;

constexpr DigitTable digitTableOf(int b) {
    DigitTable table{};
    for (int c = 0; c < 256; ++c)
        table[c] = static_cast<signed char>(digitValueOf(static_cast<unsigned char>(c), b));
    return table;
}

constexpr DigitTable BinaryDigits = digitTableOf(2);
constexpr DigitTable OctalDigits = digitTableOf(8);
constexpr DigitTable DecimalDigits = digitTableOf(10);
constexpr DigitTable HexDigits = digitTableOf(16);

const DigitTable& digitTable(int b) {
    return b == 2 ? BinaryDigits : b == 8 ? OctalDigits : b == 16 ? HexDigits : DecimalDigits;
}

int digitValue(unsigned char c, int b) {
    return digitTable(b)[c];
}

// b to the power k, exact wherever a double can hold it.
double basePower(int b, int k) {
    static constexpr double tens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (b == 10) return k < 23 ? tens[k] : std::pow(10.0, k);
    const int bits = b == 2 ? 1 : b == 8 ? 3 : 4;
    return std::ldexp(1.0, k * bits);
}

bool isAsciiLetter(unsigned char c) {
    const unsigned char lower = c | 0x20;
    return lower >= 'a' && lower <= 'z';
}

// What the parts share. The text ends in a NUL of no class, which ends the scans that look
// at classes only without a bound check.
struct Scan {
    const unsigned char* s;
    int size;
    int p;
    int b;
    std::uint32_t flags;
    int sig = 0;  // significant digits so far, from the first that is not a zero
    double total = 0;
    double divisor = 1;  // 60 to the number of ':' read
    int error = 0;

    unsigned char byte() const { return s[p]; }
    bool fail(int code) {
        error = code;
        return false;
    }
};

// prefix := '0' ('b' | 'o' | 'd' | 'h' | 'x')
bool basePrefix(Scan& n) {
    if (!(n.flags & BaseSyntax) || n.byte() != '0') return true;
    ++n.p;
    if (!isAsciiLetter(n.byte())) return true;
    switch (n.byte()) {
        case 'b':
            n.b = 2;
            break;
        case 'o':
            n.b = 8;
            break;
        case 'd':
            n.b = 10;
            break;
        case 'h':
        case 'x':
            n.b = 16;
            break;
        default:
            // A hex digit in base 16, or the exponent of a decimal zero ("0e-5"): left for
            // the digits.
            return digitValue(n.byte(), n.b) != NotADigit || n.fail(InvalidNumber);
    }
    ++n.p;
    return true;
}

// The leading digits, summed as an integer while it stays below 2^53; in base 10 also the
// digit groups and blanks after them.
void exactDigits(Scan& n) {
    std::int64_t exact = 0;
    if (n.b == 10) {
        while (n.byte() == '0') ++n.p;
        const int first = n.p;
        for (std::int64_t eight;
             exact < EightDigitRoom && n.p + 8 <= n.size && (eight = eightDigitsAt(n.s + n.p)) >= 0;
             n.p += 8)
            exact = exact * 100000000 + eight;
        for (; exact <= exactLimitOf(10) && is(n.byte(), charclass::Digit); ++n.p)
            exact = exact * 10 + (n.byte() - '0');
        n.sig = n.p - first;
        // Groups such as "1 000 000": blanks, and zeros that count once a digit has.
        for (; n.p < n.size; ++n.p) {
            const unsigned char c = n.byte();
            if (is(c, charclass::Digit)) {
                if (exact > exactLimitOf(10)) break;
                n.sig += n.sig > 0 || c != '0';
                exact = exact * 10 + (c - '0');
            } else if (!is(c, charclass::NumberBlank)) {
                break;
            }
        }
    } else {
        const std::int64_t exactLimit = exactLimitOf(n.b);
        const DigitTable& digits = digitTable(n.b);
        for (int v; n.p < n.size && exact <= exactLimit && (v = digits[n.byte()]) >= 0; ++n.p) {
            n.sig += n.sig > 0 || v != 0;
            exact = exact * n.b + v;
        }
    }
    n.total = static_cast<double>(exact);
}

// integer := { digit | blank }, after the exact leading digits; stops before a ':'
bool integerDigits(Scan& n) {
    // Decimal first: the division by a constant is folded, one by the base is slow.
    const double digitLimit = n.b == 10 ? MaxDouble / 10 : MaxDouble / n.b;
    for (; n.p < n.size; ++n.p) {
        const unsigned char c = n.byte();
        if (is(c, charclass::HexDigit)) {
            if (n.sig > 0 || c != '0') ++n.sig;
            if (!(digitLimit > n.total)) return n.fail(NumberTooBig);
            const int v = digitValue(c, n.b);
            if (v == ExponentMark) break;
            if (v == NotADigit) return n.fail(InvalidNumber);
            n.total = n.total * n.b + v;
        } else if (!is(c, charclass::NumberBlank)) {
            break;
        }
    }
    return true;
}

// groups := { ':' { decimal digit | blank } }, each group divided by 60 to its place
bool sexagesimalGroups(Scan& n) {
    if (n.p >= n.size || n.byte() != ':') return true;
    double group = 0;
    for (; n.p < n.size; ++n.p) {
        const unsigned char c = n.byte();
        if (c == ':') {
            if (!(n.flags & SexagesimalGroups) || n.b != 10) return n.fail(InvalidNumber);
            // Each group is bounded on its own, but their sum can still leave the range.
            n.total += group / n.divisor;
            if (!std::isfinite(n.total)) return n.fail(NumberTooBig);
            n.divisor *= 60;
            group = 0;
        } else if (is(c, charclass::Digit)) {
            if (!(MaxDouble / 10 > group)) return n.fail(NumberTooBig);
            group = group * 10 + (c - '0');
        } else if (!is(c, charclass::NumberBlank)) {
            break;
        }
    }
    if (group != 0) {
        n.total += group / n.divisor;
        if (!std::isfinite(n.total)) return n.fail(NumberTooBig);
    }
    return true;
}

// fraction := ('.' | ',') { blank } { digit | blank }
bool fraction(Scan& n) {
    if (n.p >= n.size || (n.byte() != ',' && n.byte() != '.')) return true;
    if (!(n.flags & (n.byte() == ',' ? DecimalComma : DecimalPoint))) return n.fail(InvalidNumber);
    ++n.p;
    while (n.p < n.size && is(n.byte(), charclass::NumberBlank)) ++n.p;
    const int digitCap = digitCapOf(n.b);
    const int capError = n.b == 10 ? TooManyDecimals : InvalidNumber;
    const int checkFrom = checkFromOf(n.b);
    int j = 0;  // fraction digits
    // Decimal digits up to the checkFrom-th significant one, summed as an integer: the check
    // could refuse none of them, and 15 digits stay below 2^53.
    std::int64_t exact = 0;
    if (n.b == 10) {
        const unsigned char* s = n.s;
        int p = n.p;
        if (n.sig == 0)
            while (s[p] == '0') ++p;
        const int significant = p;
        const int end = p + std::max(checkFrom - n.sig, 0);
        for (unsigned d; p < end && (d = s[p] - '0') < 10; ++p) exact = exact * 10 + d;
        n.sig += p - significant;
        j = p - n.p;
        n.p = p;
    }
    double frac = static_cast<double>(exact);
    for (; n.p < n.size; ++n.p) {
        const unsigned char c = n.byte();
        if (is(c, charclass::HexDigit)) {
            if (n.sig > 0 || c != '0') ++n.sig;
            const int v = digitValue(c, n.b);
            if (v == ExponentMark) break;
            if (v == NotADigit) return n.fail(InvalidNumber);
            if (v != 0 && n.sig > digitCap) return n.fail(capError);
            if (v > 0 && n.sig >= checkFrom && v / basePower(n.b, n.sig - 1) < SignificanceLimit)
                return n.fail(InsignificantDigits);
            frac = frac * n.b + v;
            ++j;
        } else if (!is(c, charclass::NumberBlank)) {
            break;
        }
    }
    if (frac > 0) {
        if (j > digitCap) return n.fail(capError);
        // Only a binary fraction of over 1023 digits gets here.
        if (!std::isfinite(frac)) return n.fail(InvalidNumber);
        // Dividing by 1 changes nothing, and a division is slow.
        if (n.divisor != 1) frac /= n.divisor;
        n.total += frac / basePower(n.b, j);
    }
    return true;
}

// exponent := ('e' | 'E') ['+' | '-'] { decimal digit | blank }, in base 10 only
bool exponent(Scan& n) {
    if (n.p >= n.size || (n.byte() | 0x20) != 'e') return true;
    if (n.b != 10 || !(n.flags & ExponentSyntax)) return n.fail(InvalidNumber);
    ++n.p;
    if (n.p >= n.size || !(is(n.byte(), charclass::Digit) || n.byte() == '+' || n.byte() == '-'))
        return n.fail(InvalidNumber);
    const bool negative = n.byte() == '-';
    if (n.byte() == '+' || n.byte() == '-') ++n.p;
    int k = 0;
    for (; n.p < n.size; ++n.p) {
        if (is(n.byte(), charclass::Digit))
            k = k < ExponentCap ? k * 10 + (n.byte() - '0') : ExponentCap;
        else if (!is(n.byte(), charclass::NumberBlank))
            break;
    }
    if (n.total == 0) return true;
    // Each step waits for the one before: the value stays in a register meanwhile.
    double total = n.total;
    if (negative) {
        for (int i = 0; i < k; ++i) {
            if (total <= 10 * MinNormal) return n.fail(NumberTooSmall);
            total /= 10;
        }
    } else {
        for (int i = 0; i < k; ++i) {
            if (total >= MaxDouble / 10) return n.fail(NumberTooBig);
            total *= 10;
        }
    }
    n.total = total;
    return true;
}

}  // namespace

// number := [prefix] integer [groups] [fraction] [exponent], blanks allowed between digits
NumberScan scanNumberText(const char* text, int size, int position, int base, std::uint32_t flags) {
    Scan n{reinterpret_cast<const unsigned char*>(text), size, position, base, flags};
    while (is(n.byte(), charclass::Blank)) ++n.p;
    if ((flags & LeadingDigit) && (n.byte() == '.' || n.byte() == ',' || n.byte() == ':'))
        return {0, n.p, InvalidNumber};
    if (!basePrefix(n)) return {0, n.p, n.error};
    exactDigits(n);
    // Nothing that follows can continue the number (the usual case): the parts below would
    // leave it as it is.
    if (is(n.byte(), charclass::NumberPart) &&
        !(integerDigits(n) && sexagesimalGroups(n) && fraction(n) && exponent(n)))
        return {0, n.p, n.error};
    return {n.total, n.p, 0};
}
