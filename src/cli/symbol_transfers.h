#pragma once

#include <string>

// The symbol files of --import and --export, with their message texts on standard error.
// Both return false when the transfer failed.

// Declares the file's symbols for this run only; nothing is stored.
bool importForRun(const std::string& fileName);
// Writes the user symbols in the current display mode and number standard.
bool exportUserSymbols(const std::string& fileName);
