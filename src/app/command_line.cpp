/*
 * Turns the program's arguments into start-up settings and supplies the help and version texts.
 * The walk writes the settings straight into process-wide variables and returns only the request,
 * so acting on it is left to the caller. The argc/argv form copies its arguments and hands them to
 * the vector form. The walk has to come before the home directory is resolved, because that step
 * uses iniFileName.
 */
#include "app/command_line.h"

#include <algorithm>
#include <string_view>

#include "app/process.h"
#include "base/version.h"

namespace {

// Independent of the locale: bytes outside A to Z, those of UTF-8 sequences included, come back
// unchanged.
char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Different lengths never match, so "/INI" is the switch "/ini" but "/ini=x" is not.
bool isSwitch(std::string_view argument, std::string_view name) {
    return std::ranges::equal(argument, name,
                              [](char a, char b) { return asciiLower(a) == asciiLower(b); });
}

}  // namespace

CommandLineRequest readCommandLine(const std::vector<std::string>& arguments) {
    // A pending flag lasts until an argument that matches no earlier test arrives: in "/ini
    // /noanim x" the animation goes off and x still becomes the profile name. If the arguments end
    // first, the file name keeps the value it had.
    bool iniPending = false;
    bool importPending = false;
    CommandLineRequest request = CommandLineRequest::Run;
    // The order of the tests decides: "/ini /import" names the profile "/import", and
    // "/ini --help" names it "--help".
    for (const std::string& argument : arguments) {
        if (isSwitch(argument, "/noanim")) {
            options.buttonAnimation = 0;
            noAnimation = true;
        } else if (isSwitch(argument, "/noicon")) {
            showIcon = false;
        } else if (isSwitch(argument, "/nosplash")) {
            showSplash = false;
        } else if (isSwitch(argument, "/ini")) {
            iniPending = true;
        } else if (iniPending) {
            iniFileName = argument;
            iniPending = false;
        } else if (isSwitch(argument, "/import")) {
            importPending = true;
        } else if (importPending) {
            importFileName = argument;
            importPending = false;
        } else if (request == CommandLineRequest::Run) {
            // Reached only while the request is still Run, so "--version --help" gives Version.
            if (argument == "--help" || argument == "-h")
                request = CommandLineRequest::Help;
            else if (argument == "--version")
                request = CommandLineRequest::Version;
        }
    }
    return request;
}

CommandLineRequest readCommandLine(int argc, const char* const argv[]) {
    std::vector<std::string> arguments;
    // Starts at 1 to skip the program name; an argc of 0 or 1 gives an empty list.
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return readCommandLine(arguments);
}

std::string helpText() {
    return "Usage: tallypad [SWITCH]...\n"
           "Opens the calculator window: a keypad with an input line and a result line.\n"
           "Switches are matched whole and ignore case.\n"
           "\n"
           "  /nosplash      start without the splash window\n"
           "  /noicon        leave the window without its icon\n"
           "  /noanim        turn the button animation off before the options are read\n"
           "  /ini NAME      profile file name in the home directory (default tallypad.ini)\n"
           "  /import FILE   import the symbols of FILE, relative to the current directory\n"
           "  -h, --help     show this text and exit\n"
           "  --version      show the program's version and exit\n"
           "\n"
           "The home directory holds the profile and the input history: TALLYPAD_HOME when it\n"
           "exists, else ~/.tallypad when it exists, else ~ when it holds the profile already,\n"
           "else $XDG_CONFIG_HOME/tallypad (default ~/.config/tallypad).\n"
           "\n"
           "Exit status: 0 after a normal run, 1 when there is no display to open, 3 when the\n"
           "profile cannot be opened.\n";
}

std::string versionText() {
    return "tallypad " + versionLabel(VersionNumber) +
           "\n"
           "Licensed under the MIT licence: see the LICENSE file.\n";
}
