/*
 * Feeds the command line reader tables of argument lists and checks the process-wide variables it
 * sets and the request it returns. The reader leaves its results in globals such as showSplash,
 * iniFileName and options, so each row begins with resetProcessObjects(), and a last reset keeps
 * the final row's values from later tests. Failure messages carry the row's name, since the rows
 * of a table share one test body.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include "app/process.h"

namespace {

struct CommandLineCase {
    const char* name;
    std::vector<std::string> arguments;
    bool showSplash;
    bool showIcon;
    bool noAnimation;
    std::string iniFileName;
    std::string importFileName;
};

TEST(CommandLine, SwitchesAreMatchedWholeIgnoringCaseInTheirOrderOfTests) {
    // A waiting /ini is served before a waiting /import: with /import, /ini, a.ini, b.txt the
    // first plain name goes to the profile and the second to the import. Switches such as
    // /nosplash still act while /ini waits, yet /import does not, so /ini /import leaves "/import"
    // as the profile name.
    const CommandLineCase cases[] = {
        {"none", {}, true, true, false, "tallypad.ini", ""},
        {"case", {"/NoSplash", "/NOICON", "/NoAnim"}, false, false, true, "tallypad.ini", ""},
        {"not whole",
         {"-nosplash", "/nosplash:1", "nosplash", "/noicons"},
         true,
         true,
         false,
         "tallypad.ini",
         ""},
        {"ini last", {"/ini"}, true, true, false, "tallypad.ini", ""},
        {"ini skips switches", {"/ini", "/nosplash", "my.ini"}, false, true, false, "my.ini", ""},
        {"ini takes /import", {"/ini", "/import"}, true, true, false, "/import", ""},
        {"import and ini",
         {"/import", "/ini", "a.ini", "b.txt"},
         true,
         true,
         false,
         "a.ini",
         "b.txt"},
        {"import", {"/IMPORT", "sym.txt", "extra"}, true, true, false, "tallypad.ini", "sym.txt"},
        {"later wins", {"/ini", "a", "/ini", "b"}, true, true, false, "b", ""},
        {"import waits for ini",
         {"/import", "/ini", "/noicon", "x.ini"},
         true,
         false,
         false,
         "x.ini",
         ""},
        {"stray", {"hello", "/unknown"}, true, true, false, "tallypad.ini", ""},
    };
    for (const CommandLineCase& c : cases) {
        resetProcessObjects();
        // Starts at 1 so that /NoAnim has something to clear; rows without that switch must find
        // the 1 untouched.
        options.buttonAnimation = 1;
        readCommandLine(c.arguments);
        EXPECT_EQ(showSplash, c.showSplash) << c.name;
        EXPECT_EQ(showIcon, c.showIcon) << c.name;
        EXPECT_EQ(noAnimation, c.noAnimation) << c.name;
        EXPECT_EQ(options.buttonAnimation, c.noAnimation ? 0u : 1u) << c.name;
        EXPECT_EQ(iniFileName, c.iniFileName) << c.name;
        EXPECT_EQ(importFileName, c.importFileName) << c.name;
    }
    resetProcessObjects();
}

TEST(CommandLine, TheProgramNameIsNotAnArgument) {
    resetProcessObjects();
    // argv[0] is itself a valid switch here: were it read, showSplash would turn false.
    const char* argv[] = {"/nosplash", "/noicon"};
    readCommandLine(2, argv);
    EXPECT_TRUE(showSplash);
    EXPECT_FALSE(showIcon);
    resetProcessObjects();
}

TEST(CommandLine, HelpAndVersionAreAskedOnlyWhereNoSwitchAwaitsAnArgument) {
    struct {
        const char* name;
        std::vector<std::string> arguments;
        CommandLineRequest request;
        std::string iniFileName;
    } cases[] = {
        {"help", {"--help"}, CommandLineRequest::Help, "tallypad.ini"},
        {"short help", {"-h"}, CommandLineRequest::Help, "tallypad.ini"},
        {"short help as a profile name", {"/ini", "-h"}, CommandLineRequest::Run, "-h"},
        {"version", {"--version"}, CommandLineRequest::Version, "tallypad.ini"},
        {"after a switch", {"/nosplash", "--version"}, CommandLineRequest::Version, "tallypad.ini"},
        {"the first one counts",
         {"--version", "--help"},
         CommandLineRequest::Version,
         "tallypad.ini"},
        {"a profile name", {"/ini", "--help"}, CommandLineRequest::Run, "--help"},
        {"an import file", {"/import", "--version"}, CommandLineRequest::Run, "tallypad.ini"},
        {"matched exactly",
         {"--HELP", "-H", "--help=1", "--vers"},
         CommandLineRequest::Run,
         "tallypad.ini"},
        {"switches after it still count",
         {"--help", "/ini", "a.ini"},
         CommandLineRequest::Help,
         "a.ini"},
    };
    for (const auto& c : cases) {
        resetProcessObjects();
        // The read comes first because it sets iniFileName. A help request does not end it:
        // --help, /ini, a.ini returns Help and still stores a.ini.
        EXPECT_EQ(readCommandLine(c.arguments), c.request) << c.name;
        EXPECT_EQ(iniFileName, c.iniFileName) << c.name;
    }
    resetProcessObjects();
}

TEST(CommandLine, TheVersionTextCarriesTheLabel) {
    // Only the first line is compared; with no line feed, find gives npos and substr returns the
    // whole text.
    EXPECT_EQ(versionText().substr(0, versionText().find('\n')), "tallypad 2.1A8");
}

}  // namespace
