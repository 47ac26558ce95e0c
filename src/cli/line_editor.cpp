#include "cli/line_editor.h"

#include <editline/readline.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr const char* Prompt = "> ";

}  // namespace

LineEditor::LineEditor() {
    rl_readline_name = "tallypad-cli";
    using_history();
}

LineEditor::~LineEditor() {
    clear_history();
}

std::optional<std::string> LineEditor::readLine() {
    char* line = readline(Prompt);
    if (!line) return std::nullopt;
    std::string text(line);
    std::free(line);
    return text;
}

void runInteractive(InputLoop& loop) {
    LineEditor editor;
    while (std::optional<std::string> line = editor.readLine()) {
        std::string_view input = *line;
        if (!trimLineEnd(input)) continue;
        // Recall skips a line just repeated, as the window's input history does.
        HIST_ENTRY* newest =
            history_length > 0 ? history_get(history_base + history_length - 1) : nullptr;
        if (!newest || input != newest->line) add_history(line->c_str());
        loop.evaluate(input);
        std::fflush(stdout);
    }
    // Leaves the prompt's line; output to a file shows no prompt and gets no empty line.
    if (isatty(STDOUT_FILENO)) std::fputc('\n', stdout);
}
