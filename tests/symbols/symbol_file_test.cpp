/*
 * Exercises the reading and writing of symbol files, from a single line split by parseSymbolLine
 * to whole files taken by importSymbols and declareSymbolFile and written by exportSymbols.
 * Results are checked in three places: the returned TransferOutcome, the process-wide symbolTable
 * with its variableList and functionList, and the profile, whose VARIABLES and FUNCTIONS keys show
 * whether an import was stored. These objects are shared by the tests, so the SymbolFiles fixture
 * resets them before and after each one and gives it a fresh directory and profile. Inputs are
 * written as raw bytes, since line ends and encodings are part of what is tested.
 */
#include "symbols/symbol_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/process.h"
#include "base/messages.h"
#include "format/number_conventions.h"
#include "functions/builtins.h"
#include "functions/math_error.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "symbols/declarations.h"
#include "symbols/symbol_transfer.h"

namespace {

// One line of text and what the parser must make of it. With symbol false the last three fields
// are not compared, so those rows fill them with Var and empty strings.
struct LineCase {
    // Doubles as the suffix of the generated test name, so it must be unique in the table and made
    // of letters and digits.
    const char* label;
    const char* line;
    bool symbol;
    bool ended;
    UserSymbolKind kind;
    const char* declaration;
    const char* definition;
};

// GoogleTest finds this overload by the argument's type and prints the label in its messages
// instead of the bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.label;
}

constexpr auto Var = UserSymbolKind::Variable;
constexpr auto Fun = UserSymbolKind::Function;

class ParseSymbolLine : public testing::TestWithParam<LineCase> {};

TEST_P(ParseSymbolLine, ReadsDeclarationAndDefinition) {
    const LineCase& c = GetParam();
    // Starts as true so that the parser has to write false itself; if it left the flag alone,
    // every row expecting false would fail.
    bool ended = true;
    auto symbol = parseSymbolLine(c.line, ended);
    EXPECT_EQ(ended, c.ended);
    // Must stop the test on a mismatch, as the lines below dereference the symbol. A row that
    // expects none leaves at the return.
    ASSERT_EQ(symbol.has_value(), c.symbol);
    if (!symbol) return;
    EXPECT_EQ(symbol->kind, c.kind);
    EXPECT_EQ(symbol->declaration, c.declaration);
    EXPECT_EQ(symbol->definition, c.definition);
}

// The row noClosingParen is the one that sets ended; a comment, a leading digit, an empty line or
// a semicolon gives no symbol but lets reading go on. Definitions come out as written, so "#*#1+#"
// stays as it is and "x*y" is not yet turned into parameter numbers. "f()" and "f(x;)" are split
// without complaint here, and are refused only when an import declares them.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseSymbolLine,
    testing::Values(LineCase{"asWritten", "r= 2*pi", true, false, Var, "r", "2*pi"},
                    LineCase{"noBlanks", "r=2*pi", true, false, Var, "r", "2*pi"},
                    LineCase{"noEquals", " r 2*pi", true, false, Var, "r", "2*pi"},
                    LineCase{"function", "f(x;y)= #*#1+#", true, false, Fun, "f(x;y)", "#*#1+#"},
                    LineCase{"blanksRemoved", "f ( x ; y ) = x*y", true, false, Fun, "f(x;y)",
                             "x*y"},
                    LineCase{"emptyParameters", "f()= 1", true, false, Fun, "f()", "1"},
                    LineCase{"emptyLast", "f(x;)= x", true, false, Fun, "f(x;)", "x"},
                    LineCase{"noClosingParen", "f(x+1;y)= x", false, true, Var, "", ""},
                    LineCase{"comment", "# r= 1", false, false, Var, "", ""},
                    LineCase{"digit", "2x= 1", false, false, Var, "", ""},
                    LineCase{"empty", "", false, false, Var, "", ""},
                    LineCase{"semicolon", "; f(x)= x", false, false, Var, "", ""}),
    [](const auto& info) { return info.param.label; });

// Gives each test empty tables with the built-ins defined, default display signs, and a profile of
// its own inside a temporary directory.
class SymbolFiles : public testing::Test {
  protected:
    // The reset comes first, because the built-ins go into the same symbolTable that the tests
    // fill. A failed assertion here keeps the test body from running, so no test works without its
    // directory or profile.
    void SetUp() override {
        resetProcessObjects();
        displaySigns = DisplaySigns{};
        defineBuiltins(symbolTable, 0);
        ASSERT_FALSE(dir_.path().empty());
        ASSERT_TRUE(profile.open(dir_.file("tallypad.ini")));
    }
    // Runs before dir_ is destroyed, and keeps symbols and display signs set by one test from
    // reaching the next.
    void TearDown() override {
        resetProcessObjects();
        displaySigns = DisplaySigns{};
    }

    std::string write(const std::string& name, const std::string& contents) const {
        std::string path = dir_.file(name);
        writeFile(path, contents);
        return path;
    }
    static std::string definition(const char* name) {
        const Symbol* s = symbolTable.find(name);
        return s && s->kind == SymbolKind::UserFunction ? s->definition : "<none>";
    }
    // Asks only whether the profile has the key, not what it holds; this is how the tests tell a
    // stored import from one that merely filled the tables.
    static bool stored(std::string_view key) {
        return profile.querySize(ProfileApplication, key).has_value();
    }

    TempDir dir_;
};

// Puts the tolerated variations into one file: a byte order mark, mixed line ends, blank and
// skipped lines, a declaration without "=", blanks inside a parameter list, two encodings, and a
// last line without a line feed.
TEST_F(SymbolFiles, AHandWrittenFileImports) {
    std::string path = write("hand.txt",
                             "\xEF\xBB\xBF"
                             "# constants\r\n"
                             "\r\n"
                             "r = 2*pi\r\n"
                             "2 lines starting with a digit are skipped\n"
                             "twice 2*r\n"
                             "f ( x ; y ) = x*y\n"
                             "g(a;b;c)= #2\n"
                             "\xC3\xA4x= 1,5\n"  // UTF-8 ä
                             "\x94y= 3");        // code page 850 ö, not UTF-8
    TransferOutcome outcome = importSymbols(path);
    EXPECT_TRUE(outcome.succeeded()) << outcome.message;
    // "twice" uses the r declared two lines earlier in the file, so lines take effect in order: 2
    // * (2 * pi) is 4 * pi.
    EXPECT_DOUBLE_EQ(symbolTable.find("twice")->value, 4 * std::acos(-1.0));
    EXPECT_EQ(*functionList.slot(0), "f(x;y)");
    EXPECT_EQ(definition("f"), "#*#1");
    EXPECT_EQ(symbolTable.find("g")->argumentCount, 3);
    // Names are held in code page 850. The UTF-8 pair C3 A4 becomes the single byte 84, while the
    // byte 94 of the last line is not valid UTF-8 and is kept as it is.
    EXPECT_EQ(symbolTable.find("\x84x")->value, 1.5);
    EXPECT_EQ(symbolTable.find("\x94y")->value, 3);
    EXPECT_EQ(*variableList.slot(0), "r");
    // The four are r, twice and the two names outside ASCII; the comment and the line starting
    // with a digit add nothing.
    EXPECT_EQ(variableList.count(), 4);
    EXPECT_TRUE(stored("VARIABLES"));
    EXPECT_TRUE(stored("FUNCTIONS"));
}

struct FailureCase {
    const char* label;
    // A std::string and not a pointer, as the row with the over-long line builds its text at run
    // time.
    std::string contents;
    int message;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.label;
}

// Adds the parameter through WithParamInterface because SymbolFiles already derives from
// testing::Test; TestWithParam would bring in a second such base.
class ImportFailure : public SymbolFiles, public testing::WithParamInterface<FailureCase> {};

// The two keys must be absent even where a good line came first, as "a= 1" does in the row
// emptyParameters: the profile is written for a whole import or not at all.
TEST_P(ImportFailure, ReportsItsMessageAndStoresNothing) {
    TransferOutcome outcome = importSymbols(write("bad.txt", GetParam().contents));
    EXPECT_EQ(outcome.message, GetParam().message);
    EXPECT_FALSE(stored("VARIABLES"));
    EXPECT_FALSE(stored("FUNCTIONS"));
}

// In overLongLine, "b= " adds 3 characters to MaxLineLength - 2 digits, which makes the line
// exactly one longer than the limit. In noClosingParenFirst, the line that ends the reading comes
// before any symbol, so the import has nothing to show and fails; the same line after a good one
// does not.
INSTANTIATE_TEST_SUITE_P(
    Table, ImportFailure,
    testing::Values(FailureCase{"empty", "", ImportAborted},
                    FailureCase{"onlyComments", "# x= 1\n\n", ImportAborted},
                    FailureCase{"emptyParameters", "a= 1\nf()= 1\n", ImportAborted},
                    FailureCase{"emptyLastParameter", "f(x;)= x\n", ImportAborted},
                    FailureCase{"noClosingParenFirst", "f(x+1;y)= x\nr= 1\n", ImportAborted},
                    FailureCase{"mathError", "q= asin(2)\n", ImportAborted},
                    FailureCase{
                        "overLongLine",
                        "a= 1\nb= " + std::string(SymbolFile::MaxLineLength - 2, '1') + "\n",
                        ImportAborted}),
    [](const auto& info) { return info.param.label; });

// Where the host delivers one, a floating-point exception must reach the start-up guard
// of the window (message 13), not end as a failed line (message 11).
TEST_F(SymbolFiles, AFloatingPointExceptionReachesTheCaller) {
    symbolTable.defineBuiltin(
        "trap",
        [](const double*) -> double {
            // Thrown by the built-in itself, so the test does not depend on whether the host traps
            // floating-point errors.
            throw FloatingPointException{nullptr, 0x81};
        },
        1);
    const std::string path = write("trap.txt", "a= 1\nb= trap(0)\nc= 3\n");
    EXPECT_THROW(importSymbols(path), FloatingPointException);
    // The exception leaves the import at its second line: a is already declared, c is never read,
    // and nothing has been stored.
    EXPECT_EQ(symbolTable.find("a")->value, 1);
    EXPECT_EQ(symbolTable.find("c"), nullptr);
    EXPECT_FALSE(stored("VARIABLES"));
}

// A line without end must end the import, not be read forever; a child process runs it
// so that a fault shows as a failure instead of a hang.
// Each line alone stays within an evaluation's call bound; together they would keep the
// window from showing for seconds. The import shares one allowance and ends with it.
TEST_F(SymbolFiles, AnImportSharesOneAllowanceOfCalls) {
    // Each function calls the next one twice and d15 returns its argument, so d0(1) is 2 to the
    // power 15, or 32768. One evaluation takes 1 + 2 + 4 + ... + 32768 = 65535 calls.
    std::string text;
    for (int i = 0; i < 15; ++i)
        text += "d" + std::to_string(i) + "(x)= d" + std::to_string(i + 1) + "(x)+d" +
                std::to_string(i + 1) + "(x)\n";
    text += "d15(x)= x\n";
    // A thousand such lines would need about 65 million calls, far more than the shared allowance
    // covers, while the first of them still completes.
    for (int i = 0; i < 1000; ++i) text += "v = d0(1)\n";
    text += "after = 1\n";
    TransferOutcome outcome = importSymbols(write("heavy.txt", text));
    EXPECT_EQ(outcome.message, ImportAborted);
    ASSERT_NE(symbolTable.find("v"), nullptr);
    // The value shows that at least one line was evaluated in full before the allowance ran out;
    // the missing "after" shows that the import stopped there and did not skip to the next line.
    EXPECT_EQ(symbolTable.find("v")->value, 32768);
    EXPECT_EQ(symbolTable.find("after"), nullptr);
    // The allowance is the import's: the next evaluation has its own full bound.
    EXPECT_TRUE(declareVariable("w", "d0(1)"));
}

// A pipe or a device is no symbol file: opening a pipe for reading would wait for ever.
TEST_F(SymbolFiles, OnlyARegularFileIsImported) {
    const std::string pipe = dir_.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // All three exist, so what refuses them is their kind and not a missing file. The outcome
    // carries the name in argument, apart from the message number.
    for (const std::string& name : {pipe, std::string("/dev/null"), dir_.path()}) {
        TransferOutcome outcome = importSymbols(name);
        EXPECT_EQ(outcome.message, ImportOpenFailed) << name;
        EXPECT_EQ(outcome.argument, name);
    }
}

// A device of endless bytes is refused before anything is read.
TEST_F(SymbolFiles, AnEndlessDeviceIsNoSymbolFile) {
    // The child answers 0 only for ImportOpenFailed, so any other outcome makes the comparison
    // fail.
    EXPECT_EQ(
        runInChild([] { return importSymbols("/dev/zero").message == ImportOpenFailed ? 0 : 1; }),
        0);
}

// declareSymbolFile fills the same tables as importSymbols but leaves the profile alone, so its
// symbols last only for the run.
TEST_F(SymbolFiles, DeclaringAFileForTheRunStoresNothing) {
    ASSERT_TRUE(declareSymbolFile(write("run.txt", "a= 1\nf(x)= x\n")).succeeded());
    EXPECT_EQ(symbolTable.find("a")->value, 1);
    EXPECT_FALSE(stored("VARIABLES"));
    EXPECT_FALSE(stored("FUNCTIONS"));
}

// The detail names the file, the line the import stopped at and why.
TEST_F(SymbolFiles, AFailedImportNamesItsLineAndCause) {
    std::string variables;
    // Makes 65 lines, v0 to v64, one more than the variable list has slots.
    for (int i = 0; i <= 64; ++i) variables += "v" + std::to_string(i) + "= 1\n";
    // Blank lines and comments count in the line number: in engineError the division stands in the
    // fourth line, after a comment, a declaration and an empty line. When no symbol line was found
    // there is no line to name, and the cause follows the file name directly.
    const struct {
        const char* label;
        std::string contents;
        int message;
        std::string detail;  // after the file name
    } cases[] = {
        {"engineError", "# one\na= 1\n\nb= 1/0\n", ImportAborted, ":4: Divide by Zero"},
        {"mathError", "q= asin(2)\n", ImportAborted, ":1: Domain error (asin)"},
        {"badDeclaration", "f(x)= x\nf()= 1\n", ImportAborted,
         ":2: The symbol could not be updated. Check that the declaration is valid."},
        {"unclosedFirst", "\nf(x+1;y)= x\n", ImportAborted, ":2: ) expected"},
        {"overLongLine", "a= 1\nb= " + std::string(SymbolFile::MaxLineLength - 2, '1') + "\n",
         ImportAborted, ":2: Line longer than 4095 characters"},
        {"noSymbolLine", "# x= 1\n\n", ImportAborted, ": No symbol line"},
        {"empty", "", ImportAborted, ": No symbol line"},
        // Last, as the list stays full: "a" of the cases above holds a slot, so the 64th line
        // finds none.
        {"fullList", variables, VariableSpaceExhausted, ":64: Variable list space exhausted."},
    };
    // Nothing is reset between the cases, so what one leaves in the lists is there for the next;
    // their order matters.
    for (const auto& c : cases) {
        const std::string path = write("bad.txt", c.contents);
        TransferOutcome outcome = importSymbols(path);
        EXPECT_EQ(outcome.message, c.message) << c.label;
        EXPECT_EQ(outcome.detail, path + c.detail) << c.label;
    }
    // A successful import has an empty detail. It works although the variable list is full by now,
    // because "a" already holds a slot and needs no new one.
    EXPECT_EQ(importSymbols(write("good.txt", "a= 1\n")).detail, "");
}

// A carriage return among the blanks that end a line is a blank; inside the text it is
// refused as a line break.
TEST_F(SymbolFiles, CarriageReturnsBeforeTheLineEndAreBlanks) {
    const struct {
        const char* label;
        const char* contents;
        bool declared;
    } cases[] = {
        {"crLf", "a= 1\r\n", true},
        {"crCrLf", "a= 1\r\r\n", true},
        {"crsAndBlanks", "a= 1 \r\t\r \n", true},
        {"crsAtTheEndOfTheFile", "a= 1\r\r", true},
        {"crInsideTheDefinition", "a= 1\r+1\n", false},
        {"crInsideTheDeclaration", "f(x\r)= x\n", false},
    };
    // Deleting both names at the end of each round brings the lists back to empty, so that the
    // count of 1 or 0 speaks for this case alone.
    for (const auto& c : cases) {
        const bool declared = importSymbols(write("cr.txt", c.contents)).succeeded();
        EXPECT_EQ(declared, c.declared) << c.label;
        EXPECT_EQ(variableList.count() + functionList.count(), c.declared ? 1 : 0) << c.label;
        deleteUserSymbol(UserSymbolKind::Variable, "a");
        deleteUserSymbol(UserSymbolKind::Function, "f");
    }
}

// An import does not roll back: a from the first line stays in the table, the second line stops
// the reading, and b is never reached. Only the profile is left untouched by the failure.
TEST_F(SymbolFiles, DeclarationsBeforeAFailureStayInEffect) {
    importSymbols(write("bad.txt", "a= 1\nf()= 1\nb= 2\n"));
    EXPECT_EQ(symbolTable.find("a")->value, 1);
    EXPECT_EQ(symbolTable.find("b"), nullptr);
}

// Once a symbol has been declared, the line without its parenthesis acts as the end of the file:
// the import succeeds and is stored, and b below it is not read.
TEST_F(SymbolFiles, AMissingClosingParenEndsTheFileAfterGoodLines) {
    TransferOutcome outcome = importSymbols(write("end.txt", "a= 1\nf(x+1;y)= x\nb= 2\n"));
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_EQ(symbolTable.find("b"), nullptr);
    EXPECT_TRUE(stored("VARIABLES"));
}

// The line is 8 + 1015 = 1023 characters long. Its definition is stored as "#+" followed by the
// 1015 digits, so a size of 1017 shows that nothing was cut off or split into a second line.
TEST_F(SymbolFiles, TheLongestLineIsTakenWhole) {
    std::string digits(1020, '1');
    ASSERT_TRUE(
        importSymbols(write("long.txt", "f(x)= x+" + digits.substr(0, 1015) + "\n")).succeeded());
    EXPECT_EQ(definition("f").size(), 2 + 1015u);
}

// The longest function the editor takes: 63 parameters in 127 characters, a body of 511 that
// names the last one throughout, each name becoming "#62".
TEST_F(SymbolFiles, TheLongestEditorFunctionExportsAndImportsAgain) {
    std::string declaration = "f(";
    for (int i = 0; i < 62; ++i) declaration += std::string(1, char('a' + i % 26)) + ";";
    declaration += "z)";
    declaration = declaration.substr(0, 125) + "z)";
    // Filled to exactly 511 characters: 255 times "z+" makes 510, and the closing "z" is the last
    // one.
    std::string body;
    while (body.size() + 2 <= 511) body += "z+";
    body += "z";
    ASSERT_TRUE(declareFunction(declaration, body));
    // Copied before the reset below, which empties the table; the import has to arrive at the same
    // text from the file alone.
    const std::string stored = definition("f");
    const std::string path = dir_.file("long.txt");
    ASSERT_TRUE(exportSymbols(path).succeeded());
    resetProcessObjects();
    defineBuiltins(symbolTable, 0);
    ASSERT_TRUE(importSymbols(path).succeeded()) << readFile(path).size();
    EXPECT_EQ(definition("f"), stored);
}

// Each file declares 65 symbols. The import has to report the overflow of the right list and also
// leave its full flag false afterwards.
TEST_F(SymbolFiles, FullListsAreReportedAndTheirFlagsCleared) {
    std::string variables, functions;
    for (int i = 0; i <= 64; ++i) {
        variables += "v" + std::to_string(i) + "= 1\n";
        functions += "f" + std::to_string(i) + "(x)= x\n";
    }
    EXPECT_EQ(importSymbols(write("vars.txt", variables)).message, VariableSpaceExhausted);
    EXPECT_FALSE(variableList.full);
    EXPECT_EQ(importSymbols(write("funs.txt", functions)).message, FunctionSpaceExhausted);
    EXPECT_FALSE(functionList.full);
}

TEST_F(SymbolFiles, FilesThatCannotBeOpenedNameThemselves) {
    // The directory in the path is never created, so both directions fail to open the file. The
    // outcome shows the name in code page 850, where the two bytes C3 B6 become the single byte
    // 94.
    std::string missing = dir_.file("n\xC3\xB6/symbols.txt");
    std::string shown = dir_.file("n\x94/symbols.txt");  // in code page 850
    TransferOutcome in = importSymbols(missing);
    EXPECT_EQ(in.message, ImportOpenFailed);
    EXPECT_EQ(in.argument, shown);
    TransferOutcome out = exportSymbols(missing);
    EXPECT_EQ(out.message, ExportOpenFailed);
    EXPECT_EQ(out.argument, shown);
    EXPECT_EQ(importSymbols(dir_.path()).message, ImportOpenFailed);
    EXPECT_EQ(exportSymbols(dir_.path()).message, ExportOpenFailed);
}

// The functions are declared between the variables, yet the file has all variables first. A
// parameter list already in parentheses keeps its blank, as in "f(x; y)", while "h x;y" is written
// with parentheses.
TEST_F(SymbolFiles, ExportWritesVariablesThenFunctionsInSlotOrder) {
    ASSERT_TRUE(declareFunction("f(x; y)", "x*y+x"));
    ASSERT_TRUE(declareVariable("third", "1/3"));
    ASSERT_TRUE(declareFunction("h x;y", "y"));
    ASSERT_TRUE(declareVariable("\x84", "2,5"));
    ASSERT_TRUE(declareVariable("gone", "1"));
    // Taken out of the table directly and not through deleteUserSymbol; the export must then leave
    // the name out.
    symbolTable.remove("gone");
    std::string path = dir_.file("out.txt");
    ASSERT_TRUE(exportSymbols(path).succeeded());
    EXPECT_EQ(readFile(path),
              "third= 0,333333333333\n"
              "\xC3\xA4= 2,5\n"
              "f(x; y)= #*#1+#\n"
              "h(x;y)= #1\n");
}

// The file follows the settings in force: with "." as the decimal sign and three digits in
// scientific form, 1234 is written as 1.23E+03, so an export can hold less than the full value.
TEST_F(SymbolFiles, ExportFollowsTheDisplayConventionAndMode) {
    displaySigns = {".", "*", "/"};
    calcMode.displayMode = DisplayMode::Scientific;
    calcMode.precision = 3;
    ASSERT_TRUE(declareVariable("v", "1234"));
    ASSERT_TRUE(declareFunction("f(x)", "x*1.5"));
    std::string path = dir_.file("ascii.txt");
    ASSERT_TRUE(exportSymbols(path).succeeded());
    EXPECT_EQ(readFile(path), "v= 1.23E+03\nf(x)= #*1.5\n");
}

// Fixed-point form cannot hold 1E20, so that value alone falls back to the normal form while 2,5
// is padded with zeros. In base 16 both values fall back. The second export to the same path
// replaces the first text completely.
TEST_F(SymbolFiles, ValuesAModeCannotReadBackAreWrittenInTheNormalForm) {
    ASSERT_TRUE(declareVariable("big", "1E20"));
    ASSERT_TRUE(declareVariable("half", "2,5"));
    std::string path = dir_.file("modes.txt");
    calcMode.displayMode = DisplayMode::FixedPoint;
    ASSERT_TRUE(exportSymbols(path).succeeded());
    EXPECT_EQ(readFile(path), "big= 1E+20\nhalf= 2,50000000000\n");
    calcMode.displayMode = DisplayMode::Base;
    calcMode.base = 16;
    ASSERT_TRUE(exportSymbols(path).succeeded());
    EXPECT_EQ(readFile(path), "big= 1E+20\nhalf= 2,5\n");
}

TEST_F(SymbolFiles, ExportThenImportGivesTheSameSymbolsBack) {
    // Uses the built-in pi, which the next line then covers with 3. Since a variable is exported
    // by its value and not its formula, r must come back as two times the real pi.
    ASSERT_TRUE(declareVariable("r", "2*pi"));
    ASSERT_TRUE(declareVariable("pi", "3"));
    ASSERT_TRUE(declareFunction("f(x;y)", "x*y+x"));
    ASSERT_TRUE(declareFunction("g (a; b; c)", "c-a"));
    ASSERT_TRUE(declareFunction("h x", "2x"));
    std::string path = dir_.file("symbols.txt");
    ASSERT_TRUE(exportSymbols(path).succeeded());

    resetProcessObjects();
    defineBuiltins(symbolTable, 0);
    ASSERT_TRUE(importSymbols(path).succeeded());
    EXPECT_EQ(*variableList.slot(0), "r");
    EXPECT_EQ(*variableList.slot(1), "pi");
    // The file holds twelve significant digits, 6,28318530718 for r, so the value is near and not
    // equal.
    EXPECT_NEAR(symbolTable.find("r")->value, 2 * std::acos(-1.0), 1e-11);
    EXPECT_EQ(symbolTable.find("pi")->value, 3);
    EXPECT_EQ(*functionList.slot(0), "f(x;y)");
    EXPECT_EQ(definition("f"), "#*#1+#");
    EXPECT_EQ(*functionList.slot(1), "g(a;b;c)");
    EXPECT_EQ(definition("g"), "#2-#");
    EXPECT_EQ(*functionList.slot(2), "h(x)");
    EXPECT_EQ(definition("h"), "2#");
}

// Export and import run under the same mode, so each mode must be able to read what it writes.
// Both values are exact in binary, which allows a comparison without tolerance.
TEST_F(SymbolFiles, ExportedValuesReadBackInEveryDisplayMode) {
    const DisplayMode modes[] = {DisplayMode::Normal,      DisplayMode::Scientific,
                                 DisplayMode::Engineering, DisplayMode::FixedPoint,
                                 DisplayMode::Sexagesimal, DisplayMode::Base};
    std::string path = dir_.file("modes.txt");
    for (DisplayMode mode : modes) {
        resetProcessObjects();
        calcMode.displayMode = mode;
        calcMode.base = 2;
        ASSERT_TRUE(declareVariable("a", "1234,5"));
        ASSERT_TRUE(declareVariable("b", "-0,25"));
        ASSERT_TRUE(exportSymbols(path).succeeded());
        // Emptied so that the values found below can only come from the file.
        symbolTable.clear();
        ASSERT_TRUE(importSymbols(path).succeeded()) << readFile(path);
        EXPECT_EQ(symbolTable.find("a")->value, 1234.5) << readFile(path);
        EXPECT_EQ(symbolTable.find("b")->value, -0.25) << readFile(path);
    }
}

// A pipe (or a device such as /dev/stdout) is written into; replacing it by a plain file
// would leave its reader waiting and, for a device, damage the system.
TEST_F(SymbolFiles, ExportWritesIntoAPipe) {
    const std::string pipe = dir_.file("pipe");
    const std::string got = dir_.file("got.txt");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_TRUE(declareVariable("a", "1"));
    // Started before the export, because opening a pipe for writing waits until someone has it
    // open for reading.
    ChildProcess reader([&] { writeFile(got, readFile(pipe)); });
    EXPECT_TRUE(exportSymbols(pipe).succeeded());
    // The reader must have finished before its copy is compared, or got.txt could still be
    // incomplete.
    EXPECT_NE(reader.wait(), -1);
    EXPECT_EQ(readFile(got), "a= 1\n");
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

// A user may write into /dev/null although not into /dev.
TEST_F(SymbolFiles, ExportWritesIntoADeviceOutsideTheUsersDirectories) {
    ASSERT_TRUE(declareVariable("a", "1"));
    EXPECT_EQ(runUnprivileged([] { return exportSymbols("/dev/null").succeeded() ? 0 : 1; }), 0);
    // Shows that the device was written into and not replaced by a file of the same name.
    EXPECT_FALSE(std::filesystem::is_regular_file("/dev/null"));
}

TEST_F(SymbolFiles, AFailedExportLeavesTheFileAsItWas) {
    std::string path = write("keep.txt", "old= 1\n");
    ASSERT_TRUE(declareVariable("a", "1"));
    // The list entry and the definition are set separately, going around declareFunction, to get a
    // line break into the function. The entry is needed because an export goes through the slots
    // of the list.
    functionList.addFunctionDeclaration("f", "(x)");
    symbolTable.defineUserFunction("f", "#\n+1");  // a definition no line can hold
    EXPECT_EQ(exportSymbols(path).message, ExportAborted);
    // Variable a could have been written before the function failed, but the old contents must
    // survive whole, without a partial export.
    EXPECT_EQ(readFile(path), "old= 1\n");
}

}  // namespace
