#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/char_classes.h"
#include "engine/math_expr.h"
#include "engine/syntax_flags.h"

using charclass::is;

namespace {

constexpr int EndOfText = -1;
constexpr double MaxDouble = std::numeric_limits<double>::max();
constexpr double MinNormal = std::numeric_limits<double>::min();
// A fraction digit worth less than this, relative to the leading digit, is lost in a double.
constexpr double SignificanceLimit = 5 * 0x1p-52;
// Enough to run any non-zero mantissa into the range limits; larger exponents saturate.
constexpr int ExponentCap = 1000000;

// Digit value in base b, or one of these.
constexpr int NotADigit = -1;
constexpr int ExponentMark = -2;

int digitValue(unsigned char c, int b) {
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

// b to the power k, exact wherever a double can hold it.
double basePower(int b, int k) {
    static constexpr double tens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (b == 10) return k < 23 ? tens[k] : std::pow(10.0, k);
    const int bits = b == 2 ? 1 : b == 8 ? 3 : 4;
    return std::ldexp(1.0, k * bits);
}

// MaxDouble / b, the largest total that may take one more digit, for each base.
constexpr double digitLimitOf(int b) {
    switch (b) {
        case 2:
            return MaxDouble / 2;
        case 8:
            return MaxDouble / 8;
        case 16:
            return MaxDouble / 16;
        default:
            return MaxDouble / 10;
    }
}

// The largest integer total that may take one more digit and stay below 2^53, for each base.
constexpr std::int64_t exactLimitOf(int b) {
    constexpr std::int64_t exactEnd = std::int64_t{1} << 53;
    switch (b) {
        case 2:
            return (exactEnd - 2) / 2;
        case 8:
            return (exactEnd - 8) / 8;
        case 16:
            return (exactEnd - 16) / 16;
        default:
            return (exactEnd - 10) / 10;
    }
}

bool isAsciiLetter(unsigned char c) {
    const unsigned char lower = c | 0x20;
    return lower >= 'a' && lower <= 'z';
}

}  // namespace

int MathExpr::readChar() {
    const int size = static_cast<int>(text_.size());
    while (scanPos_ < size && is(static_cast<unsigned char>(text_[scanPos_]), charclass::Blank))
        ++scanPos_;
    if (scanPos_ >= size) return EndOfText;
    return static_cast<unsigned char>(text_[scanPos_++]);
}

void MathExpr::unreadChar() {
    if (scanPos_ > 0) --scanPos_;
}

// The common tokens are told here; a call for the rest would cost every token its registers.
int MathExpr::nextToken() {
    const unsigned char previous = token_;
    tokenStart_ = scanPos_;
    // The text ends in a NUL of no class, which ends each scan without a bound check.
    const auto* s = reinterpret_cast<const unsigned char*>(text_.data());
    int p = scanPos_;
    while (is(s[p], charclass::Blank)) ++p;
    const unsigned char byte = s[p];
    if (is(byte, charclass::SingleToken)) {
        scanPos_ = p + 1;
        return token_ = byte;
    }
    if (byte == '(' && previous != Number && previous != ')') {
        scanPos_ = p + 1;
        return token_ = '(';
    }
    // Most numbers are decimal digits from 1 to 9 that stay below 2^53, which scanNumber would
    // sum the same way; one that goes on is scanned again from its start.
    if (static_cast<unsigned>(byte - '1') < 9 && base_ == 10) {
        std::int64_t exact = byte - '0';
        int q = p + 1;
        for (; exact <= exactLimitOf(10) && is(s[q], charclass::Digit); ++q)
            exact = exact * 10 + (s[q] - '0');
        if (!is(s[q], charclass::NumberPart)) {
            numberValue_ = static_cast<double>(exact);
            scanPos_ = q;
            return token_ = Number;
        }
    }
    return otherToken(p);
}

int MathExpr::otherToken(int p) {
    const unsigned char byte = text_.data()[p];
    if (is(byte, charclass::Digit) || byte == '.' || byte == ',' || byte == ':') {
        scanPos_ = p;
        scanNumber();
        return token_;
    }
    if (is(byte, charclass::NameChar)) {
        scanPos_ = p;
        scanName();
        return token_;
    }
    if (p >= static_cast<int>(text_.size())) {
        scanPos_ = p;
        return token_ = End;
    }
    scanPos_ = p + 1;
    const int c = byte;
    const std::uint32_t flags = syntaxFlags;
    auto enabledAs = [&](std::uint32_t flag, unsigned char kind) {
        if (flags & flag)
            token_ = kind;
        else
            raiseError(BadToken);
    };
    switch (c) {
        case '(':
            // nextToken took every other '(': this one follows an operand, an implied
            // multiplication whose '(' is read again after the '*'.
            unreadChar();
            enabledAs(Asterisk, '*');
            break;
        case '*':
            if (!(flags & Asterisk)) {
                raiseError(BadToken);
            } else if (readChar() == '*') {
                token_ = '^';
            } else {
                unreadChar();
                token_ = '*';
            }
            break;
        case 0x9E:  // ×
            enabledAs(TimesSign, '*');
            break;
        case 0xFA:  // ·
            enabledAs(MiddleDot, '*');
            break;
        case 0xF6:  // ÷
            enabledAs(DivisionSign, '/');
            break;
        case '%':
        case '&':
        case '@':
        case '|':
        case '~':
            enabledAs(BaseSyntax, byte);
            break;
        default:
            raiseError(BadToken);
    }
    return token_;
}

void MathExpr::scanName() {
    token_ = Name;
    if (nameBufferSize_ == 0) {
        raiseError(NoNameBuffer);
        return;
    }
    const int size = static_cast<int>(text_.size());
    const int start = scanPos_;
    int end = start;
    while (end < size && is(static_cast<unsigned char>(text_[end]), charclass::NameChar)) ++end;
    scanPos_ = end;
    const int length = end - start;
    if (length >= nameBufferSize_) {
        raiseError(NameTooLong);
        return;
    }
    std::memcpy(nameBuffer_, text_.data() + start, length);
    nameBuffer_[length] = '\0';
    nameLength_ = length;
}

void MathExpr::numberError(int position, int code) {
    scanPos_ = position;
    raiseError(code);
}

// number := ['0' prefix] digits [':' digits ...] [('.' | ',') digits] ['e' [sign] digits],
// with blanks allowed between digits. The arithmetic order below is what makes a given
// text give a given double; keep it.
void MathExpr::scanNumber() {
    const auto* s = reinterpret_cast<const unsigned char*>(text_.data());
    const int size = static_cast<int>(text_.size());
    const std::uint32_t flags = syntaxFlags;
    int p = scanPos_;
    token_ = Number;
    // As in nextToken, the closing NUL ends the scans up to the first digit that is not exact.
    while (is(s[p], charclass::Blank)) ++p;
    if ((flags & LeadingDigit) && (s[p] == '.' || s[p] == ',' || s[p] == ':'))
        return numberError(p, InvalidNumber);

    int b = base_;
    if ((flags & BaseSyntax) && s[p] == '0') {
        ++p;
        if (isAsciiLetter(s[p])) {
            switch (s[p]) {
                case 'b':
                    b = 2;
                    break;
                case 'o':
                    b = 8;
                    break;
                case 'd':
                    b = 10;
                    break;
                case 'h':
                case 'x':
                    b = 16;
                    break;
                default:
                    // A hex digit in base 16, or the exponent of a decimal zero ("0e-5"):
                    // left for the digit loop.
                    if (digitValue(s[p], b) == NotADigit) return numberError(p, InvalidNumber);
                    --p;
            }
            ++p;
        }
    }

    // Leading digits are summed as an integer while it stays below 2^53: each step of the
    // double arithmetic below is exact there too, so the total is the same.
    int sig = 0;
    std::int64_t exact = 0;
    if (b == 10) {
        // Significant digits start at the first that is not a zero.
        while (s[p] == '0') ++p;
        const int first = p;
        for (; exact <= exactLimitOf(10) && is(s[p], charclass::Digit); ++p)
            exact = exact * 10 + (s[p] - '0');
        sig = p - first;
    } else {
        const std::int64_t exactLimit = exactLimitOf(b);
        for (int v; p < size && exact <= exactLimit && (v = digitValue(s[p], b)) >= 0; ++p) {
            sig += sig > 0 || v != 0;
            exact = exact * b + v;
        }
    }
    // Nothing that follows can continue the number (the usual case): none of the steps below
    // would change it.
    if (!is(s[p], charclass::NumberPart)) {
        numberValue_ = static_cast<double>(exact);
        scanPos_ = p;
        return;
    }

    // Integer part, then sexagesimal groups.
    double total = static_cast<double>(exact);
    double group = 0;
    double divisor = 1;
    // A constant, not a division for every number.
    const double digitLimit = digitLimitOf(b);
    while (p < size) {
        const unsigned char c = s[p];
        if (c == ':') {
            if (!(flags & SexagesimalGroups) || b != 10) return numberError(p, InvalidNumber);
            // Each group is bounded on its own, but their sum can still leave the range.
            total += group / divisor;
            if (!std::isfinite(total)) return numberError(p, NumberTooBig);
            divisor *= 60;
            group = 0;
            ++p;
        } else if (divisor > 1) {
            if (is(c, charclass::Digit)) {
                if (!(MaxDouble / 10 > group)) return numberError(p, NumberTooBig);
                group = group * 10 + (c - '0');
            } else if (!is(c, charclass::NumberBlank)) {
                break;
            }
            ++p;
        } else if (is(c, charclass::HexDigit)) {
            if (sig > 0 || c != '0') ++sig;
            if (!(digitLimit > total)) return numberError(p, NumberTooBig);
            const int v = digitValue(c, b);
            if (v == ExponentMark) break;
            if (v == NotADigit) return numberError(p, InvalidNumber);
            total = total * b + v;
            ++p;
        } else if (is(c, charclass::NumberBlank)) {
            ++p;
        } else {
            break;
        }
    }
    if (divisor > 1 && group != 0) {
        total += group / divisor;
        if (!std::isfinite(total)) return numberError(p, NumberTooBig);
    }

    // Fraction, read as one integer and divided once.
    if (p < size && (s[p] == ',' || s[p] == '.')) {
        if (!(flags & (s[p] == ',' ? DecimalComma : DecimalPoint)))
            return numberError(p, InvalidNumber);
        ++p;
        while (p < size && is(s[p], charclass::NumberBlank)) ++p;
        const int digitCap = b == 10 ? 256 : 2560 / b;
        const int capError = b == 10 ? TooManyDecimals : InvalidNumber;
        const int checkFrom = 150 / b;
        double frac = 0;
        int j = 0;
        while (p < size) {
            const unsigned char c = s[p];
            if (is(c, charclass::HexDigit)) {
                if (sig > 0 || c != '0') ++sig;
                const int n = digitValue(c, b);
                if (n == ExponentMark) break;
                if (n == NotADigit) return numberError(p, InvalidNumber);
                if (n != 0 && sig > digitCap) return numberError(p, capError);
                if (n > 0 && sig >= checkFrom && n / basePower(b, sig - 1) < SignificanceLimit)
                    return numberError(p, InsignificantDigits);
                frac = frac * b + n;
                ++j;
            } else if (!is(c, charclass::NumberBlank)) {
                break;
            }
            ++p;
        }
        if (frac > 0) {
            if (j > digitCap) return numberError(p, capError);
            // Only a binary fraction of over 1023 digits gets here.
            if (!std::isfinite(frac)) return numberError(p, InvalidNumber);
            total += (frac / divisor) / basePower(b, j);
        }
    }

    // Decimal exponent, applied one power of ten at a time.
    if (p < size && (s[p] | 0x20) == 'e') {
        if (b != 10 || !(flags & ExponentSyntax)) return numberError(p, InvalidNumber);
        ++p;
        if (p >= size || !(is(s[p], charclass::Digit) || s[p] == '+' || s[p] == '-'))
            return numberError(p, InvalidNumber);
        const bool negative = s[p] == '-';
        if (s[p] == '+' || s[p] == '-') ++p;
        int k = 0;
        for (; p < size; ++p) {
            if (is(s[p], charclass::Digit))
                k = k < ExponentCap ? k * 10 + (s[p] - '0') : ExponentCap;
            else if (!is(s[p], charclass::NumberBlank))
                break;
        }
        if (total != 0) {
            for (int i = 0; i < k; ++i) {
                if (negative) {
                    if (total <= 10 * MinNormal) return numberError(p, NumberTooSmall);
                    total /= 10;
                } else {
                    if (total >= MaxDouble / 10) return numberError(p, NumberTooBig);
                    total *= 10;
                }
            }
        }
    }
    numberValue_ = total;
    scanPos_ = p;
}
