#include "engine/syntax_flags.h"

std::uint32_t syntaxFlags = InitialSyntaxFlags;

void updateSyntaxFlags(int mainBase, bool baseDisplayMode, bool forceIsoCompliance) {
    constexpr std::uint32_t kept =
        TimesSign | MiddleDot | DecimalComma | ExponentSyntax | SexagesimalGroups;
    std::uint32_t flags = syntaxFlags & kept;
    if (!forceIsoCompliance) {
        flags |= DivisionSign | DecimalPoint | Asterisk | BaseSyntax;
    } else {
        // ISO keeps only ×, · and the decimal point, unless the user works in another base.
        flags |= DecimalPoint | LeadingDigit;
        if (mainBase != 10 || baseDisplayMode) flags |= BaseSyntax;
    }
    syntaxFlags = flags;
}
