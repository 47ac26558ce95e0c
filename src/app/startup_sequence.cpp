/*
 * Sets the shared calculator state: symbols, bases, modes and syntax flags.
 * applyConventionsAndSyntax reads the base and display mode, so it belongs after the mode is
 * chosen.
 */
#include "app/startup_sequence.h"

#include "app/national_separator.h"
#include "app/process.h"
#include "engine/syntax_flags.h"
#include "format/number_conventions.h"
#include "functions/builtins.h"

void defineStartupSymbols() {
    defineBuiltins(symbolTable, lastAnswer);
}

void selectBase(int base) {
    // The parse base stops at 16 while the display base keeps the value given: 20 gives 16 and 20.
    mainExpr.setBase(base > 16 ? 16 : base);
    syntaxFlags |= BaseSyntax;
    calcMode.base = base;
    calcMode.displayMode = DisplayMode::Base;
}

void applyModeChoice(const ModeChoice& choice) {
    if (choice.angle) calcMode.setAngleUnit(*choice.angle);
    if (choice.precision) calcMode.precision = *choice.precision;
    if (choice.displayMode) calcMode.displayMode = *choice.displayMode;
    if (choice.base) {
        // selectBase forces the Base display, so a mode chosen alongside is put back: FixedPoint
        // with base 16 stays FixedPoint.
        DisplayMode mode = calcMode.displayMode;
        selectBase(*choice.base);
        if (choice.displayMode) calcMode.displayMode = mode;
    }
}

void applyConventionsAndSyntax() {
    applyNumberConventions(options.standard, nationalDecimalSeparator());
    updateSyntaxFlags(mainExpr.base(), calcMode.displayMode == DisplayMode::Base,
                      options.forceIsoCompliance != 0);
}
