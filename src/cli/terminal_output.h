#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "app/evaluation.h"

// The name error messages give standard input's lines, as other tools do.
inline constexpr std::string_view StandardInputName = "<stdin>";

// Where a line of a script came from.
struct InputPlace {
    std::string_view source;  // StandardInputName or a file name as given
    long line;                // counted from 1
};

// Where the results of an input go: each value on its own line of standard output, the
// failure on one line of standard error, all in UTF-8.
class TerminalOutput : public StatementSink {
  public:
    TerminalOutput(bool positions, bool interactive)
        : positions_(positions), interactive_(interactive) {}

    void showValue(double value, std::string_view text) override;
    // Engine errors are reported from the outcome, with the math errors, by reportFailure.
    void showError(const std::string&, int) override {}

    // One line "text", or with positions "offset<TAB>text" ('-' for errors without one);
    // interactively preceded by the input with a caret under the error position. A line of a
    // script is named in the compilers' form "tallypad-cli: source:line: text", with
    // positions "source:line:column" where the column (from 1) is the caret's.
    void reportFailure(std::string_view input, const EvaluationOutcome& outcome,
                       const InputPlace* place = nullptr);

  private:
    bool positions_;
    bool interactive_;
};

// The line under an input that puts '^' below character offset position.
std::string caretLine(std::string_view input, int position);
