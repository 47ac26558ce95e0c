#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cli_process.h"

namespace {

// tallypad-cli on a pseudo-terminal, typed at as a person at a shell would.
class Terminal {
  public:
    // With an output file, standard output goes there instead of to the terminal.
    explicit Terminal(const std::string& outputFile = "") {
        std::vector<std::string> environment = cliEnvironment({"TERM=xterm"});
        pid_ = forkpty(&master_, nullptr, nullptr, nullptr);
        if (pid_ == 0) {
            if (!outputFile.empty()) {
                int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                if (output < 0 || dup2(output, STDOUT_FILENO) < 0) _exit(126);
            }
            std::vector<char*> envp;
            for (std::string& entry : environment) envp.push_back(entry.data());
            envp.push_back(nullptr);
            char* argv[] = {const_cast<char*>(TALLYPAD_CLI), nullptr};
            execve(TALLYPAD_CLI, argv, envp.data());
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
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            usleep(10000);
        }
        return -1;
    }

    const std::string& screen() const { return screen_; }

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

}  // namespace
