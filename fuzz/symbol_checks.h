#pragma once

// Checks shared by the harnesses of the user's symbols: the lists and the table agree, and
// what the stored records hold comes back the same when taken into a fresh process.

#include <string>
#include <string_view>

#include "app/evaluation.h"
#include "app/process.h"
#include "functions/builtins.h"
#include "fuzz_support.h"
#include "lists/symbol_names.h"
#include "lists/symbol_table.h"
#include "symbols/stored_symbols.h"

struct StoredRecords {
    std::string variables;
    std::string functions;

    bool operator==(const StoredRecords&) const = default;
};

inline StoredRecords currentRecords() {
    return {userSymbolsRecord(UserSymbolKind::Variable),
            userSymbolsRecord(UserSymbolKind::Function)};
}

// A clean process as start-up leaves it before the stored symbols are read.
inline void freshProcess() {
    resetProcessObjects();
    defineBuiltins(symbolTable, 0);
}

// Every slot holds a valid one-line name that no other slot of its kind holds, and a bound
// slot's symbol has the slot's name.
inline void checkSlots() {
    for (UserSymbolKind kind : {UserSymbolKind::Variable, UserSymbolKind::Function}) {
        const UserSymbolSlots& list = kind == UserSymbolKind::Variable
                                          ? static_cast<const UserSymbolSlots&>(variableList)
                                          : functionList;
        int used = 0;
        for (int i = 0; i < UserSymbolSlots::SlotCount; ++i) {
            const std::string* text = list.slot(i);
            if (!text) continue;
            ++used;
            check(isOneLine(*text), "a slot holds a line break");
            const std::string_view name = kind == UserSymbolKind::Variable
                                              ? std::string_view(*text)
                                              : FunctionList::leadingName(*text);
            check(!name.empty(), "a slot holds no name");
            check(list.indexOf(name) == i, "two slots hold one name");
            if (auto bound = boundSlot(kind, i)) {
                check(bound->symbol.name == name, "a slot is bound to another name");
                if (kind == UserSymbolKind::Function)
                    check(isOneLine(bound->symbol.definition), "a definition holds a line break");
            }
        }
        check(used == list.count(), "the slot count is wrong");
    }
}

// The records of this process, taken into a fresh one, give the same records again.
inline StoredRecords checkRecordsRoundTrip() {
    const StoredRecords before = currentRecords();
    freshProcess();
    takeUserSymbolsRecord(UserSymbolKind::Variable, before.variables);
    takeUserSymbolsRecord(UserSymbolKind::Function, before.functions);
    checkSlots();
    check(currentRecords() == before, "stored records do not come back the same");
    return before;
}

class DiscardingSink : public StatementSink {
  public:
    void showValue(double, std::string_view) override {}
    void showError(const std::string&, int) override {}
};

// Runs text in the main evaluator; the outcome must be one of the expected ones.
inline void evaluateQuietly(std::string_view text) {
    DiscardingSink sink;
    const EvaluationOutcome outcome = evaluateInputText(text, sink);
    check(outcome.end != EvaluationEnd::Unexpected, "unexpected exception");
    check(outcome.end == EvaluationEnd::Completed || !outcome.errorText.empty(),
          "a failed evaluation has no text");
}
