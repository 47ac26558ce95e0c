#pragma once

#include <optional>
#include <string>

#include "cli/input_loop.h"

// Line editing with a prompt and recall of earlier lines, for a terminal on standard input.
class LineEditor {
  public:
    LineEditor();
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;
    ~LineEditor();

    // The next line without its end, or none at the end of input.
    std::optional<std::string> readLine();
};

// Reads inputs from the terminal until the end of input.
void runInteractive(InputLoop& loop);
