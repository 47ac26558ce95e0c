#pragma once

#include <optional>

#include "format/calc_mode.h"

// The window-free steps of start-up, in the order the window runs them, so that the window
// and the terminal calculator come up alike.

// Start-up steps 8 to 12: the math handlers, the built-ins, Ans and ans with lastAnswer, pi, e.
void defineStartupSymbols();

// A base as the popup menu's base items choose it: parse base, BaseSyntax, display base and the
// Base display mode.
void selectBase(int base);

// Mode settings given outside the profile (the terminal calculator's options). An absent field
// keeps what the stored mode set.
struct ModeChoice {
    std::optional<AngleUnit> angle;
    std::optional<int> precision;
    std::optional<DisplayMode> displayMode;
    std::optional<int> base;
};

// Applies the choice in the order a stored mode is applied: angle, precision, display mode,
// bases. A base selects the Base display only when no display mode was chosen.
void applyModeChoice(const ModeChoice& choice);

// The tail of the window's creation: the number conventions of options.standard with the
// national separator, then updateSyntaxFlags with "Force ISO compliance".
void applyConventionsAndSyntax();
