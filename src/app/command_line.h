#pragma once

#include <string>
#include <vector>

// Walks the arguments after the program name once, into the start-up settings
// (app/process.h): "/noanim", "/noicon", "/nosplash", "/ini" name, "/import" file, each
// matched whole and ignoring ASCII case. Anything else that no switch awaits is ignored.
void readCommandLine(const std::vector<std::string>& arguments);
void readCommandLine(int argc, const char* const argv[]);
