#include "app/qt_startup.h"

#include "app/process.h"
#include "functions/builtins.h"
#include "ui/calc_window.h"

int runCalculator(int, char*[]) {
    defineBuiltins(symbolTable, lastAnswer);
    CalcWindow window;
    if (window.initialize()) window.exec();
    return 0;
}
