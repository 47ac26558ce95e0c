#include "cli/line_editor.h"

#include <editline/readline.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr const char* Prompt = "> ";

volatile std::sig_atomic_t interrupted = 0;

void onInterrupt(int) {
    interrupted = 1;
}

// Ctrl-C abandons the line being typed, as in a shell, instead of ending the session with the
// results' exit status lost. No SA_RESTART: the interrupted read ends the line editor's call.
class InterruptScope {
  public:
    InterruptScope() {
        struct sigaction action = {};
        action.sa_handler = onInterrupt;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &previous_);
    }
    InterruptScope(const InterruptScope&) = delete;
    InterruptScope& operator=(const InterruptScope&) = delete;
    ~InterruptScope() { sigaction(SIGINT, &previous_, nullptr); }

  private:
    struct sigaction previous_ = {};
};

// Ends the prompt's line where a prompt was shown; results in a file get no empty line.
void leavePromptLine() {
    std::FILE* promptStream = rl_outstream ? rl_outstream : stdout;
    if (isatty(fileno(promptStream))) std::fputc('\n', promptStream);
}

}  // namespace

LineEditor::LineEditor() {
    rl_readline_name = "tallypad-cli";
    // With the results going to a file or a pipe, the prompt and the editing go to the
    // terminal on standard error, so that they stay on screen and out of the results.
    if (!isatty(STDOUT_FILENO) && isatty(STDERR_FILENO)) rl_outstream = stderr;
    using_history();
}

LineEditor::~LineEditor() {
    clear_history();
}

std::optional<std::string> LineEditor::readLine() {
    for (;;) {
        interrupted = 0;
        char* line = readline(Prompt);
        if (line) {
            std::string text(line);
            std::free(line);
            return text;
        }
        if (!interrupted) return std::nullopt;
        leavePromptLine();
    }
}

void runInteractive(InputLoop& loop) {
    InterruptScope interrupts;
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
    leavePromptLine();
}
