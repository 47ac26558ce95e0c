#pragma once

#include <string>
#include <string_view>

#include "format/calc_mode.h"

// Each formatter gives at most 39 characters, as if written into a 40-byte buffer.
inline constexpr int FormatBufferSize = 40;

std::string formatNormal(double x, const CalcMode& mode);
std::string formatScientific(double x, const CalcMode& mode);
std::string formatEngineering(double x, const CalcMode& mode);
std::string formatFixed(double x, const CalcMode& mode);
std::string formatSexagesimal(double x, const CalcMode& mode);
std::string formatBase(double x, const CalcMode& mode);

// The formatter of mode.displayMode.
std::string formatValue(double x, const CalcMode& mode);

// A formatted value held in place: every statement's result is one, so it is made without
// an allocation or a copy.
struct NumberText {
    char text[FormatBufferSize];
    int size = 0;
    std::string_view view() const { return {text, static_cast<std::size_t>(size)}; }
};
// The same text as formatValue's.
void formatValue(double x, const CalcMode& mode, NumberText& out);
