#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "cli_process.h"
#include "support/child_process.h"

extern char** environ;

namespace {

// A German locale compiled into the scratch home, so that the test needs no installed one;
// empty when localedef or its sources (the locales package) are missing.
std::string commaLocaleDirectory() {
    std::string directory = scratchHome() + "/locales";
    mkdir(directory.c_str(), 0700);
    std::string target = directory + "/de_DE.UTF-8";
    std::vector<std::string> arguments = {"localedef", "-i", "de_DE", "-f", "UTF-8", target};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "localedef", nullptr, nullptr, argv.data(), environ) != 0) return "";
    return waitForExit(pid) == 0 ? directory : "";
}

struct LocaleCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string out;
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.name;
}

// LANG as a user sets it; LC_ALL empty is no setting at all.
const LocaleCase LocaleCases[] = {
    {"Quarter", {"1/4"}, "0,25\n"},
    {"PointStillReads", {"2.5+1"}, "3,5\n"},
    {"CommaReads", {"2,5*2"}, "5\n"},
    {"AsciiKeepsTheNationalSign", {"--standard", "ascii", "1/4"}, "0,25\n"},
    {"DecimalOptionWins", {"--decimal", ".", "1/4"}, "0.25\n"},
};

class CliLocale : public testing::TestWithParam<LocaleCase> {
  protected:
    static void SetUpTestSuite() { locales_ = commaLocaleDirectory(); }
    static std::string locales_;
};

std::string CliLocale::locales_;

TEST_P(CliLocale, FollowsTheNumericLocale) {
    if (locales_.empty()) GTEST_SKIP() << "localedef cannot make de_DE.UTF-8 here";
    const LocaleCase& c = GetParam();
    CliRun run = runCli(c.arguments, "", {"LC_ALL=", "LANG=de_DE.UTF-8", "LOCPATH=" + locales_});
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, CliLocale, testing::ValuesIn(LocaleCases),
                         [](const testing::TestParamInfo<LocaleCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
