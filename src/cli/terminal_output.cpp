#include "cli/terminal_output.h"

#include <algorithm>

#include "base/codepage.h"

namespace {

void writeLine(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
}

}  // namespace

void TerminalOutput::showValue(double, std::string_view text) {
    // Only a national decimal separator makes a result other than ASCII.
    if (isAscii(text))
        writeLine(stdout, text);
    else
        writeLine(stdout, cp850ToUtf8(text));
}

void TerminalOutput::reportFailure(std::string_view input, const EvaluationOutcome& outcome,
                                   const InputPlace* place) {
    // Values printed before the failure stay ahead of it when both streams share a file.
    std::fflush(stdout);
    bool hasPosition = outcome.end == EvaluationEnd::EngineError && outcome.errorPosition >= 0;
    if (interactive_ && hasPosition) {
        writeLine(stderr, cp850ToUtf8(input));
        writeLine(stderr, caretLine(input, outcome.errorPosition));
    }
    std::string line;
    if (place) {
        line = "tallypad-cli: " + std::string(place->source) + ':' + std::to_string(place->line);
        if (positions_ && hasPosition) line += ':' + std::to_string(outcome.errorPosition + 1);
        line += ": ";
    } else if (positions_) {
        line = hasPosition ? std::to_string(outcome.errorPosition) : "-";
        line += '\t';
    }
    line += cp850ToUtf8(outcome.errorText);
    writeLine(stderr, line);
}

std::string caretLine(std::string_view input, int position) {
    // Tabs are kept so that the caret stays under its character however the terminal sets them.
    std::string line;
    std::size_t end = std::min(static_cast<std::size_t>(std::max(position, 0)), input.size());
    for (std::size_t i = 0; i < end; ++i) line += input[i] == '\t' ? '\t' : ' ';
    line.append(static_cast<std::size_t>(std::max(position, 0)) - end, ' ');
    line += '^';
    return line;
}
