#include "format/number_conventions.h"

#include <array>

#include "storage/options.h"

DisplaySigns displaySigns;

namespace {

constexpr char InternalDecimal = ',';
constexpr char InternalTimes = '\xFA';  // ·
constexpr char InternalDivide = '/';

constexpr char TimesSign = '\x9E';     // ×
constexpr char DivisionSign = '\xF6';  // ÷

// A separator that would merge with digits, names or blanks (or end a C string) cannot mark
// a decimal point; it counts as unreadable.
bool usableSeparator(char c) {
    auto byte = static_cast<unsigned char>(c);
    bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return byte > 0x20 && byte != 0x7F && !alphanumeric;
}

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

// Character by character; where two signs coincide the earlier one wins.
std::string translate(std::string_view text, const Signs& from, const Signs& to) {
    std::string result(text);
    for (char& c : result) {
        for (std::size_t i = 0; i < from.size(); ++i) {
            if (c == from[i]) {
                c = to[i];
                break;
            }
        }
    }
    return result;
}

}  // namespace

void applyNumberConventions(int standardId, char nationalSeparator) {
    std::string decimal(1, usableSeparator(nationalSeparator) ? nationalSeparator : ',');
    switch (standardId) {
        case StandardAscii:
            displaySigns = {decimal, "*", "/"};
            break;
        case StandardPm:
            displaySigns = {decimal, std::string(1, TimesSign), std::string(1, DivisionSign)};
            break;
        case StandardIso:
            if (decimal != "," && decimal != ".") decimal = ",";
            displaySigns = {decimal, std::string(1, decimal == "." ? TimesSign : InternalTimes),
                            "/"};
            break;
        default:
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

std::string showDecimal(std::string_view formatted) {
    const char decimal = first(displaySigns.decimal, InternalDecimal);
    std::string result(formatted);
    for (char& c : result)
        if (c == '.') c = decimal;
    return result;
}
