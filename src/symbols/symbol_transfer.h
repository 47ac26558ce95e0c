#pragma once

#include <string>

// The outcome of an import or export, for the window and the terminal calculator to show
// (error style): the message id and the text for its "%s", if it has one (the file name, in
// code page 850 like every message text).
struct TransferOutcome {
    int message = 0;  // a message id, 0 when there is nothing to report
    std::string argument;

    bool succeeded() const { return message == 0; }
};

// Declares each symbol line in turn, stopping at the first that fails; the symbols declared
// before a failing line stay in effect for the run. Writes nothing: the terminal calculator
// imports for one run this way. A FloatingPointException while a value is evaluated passes
// to the caller, with the symbols declared before it in effect and nothing stored.
TransferOutcome declareSymbolFile(const std::string& fileName);
// As declareSymbolFile, and on success both stored records are rewritten (functions first).
TransferOutcome importSymbols(const std::string& fileName);
// Writes every user variable bound to a variable, then every user function bound to a
// function, in slot order. The file is replaced only when all of it could be written.
TransferOutcome exportSymbols(const std::string& fileName);
