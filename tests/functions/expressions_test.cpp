/*
 * Feeds calculator expressions to the shared mainExpr and compares the values and math errors that
 * come out. The statement callback set in run() collects values while evaluation is still going
 * on, and a MathErr that ends the input becomes text next to the values already collected. The
 * evaluator, angle unit, precision and result history are process-wide, so the fixture resets them
 * before and after each test. Within one test they persist from one run() to the next, and several
 * tests rely on that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/process.h"
#include "functions/builtins.h"
#include "functions/math_error.h"

namespace {

// What one input leaves behind: the values of the statements that completed and the text of
// the math error that ended it.
struct InputRun {
    std::vector<double> values;
    std::string error;
};

class Expressions : public testing::Test {
  protected:
    void SetUp() override {
        resetProcessObjects();
        defineBuiltins(symbolTable, 0);
    }
    void TearDown() override { resetProcessObjects(); }

    // Records each successful statement in the result history, as the window does.
    static InputRun run(const char* text) {
        InputRun result;
        // Holds a reference to the local result, so it must not stay installed after run()
        // returns. A statement that ends with a nonzero error code leaves neither a value nor a
        // history entry.
        auto record = [&](double value) {
            if (mainExpr.errorCode() != 0) return;
            result.values.push_back(value);
            // Appending during evaluation, not after it, lets a later statement of the same input
            // see the value: "7; hist 0" yields 7 and 7.
            resultHistory.append(value);
        };
        mainExpr.setOnStatement(record);
        mainExpr.setText(text);
        try {
            mainExpr.evaluate();
        } catch (const MathErr& e) {
            result.error = e.text();
        }
        // Also reached after a MathErr, because the catch above swallows it. Without this,
        // mainExpr would keep a callback that refers to a dead local.
        mainExpr.setOnStatement({});
        return result;
    }
};

struct Case {
    const char* label;
    AngleUnit unit;
    const char* text;
    // Values of the completed statements in order; empty when the first one fails. An expected 0
    // is checked exactly, not within the tolerance.
    std::vector<double> values;
    const char* error;  // or nullptr
};

const Case Cases[] = {
    {"sin180deg", AngleUnit::Degrees, "sin 180", {0}, nullptr},
    {"sinMinus180deg", AngleUnit::Degrees, "sin(-180)", {0}, nullptr},
    {"sin390deg", AngleUnit::Degrees, "sin 390", {0.5}, nullptr},
    {"cos90deg", AngleUnit::Degrees, "cos 90", {0}, nullptr},
    {"tan90deg", AngleUnit::Degrees, "tan 90", {}, "Domain error (tan)"},
    {"cos100grad", AngleUnit::Grads, "cos 100", {0}, nullptr},
    {"sinPi", AngleUnit::Radians, "sin pi", {0}, nullptr},
    {"cosHalfPi", AngleUnit::Radians, "cos(pi/2)", {0}, nullptr},
    {"sin1e19", AngleUnit::Radians, "sin 1e19", {}, "Loss of significance (sin)"},
    {"asin1deg", AngleUnit::Degrees, "asin 1", {90}, nullptr},
    {"atan2deg", AngleUnit::Degrees, "atan2(1;0)", {90}, nullptr},
    {"factorialOfFraction", AngleUnit::Radians, "3.5!", {}, "Domain error (!)"},
    {"factorialOfNegative", AngleUnit::Radians, "(-1)!", {}, "Domain error (!)"},
    {"factorialOfZero", AngleUnit::Radians, "0!", {1}, nullptr},
    {"zeroToZero", AngleUnit::Radians, "0^0", {}, "Domain error (pow)"},
    {"zeroToMinusOne", AngleUnit::Radians, "0^(-1)", {}, "Singularity (pow)"},
    {"cubeRootOfNegative", AngleUnit::Radians, "(-8)^(1/3)", {}, "Domain error (pow)"},
    {"negativeCubed", AngleUnit::Radians, "(-2)^3", {-8}, nullptr},
    {"powerOverflow", AngleUnit::Radians, "10^400", {}, "Overflow (pow)"},
    {"expOverflow", AngleUnit::Radians, "exp 710", {}, "Overflow (exp)"},
    {"expUnderflow", AngleUnit::Radians, "exp(-1000)", {0}, nullptr},
    {"logOfNegative", AngleUnit::Radians, "log(-1)", {}, "Domain error (lg)"},
    {"log2of8", AngleUnit::Radians, "log2 8", {3}, nullptr},
    {"modNegative", AngleUnit::Radians, "mod(-7;3)", {-1}, nullptr},
    {"errorEndsTheInput", AngleUnit::Radians, "1; asin 2; 3", {1}, "Domain error (asin)"},
    {"histSeesEarlierStatement", AngleUnit::Radians, "7; hist 0", {7, 7}, nullptr},
    {"randAfterSrand", AngleUnit::Radians, "rand; srand 1; rand", {16838, 1, 16838}, nullptr},
};

class ExpressionCases : public Expressions, public testing::WithParamInterface<Case> {};

TEST_P(ExpressionCases, ValuesThenMathError) {
    const Case& c = GetParam();
    calcMode.setAngleUnit(c.unit);
    InputRun result = run(c.text);
    // A std::string must not be compared with a null char pointer, so "no error" is turned into
    // empty text first.
    EXPECT_EQ(result.error, c.error != nullptr ? c.error : "");
    ASSERT_EQ(result.values.size(), c.values.size());
    for (std::size_t i = 0; i < c.values.size(); ++i) {
        EXPECT_NEAR(result.values[i], c.values[i], 1e-12) << i;
        // The sine of the double nearest to pi is about 1.2e-16, which would pass the 1e-12
        // tolerance; this asks for a true zero.
        if (c.values[i] == 0) {
            EXPECT_EQ(result.values[i], 0) << "exact zero " << i;
        }
    }
    EXPECT_EQ(resultHistory.count(), static_cast<int>(c.values.size()));
}

INSTANTIATE_TEST_SUITE_P(Table, ExpressionCases, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.label); });

// 170! is about 7.3e306 and fits a double, whose limit is about 1.8e308; 171! is about 1.2e309.
// The factorial then yields infinity as an ordinary value, unlike 10^400, which ends in an
// overflow error.
TEST_F(Expressions, FactorialLimits) {
    InputRun finite = run("170!");
    ASSERT_EQ(finite.values.size(), 1u);
    EXPECT_TRUE(std::isfinite(finite.values[0]));
    InputRun infinite = run("171!");
    ASSERT_EQ(infinite.values.size(), 1u);
    EXPECT_TRUE(std::isinf(infinite.values[0]));
}

TEST_F(Expressions, HistIndexesTheWholeHistory) {
    run("7; 8; 9");
    EXPECT_EQ(run("hist 0").values, std::vector<double>{7});
    EXPECT_EQ(run("hist 2").values, std::vector<double>{9});
    // The two hist runs above appended their own results, so the history holds 7, 8, 9, 7, 9 and
    // index 6 lies past its end.
    EXPECT_EQ(run("hist 6").error, "Domain error (hist)");
}

TEST_F(Expressions, PrecChangesThePrecision) {
    EXPECT_EQ(run("prec 5").values, std::vector<double>{5});
    EXPECT_EQ(calcMode.precision, 5);
    EXPECT_EQ(run("prec 2.5").error, "Domain error (prec)");
    EXPECT_EQ(calcMode.precision, 5);
}

TEST_F(Expressions, LogarithmNameIsNotCarriedIntoTheNextInput) {
    EXPECT_EQ(run("ln 0").error, "Singularity (ln)");
    EXPECT_EQ(run("sqrt(-1)").error, "Domain error (sqrt)");
}

}  // namespace
