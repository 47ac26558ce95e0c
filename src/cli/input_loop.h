#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "cli/terminal_output.h"

// Feeds inputs one by one to the shared EXE path, so that state (answers, variables, the result
// history, rand, prec) carries from one input to the next, and remembers whether any failed.
class InputLoop {
  public:
    explicit InputLoop(TerminalOutput& output) : output_(output) {}

    // One input in UTF-8 (bytes that are not UTF-8 are taken as code page 850).
    // Returns false when it failed.
    bool evaluate(std::string_view external);

    // Each line is one input; empty lines are skipped and a CR before the LF is dropped. A
    // failing line is reported with source (StandardInputName or a file name) and its number.
    // False when the stream could not be read to its end.
    bool runStream(std::FILE* stream, std::string_view source);

    bool anyFailed() const { return anyFailed_; }

  private:
    bool evaluateText(std::string_view cp850, const InputPlace* place);

    TerminalOutput& output_;
    std::string text_;  // the input in code page 850, its storage kept between inputs
    bool anyFailed_ = false;
};

// Drops a trailing LF or CR LF; true when something is left to evaluate.
bool trimLineEnd(std::string_view& line);
