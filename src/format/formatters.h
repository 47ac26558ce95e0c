#pragma once

#include <string>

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
