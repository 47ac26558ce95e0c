#pragma once

#include <optional>
#include <string>

// The text a symbol file holds for a variable's value: the current display mode, standard and
// precision where that text reads back as the value shown, else the Normal form, with at most
// as many significant digits as still read back; where the nearest text of the precision's
// digits is out of range, the same digits rounded the other way. Nothing for a value that no number
// text carries (inf, nan, a denormal).
std::optional<std::string> exportedValueText(double value);
