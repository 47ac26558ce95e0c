/*
 * Translates numbers and expressions between the signs shown to the user and the fixed internal
 * ones, one byte for one. applyNumberConventions replaces the shared displaySigns; the
 * translations read it at each call, so displayed text must be turned back before the standard
 * changes. Expressions go both ways through the same table walk, while formatted numbers, which
 * carry '.' rather than the internal ',', only have their point replaced.
 */
#include "format/number_conventions.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "base/char_classes.h"

#include "storage/options.h"

DisplaySigns displaySigns;

namespace {

constexpr char InternalDecimal = ',';
constexpr char InternalTimes = '\xFA';  // ·
constexpr char InternalDivide = '/';

constexpr char TimesSign = '\x9E';     // ×
constexpr char DivisionSign = '\xF6';  // ÷

// Only the first byte counts; an empty sign falls back to the internal one, which translation then
// leaves as it is.
char first(const std::string& sign, char fallback) {
    return sign.empty() ? fallback : sign[0];
}

// decimal separator, multiplication sign, division sign
using Signs = std::array<char, 3>;
constexpr Signs internalSigns = {InternalDecimal, InternalTimes, InternalDivide};

Signs currentSigns() {
    return {first(displaySigns.decimal, InternalDecimal), first(displaySigns.times, InternalTimes),
            first(displaySigns.divide, InternalDivide)};
}

// The second '*' of a power, with the blanks between them that the tokenizer skips
// ('2 * * 3').
std::size_t powerEnd(std::string_view text, std::size_t at) {
    // Expects the first '*' at position at; gives npos when anything but blanks comes before the
    // next one.
    std::size_t next = at + 1;
    while (next < text.size() &&
           charclass::is(static_cast<unsigned char>(text[next]), charclass::Blank))
        ++next;
    return next < text.size() && text[next] == '*' ? next : std::string_view::npos;
}

// Character by character; where two signs coincide the earlier one wins. A power operator is
// copied as it stands when '*' is the sign to translate.
std::string translate(std::string_view text, const Signs& from, const Signs& to) {
    std::string result(text);
    const bool asteriskTimes = from[1] == '*';
    for (std::size_t at = 0; at < result.size(); ++at) {
        char& c = result[at];
        if (asteriskTimes && c == '*') {
            if (std::size_t end = powerEnd(result, at); end != std::string_view::npos) {
                // The loop's increment then steps past the second '*': in '2**3*4' the pair stays
                // and only the last '*' is translated.
                at = end;
                continue;
            }
        }
        for (std::size_t i = 0; i < from.size(); ++i) {
            if (c == from[i]) {
                c = to[i];
                // c refers into result, so without this break the sign just written could match a
                // later entry and be translated twice.
                break;
            }
        }
    }
    return result;
}

}  // namespace

bool isUsableDecimalSeparator(char c) {
    // Where char is signed, bytes above 0x7F would otherwise be negative and fail the control
    // character test.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F || byte == 0xFF) return false;
    if (charclass::is(byte, charclass::NameChar | charclass::SingleToken)) return false;
    // The operators the tokenizer reads by context, the signs of the standards, brackets.
    static constexpr char expressionSigns[] = "(*%&@|~:[]{}\x9E\xFA\xF6";
    return std::strchr(expressionSigns, c) == nullptr;
}

void applyNumberConventions(int standardId, char nationalSeparator) {
    std::string decimal(1, isUsableDecimalSeparator(nationalSeparator) ? nationalSeparator : ',');
    switch (standardId) {
        case StandardAscii:
            displaySigns = {decimal, "*", "/"};
            break;
        case StandardPm:
            displaySigns = {decimal, std::string(1, TimesSign), std::string(1, DivisionSign)};
            break;
        case StandardIso:
            // This standard takes a comma or a point only; the point is paired with the cross, the
            // comma with the raised dot.
            if (decimal != "," && decimal != ".") decimal = ",";
            displaySigns = {decimal, std::string(1, decimal == "." ? TimesSign : InternalTimes),
                            "/"};
            break;
        default:
            // An unknown id ignores the national separator and restores the defaults.
            displaySigns = DisplaySigns{};
            break;
    }
}

std::string toInternalConvention(std::string_view text) {
    return translate(text, currentSigns(), internalSigns);
}

std::string toDisplayConvention(std::string_view text) {
    return translate(text, internalSigns, currentSigns());
}

void showDecimalInPlace(std::span<char> formatted) {
    // A formatted number holds one point at most.
    const auto point = std::find(formatted.begin(), formatted.end(), '.');
    // Texts without a point, such as "inf" or "42", stay unchanged.
    if (point != formatted.end()) *point = first(displaySigns.decimal, InternalDecimal);
}

std::string showDecimal(std::string formatted) {
    showDecimalInPlace(std::span(formatted));
    return formatted;
}
