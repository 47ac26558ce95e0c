#include "cli/line_editor.h"

#include <dlfcn.h>
#include <editline/readline.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "app/process.h"
#include "base/codepage.h"
#include "lists/symbol_table.h"

// The line editor's entry points, looked up when a terminal asks for them: a run from a script
// or a pipe then maps three libraries fewer (libedit, libtinfo, libbsd), a quarter of a
// one-shot run. The header gives every type, so nothing here is linked to the library.
struct Editline {
    decltype(&::readline) readline;
    decltype(&::using_history) usingHistory;
    decltype(&::stifle_history) stifleHistory;
    decltype(&::add_history) addHistory;
    decltype(&::history_get) historyGet;
    decltype(&::clear_history) clearHistory;
    decltype(&::rl_completion_matches) completionMatches;
    decltype(&::rl_readline_name) readlineName;
    decltype(&::rl_outstream) outstream;
    decltype(&::rl_attempted_completion_function) attemptedCompletionFunction;
    decltype(&::rl_basic_word_break_characters) basicWordBreaks;
    decltype(&::rl_completer_word_break_characters) completerWordBreaks;
    decltype(&::rl_completion_append_character) completionAppendCharacter;
    decltype(&::rl_attempted_completion_over) attemptedCompletionOver;
    decltype(&::history_length) historyLength;
    decltype(&::history_base) historyBase;
};

namespace {

constexpr const char* Prompt = "> ";

template <typename T>
bool bind(void* library, const char* name, T& slot) {
    void* address = dlsym(library, name);
    slot = reinterpret_cast<T>(address);
    return address != nullptr;
}

// The library stays loaded for the rest of the process: it keeps terminal state until exit.
// Nullopt, with the reason on standard error, when it is missing or lacks an entry point.
std::optional<Editline> loadEditline() {
    void* library = dlopen(TALLYPAD_LIBEDIT_SONAME, RTLD_NOW | RTLD_LOCAL);
    Editline e{};
    bool complete =
        library && bind(library, "readline", e.readline) &&
        bind(library, "using_history", e.usingHistory) &&
        bind(library, "stifle_history", e.stifleHistory) &&
        bind(library, "add_history", e.addHistory) && bind(library, "history_get", e.historyGet) &&
        bind(library, "clear_history", e.clearHistory) &&
        bind(library, "rl_completion_matches", e.completionMatches) &&
        bind(library, "rl_readline_name", e.readlineName) &&
        bind(library, "rl_outstream", e.outstream) &&
        bind(library, "rl_attempted_completion_function", e.attemptedCompletionFunction) &&
        bind(library, "rl_basic_word_break_characters", e.basicWordBreaks) &&
        bind(library, "rl_completer_word_break_characters", e.completerWordBreaks) &&
        bind(library, "rl_completion_append_character", e.completionAppendCharacter) &&
        bind(library, "rl_attempted_completion_over", e.attemptedCompletionOver) &&
        bind(library, "history_length", e.historyLength) &&
        bind(library, "history_base", e.historyBase);
    if (!complete) {
        std::fprintf(stderr, "tallypad-cli: no line editing: %s\n", dlerror());
        return std::nullopt;
    }
    return e;
}

// The loaded editor, for the completion callbacks, which get no pointer of their own.
const Editline* editline = nullptr;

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
    std::FILE* promptStream = *editline->outstream ? *editline->outstream : stdout;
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
    *editline->completionAppendCharacter = completion.names.size() == 1 && function ? '(' : '\0';
}

// The line editor's generator: state 0 starts a new word; the editor frees each text.
char* nextName(const char* text, int state) {
    if (state == 0) collectNames(text);
    if (completion.next >= completion.names.size()) return nullptr;
    return strdup(completion.names[completion.next++].c_str());
}

char** completeName(const char* text, int, int) {
    *editline->attemptedCompletionOver = 1;  // names only, never file names
    return editline->completionMatches(text, nextName);
}

}  // namespace

LineEditor::LineEditor(const Editline& editor, SessionHistory& history)
    : editor_(editor), history_(history) {
    editline = &editor_;
    *editor_.readlineName = "tallypad-cli";
    // With the results going to a file or a pipe, the prompt and the editing go to the
    // terminal on standard error, so that they stay on screen and out of the results.
    if (!isatty(STDOUT_FILENO) && isatty(STDERR_FILENO)) *editor_.outstream = stderr;
    *editor_.attemptedCompletionFunction = completeName;
    *editor_.basicWordBreaks = WordBreaks;
    *editor_.completerWordBreaks = const_cast<char*>(WordBreaks);
    editor_.usingHistory();
    editor_.stifleHistory(static_cast<int>(HistoryLinesKept));
    for (const std::string& line : history_.load()) editor_.addHistory(line.c_str());
}

void LineEditor::remember(std::string_view line) {
    // Recall skips a line just repeated, as the window's input history does.
    int length = *editor_.historyLength;
    HIST_ENTRY* newest =
        length > 0 ? editor_.historyGet(*editor_.historyBase + length - 1) : nullptr;
    if (newest && line == newest->line) return;
    std::string text(line);
    editor_.addHistory(text.c_str());
    history_.add(line);
}

LineEditor::~LineEditor() {
    editor_.clearHistory();
    editline = nullptr;
}

std::optional<std::string> LineEditor::readLine() {
    for (;;) {
        interrupted = 0;
        char* line = editor_.readline(Prompt);
        if (line) {
            std::string text(line);
            std::free(line);
            return text;
        }
        if (!interrupted) return std::nullopt;
        leavePromptLine();
    }
}

bool runInteractive(InputLoop& loop) {
    std::optional<Editline> library = loadEditline();
    if (!library) return loop.runStream(stdin, StandardInputName);
    InterruptScope interrupts;
    SessionHistory history(historyFilePath([](const char* name) { return std::getenv(name); }));
    LineEditor editor(*library, history);
    while (std::optional<std::string> line = editor.readLine()) {
        std::string_view input = *line;
        if (!trimLineEnd(input)) continue;
        editor.remember(input);
        loop.evaluate(input);
        std::fflush(stdout);
    }
    leavePromptLine();
    return true;
}
