#pragma once

#include <cstdint>

// Bits of the process-wide tokenizer switches.
enum SyntaxFlag : std::uint32_t {
    TimesSign = 0x001,
    MiddleDot = 0x002,
    DivisionSign = 0x004,
    DecimalComma = 0x008,
    DecimalPoint = 0x010,
    ExponentSyntax = 0x020,
    SexagesimalGroups = 0x040,
    Asterisk = 0x080,
    LeadingDigit = 0x100,
    BaseSyntax = 0x200,
};

constexpr std::uint32_t InitialSyntaxFlags = 0x2FF;

// The switches the tokenizer reads, one word for the process (reset with the other
// process-wide objects, app/process.h).
extern std::uint32_t syntaxFlags;

// Recomputes the switches that depend on "Force ISO compliance", the main evaluator's base
// and whether the display mode is Base.
void updateSyntaxFlags(int mainBase, bool baseDisplayMode, bool forceIsoCompliance);
