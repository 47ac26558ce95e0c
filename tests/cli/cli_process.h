#pragma once

#include <string>
#include <vector>

// One run of tallypad-cli in a scratch home with LC_ALL=C.
struct CliRun {
    std::string out;
    std::string err;
    int status = -1;  // the exit status, or -1 when it did not exit normally
};

// A temporary folder, removed with everything in it at the end of the test program.
const std::string& scratchHome();

// Standard input is a file holding input; standard output and error are captured.
CliRun runCli(const std::vector<std::string>& arguments, const std::string& input = "",
              const std::vector<std::string>& extraEnvironment = {});

// The same with standard input opened from inputPath, which may be anything open(2) takes.
// With sharedOutput, standard error goes to the same file as standard output, both in out.
CliRun runCliReading(const std::vector<std::string>& arguments, const std::string& inputPath,
                     const std::vector<std::string>& extraEnvironment = {},
                     bool sharedOutput = false);

// The environment every run gets; extra entries NAME=value add to it or replace its own.
std::vector<std::string> cliEnvironment(const std::vector<std::string>& extra = {});
