#pragma once

// Start-up, the calculator window's run and shut-down, in their order; returns the exit code.
// Needs the application object.
int runCalculator(int argc, char* argv[]);
