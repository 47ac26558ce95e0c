#include "app/evaluation.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "app/process.h"
#include "functions/builtins.h"
#include "functions/math_error.h"

namespace {

struct Recorder : StatementSink {
    std::vector<std::string> shown;
    void showValue(double, const std::string& text) override { shown.push_back(text); }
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
                std::raise(SIGFPE);
                return x[0];
            },
            1);
    }
    void TearDown() override { resetProcessObjects(); }
};

TEST_F(Evaluation, FloatingPointSignalEndsTheInputAtItsStatement) {
    Recorder sink;
    EvaluationOutcome outcome = evaluateInputText("1; signal 2; 3", sink);
    EXPECT_EQ(outcome.end, EvaluationEnd::FloatingPoint);
    EXPECT_EQ(outcome.errorText, "Exception (81)");
    EXPECT_EQ(sink.shown, std::vector<std::string>{"1"});
    EXPECT_EQ(resultHistory.count(), 1);
    EXPECT_EQ(symbolTable.find("Ans")->value, 1);
    EXPECT_NO_THROW(takePendingFloatingPointException());
}

}  // namespace
