#include "app/answers.h"

#include <cmath>
#include <cstdint>

#include "app/process.h"
#include "format/formatters.h"
#include "format/number_conventions.h"

namespace {

// The records of Ans and ans as last defined, good while the table's layout is unchanged:
// a user who deletes or redefines either moves the layout on, and both are looked up again.
struct AnswerRecords {
    Symbol* upper = nullptr;
    Symbol* lower = nullptr;
    std::uint64_t layout = 0;
};

}  // namespace

void setAnswer(double value) {
    if (!std::isnan(value)) {
        static AnswerRecords records;
        if (records.upper && records.lower && records.layout == symbolTable.layout()) {
            records.upper->value = value;
            records.lower->value = value;
        } else {
            records.upper = symbolTable.defineVariable("Ans", value);
            records.lower = symbolTable.defineVariable("ans", value);
            records.layout = symbolTable.layout();
        }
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

void resultText(double value, NumberText& text) {
    formatValue(value, calcMode, text);
    showDecimalInPlace(std::span(text.text, static_cast<std::size_t>(text.size)));
}

std::string resultText(double value) {
    NumberText text;
    resultText(value, text);
    return std::string(text.view());
}
