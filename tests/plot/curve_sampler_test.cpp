#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "app/process.h"
#include "format/number_conventions.h"
#include "functions/builtins.h"
#include "plot/curve_sampler.h"
#include "plot/plot_function.h"
#include "storage/options.h"
#include "symbols/declarations.h"

namespace {

constexpr double Pi = std::numbers::pi;

class Plotting : public testing::Test {
  protected:
    void SetUp() override {
        resetProcessObjects();
        applyNumberConventions(StandardAscii, '.');
        defineBuiltins(symbolTable, 0);
    }
    void TearDown() override { resetProcessObjects(); }

    static Curve plot(const char* text, double from, double to, YRange* range = nullptr) {
        PlotFunction function(text, symbolTable);
        return sampleCurve(function, {from, to, 400, 300}, range);
    }
};

struct Failing {
    double first;
    double last;
    const char* text;
    bool openAbove = false;  // the interval ends just below `last`, which itself succeeds
};

struct Case {
    const char* label;
    AngleUnit unit;
    const char* text;
    double from;
    double to;
    std::vector<Failing> failures;
    std::vector<double> gaps;  // x where no polyline may pass across
};

const Case Cases[] = {
    {"sqrtFailsBelowZero",
     AngleUnit::Radians,
     "sqrt(x)",
     -1,
     1,
     {{-1, 0, "Domain error (sqrt)", true}},
     {}},
    {"reciprocalFailsAtZeroAlone",
     AngleUnit::Radians,
     "1/x",
     -10,
     10,
     {{0, 0, "Divide by Zero"}},
     {0}},
    {"reciprocalOffTheGrid",
     AngleUnit::Radians,
     "1/(x-0.3)",
     -1,
     1,
     {{0.3, 0.3, "Divide by Zero"}},
     {0.3}},
    {"lnDomainThenSingularity",
     AngleUnit::Radians,
     "ln(x)",
     -2,
     2,
     {{-2, 0, "Domain error (ln)", true}, {0, 0, "Singularity (ln)"}},
     {}},
    {"tanDegreesAt90",
     AngleUnit::Degrees,
     "tan(x)",
     80,
     100,
     {{90, 90, "Domain error (tan)"}},
     {90}},
    {"tanRadiansPoles",
     AngleUnit::Radians,
     "tan x",
     -5,
     5,
     {{-3 * Pi / 2, -3 * Pi / 2, "Domain error (tan)"},
      {-Pi / 2, -Pi / 2, "Domain error (tan)"},
      {Pi / 2, Pi / 2, "Domain error (tan)"},
      {3 * Pi / 2, 3 * Pi / 2, "Domain error (tan)"}},
     {-3 * Pi / 2, -Pi / 2, Pi / 2, 3 * Pi / 2}},
    {"asinBeyondOne",
     AngleUnit::Radians,
     "asin(x)",
     -2,
     2,
     {{-2, -1, "Domain error (asin)", true}, {1, 2, "Domain error (asin)"}},
     {}},
    // int truncates toward zero: no step at 0.
    {"stepsOfInt", AngleUnit::Radians, "int(x)", -2.5, 2.5, {}, {-2, -1, 1, 2}},
    {"userFunctionCallingAnother",
     AngleUnit::Radians,
     "f(x)+1",
     0,
     2,
     {{0, 1, "Domain error (sqrt)", true}},
     {}},
    {"bareNameIsItsCall", AngleUnit::Radians, "f", 0, 2, {{0, 1, "Domain error (sqrt)", true}}, {}},
};

class FailingIntervals : public Plotting, public testing::WithParamInterface<Case> {};

TEST_P(FailingIntervals, AreFoundWithTheirTextsAndNoCurveCrossesAGap) {
    const Case& c = GetParam();
    ASSERT_TRUE(declareFunction("g(t)", "sqrt(t)"));
    ASSERT_TRUE(declareFunction("f(x)", "g(x-1)"));
    calcMode.setAngleUnit(c.unit);
    const Curve curve = plot(c.text, c.from, c.to);

    ASSERT_EQ(curve.failures.size(), c.failures.size());
    for (std::size_t i = 0; i < c.failures.size(); ++i) {
        const Failing& want = c.failures[i];
        const FailingInterval& got = curve.failures[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(got.text, want.text);
        EXPECT_NEAR(got.first, want.first, 1e-12);
        EXPECT_NEAR(got.last, want.last, 1e-12);
        if (want.openAbove) {
            EXPECT_LT(got.last, want.last);
        }
    }
    ASSERT_FALSE(curve.polylines.empty());
    for (const Polyline& line : curve.polylines) {
        for (double gap : c.gaps) {
            const bool below = line.front().x < gap - 1e-9;
            const bool above = line.back().x > gap + 1e-9;
            EXPECT_FALSE(below && above) << "a polyline from " << line.front().x << " to "
                                         << line.back().x << " crosses " << gap;
        }
        for (std::size_t i = 1; i < line.size(); ++i) ASSERT_LT(line[i - 1].x, line[i].x);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FailingIntervals, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.label); });

// The curve reaches the boundary of a failure: sqrt starts at 0 itself, not a pixel later.
TEST_F(Plotting, ACurveReachesTheEdgeOfAFailure) {
    const Curve curve = plot("sqrt(x-0.123)", -1, 1);
    ASSERT_EQ(curve.polylines.size(), 1u);
    EXPECT_NEAR(curve.polylines[0].front().x, 0.123, 1e-15);
    EXPECT_NEAR(curve.polylines[0].front().y, 0, 1e-7);
}

// A steep climb that is continuous stays one line; a jump of the same height does not.
TEST_F(Plotting, ASteepClimbIsNotTakenForAJump) {
    EXPECT_EQ(plot("atan(1000*x)", -1, 1).polylines.size(), 1u);
    EXPECT_EQ(plot("atan(1000*x)+2*int(x+0.5)", -1, 1).polylines.size(), 2u);
}

// Bends are followed to half a pixel: every chord of the drawn sin lies close to the curve.
TEST_F(Plotting, BendsAreFollowed) {
    YRange range{};
    const Curve curve = plot("sin(x)", 0, 2 * Pi, &range);
    ASSERT_EQ(curve.polylines.size(), 1u);
    const double pixel = (range.high - range.low) / 300;
    const Polyline& line = curve.polylines[0];
    for (std::size_t i = 1; i < line.size(); ++i) {
        const double mid = (line[i - 1].x + line[i].x) / 2;
        const double chord = (line[i - 1].y + line[i].y) / 2;
        ASSERT_LT(std::fabs(std::sin(mid) - chord), pixel) << mid;
    }
}

// Without end, sin(1/x) near 0 still costs a bounded number of evaluations.
TEST_F(Plotting, FastOscillationIsBounded) {
    PlotFunction function("sin(1/x)", symbolTable);
    const Curve curve = sampleCurve(function, {-1, 1, 400, 300});
    EXPECT_LE(function.evaluations(), 50 * 401);
    // Beside 1/0 itself, sin of a huge 1/x loses its significance.
    int zeros = 0;
    for (const FailingInterval& failure : curve.failures)
        if (failure.text == "Divide by Zero") zeros += failure.first == 0 && failure.last == 0;
    EXPECT_EQ(zeros, 1);
}

struct RangeCase {
    const char* label;
    const char* text;
    double from;
    double to;
    double mustShowLow;  // the range covers [mustShowLow, mustShowHigh]
    double mustShowHigh;
    double atMost;  // and stays within [-atMost, atMost]
};

const RangeCase RangeCases[] = {
    {"tanIgnoresItsSpikes", "tan(x)", -10, 10, -2, 2, 20},
    {"reciprocalIgnoresItsSpikes", "1/x", -10, 10, -1, 1, 10},
    {"reciprocalSquareOffTheGrid", "1/(x-0.3)^2", -1, 1, 0.5, 2, 100},
    {"expKeepsItsEnd", "exp(x)", -10, 10, 0, 22026, 24000},
    {"cubeKeepsBothEnds", "x^3", -10, 10, -1000, 1000, 1100},
    {"bellKeepsItsTop", "1000*exp(-x^2)", -10, 10, 0, 1000, 1100},
    {"poleAtAnEnd", "1/x", 0.001, 10, 0.1, 1, 100},
    {"constantGetsRoom", "5", -1, 1, 4.5, 5.5, 7},
    {"nothingToShow", "sqrt(-1-x^2)", -1, 1, -1, 1, 1},
};

class AutomaticRange : public Plotting, public testing::WithParamInterface<RangeCase> {};

TEST_P(AutomaticRange, ShowsTheCurveButNotThePoles) {
    const RangeCase& c = GetParam();
    YRange range{};
    plot(c.text, c.from, c.to, &range);
    EXPECT_LE(range.low, c.mustShowLow);
    EXPECT_GE(range.high, c.mustShowHigh);
    EXPECT_GE(range.low, -c.atMost);
    EXPECT_LE(range.high, c.atMost);
}

INSTANTIATE_TEST_SUITE_P(Table, AutomaticRange, testing::ValuesIn(RangeCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A plot evaluates apart: what the expression assigns, the precision prec sets and the state
// rand moves all stay as they were, and x is never a variable.
TEST_F(Plotting, LeavesAnswerHistoryAndSymbolsAlone) {
    lastAnswer = 7;
    symbolTable.defineVariable("Ans", 7);
    resultHistory.append(1);
    calcMode.precision = 9;
    const std::uint32_t rand = randState;
    plot("a=x; Ans=x; prec(3)+rand+a", -1, 1);
    EXPECT_EQ(symbolTable.find("a"), nullptr);
    EXPECT_EQ(symbolTable.find("x"), nullptr);
    EXPECT_EQ(symbolTable.find("Ans")->value, 7);
    EXPECT_EQ(lastAnswer, 7);
    EXPECT_EQ(resultHistory.count(), 1);
    EXPECT_EQ(calcMode.precision, 9);
    EXPECT_EQ(randState, rand);
}

// A variable named x is shadowed by the plot's x, and other variables are read.
TEST_F(Plotting, XIsTheArgumentAndOtherVariablesAreRead) {
    symbolTable.defineVariable("x", 100);
    symbolTable.defineVariable("k", 3);
    PlotFunction function("k*x", symbolTable);
    EXPECT_EQ(function.evaluate(2).y, 6);
    EXPECT_EQ(symbolTable.find("x")->value, 100);
}

// An expression that fails everywhere is one failing interval with the engine's text.
TEST_F(Plotting, AnEngineErrorFailsTheWholeInterval) {
    const Curve curve = plot("x+", -1, 1);
    ASSERT_EQ(curve.failures.size(), 1u);
    EXPECT_EQ(curve.failures[0].first, -1);
    EXPECT_EQ(curve.failures[0].last, 1);
    EXPECT_EQ(curve.failures[0].text, "Primary expected");
    EXPECT_TRUE(curve.polylines.empty());
}

// A function calling itself without end spends the plot's allowance of calls and ends.
TEST_F(Plotting, RunawayRecursionEnds) {
    ASSERT_TRUE(declareFunction("r(x)", "r(x+1)"));
    const Curve curve = plot("r(x)", -1, 1);
    ASSERT_EQ(curve.failures.size(), 1u);
    EXPECT_TRUE(curve.polylines.empty());
}

}  // namespace
