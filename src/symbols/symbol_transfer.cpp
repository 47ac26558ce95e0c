#include "symbols/symbol_transfer.h"

#include <cmath>

#include "app/codepage.h"
#include "app/messages.h"
#include "app/process.h"
#include "format/formatters.h"
#include "format/number_conventions.h"
#include "symbols/declarations.h"
#include "symbols/stored_symbols.h"
#include "symbols/symbol_file.h"

// Which failure to report: a full list first, each flag cleared as it is reported.
static TransferOutcome importFailure() {
    if (variableList.full) {
        variableList.full = false;
        return {VariableSpaceExhausted, {}};
    }
    if (functionList.full) {
        functionList.full = false;
        return {FunctionSpaceExhausted, {}};
    }
    return {ImportAborted, {}};
}

TransferOutcome declareSymbolFile(const std::string& fileName) {
    SymbolFile file(fileName, SymbolFile::Direction::Read);
    if (!file.isOpen()) return {ImportOpenFailed, externalToCp850(fileName)};
    bool declared = false;
    while (auto symbol = file.readSymbol()) {
        declared = symbol->kind == UserSymbolKind::Function
                       ? declareFunction(symbol->declaration, symbol->definition)
                       : declareVariable(symbol->declaration, symbol->definition);
        if (!declared) break;
    }
    if (!declared || file.badLine()) return importFailure();
    return {};
}

TransferOutcome importSymbols(const std::string& fileName) {
    TransferOutcome outcome = declareSymbolFile(fileName);
    if (outcome.succeeded()) {
        storeUserSymbols(UserSymbolKind::Function);
        storeUserSymbols(UserSymbolKind::Variable);
    }
    return outcome;
}

// The mode a value is exported in: the current one, unless reading the text back would
// give another number (Base drops fractions and is read back as decimal; some values are
// too big for a mode).
static CalcMode exportMode(double value) {
    CalcMode mode = calcMode;
    double magnitude = std::fabs(value);
    bool unreadable = mode.displayMode == DisplayMode::Base ||
                      (mode.displayMode == DisplayMode::FixedPoint && magnitude >= 1E16) ||
                      (mode.displayMode == DisplayMode::Sexagesimal && magnitude >= 2147483647.0);
    if (unreadable) mode.displayMode = DisplayMode::Normal;
    return mode;
}

// The current formatter's text with the internal decimal separator, in the display
// convention.
static std::string valueText(double value) {
    std::string text = formatValue(value, exportMode(value));
    for (char& c : text)
        if (c == '.') c = ',';
    return toDisplayConvention(text);
}

TransferOutcome exportSymbols(const std::string& fileName) {
    SymbolFile file(fileName, SymbolFile::Direction::Write);
    if (!file.isOpen()) return {ExportOpenFailed, externalToCp850(fileName)};
    for (int i = 0; i < UserSymbolSlots::SlotCount; ++i) {
        auto entry = boundSlot(UserSymbolKind::Variable, i);
        if (entry && !file.writeSymbol(UserSymbolKind::Variable, entry->text,
                                       valueText(entry->symbol.value)))
            return {ExportAborted, {}};
    }
    for (int i = 0; i < UserSymbolSlots::SlotCount; ++i) {
        auto entry = boundSlot(UserSymbolKind::Function, i);
        if (entry && !file.writeSymbol(UserSymbolKind::Function, entry->text,
                                       toDisplayConvention(entry->symbol.definition)))
            return {ExportAborted, {}};
    }
    if (!file.commit()) return {ExportAborted, {}};
    return {};
}
