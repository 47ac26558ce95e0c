#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/input_loop.h"
#include "cli/session_history.h"

struct Editline;

// Line editing with a prompt, recall of earlier lines (of this session and the kept ones of
// earlier sessions) and Tab completion of symbol names, for a terminal on standard input.
class LineEditor {
  public:
    LineEditor(const Editline& editor, SessionHistory& history);
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;
    ~LineEditor();

    // The next line without its end, or none at the end of input.
    std::optional<std::string> readLine();
    // Offers the line for recall, here and in later sessions.
    void remember(std::string_view line);

  private:
    const Editline& editor_;
    SessionHistory& history_;
};

// Reads inputs from the terminal until the end of input, with the line editor when its library
// can be loaded, else as lines from a pipe. False when standard input could not be read.
bool runInteractive(InputLoop& loop);
