#include "cli/line_editor.h"

#include <editline/readline.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "app/codepage.h"
#include "app/process.h"
#include "symbols/symbol_table.h"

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

// Every character that cannot be part of a name ends the word that Tab completes.
constexpr const char* WordBreaks =
    " \t\n+-*/^()=;,.<>!?%&|:#$@'\"`~[]{}\\\u00d7\u00f7\u00b7\u00b2\u00b3";

struct Completion {
    std::vector<std::string> names;  // in UTF-8, sorted
    std::size_t next = 0;
};

Completion completion;

// The symbols whose names begin with the typed word, for Tab. A single function gets its '('.
void collectNames(std::string_view prefix) {
    completion = {};
    bool function = false;
    symbolTable.forEachSymbol([&](const Symbol& symbol) {
        std::string name = cp850ToUtf8(symbol.name);
        if (!name.starts_with(prefix)) return;
        completion.names.push_back(std::move(name));
        function = symbol.kind != SymbolKind::Variable && symbol.argumentCount > 0;
    });
    std::ranges::sort(completion.names);
    auto [first, last] = std::ranges::unique(completion.names);
    completion.names.erase(first, last);
    rl_completion_append_character = completion.names.size() == 1 && function ? '(' : '\0';
}

// The line editor's generator: state 0 starts a new word; the editor frees each text.
char* nextName(const char* text, int state) {
    if (state == 0) collectNames(text);
    if (completion.next >= completion.names.size()) return nullptr;
    return strdup(completion.names[completion.next++].c_str());
}

char** completeName(const char* text, int, int) {
    rl_attempted_completion_over = 1;  // names only, never file names
    return rl_completion_matches(text, nextName);
}

}  // namespace

LineEditor::LineEditor(SessionHistory& history) : history_(history) {
    rl_readline_name = "tallypad-cli";
    // With the results going to a file or a pipe, the prompt and the editing go to the
    // terminal on standard error, so that they stay on screen and out of the results.
    if (!isatty(STDOUT_FILENO) && isatty(STDERR_FILENO)) rl_outstream = stderr;
    rl_attempted_completion_function = completeName;
    rl_basic_word_break_characters = WordBreaks;
    rl_completer_word_break_characters = const_cast<char*>(WordBreaks);
    using_history();
    stifle_history(static_cast<int>(HistoryLinesKept));
    for (const std::string& line : history_.load()) add_history(line.c_str());
}

void LineEditor::remember(std::string_view line) {
    // Recall skips a line just repeated, as the window's input history does.
    HIST_ENTRY* newest =
        history_length > 0 ? history_get(history_base + history_length - 1) : nullptr;
    if (newest && line == newest->line) return;
    std::string text(line);
    add_history(text.c_str());
    history_.add(line);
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
    SessionHistory history(historyFilePath([](const char* name) { return std::getenv(name); }));
    LineEditor editor(history);
    while (std::optional<std::string> line = editor.readLine()) {
        std::string_view input = *line;
        if (!trimLineEnd(input)) continue;
        editor.remember(input);
        loop.evaluate(input);
        std::fflush(stdout);
    }
    leavePromptLine();
}
