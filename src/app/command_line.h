#pragma once

#include <string>
#include <vector>

// What the command line asks of the run besides its switches.
enum class CommandLineRequest { Run, Help, Version };

// Walks the arguments after the program name once, into the start-up settings
// (app/process.h): "/noanim", "/noicon", "/nosplash", "/ini" name, "/import" file, each
// matched whole and ignoring ASCII case. Of the arguments that no switch awaits, the first
// "--help" (or "-h") or "--version" (matched exactly) is returned as the request; anything else is
// ignored. Reading the same arguments again sets the same settings.
CommandLineRequest readCommandLine(const std::vector<std::string>& arguments);
CommandLineRequest readCommandLine(int argc, const char* const argv[]);

// The texts that "--help" and "--version" print on standard output.
std::string helpText();
std::string versionText();
