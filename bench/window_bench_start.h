#pragma once

#include <QApplication>
#include <clocale>
#include <cstdlib>

#include "app/national_separator.h"
#include "app/process.h"
#include "functions/builtins.h"

// The start of a window benchmark: offscreen unless QT_QPA_PLATFORM says otherwise, numbers
// in the C locale as the program keeps them, clean process-wide objects with the built-ins.
// Call before making the QApplication, then prepareProcessObjects after it.
inline void chooseOffscreenPlatform() {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

inline void prepareProcessObjects() {
    std::setlocale(LC_NUMERIC, "C");
    resetProcessObjects();
    startingUp = false;
    setNationalDecimalSeparator(',');
    defineBuiltins(symbolTable, lastAnswer);
}
