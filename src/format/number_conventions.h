#pragma once

#include <span>
#include <string>
#include <string_view>

// The three signs of the chosen number standard, as one-character code page 850 texts.
struct DisplaySigns {
    std::string decimal = ",";
    std::string times = "\xFA";
    std::string divide = "/";
};

extern DisplaySigns displaySigns;

// Sets displaySigns for a standard id (1411 ISO 31-0, 1412 PM, 1413 ASCII) from the
// national decimal separator; the window then writes them as the captions of keys 83, 55, 92.
void applyNumberConventions(int standardId, char nationalSeparator);

// A decimal separator must not be a character that expressions use (an operator, a bracket,
// ';', ':', '#', '='), nor a letter, digit, blank or control character: '1+2' must not read
// as 1.2. Code page 850.
bool isUsableDecimalSeparator(char c);

// Sign by sign; '**' stays the power operator although '*' may be the multiplication sign.
std::string toInternalConvention(std::string_view text);
std::string toDisplayConvention(std::string_view text);
// Every '.' of a formatted number becomes the display decimal separator.
void showDecimalInPlace(std::span<char> formatted);
std::string showDecimal(std::string formatted);
