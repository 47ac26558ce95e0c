#pragma once

#include <string>

#include "format/formatters.h"

// What recording one statement value does to the process-wide objects; shared by the
// window and the terminal calculator so that both record results alike.

// Defines Ans and ans (unless the value is a NaN) and sets lastAnswer.
void setAnswer(double value);
// Appends to resultHistory and moves resultCursor to the new result. At resultHistoryLimit the
// oldest result makes room.
void appendResult(double value);
// The current formatter's text with the display decimal separator.
std::string resultText(double value);
void resultText(double value, NumberText& text);
