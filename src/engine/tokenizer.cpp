/*
 * Turns the text into one token per nextToken call, leaving its kind in token_ and its content in
 * numberValue_ or nameBuffer_. nextToken settles the frequent cases itself and hands the rest to
 * otherToken, which picks scanNumber, scanName or an operator that syntaxFlags allows. scanPos_
 * carries the place from call to call, and token_ also tells the next call whether a '(' follows
 * an operand.
 */
#include <cstdint>
#include <cstring>

#include "base/char_classes.h"
#include "engine/math_expr.h"
#include "engine/number_scan.h"
#include "engine/syntax_flags.h"

using charclass::is;

namespace {

// Bytes come back as 0 to 255, so -1 cannot be mistaken for a NUL inside the text.
constexpr int EndOfText = -1;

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
    // Kept before token_ is overwritten: it decides whether a '(' multiplies or stands for itself.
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
    // After a name the '(' is taken as it is, since it may open arguments; in "2(3)" it goes to
    // otherToken instead.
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
        // With "12+" the loop stops at '+' holding 12; "12.5" stops at '.', and as only q has
        // moved, scanNumber starts over from the 1.
        if (!is(s[q], charclass::NumberPart)) {
            numberValue_ = static_cast<double>(exact);
            scanPos_ = q;
            return token_ = Number;
        }
    }
    // A NUL before the end of the text is not End: it falls through to BadToken.
    if (byte == '\0' && p == static_cast<int>(text_.size())) {
        scanPos_ = p;
        return token_ = End;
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
            // For "2(3)" this call gives '*' and the next, seeing '*' as previous, gives '('.
            enabledAs(Asterisk, '*');
            break;
        case '*':
            if (!(flags & Asterisk)) {
                // readChar skips blanks, so "* *" is a power just as "**" is.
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
    // Moved past the whole name first, so that one too long is reported at its end.
    scanPos_ = end;
    const int length = end - start;
    // Equality fails too, as the closing NUL needs a byte: a size of 64 allows names of 63.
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

void MathExpr::scanNumber() {
    token_ = Number;
    const NumberScan scan =
        scanNumberText(text_.data(), static_cast<int>(text_.size()), scanPos_, base_, syntaxFlags);
    // On an error numberValue_ keeps its former value.
    if (scan.error) return numberError(scan.end, scan.error);
    numberValue_ = scan.value;
    scanPos_ = scan.end;
}
