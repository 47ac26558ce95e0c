#pragma once

#include <string>
#include <utility>
#include <vector>

// The outcome of an import or export, for the window and the terminal calculator to show
// (error style): the message id and the text for its "%s", if it has one (the file name, in
// code page 850 like every message text).
struct TransferOutcome {
    TransferOutcome() = default;
    explicit TransferOutcome(int failure, std::string text = {})
        : message(failure), argument(std::move(text)) {}

    int message = 0;  // a message id, 0 when there is nothing to report
    std::string argument;
    // Where and why an import stopped, "file:line: cause" (code page 850); empty otherwise.
    std::string detail;
    // Variables an export could only write as comment lines: no number text holds their
    // values (inf, nan). The export itself succeeded.
    std::vector<std::string> notExported;

    bool succeeded() const { return message == 0; }
};

// The notice for the variables an export left out, in code page 850.
std::string notExportedNotice(const std::vector<std::string>& names);

// Declares each symbol line in turn, stopping at the first that fails; the symbols declared
// before a failing line stay in effect for the run. Writes nothing: the terminal calculator
// imports for one run this way. A FloatingPointException while a value is evaluated passes
// to the caller, with the symbols declared before it in effect and nothing stored.
TransferOutcome declareSymbolFile(const std::string& fileName);
// As declareSymbolFile, and on success both stored records are rewritten in one write.
TransferOutcome importSymbols(const std::string& fileName);
// Writes every user variable bound to a variable, then every user function bound to a
// function, in slot order. The file is replaced only when all of it could be written; a
// stream or a device is written into.
TransferOutcome exportSymbols(const std::string& fileName);
