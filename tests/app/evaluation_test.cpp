/*
 * Runs statement texts through evaluateInputText and checks what they leave in shared state: the
 * result history and its cursor, lastAnswer, and the symbols Ans and ans. A recording sink
 * collects what would be shown. The fixture resets the process objects and defines the built-ins
 * around each test, since evaluation works on globals; loops over cases must look after that state
 * themselves.
 */
#include "app/evaluation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <string>
#include <vector>

#include "app/answers.h"
#include "app/process.h"
#include "functions/builtins.h"
#include "functions/math_error.h"

namespace {

// Errors get a prefix, so a test that expects only values fails if one is shown. The number and
// the error position are ignored.
struct Recorder : StatementSink {
    std::vector<std::string> shown;
    void showValue(double, std::string_view text) override { shown.emplace_back(text); }
    void showError(const std::string& text, int) override { shown.push_back("error " + text); }
};

class Evaluation : public testing::Test {
  protected:
    void SetUp() override {
        resetProcessObjects();
        defineBuiltins(symbolTable, 0);
        // Stands for a floating-point signal delivered while a statement runs.
        symbolTable.defineBuiltin(
            "signal",
            [](const double* x) {
                // raise returns only after the signal has been handled, so it falls inside the
                // statement that called the function.
                std::raise(SIGFPE);
                return x[0];
            },
            1);
    }
    void TearDown() override { resetProcessObjects(); }
};

TEST_F(Evaluation, FloatingPointSignalEndsTheInputAtItsStatement) {
    Recorder sink;
    // The first statement completes and is recorded as 1, the second raises the signal, and the
    // third is never shown. The history and Ans therefore still hold the first result.
    EvaluationOutcome outcome = evaluateInputText("1; signal 2; 3", sink);
    EXPECT_EQ(outcome.end, EvaluationEnd::FloatingPoint);
    EXPECT_EQ(outcome.errorText, "Exception (81)");
    EXPECT_EQ(sink.shown, std::vector<std::string>{"1"});
    EXPECT_EQ(resultHistory.count(), 1);
    EXPECT_EQ(symbolTable.find("Ans")->value, 1);
    // The outcome has already reported the exception; one still pending here would surface in
    // later work.
    EXPECT_NO_THROW(takePendingFloatingPointException());
}

// Follows the links from the head, which gives the results oldest first.
std::vector<double> history() {
    std::vector<double> values;
    for (auto* n = resultHistory.head(); n; n = n->next) values.push_back(n->value);
    return values;
}

TEST_F(Evaluation, ResultHistoryLimitDropsTheOldest) {
    // A limit of 0 keeps everything. In the last case the history holds 2, 3, 4 when "hist 0"
    // reads its oldest value, 2; adding that as a new result then drops the old 2 and leaves 3, 4,
    // 2.
    struct Case {
        int limit;
        const char* input;
        std::vector<double> kept;
    } cases[] = {
        {0, "1;2;3;4;5", {1, 2, 3, 4, 5}}, {1, "1;2;3", {3}},
        {3, "1;2;3", {1, 2, 3}},           {3, "1;2;3;4;5", {3, 4, 5}},
        {3, "1;2;3;4;hist 0", {3, 4, 2}},
    };
    for (const Case& c : cases) {
        // SetUp ran once for the whole loop, so each case needs its own empty history and
        // built-ins, or earlier results would be counted.
        resetProcessObjects();
        defineBuiltins(symbolTable, 0);
        resultHistoryLimit = c.limit;
        Recorder sink;
        EXPECT_EQ(evaluateInputText(c.input, sink).end, EvaluationEnd::Completed) << c.input;
        EXPECT_EQ(history(), c.kept) << c.limit << " " << c.input;
        EXPECT_EQ(resultCursor.current(), c.kept.back()) << c.input;
        // The cursor stands on the newest result, so one step forward must leave the list. This
        // moves the shared cursor and therefore comes last.
        EXPECT_EQ(resultCursor.valid() && (++resultCursor, !resultCursor.valid()), true);
    }
}

// The terminal calculator may set a lower limit than the history already holds.
TEST_F(Evaluation, LowerLimitTrimsAtTheNextResult) {
    Recorder sink;
    evaluateInputText("1;2;3;4;5", sink);
    // Five results are held at this point, so adding 6 has to drop four of them, not just one.
    resultHistoryLimit = 2;
    evaluateInputText("6", sink);
    EXPECT_EQ(history(), (std::vector<double>{5, 6}));
    EXPECT_EQ(resultHistory.count(), 2);
}

// Between two results a user may delete or redefine the answer's names, or the table may be
// emptied: the next result still defines both as variables holding it.
TEST_F(Evaluation, AnswerSurvivesChangesToItsRecords) {
    struct Case {
        const char* name;
        void (*change)();
    } cases[] = {
        {"Ans deleted", [] { symbolTable.remove("Ans"); }},
        {"ans deleted", [] { symbolTable.remove("ans"); }},
        {"Ans a function", [] { symbolTable.defineUserFunction("Ans", "#+1"); }},
        {"ans a built-in",
         [] {
             symbolTable.defineBuiltin(
                 "ans", [](const double*) { return 7.0; }, 0);
         }},
        {"Ans assigned", [] { symbolTable.defineVariable("Ans", 40); }},
        {"table emptied", [] { symbolTable.clear(); }},
        {"both deleted and Ans made anew",
         [] {
             symbolTable.remove("Ans");
             symbolTable.remove("ans");
             symbolTable.defineVariable("Ans", 40);
         }},
    };
    // Nothing is reset between cases: evaluating "1" first makes both names variables again. Once
    // the table has been emptied the built-ins are gone too, so the inputs use plain numbers only.
    for (const Case& c : cases) {
        Recorder sink;
        ASSERT_EQ(evaluateInputText("1", sink).end, EvaluationEnd::Completed) << c.name;
        c.change();
        // Two results, so the second also has to update the records that the first one restored.
        ASSERT_EQ(evaluateInputText("2;3", sink).end, EvaluationEnd::Completed) << c.name;
        for (const char* name : {"Ans", "ans"}) {
            const Symbol* answer = symbolTable.find(name);
            ASSERT_NE(answer, nullptr) << c.name << " " << name;
            EXPECT_EQ(answer->kind, SymbolKind::Variable) << c.name << " " << name;
            EXPECT_EQ(answer->value, 3) << c.name << " " << name;
        }
        EXPECT_EQ(lastAnswer, 3) << c.name;
    }
}

// A NaN leaves the answer as it was.
TEST_F(Evaluation, NanKeepsTheAnswer) {
    Recorder sink;
    evaluateInputText("5", sink);
    // Called directly, which tests the rule without needing a statement that yields a NaN.
    setAnswer(std::nan(""));
    EXPECT_EQ(symbolTable.find("Ans")->value, 5);
    EXPECT_EQ(symbolTable.find("ans")->value, 5);
}

}  // namespace
