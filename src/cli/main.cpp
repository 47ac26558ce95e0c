#include <langinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/national_separator.h"
#include "app/process.h"
#include "app/profile_records.h"
#include "app/startup_sequence.h"
#include "base/version.h"
#include "cli/cli_options.h"
#include "cli/input_loop.h"
#include "cli/line_editor.h"
#include "cli/stored_profile.h"
#include "cli/symbol_transfers.h"
#include "cli/terminal_output.h"

namespace {

constexpr int ExitFailedInput = 1;
constexpr int ExitUsage = 2;

// Numbers are formatted and read in the C locale, as in the window, and the national
// separator reads the numeric locale by itself. Line editing needs the character type, and
// UTF-8 even under "C", since text is UTF-8 in and out; scripts skip the locale's loading.
void setUpLocale(const CliSettings& settings, bool interactive) {
    if (interactive &&
        (!std::setlocale(LC_CTYPE, "") || std::string_view(nl_langinfo(CODESET)) != "UTF-8")) {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
    if (settings.decimal) setNationalDecimalSeparator(*settings.decimal);
}

// In the window's start-up order: the answer before the built-ins, the stored mode before the
// command line's (which wins), the conventions, then the user symbols and the import file.
// The profile is closed before the import, so that nothing this run does can write it.
bool startUp(const CliSettings& settings, const char* argv0) {
    bool stored = openStoredProfile(settings, argv0);
    if (stored) loadAnswer();
    defineStartupSymbols();
    if (stored) loadMode();
    applyModeChoice(settings.mode);
    if (settings.standard) options.standard = static_cast<std::uint16_t>(*settings.standard);
    if (settings.forceIso) options.forceIsoCompliance = 1;
    applyConventionsAndSyntax();
    resultHistoryLimit = settings.resultsKept;
    if (stored) loadStoredSymbols();
    profile.close();
    bool imported = true;
    for (const std::string& file : settings.importFiles) imported = importForRun(file) && imported;
    return imported;
}

// The standard streams' buffers for a run from a file or pipe; stdout's is flushed at exit.
char inputBlock[1 << 16];
char outputBlock[1 << 16];
char fileBlock[1 << 16];  // the file of --file being read; one is open at a time

// The 4 KiB default blocks cost a read or write call each, some percent of a long run. The C
// library takes a size only with a buffer, and only before the stream's first use.
void setUpStreamBuffers() {
    std::setvbuf(stdin, inputBlock, _IOFBF, sizeof inputBlock);
    if (!isatty(STDOUT_FILENO)) std::setvbuf(stdout, outputBlock, _IOFBF, sizeof outputBlock);
}

// False when standard input could not be read: the inputs after the failure are lost.
bool runStandardInput(InputLoop& loop, bool interactive) {
    if (interactive ? runInteractive(loop) : loop.runStream(stdin, StandardInputName)) return true;
    std::fflush(stdout);
    std::fputs("tallypad-cli: cannot read standard input\n", stderr);
    return false;
}

// Closes the file of --file however its reading ends.
struct InputFile {
    std::FILE* stream;
    explicit InputFile(const std::string& name) : stream(std::fopen(name.c_str(), "re")) {}
    ~InputFile() {
        if (stream) std::fclose(stream);
    }
};

// The lines of a file of --file; false when it could not be read to its end. The inputs after
// it still run, as other tools go on after a file they cannot read.
bool runFile(InputLoop& loop, const std::string& name) {
    InputFile file(name);
    if (file.stream) {
        std::setvbuf(file.stream, fileBlock, _IOFBF, sizeof fileBlock);
        if (loop.runStream(file.stream, name)) return true;
    }
    int error = errno;
    std::fflush(stdout);
    std::fprintf(stderr, "tallypad-cli: cannot read %s: %s\n", name.c_str(), std::strerror(error));
    return false;
}

// The inputs in order, standard input where it is named or when nothing else is given.
bool runInputs(const CliSettings& settings, InputLoop& loop, bool interactive) {
    bool readsLines = std::ranges::any_of(settings.inputs, [](const CliInput& input) {
        return input.kind != CliInput::Kind::Expression;
    });
    if ((settings.inputs.empty() || readsLines) && !interactive) setUpStreamBuffers();
    if (settings.inputs.empty()) return runStandardInput(loop, interactive);
    bool succeeded = true;
    for (const CliInput& input : settings.inputs) {
        switch (input.kind) {
            case CliInput::Kind::Expression:
                loop.evaluate(input.text);
                break;
            case CliInput::Kind::StandardInput:
                if (!runStandardInput(loop, interactive)) return false;
                break;
            case CliInput::Kind::File:
                succeeded = runFile(loop, input.text) && succeeded;
                break;
        }
    }
    return succeeded;
}

}  // namespace

int main(int argc, char** argv) {
    CliParse parse = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parse.error.empty()) {
        std::fprintf(stderr, "tallypad-cli: %s\n", parse.error.c_str());
        return ExitUsage;
    }
    const CliSettings& settings = parse.settings;
    if (settings.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    if (settings.version) {
        std::printf("tallypad-cli %s\n", versionLabel(VersionNumber).c_str());
        return 0;
    }

    bool interactive = settings.readsStandardInput() && isatty(STDIN_FILENO);
    setUpLocale(settings, interactive);
    bool succeeded = startUp(settings, argv[0]);

    TerminalOutput output(settings.positions, interactive);
    InputLoop loop(output);
    succeeded = runInputs(settings, loop, interactive) && succeeded;
    succeeded = !loop.anyFailed() && succeeded;
    if (settings.exportFile) succeeded = exportUserSymbols(*settings.exportFile) && succeeded;

    // A value that never reached its reader is a failed input, not a success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("tallypad-cli: cannot write the results\n", stderr);
        return ExitFailedInput;
    }
    return succeeded ? 0 : ExitFailedInput;
}
