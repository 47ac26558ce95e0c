#pragma once

#include "cli/cli_options.h"

// The profile as the window finds it, only ever read: the terminal calculator starts from the
// stored answer, mode and user symbols, and leaves the file to the window.

// Resolves the home directory ("TALLYPAD_HOME", "HOME", the program's directory) and opens the
// profile (iniName, or the default name) when its file exists. False with noProfile, or when
// there is nothing to read; a profile that is there but cannot be read is told on standard
// error, with its path and the reason.
bool openStoredProfile(const CliSettings& settings, const char* argv0);

// The stored user symbols, guarded as the window guards them against a floating-point
// exception: what loaded before it stays, and the exception's text goes to standard error.
void loadStoredSymbols();
