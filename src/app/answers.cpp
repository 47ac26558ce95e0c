#include "app/answers.h"

#include <cmath>

#include "app/process.h"
#include "format/formatters.h"
#include "format/number_conventions.h"

void setAnswer(double value) {
    if (!std::isnan(value)) {
        symbolTable.defineVariable("Ans", value);
        symbolTable.defineVariable("ans", value);
    }
    lastAnswer = value;
}

void appendResult(double value) {
    resultHistory.append(value);
    resultCursor.last();
}

std::string resultText(double value) {
    return showDecimal(formatValue(value, calcMode));
}
