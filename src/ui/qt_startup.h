#pragma once

// Start-up, the calculator window's run and shut-down, in their order. All need the
// application object.

// The steps before the window: command line, home directory, profile,
// answer, built-ins. Returns 0, or the exit code that ends the process (3: no profile).
int startShell(int argc, char* argv[]);
// After the window: writes the answer and closes the profile.
void finishShell();

// The whole run; returns the exit code.
int runCalculator(int argc, char* argv[]);
