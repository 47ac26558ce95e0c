#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_process.h"
#include "support/child_process.h"
#include "support/files.h"

namespace {

// tallypad-cli on a pseudo-terminal, typed at as a person at a shell would.
class Terminal {
  public:
    // With an output file, standard output goes there instead of to the terminal. Each test
    // keeps its history apart from the others' unless the environment says where it goes.
    explicit Terminal(const std::string& outputFile = "", std::vector<std::string> extra = {},
                      std::vector<std::string> arguments = {}) {
        extra.insert(extra.begin(), {"TERM=xterm", "XDG_STATE_HOME=" + testDirectory()});
        std::vector<std::string> environment = cliEnvironment(extra);
        std::vector<std::string> argvTexts = {TALLYPAD_CLI};
        argvTexts.insert(argvTexts.end(), arguments.begin(), arguments.end());
        pid_ = forkpty(&master_, nullptr, nullptr, nullptr);
        if (pid_ == 0) {
            if (!outputFile.empty()) {
                int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                if (output < 0 || dup2(output, STDOUT_FILENO) < 0) _exit(126);
            }
            std::vector<char*> envp;
            for (std::string& entry : environment) envp.push_back(entry.data());
            envp.push_back(nullptr);
            std::vector<char*> argv;
            for (std::string& text : argvTexts) argv.push_back(text.data());
            argv.push_back(nullptr);
            execve(TALLYPAD_CLI, argv.data(), envp.data());
            _exit(127);
        }
    }
    ~Terminal() {
        // A test that stopped early leaves the program waiting for input.
        if (pid_ > 0) kill(pid_, SIGKILL);
        if (master_ >= 0) close(master_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }

    bool started() const { return pid_ > 0; }
    void type(const std::string& keys) {
        ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    // Reads until the screen holds text count times; gives up after a few idle seconds so that
    // a broken program fails the test instead of hanging it.
    bool waitFor(const std::string& text, int count = 1) {
        while (occurrences(text) < count) {
            pollfd fd = {master_, POLLIN, 0};
            if (poll(&fd, 1, 5000) <= 0) return false;
            char buffer[512];
            ssize_t n = read(master_, buffer, sizeof buffer);
            if (n <= 0) return false;
            screen_.append(buffer, static_cast<std::size_t>(n));
        }
        return true;
    }

    // Keys typed before the line editor has taken the terminal out of line mode would meet the
    // terminal's own line discipline, so each line waits for what comes before it, the prompt,
    // and the terminal's switch (seen from the master side).
    bool enterAfter(const std::string& shown, const std::string& keys, int count = 1) {
        if (!waitFor(shown + "> ", count) || !waitForEditing()) return false;
        type(keys);
        return true;
    }

    // Ends the input with Ctrl-D; the exit status, or -1 when the program did not end.
    int endInput() {
        if (!waitForEditing()) return -1;
        type("\x04");
        for (int polls = 0; polls < 500; ++polls) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return exitCode(status);
            }
            usleep(10000);
        }
        return -1;
    }

    const std::string& screen() const { return screen_; }

    // A folder of the running test's own below the scratch home.
    static std::string testDirectory() {
        return scratchHome() + "/" + testing::UnitTest::GetInstance()->current_test_info()->name();
    }

  private:
    bool waitForEditing() {
        for (int polls = 0; polls < 500; ++polls) {
            termios mode;
            if (tcgetattr(master_, &mode) == 0 && !(mode.c_lflag & ICANON)) return true;
            usleep(10000);
        }
        return false;
    }

    int occurrences(const std::string& text) const {
        int count = 0;
        for (std::size_t at = screen_.find(text); at != std::string::npos;
             at = screen_.find(text, at + 1)) {
            ++count;
        }
        return count;
    }

    pid_t pid_ = -1;
    int master_ = -1;
    std::string screen_;
};

TEST(CliTerminal, PromptsMarksTheErrorAndRecallsLines) {
    Terminal terminal;
    // A build chroot may have no pseudo-terminals at all; that says nothing of the program.
    if (!terminal.started()) GTEST_SKIP() << "no pseudo-terminal can be opened here";

    ASSERT_TRUE(terminal.enterAfter("", "2 $ 3\r"));
    ASSERT_TRUE(terminal.enterAfter("Bad Token\r\n", "2+3\r")) << terminal.screen();
    EXPECT_NE(terminal.screen().find("2 $ 3\r\n   ^\r\nBad Token\r\n"), std::string::npos)
        << terminal.screen();

    ASSERT_TRUE(terminal.enterAfter("5\r\n", "\x10\r")) << terminal.screen();  // Ctrl-P: recall
    ASSERT_TRUE(terminal.enterAfter("5\r\n", "1\u00f74\r", 2)) << terminal.screen();
    ASSERT_TRUE(terminal.waitFor("0.25\r\n> ")) << terminal.screen();
    EXPECT_EQ(terminal.endInput(), 1) << terminal.screen();
}

// Ctrl-C abandons the line being typed and prompts again; the session goes on.
TEST(CliTerminal, InterruptAbandonsTheLine) {
    Terminal terminal;
    if (!terminal.started()) GTEST_SKIP() << "no pseudo-terminal can be opened here";

    ASSERT_TRUE(terminal.enterAfter("", "1+"));
    ASSERT_TRUE(terminal.waitFor("1+")) << terminal.screen();
    terminal.type("\x03");
    ASSERT_TRUE(terminal.enterAfter("", "2+3\r", 2)) << terminal.screen();
    ASSERT_TRUE(terminal.waitFor("5\r\n> ")) << terminal.screen();
    EXPECT_EQ(terminal.endInput(), 0) << terminal.screen();
}

// Results piped or redirected from a session still get a prompt and line editing, on the
// terminal of standard error, and nothing of them reaches the results.
TEST(CliTerminal, RedirectedResultsKeepThePromptOnTheTerminal) {
    std::string results = scratchHome() + "/terminal.out";
    Terminal terminal(results);
    if (!terminal.started()) GTEST_SKIP() << "no pseudo-terminal can be opened here";

    ASSERT_TRUE(terminal.enterAfter("", "1+1\r")) << terminal.screen();
    ASSERT_TRUE(terminal.enterAfter("", "\x10\r", 2)) << terminal.screen();  // Ctrl-P: recall
    // The recalled line's redraw shows a prompt too, so the screen cannot tell when the line
    // has been taken: the results file can. Ctrl-D typed earlier could meet the editor while it
    // switches the terminal's mode, which discards pending input.
    for (int polls = 0; polls < 500 && readFile(results) != "2\n2\n"; ++polls) usleep(10000);
    EXPECT_EQ(readFile(results), "2\n2\n");
    EXPECT_EQ(terminal.endInput(), 0) << terminal.screen();
    EXPECT_EQ(readFile(results), "2\n2\n");
}

std::string historyFile(const std::string& stateHome) {
    return stateHome + "/tallypad/cli_history";
}

// Lines of one session come back with Ctrl-P in the next, from the state folder.
TEST(CliHistory, RecallsTheLinesOfAnEarlierSession) {
    std::string state = Terminal::testDirectory();
    {
        Terminal first;
        if (!first.started()) GTEST_SKIP() << "no pseudo-terminal can be opened here";
        ASSERT_TRUE(first.enterAfter("", "6*7\r")) << first.screen();
        ASSERT_TRUE(first.enterAfter("42\r\n", "6*7\r")) << first.screen();  // kept once
        ASSERT_TRUE(first.enterAfter("42\r\n", "1/0\r", 2)) << first.screen();
        ASSERT_TRUE(first.waitFor("Divide by Zero\r\n> ")) << first.screen();
        EXPECT_EQ(first.endInput(), 1) << first.screen();
    }
    EXPECT_EQ(readFile(historyFile(state)), "6*7\n1/0\n");

    Terminal second;
    ASSERT_TRUE(second.enterAfter("", "\x10\x10\r")) << second.screen();  // two lines back
    ASSERT_TRUE(second.waitFor("42\r\n> ")) << second.screen();
    EXPECT_EQ(second.endInput(), 0) << second.screen();
    EXPECT_EQ(readFile(historyFile(state)), "6*7\n1/0\n6*7\n");
}

// Without XDG_STATE_HOME, or with a relative one, the folder is under HOME/.local/state.
TEST(CliHistory, DefaultsToTheHomesStateFolder) {
    for (const char* state : {"", "relative/state"}) {
        std::string home = Terminal::testDirectory() + "/home" + std::to_string(std::strlen(state));
        std::filesystem::create_directories(home);
        Terminal terminal("", {std::string("XDG_STATE_HOME=") + state, "HOME=" + home});
        if (!terminal.started()) GTEST_SKIP() << "no pseudo-terminal can be opened here";
        ASSERT_TRUE(terminal.enterAfter("", "2+2\r")) << terminal.screen();
        ASSERT_TRUE(terminal.waitFor("4\r\n> ")) << terminal.screen();
        EXPECT_EQ(terminal.endInput(), 0) << terminal.screen();
        EXPECT_EQ(readFile(historyFile(home + "/.local/state")), "2+2\n") << state;
    }
}

// The file keeps the newest lines only, and drops the empty and overlong ones it finds.
TEST(CliHistory, StaysBounded) {
    std::string state = Terminal::testDirectory();
    std::filesystem::create_directories(state + "/tallypad");
    std::string stored = std::string(5000, '1') + "\n\n";
    for (int i = 0; i < 1000; ++i) stored += std::to_string(i) + "\n";
    writeFile(historyFile(state), stored);

    Terminal terminal;
    if (!terminal.started()) GTEST_SKIP() << "no pseudo-terminal can be opened here";
    ASSERT_TRUE(terminal.enterAfter("", "1000\r")) << terminal.screen();
    ASSERT_TRUE(terminal.waitFor("1000\r\n> ")) << terminal.screen();
    EXPECT_EQ(terminal.endInput(), 0) << terminal.screen();

    std::string expected;
    for (int i = 1; i <= 1000; ++i) expected += std::to_string(i) + "\n";
    EXPECT_EQ(readFile(historyFile(state)), expected);
}

// A history that cannot be kept is told once; the calculator works on and loses nothing else.
TEST(CliHistory, UnusablePlaceNeverStopsTheCalculator) {
    std::string folder = Terminal::testDirectory();
    std::filesystem::create_directories(folder);
    // A file where the folder would be, and a folder where the file would be (never replaced).
    writeFile(folder + "/file", "");
    std::filesystem::create_directories(historyFile(folder + "/dir"));
    for (const char* place : {"file", "dir"}) {
        std::string state = folder + "/" + place;
        Terminal terminal("", {"XDG_STATE_HOME=" + state});
        if (!terminal.started()) GTEST_SKIP() << "no pseudo-terminal can be opened here";
        ASSERT_TRUE(terminal.enterAfter("", "1+1\r")) << terminal.screen();
        ASSERT_TRUE(terminal.enterAfter("2\r\n", "2+2\r")) << terminal.screen();
        ASSERT_TRUE(terminal.waitFor("4\r\n> ")) << terminal.screen();
        EXPECT_EQ(terminal.endInput(), 0) << terminal.screen();
        std::string told = "cannot ";
        std::size_t at = terminal.screen().find(told);
        EXPECT_NE(at, std::string::npos) << place << terminal.screen();
        EXPECT_EQ(terminal.screen().find(told, at + 1), std::string::npos) << place;
    }
    EXPECT_TRUE(std::filesystem::is_directory(historyFile(folder + "/dir")));
}

// Only a session at a terminal keeps lines: runs from arguments or a file write no history.
TEST(CliHistory, NotKeptWithoutATerminal) {
    std::string state = Terminal::testDirectory();
    CliRun run = runCli({"-", "2"}, "1\n", {"XDG_STATE_HOME=" + state});
    EXPECT_EQ(run.out, "1\n2\n");
    EXPECT_FALSE(std::filesystem::exists(state));
}

struct CompletionCase {
    const char* name;
    std::vector<std::string> before;  // lines entered first
    std::string keys;                 // the line with its Tabs, Enter included
    std::string shown;                // what the screen shows then
};

void PrintTo(const CompletionCase& c, std::ostream* os) {
    *os << c.name;
}

class CliCompletion : public testing::TestWithParam<CompletionCase> {};

TEST_P(CliCompletion, CompletesSymbolNames) {
    const CompletionCase& c = GetParam();
    std::string symbols = scratchHome() + "/completion.txt";
    writeFile(symbols, "radius= 2\nsquare(side)= side*side\n");
    Terminal terminal("", {}, {"--import", symbols});
    if (!terminal.started()) GTEST_SKIP() << "no pseudo-terminal can be opened here";
    int prompts = 1;
    for (const std::string& line : c.before) {
        ASSERT_TRUE(terminal.enterAfter("", line + "\r", prompts++)) << terminal.screen();
    }
    ASSERT_TRUE(terminal.enterAfter("", c.keys, prompts)) << terminal.screen();
    EXPECT_TRUE(terminal.waitFor(c.shown)) << terminal.screen();
}

// clang-format off
const CompletionCase CompletionCases[] = {
    // A function gets its bracket, a variable nothing.
    {"Builtin", {}, "hyp\t3;4)\r", "5\r\n> "},
    {"Constant", {}, "pi\t*2\r", "6.28318530718\r\n> "},
    {"VariableOfTheSession", {"velocity=3"}, "velo\t*2\r", "6\r\n> "},
    {"ImportedVariable", {}, "rad\t+1\r", "3\r\n> "},
    {"ImportedFunction", {}, "squa\t5)\r", "25\r\n> "},
    {"AfterAnOperator", {}, "2*sqr\t9)\r", "6\r\n> "},
    {"AfterAMultiplicationSign", {}, "2\u00d7sqr\t9)\r", "6\r\n> "},
    // Several names: the common part first, the list on the second Tab.
    {"SharedBeginning", {}, "sq\t\t", "sq     sqrt   square\r\n"},
    // No name begins so: the word stays as typed, and no file name is offered.
    {"NoSuchName", {}, "zz\t\r", "Undefined Symbol\r\n> "},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, CliCompletion, testing::ValuesIn(CompletionCases),
                         [](const testing::TestParamInfo<CompletionCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
