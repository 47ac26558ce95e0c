/*
 * Moves the user's variables and functions between the running program and a text file with one
 * symbol a line. Import reads through SymbolFile, declares each line as it arrives and stops at
 * the first that fails; the profile is written only after the whole file succeeded. Export walks
 * the slots, variables before functions, gathers the lines in a SymbolFile and commits them at the
 * end. Both report through a TransferOutcome.
 */
#include "symbols/symbol_transfer.h"

#include <optional>

#include "base/codepage.h"
#include "base/messages.h"
#include "engine/error_codes.h"
#include "format/calc_mode.h"
#include "format/formatters.h"
#include "format/number_conventions.h"
#include "lists/symbol_table.h"
#include "lists/user_symbol_lists.h"
#include "symbols/declarations.h"
#include "symbols/exported_value.h"
#include "symbols/stored_symbols.h"
#include "symbols/symbol_file.h"

// Which failure to report: a full list first, each flag cleared as it is reported.
static TransferOutcome importFailure() {
    // With both flags set, only the variable list is reported and this call leaves the function
    // list's flag set.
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

// Why the import stopped at the file's current line, after the line's declaration failed
// (cause holds the evaluation's error text, if it had one) or reading ended.
static std::string importFailureCause(const SymbolFile& file, bool anySymbol, int message,
                                      const std::string& cause) {
    // The reader's own reasons come first, since a line that ended the reading never reached a
    // declaration.
    if (file.badLine())
        return "Line longer than " + std::to_string(SymbolFile::MaxLineLength) + " characters";
    if (file.unclosedLine()) return errorText(ParenExpected);
    if (!anySymbol) return "No symbol line";
    if (!cause.empty()) return cause;
    // The outcome already carries ImportAborted, so the detail gives the text of SymbolNotUpdated;
    // a full list keeps its own message.
    return std::string(findMessage(message == ImportAborted ? SymbolNotUpdated : message)->text);
}

// Nothing here undoes the lines declared before a failing one.
TransferOutcome declareSymbolFile(const std::string& fileName) {
    SymbolFile file(fileName, SymbolFile::Direction::Read);
    if (!file.isOpen()) return TransferOutcome(ImportOpenFailed, externalToCp850(fileName));
    SharedCallAllowance allowance;
    // Starts false so that a file without a single symbol line counts as a failure.
    bool declared = false;
    bool anySymbol = false;
    std::string cause;
    while (auto symbol = file.readSymbol()) {
        anySymbol = true;
        declared = symbol->kind == UserSymbolKind::Function
                       ? declareFunction(symbol->declaration, symbol->definition)
                       : declareVariable(symbol->declaration, symbol->definition, cause);
        if (!declared) break;
    }
    // After good lines, a line that is too long leaves declared true, hence the second test. An
    // unclosed function line there is just the end of the file, but as the first symbol line it
    // fails the import.
    if (declared && !file.badLine()) return {};
    TransferOutcome outcome = importFailure();
    std::string place = externalToCp850(fileName);
    // Skipped lines count too: a bad symbol after two comment lines gives "name:3".
    if (anySymbol || file.unclosedLine() || file.badLine())
        place += ':' + std::to_string(file.lineNumber());
    outcome.detail = place + ": " + importFailureCause(file, anySymbol, outcome.message, cause);
    return outcome;
}

TransferOutcome importSymbols(const std::string& fileName) {
    TransferOutcome outcome = declareSymbolFile(fileName);
    if (outcome.succeeded()) storeAllUserSymbols();
    return outcome;
}

// For "a" and "b" the list reads "a, b"; an empty list would leave a gap in the sentence.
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
        // Parameters are not turned back into names: a reference such as "#1" is one that
        // toInternalForm copies unchanged.
        if (entry && !file.writeSymbol(UserSymbolKind::Function, entry->text,
                                       toDisplayConvention(entry->symbol.definition)))
            return TransferOutcome(ExportAborted);
    }
    // Every earlier return skips this, so the target keeps its old content.
    if (!file.commit()) return TransferOutcome(ExportAborted);
    TransferOutcome outcome;
    outcome.notExported = std::move(notExported);
    return outcome;
}
