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
    if (resultHistoryLimit > 0 && resultHistory.count() >= resultHistoryLimit) {
        while (resultHistory.count() > resultHistoryLimit) resultHistory.removeAt(0);
        // The oldest node takes the new value: a full history allocates nothing.
        resultHistory.appendInPlaceOfFirst(value);
    } else {
        resultHistory.append(value);
    }
    resultCursor.last();
}

std::string resultText(double value) {
    return showDecimal(formatValue(value, calcMode));
}
