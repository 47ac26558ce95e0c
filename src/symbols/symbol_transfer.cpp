#include "symbols/symbol_transfer.h"

#include <optional>

#include "app/codepage.h"
#include "app/messages.h"
#include "app/process.h"
#include "format/formatters.h"
#include "format/number_conventions.h"
#include "symbols/declarations.h"
#include "symbols/exported_value.h"
#include "symbols/stored_symbols.h"
#include "symbols/symbol_file.h"

// Which failure to report: a full list first, each flag cleared as it is reported.
static TransferOutcome importFailure() {
    if (variableList.full) {
        variableList.full = false;
        return TransferOutcome(VariableSpaceExhausted);
    }
    if (functionList.full) {
        functionList.full = false;
        return TransferOutcome(FunctionSpaceExhausted);
    }
    return TransferOutcome(ImportAborted);
}

TransferOutcome declareSymbolFile(const std::string& fileName) {
    SymbolFile file(fileName, SymbolFile::Direction::Read);
    if (!file.isOpen()) return TransferOutcome(ImportOpenFailed, externalToCp850(fileName));
    SharedCallAllowance allowance;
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
    if (outcome.succeeded()) storeAllUserSymbols();
    return outcome;
}

std::string notExportedNotice(const std::vector<std::string>& names) {
    std::string text = "Not exported, as no number can be written for their values: ";
    for (std::size_t i = 0; i < names.size(); ++i) text += (i ? ", " : "") + names[i];
    return text + ". The file names them in comment lines.";
}

TransferOutcome exportSymbols(const std::string& fileName) {
    SymbolFile file(fileName, SymbolFile::Direction::Write);
    if (!file.isOpen()) return TransferOutcome(ExportOpenFailed, externalToCp850(fileName));
    std::vector<std::string> notExported;
    for (int i = 0; i < UserSymbolSlots::SlotCount; ++i) {
        auto entry = boundSlot(UserSymbolKind::Variable, i);
        if (!entry) continue;
        std::optional<std::string> value = exportedValueText(entry->symbol.value);
        // A line that imported would give the variable another value; a comment keeps the
        // name and what it held in view.
        bool written = value ? file.writeSymbol(UserSymbolKind::Variable, entry->text, *value)
                             : file.writeComment(entry->text + "= " +
                                                 formatNormal(entry->symbol.value, calcMode) +
                                                 " (no number text holds this value)");
        if (!written) return TransferOutcome(ExportAborted);
        if (!value) notExported.push_back(entry->text);
    }
    for (int i = 0; i < UserSymbolSlots::SlotCount; ++i) {
        auto entry = boundSlot(UserSymbolKind::Function, i);
        if (entry && !file.writeSymbol(UserSymbolKind::Function, entry->text,
                                       toDisplayConvention(entry->symbol.definition)))
            return TransferOutcome(ExportAborted);
    }
    if (!file.commit()) return TransferOutcome(ExportAborted);
    TransferOutcome outcome;
    outcome.notExported = std::move(notExported);
    return outcome;
}
