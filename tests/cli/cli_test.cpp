/*
 * Runs the calculator program with given arguments and standard input, then compares its output,
 * its error text and its exit status with exact expected values. Most cases are rows of a table
 * that one parameterized test passes to runCli; the tests below it build long input, files or a
 * signal that a row cannot express. Rows are independent runs, so variables, the last answer and
 * the history carry over only between the inputs of one run. The signal test starts the program
 * itself, because it must act while the program is still waiting for input. Tests that need files
 * put them in the scratch home, each under a name of its own.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "cli_process.h"
#include "support/child_process.h"
#include "support/files.h"

namespace {

// One row of the table: a complete command line with its standard input, and everything the run
// must produce.
struct CliCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters and
    // digits.
    const char* name;
    // Options and expressions may be mixed; the expressions run in the order given, while the
    // options apply to the whole run.
    std::vector<std::string> arguments;
    // Read only when the arguments name no expression or file, or where they hold '-'. With the
    // argument 7 and the input 8, only 7 is printed.
    std::string input;
    // Output and errors are compared apart, so a row says nothing about how the two streams
    // interleave.
    std::string out;
    std::string err;
    // 0 when every input succeeded, 1 when at least one failed even though the others still ran, 2
    // for a usage error, after which nothing is evaluated.
    int status;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of CliCase.
// Without it a failing row would be described by the raw bytes of the struct.
void PrintTo(const CliCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no state; it only ties the parameter type to the test below.
class CliContract : public testing::TestWithParam<CliCase> {};

TEST_P(CliContract, PrintsAndExitsAsSpecified) {
    const CliCase& c = GetParam();
    // No extra environment is passed, so a row depends on its arguments and input alone.
    CliRun run = runCli(c.arguments, c.input);
    // EXPECT rather than ASSERT, so a wrong output still lets the error text and the status be
    // reported for the same row.
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, c.status);
}

// What -1 looks like in base 2: 32 binary digits, one more than the 31 characters at which the
// row's name says it must not be cut. It has to be defined above Cases, since objects at namespace
// scope are initialized in their order within the file and Cases uses it while being built.
const std::string ThirtyTwoOnes(32, '1');

// Builds the complete error text for a rejected separator, closing newline included, because the
// table compares whole streams. badDecimal("ab") quotes 'ab' just as it stood on the command line.
std::string badDecimal(const std::string& value) {
    return "tallypad-cli: option '--decimal': '" + value +
           "' must be one character that is not a letter, digit, blank, operator or bracket\n";
}

// clang-format off
const CliCase Cases[] = {
    // Inputs from arguments and from standard input.
    {"Arithmetic", {"2+3*4"}, "", "14\n", "", 0},
    {"ArgumentsInOrder", {"1/4", "2^3^2", "(2+3)*4"}, "", "0.25\n64\n20\n", "", 0},
    {"LeadingMinusIsAnExpression", {"-2^2", "-(1)", "-.5"}, "", "-4\n-1\n-0.5\n", "", 0},
    {"DoubleMinusWithoutLetterIsAnExpression", {"--2", "---3", "--(1)", "--.5"}, "",
     "2\n-3\n1\n0.5\n", "", 0},
    {"DoubleDashEndsOptions", {"--", "--1", "--positions"}, "", "1\n", "Undefined Symbol\n", 1},
    {"StandardInputLines", {}, "1+1\n2*3\n", "2\n6\n", "", 0},
    {"CrLfBlankLinesAndNoFinalNewline", {}, "1+1\r\n\n3", "2\n3\n", "", 0},
    {"EmptyArgumentIsAnInput", {""}, "", "", "Primary expected\n", 1},
    {"ArgumentsWinOverStandardInput", {"7"}, "8\n", "7\n", "", 0},
    {"DashReadsStandardInput", {"-"}, "2*3\n", "6\n", "", 0},
    {"DashReadsStandardInputInPlace", {"1", "-", "4"}, "2\n3\n", "1\n2\n3\n4\n", "", 0},
    {"StateCarriesThroughStandardInput", {"x=2", "-", "x*Ans"}, "x=x*5\n", "2\n10\n100\n", "",
     0},
    {"DashAfterDoubleDashStillReads", {"--", "-", "--1"}, "7\n", "7\n1\n", "", 0},
    {"SecondDashFindsTheInputRead", {"-", "-"}, "7\n", "7\n", "", 0},
    {"DashAsFileReadsStandardInputInPlace", {"1", "-f", "-", "4"}, "2\n3\n", "1\n2\n3\n4\n", "",
     0},
    {"UnicodeOnStandardInput", {}, "2\u00d73\n\u00e4=6\u00f74\n\u00e4\u00b2\n", "6\n1.5\n2.25\n",
     "", 0},

    // A failing line of standard input is named by its number, empty lines counted; a failing
    // argument keeps its bare text.
    {"StandardInputLinesNameTheirLine", {}, "1\n1/0\n2\nzz\n", "1\n2\n",
     "tallypad-cli: <stdin>:2: Divide by Zero\ntallypad-cli: <stdin>:4: Undefined Symbol\n", 1},
    {"LineNumbersCountEmptyLines", {}, "\n\r\n\n1/0\r\n", "",
     "tallypad-cli: <stdin>:4: Divide by Zero\n", 1},
    {"ArgumentsAroundStandardInputKeepTheirForm", {"1/0", "-", "zz"}, "asin 2\n", "",
     "Divide by Zero\ntallypad-cli: <stdin>:1: Domain error (asin)\nUndefined Symbol\n", 1},
    // With positions the column follows, counted from 1 as the caret stands: "2 $ 3" fails at
    // offset 3. A math error has no column.
    {"StandardInputLinesWithPositions", {"--positions", "1/0", "-"}, "1\n2 $ 3\nasin 2\n(1+2\n",
     "1\n",
     "3\tDivide by Zero\ntallypad-cli: <stdin>:2:4: Bad Token\n"
     "tallypad-cli: <stdin>:3: Domain error (asin)\ntallypad-cli: <stdin>:4:5: ) expected\n", 1},

    // Several statements, and the values before a failing one.
    {"EveryStatementPrints", {"1;2;3"}, "", "1\n2\n3\n", "", 0},
    {"ValuesBeforeEngineError", {"1;2/0;3", "4"}, "", "1\n4\n", "Divide by Zero\n", 1},
    {"ValuesBeforeMathError", {"1; asin 2; 3"}, "", "1\n", "Domain error (asin)\n", 1},
    {"FirstErrorStands", {"1/0+"}, "", "", "Divide by Zero\n", 1},
    {"MathErrorTexts", {"ln 0", "log2(-1)", "3.5!", "exp 1000"}, "", "",
     "Singularity (ln)\nDomain error (lb)\nDomain error (!)\nOverflow (exp)\n", 1},
    {"ErrorCodeWithoutText", {"pow(2)", "#"}, "", "", "Error\nError\n", 1},

    // State carried from one input to the next.
    {"AnswerCarries", {"2+3", "Ans*2", "ans+1"}, "", "5\n10\n11\n", "", 0},
    {"AnswerCarriesAcrossLines", {}, "2+3\nAns*2\n", "5\n10\n", "", 0},
    {"FailedInputKeepsAnswer", {"5", "1/0", "Ans"}, "", "5\n5\n", "Divide by Zero\n", 1},
    {"VariablesCarry", {"x=5", "x*2", "2*(y=3)", "y"}, "", "5\n10\n6\n3\n", "", 0},
    {"HistoryCarries", {"7;8;9", "hist 0", "hist 2", "hist 9"}, "", "7\n8\n9\n7\n9\n",
     "Domain error (hist)\n", 1},
    {"HistoryWithinOneInput", {"7; hist 0"}, "", "7\n7\n", "", 0},
    // hist counts from the oldest result still kept, and every value is kept, hist's too.
    {"ResultsKeptDropTheOldest", {"--results", "2", "7;8;9;hist 0", "hist 1", "hist 2"}, "",
     "7\n8\n9\n8\n8\n", "Domain error (hist)\n", 1},
    {"OneResultKept", {"--results=1", "7;8;hist 0", "hist 1"}, "", "7\n8\n8\n",
     "Domain error (hist)\n", 1},
    {"ZeroResultsKeepsAll", {"--results", "0", "7;8;9", "hist 0"}, "", "7\n8\n9\n7\n", "", 0},
    {"RandCarries", {"rand", "rand", "srand 1", "rand"}, "", "16838\n5758\n1\n16838\n", "", 0},
    {"PrecisionCarries", {"prec 5", "1/3", "prec 18", "2/3"}, "", "5\n0.33333\n0.66667\n",
     "Domain error (prec)\n", 1},

    // Error positions: character offsets, '-' for math errors.
    {"PositionOfBadToken", {"--positions", "2 $ 3"}, "", "", "3\tBad Token\n", 1},
    {"PositionAtEndOfText", {"--positions", "(1+2"}, "", "", "4\t) expected\n", 1},
    {"PositionOfRejectedDigit", {"--positions", "1.2345678901234567"}, "", "",
     "17\tInsignificant digit(s)\n", 1},
    {"NoPositionForMathError", {"--positions", "asin 2"}, "", "", "-\tDomain error (asin)\n", 1},
    {"PositionCountsCharactersNotBytes", {"--positions", "2\u00d73\u00f7$"}, "", "",
     "5\tBad Token\n", 1},
    {"CharacterOutsideCodePageIsBadToken", {"--positions", "2\u20ac3"}, "", "",
     "2\tBad Token\n", 1},

    // UTF-8 in and out through the code page.
    {"Utf8Operators", {"2\u00d73", "2\u00b75", "6\u00f74", "3\u00b2", "2\u00b3"}, "",
     "6\n10\n1.5\n9\n8\n", "", 0},
    {"Utf8Names", {"\u00e4pfel_2=2", "\u00e4pfel_2\u00b3"}, "", "2\n8\n", "", 0},
    {"InvalidUtf8IsCodePage850", {}, "3\xFD\n", "9\n", "", 0},
    {"UndefinedUtf8Name", {"\u00e4"}, "", "", "Undefined Symbol\n", 1},

    // Display modes, precision, angles and bases.
    {"Scientific", {"--mode", "scientific", "12345.678"}, "", "1.23456780000E+04\n", "", 0},
    {"Engineering", {"--mode=engineering", "12345.678"}, "", "12.345678E+003\n", "", 0},
    {"Sexagesimal", {"--mode", "sexagesimal", "1.5", "-0.5"}, "", "1:30:00\n-0:30:00\n", "", 0},
    {"FixedAtPrecision", {"--mode", "fixed", "--precision", "3", "2/3"}, "", "0.67\n", "", 0},
    {"FixedNotCutAt31", {"--mode", "fixed", "--precision", "17", "1e15"}, "",
     "1000000000000000.0000000000000000\n", "", 0},
    {"NegativeBinaryNotCutAt31", {"--base", "2", "-1"}, "", ThirtyTwoOnes + "\n", "", 0},
    {"BaseSetsParseAndDisplayBase", {"--base", "16", "0ff+1", "10"}, "", "100\n10\n", "", 0},
    {"ExplicitModeWinsAfterBase", {"--base", "16", "--mode", "normal", "10"}, "", "16\n", "", 0},
    {"ExplicitModeWinsBeforeBase", {"--mode", "normal", "--base", "16", "10"}, "", "16\n", "", 0},
    {"Degrees", {"--angle", "deg", "sin 30", "asin 1", "tan 90"}, "", "0.5\n90\n",
     "Domain error (tan)\n", 1},
    {"Grads", {"--angle=grad", "cos 100"}, "", "0\n", "", 0},
    {"PrecisionOption", {"--precision", "4", "1/3", "prec 6", "1/3"}, "", "0.3333\n6\n0.333333\n",
     "", 0},

    // Number standards and the national decimal separator.
    {"PmWithLocalePoint", {"1/4"}, "", "0.25\n", "", 0},
    {"PmWithNationalComma", {"--decimal", ",", "1/4"}, "", "0,25\n", "", 0},
    {"IsoKeepsComma", {"--standard", "iso", "--decimal=,", "1/4"}, "", "0,25\n", "", 0},
    {"IsoReplacesOddSeparator", {"--standard", "iso", "--decimal", "'", "1/4"}, "", "0,25\n", "",
     0},
    {"AsciiKeepsNational", {"--standard", "ascii", "--decimal", ",", "1/4"}, "", "0,25\n", "", 0},
    {"CommaInFixedMode", {"--decimal", ",", "--mode", "fixed", "--precision", "3", "2/3"}, "",
     "0,67\n", "", 0},
    {"BothSeparatorsReadUnderAnyStandard", {"--decimal", ",", "1,5+1.5"}, "", "3\n", "", 0},
    {"ForceIsoRejectsAsterisk", {"--force-iso", "--positions", "2*3", "2\u00d73", "6\u00f72"}, "",
     "6\n", "2\tBad Token\n2\tBad Token\n", 1},
    {"ForceIsoNeedsLeadingDigit", {"--force-iso", ".5", "0.5"}, "", "0.5\n", "Invalid number\n",
     1},
    {"ForceIsoKeepsBaseSyntaxInBase", {"--force-iso", "--base", "16", "0ff"}, "", "FF\n", "", 0},
    {"ForceIsoDropsBaseSyntaxInDecimal", {"--force-iso", "7 % 3"}, "", "", "Bad Token\n", 1},

    // Usage errors, help and version.
    {"UnknownLongOption", {"--bogus", "1"}, "", "", "tallypad-cli: unknown option '--bogus'\n", 2},
    {"UnknownShortOption", {"-x"}, "", "", "tallypad-cli: unknown option '-x'\n", 2},
    {"DoubleMinusAndLetterIsAnOption", {"--x2", "1"}, "", "",
     "tallypad-cli: unknown option '--x2'\n", 2},
    {"FileNeedsAValue", {"1", "-f"}, "", "", "tallypad-cli: option '-f' needs a value\n", 2},
    {"FileNameNotEmpty", {"--file=", "1"}, "", "",
     "tallypad-cli: option '--file': '' must not be empty\n", 2},
    {"MissingValue", {"--angle"}, "", "", "tallypad-cli: option '--angle' needs a value\n", 2},
    {"FlagWithValue", {"--positions=yes", "1"}, "", "",
     "tallypad-cli: option '--positions' takes no value\n", 2},
    {"BadAngle", {"--angle", "turns", "1"}, "", "",
     "tallypad-cli: option '--angle': 'turns' must be rad, deg or grad\n", 2},
    {"BadPrecision", {"--precision=18", "1"}, "", "",
     "tallypad-cli: option '--precision': '18' must be an integer from 1 to 17\n", 2},
    {"NegativeResults", {"--results", "-1", "1"}, "", "",
     "tallypad-cli: option '--results': '-1' must be an integer of at least 0\n", 2},
    {"ResultsNotAnInteger", {"--results=1e3", "1"}, "", "",
     "tallypad-cli: option '--results': '1e3' must be an integer of at least 0\n", 2},
    {"BadBase", {"--base", "3"}, "", "", "tallypad-cli: option '--base': '3' must be 2, 8, 10 or 16\n",
     2},
    // A decimal separator must not be part of expressions: '1+2' would read as 1.2.
    {"BadDecimal", {"--decimal", "ab"}, "", "", badDecimal("ab"), 2},
    {"BlankDecimal", {"--decimal= ", "1"}, "", "", badDecimal(" "), 2},
    {"AccentedLetterIsNoDecimal", {"--decimal", "\u00e4", "1/4"}, "", "", badDecimal("\u00e4"), 2},
    {"OperatorIsNoDecimal", {"--decimal", "+", "1+2"}, "", "", badDecimal("+"), 2},
    {"MinusIsNoDecimal", {"--decimal", "-", "1"}, "", "", badDecimal("-"), 2},
    {"SeparatorIsNoDecimal", {"--decimal", ";", "1"}, "", "", badDecimal(";"), 2},
    {"BracketIsNoDecimal", {"--decimal", "(", "1"}, "", "", badDecimal("("), 2},
    {"ColonIsNoDecimal", {"--decimal", ":", "1"}, "", "", badDecimal(":"), 2},
    {"ReferenceIsNoDecimal", {"--decimal", "#", "1"}, "", "", badDecimal("#"), 2},
    {"AssignmentIsNoDecimal", {"--decimal", "=", "1"}, "", "", badDecimal("="), 2},
    {"DigitIsNoDecimal", {"--decimal", "7", "1"}, "", "", badDecimal("7"), 2},
    {"PointIsDecimal", {"--decimal", ".", "1/4"}, "", "0.25\n", "", 0},
    {"UnknownLongOptionWithValue", {"--bogus=3", "1"}, "", "",
     "tallypad-cli: unknown option '--bogus'\n", 2},
    {"UnknownLetterInCluster", {"-Vx"}, "", "", "tallypad-cli: unknown option '-x'\n", 2},
    {"SingleDashLongNameIsLetters", {"-angle", "deg"}, "", "",
     "tallypad-cli: unknown option '-a'\n", 2},
    {"AbbreviatedOption", {"--prec", "3", "--ang=deg", "2/3", "asin 1"}, "", "0.667\n90\n", "",
     0},
    {"AmbiguousAbbreviation", {"--p", "3", "1"}, "", "", "tallypad-cli: option '--p' is ambiguous\n",
     2},
    {"AbbreviatedFlagWithValue", {"--pos=yes", "1"}, "", "",
     "tallypad-cli: option '--positions' takes no value\n", 2},
    {"AbbreviationMissingValue", {"1", "--ang"}, "", "",
     "tallypad-cli: option '--angle' needs a value\n", 2},
    {"ValueMayBeginWithMinus", {"--precision", "-3", "1"}, "", "",
     "tallypad-cli: option '--precision': '-3' must be an integer from 1 to 17\n", 2},
    {"NegativeExpressionsAroundOptions", {"-2^2", "--angle", "deg", "-(asin 1)", "-.5"}, "",
     "-4\n-90\n-0.5\n", "", 0},
    {"UsageErrorEvaluatesNothing", {"1", "--mode", "odd"}, "", "",
     "tallypad-cli: option '--mode': 'odd' must be normal, scientific, engineering, fixed, "
     "sexagesimal or base\n", 2},
    {"Version", {"--version"}, "", "tallypad-cli 2.1A8\n", "", 0},
    {"ShortVersion", {"-V", "1"}, "", "tallypad-cli 2.1A8\n", "", 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, CliContract, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<CliCase>& info) {
                             // The row's name ends the full test name, as in
                             // Table/CliContract.PrintsAndExitsAsSpecified/Arithmetic, so a single
                             // row can be picked with a filter.
                             return std::string(info.param.name);
                         });

// Checks the usage line exactly but only samples the option list, so descriptions can be reworded
// without touching this test.
TEST(CliHelp, GoesToStandardOutput) {
    CliRun run = runCli({"--help"});
    EXPECT_EQ(run.status, 0);
    // rfind with start 0 can match only at the very beginning, which makes this a prefix test that
    // does not search the rest of the text.
    EXPECT_EQ(run.out.rfind("Usage: tallypad-cli [OPTION]... [EXPRESSION]...\n", 0), 0u);
    EXPECT_NE(run.out.find("--positions"), std::string::npos);
    EXPECT_NE(run.out.find("--results N"), std::string::npos);
    EXPECT_NE(run.out.find("-h, --help"), std::string::npos);
    EXPECT_NE(run.out.find("-V, --version"), std::string::npos);
    EXPECT_NE(run.out.find("-f, --file FILE"), std::string::npos);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(runCli({"-h"}).out, run.out);
    // Help wins over version even when V comes first in the cluster, and the expression 1 is not
    // evaluated: its result would make the two outputs differ.
    EXPECT_EQ(runCli({"-Vh", "1"}).out, run.out);
}

// Without --results a long run keeps the newest 10000 results; 0 keeps every one.
TEST(CliOptions, DefaultResultsKeptDropOnlyBeyondTheBound) {
    struct Case {
        std::vector<std::string> options;
        // How many values the input produces before hist asks for the oldest. They are 0 up to
        // statements - 1.
        int statements;
        // With 10005 values, 0 to 10004, a bound of 10000 drops the first five and leaves 5 as the
        // oldest; a bound of 10004 drops only 0 and leaves 1.
        const char* oldestKept;
    } cases[] = {
        {{}, 10000, "0"},
        {{}, 10001, "1"},
        {{}, 10005, "5"},
        {{"--results", "0"}, 10005, "0"},
        {{"--results", "10004"}, 10005, "1"},
    };
    for (const Case& c : cases) {
        // The results 0, 1, 2, ... and then the oldest still kept.
        std::string input = "0";
        // Each further statement adds one to the previous answer, so three statements read
        // 0;Ans+1;Ans+1 and give 0, 1, 2. Every value thus equals its own position, and the oldest
        // one kept tells how many were dropped.
        for (int i = 1; i < c.statements; ++i) input += ";Ans+1";
        // hist 0 looks up the oldest value before its own result is stored, so asking does not
        // push that value out.
        input += "\nhist 0\n";
        CliRun run = runCli(c.options, input);
        std::string out = run.out;
        // Stops the test here when there is not even one digit and a newline, as pop_back on an
        // empty string is undefined.
        ASSERT_GE(out.size(), 2u);
        // Without its closing newline the text ends in the last result, and the last newline left
        // is the one before that result.
        out.pop_back();
        // Compares only the final line, which is the answer of hist 0. For "0\n1\n0" the search
        // finds the second newline and leaves "0".
        EXPECT_EQ(out.substr(out.rfind('\n') + 1), c.oldestKept) << c.statements;
        EXPECT_EQ(run.status, 0);
    }
}

// An option after an expression still applies to the whole run, as it takes effect at start.
TEST(CliOptions, OptionAfterExpressionAppliesToTheRun) {
    // In degrees sin 90 is 1, while in radians it would be about 0.894, so the result shows that
    // the later option was already in force.
    CliRun run = runCli({"sin 90", "--angle", "deg"});
    EXPECT_EQ(run.out, "1\n");
    EXPECT_EQ(run.status, 0);
}

// A directory opens for reading but cannot be read: that is no empty input.
TEST(CliInput, UnreadableStandardInputFails) {
    // The scratch home is a directory and serves here as standard input. The failure counts as a
    // failed input with status 1, not as a usage error with status 2.
    CliRun run = runCliReading({}, scratchHome());
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tallypad-cli: cannot read standard input\n");
    EXPECT_EQ(run.status, 1);
}

// True once the process waits in read(2) (system call 0 on Linux).
bool waitsInRead(pid_t pid) {
    // Up to 500 looks 10 ms apart, so about five seconds before giving up.
    for (int polls = 0; polls < 500; ++polls) {
        std::string call;
        // The file is opened anew each round, since its content describes the moment it is read.
        // The first word is the number of the call a blocked process is in, or "running". If the
        // file cannot be read, the word stays empty and the wait ends in false.
        std::ifstream("/proc/" + std::to_string(pid) + "/syscall") >> call;
        if (call == "0") return true;
        usleep(10000);
    }
    // The caller takes this as a reason to skip, not as a failure of the program.
    return false;
}

// True while a signal sent to the process has not been delivered.
bool signalPending(pid_t pid, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        // A pending signal can be listed for the thread (SigPnd) or for the whole process
        // (ShdPnd). kill addresses the process, but both sets are checked.
        if (!line.starts_with("SigPnd:") && !line.starts_with("ShdPnd:")) continue;
        // The mask is hexadecimal and follows the seven characters of the label; stoull skips the
        // blank between them. Signal n is bit n - 1: SIGFPE is 8 on Linux, so a mask of 80 shifted
        // right by 7 gives 1.
        if ((std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1) return true;
    }
    // Also the answer when the status file cannot be opened, so a process that is gone ends the
    // caller's wait at once.
    return false;
}

// A floating-point signal sent while the program waits for a line is reported at the next
// input; the read it interrupted must not end the input as if the stream had ended.
TEST(CliInput, SignalWhileReadingLosesNoInput) {
    // The test keeps the writing end open and silent, which leaves the program blocked in its read
    // until the signal has been sent.
    int input[2];
    ASSERT_EQ(pipe(input), 0);
    std::string out = scratchHome() + "/signal.out", err = scratchHome() + "/signal.err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    // The child must not keep a writing end of its own, or it would never see the end of its input
    // after the test closes the other one.
    posix_spawn_file_actions_addclose(&actions, input[1]);
    // Output goes to files instead of pipes, so nothing has to be drained while the program runs
    // and both texts can be read after it has exited.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // envp holds pointers into these strings, so the vector must stay alive and unchanged until
    // the program has been spawned.
    std::vector<std::string> environment = cliEnvironment();
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    // posix_spawn takes pointers to non-const characters but does not write through them, hence
    // the casts.
    char* argv[] = {const_cast<char*>(TALLYPAD_CLI), const_cast<char*>("--positions"), nullptr};
    pid_t pid = 0;
    // The error comes back as the return value. It is checked only after the file actions and the
    // reading end have been released, so a failed start does not leak them.
    int spawned = posix_spawn(&pid, TALLYPAD_CLI, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // With the child holding the only reading end, a write after its death fails instead of
    // filling a pipe nobody reads.
    close(input[0]);
    ASSERT_EQ(spawned, 0);

    // The result is kept instead of skipping right here, because the program is already running
    // and must still get its end of input and be waited for.
    bool reading = waitsInRead(pid);
    if (reading) {
        kill(pid, SIGFPE);
        // Lines written before the signal arrives would be read before it could interrupt.
        for (int polls = 0; polls < 500 && signalPending(pid, SIGFPE); ++polls) usleep(10000);
        // A signal stops being pending when its delivery begins. The extra 20 ms give the handler
        // and the interrupted read time to finish before any data arrives.
        usleep(20000);
    }
    // Without the program, writing fails instead of ending the test program.
    struct sigaction ignore = {}, previous;
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous);
    std::string lines = "2;3\n4\n";
    // EXPECT, not ASSERT: the pipe must be closed, the old SIGPIPE action restored and the program
    // waited for even if the write fails.
    EXPECT_EQ(write(input[1], lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    // Ends the program's input. This has to come before waitForExit, or the program would go on
    // waiting for another line.
    close(input[1]);
    sigaction(SIGPIPE, &previous, nullptr);
    const int code = waitForExit(pid);
    if (!reading) GTEST_SKIP() << "the system call of a process cannot be seen here";
    // The signal fails the first line as a whole, so neither 2 nor 3 is printed; the second line
    // runs normally and gives 4.
    EXPECT_EQ(readFile(out), "4\n");
    // Like a math error, the signal has no place in the text, so no column follows the line number
    // although --positions is set.
    EXPECT_EQ(readFile(err), "tallypad-cli: <stdin>:1: Exception (81)\n");
    EXPECT_EQ(code, 1);
}

// -f FILE reads the file's lines at its place among the inputs, as '-' reads standard
// input, and names the file and the line of each failing one as given.
TEST(CliInput, FileLinesRunInPlaceAndNameTheirLine) {
    const std::string file = scratchHome() + "/calc.txt";
    // One file covers several line rules: the empty second line is counted but prints nothing, the
    // third fails and has a CR before its newline, and the last has no newline. The failed line
    // leaves Ans at 2, so x*Ans gives 4, and a following x+Ans gives 6.
    writeFile(file, "x=2\n\n2 $ 3\r\nx*Ans\n1/0");
    // The start of each expected error; the cases append the line number and, with --positions,
    // the column.
    const std::string at = "tallypad-cli: " + file;
    struct Case {
        std::vector<std::string> arguments;
        std::string out, err;
    } cases[] = {
        {{"5", "-f", file, "x+Ans"},
         "5\n2\n4\n6\n",
         at + ":3: Bad Token\n" + at + ":5: Divide by Zero\n"},
        {{"--positions", "--file", file},
         "2\n4\n",
         at + ":3:4: Bad Token\n" + at + ":5:4: Divide by Zero\n"},
        {{"-f" + file, "--file=" + file},
         "2\n4\n2\n4\n",
         at + ":3: Bad Token\n" + at + ":5: Divide by Zero\n" + at + ":3: Bad Token\n" + at +
             ":5: Divide by Zero\n"},
        // Standard input is read only where it is named.
        {{"-f", file, "-"}, "2\n4\n7\n", at + ":3: Bad Token\n" + at + ":5: Divide by Zero\n"},
    };
    for (const Case& c : cases) {
        // Every run is offered the same standard input, so one that read it without naming '-'
        // would betray itself by a stray 7.
        CliRun run = runCli(c.arguments, "7\n");
        EXPECT_EQ(run.out, c.out) << c.arguments[0];
        EXPECT_EQ(run.err, c.err) << c.arguments[0];
        // Each case reads the file with its two failing lines, so none can end with 0.
        EXPECT_EQ(run.status, 1) << c.arguments[0];
    }
}

// A file that cannot be read is a failed input with its reason; the inputs after it still run.
TEST(CliInput, UnreadableFileIsToldAndTheRunGoesOn) {
    const std::string missing = scratchHome() + "/no-such-file.txt";
    // The two bad files fail at different steps: the missing one cannot be opened, while the
    // folder opens and then fails on reading. Each must be reported with its own reason.
    CliRun run = runCli({"1", "-f", missing, "-f", scratchHome(), "2"});
    EXPECT_EQ(run.out, "1\n2\n");
    EXPECT_EQ(run.err, "tallypad-cli: cannot read " + missing +
                           ": No such file or directory\ntallypad-cli: cannot read " +
                           scratchHome() + ": Is a directory\n");
    EXPECT_EQ(run.status, 1);

    // The counterpart: a readable file ends with 0, so the 1 above comes from the failed reads and
    // not from using -f.
    const std::string good = scratchHome() + "/good.txt";
    writeFile(good, "1+1\n");
    EXPECT_EQ(runCli({"-f", good}).status, 0);
}

// Every line depends on the answer of the one before, so a lost, repeated or swapped line shows up
// in the running totals.
TEST(CliInput, ManyLinesKeepTheirOrder) {
    std::string input, expected;
    for (int i = 1; i <= 2000; ++i) {
        input += std::to_string(i) + "+Ans\n";
        // Ans starts at 0, so the lines give 1, 3, 6 and so on, the sum of 1 to i. The last is
        // 2000 * 2001 / 2 = 2001000, and the product before the division fits an int.
        expected += std::to_string(i * (i + 1) / 2) + "\n";
    }
    CliRun run = runCli({}, input);
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.status, 0);
}

}  // namespace
