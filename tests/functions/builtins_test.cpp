/*
 * Checks the built-in functions by looking them up in a symbol table and calling the stored
 * function pointer with an argument array, so registration and arithmetic are exercised together.
 * A thrown math error is turned into text, which lets one table of cases cover results and
 * failures alike. The built-ins read and change process-wide state, such as the angle unit, the
 * precision and the result history, so the fixture resets the process objects around each test and
 * fills a fresh table. An angle unit has to be set before the call that depends on it. Factorial
 * and the angle helpers are called directly, without the table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "app/process.h"
#include "functions/builtins.h"
#include "functions/math_error.h"

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr AngleUnit Rad = AngleUnit::Radians;
constexpr AngleUnit Deg = AngleUnit::Degrees;
constexpr AngleUnit Grad = AngleUnit::Grads;

// Calls a built-in through its record, as the evaluator does; a math error comes back as
// its text.
struct Outcome {
    // Meaningful only while error is empty; both failure paths in call leave 0 here.
    double value = 0;
    std::string error;
};

// The function receives a bare pointer with no count, and the size of args is not compared with
// argumentCount here, so the caller has to supply as many values as the built-in reads.
Outcome call(const SymbolTable& symbols, const char* name, const std::vector<double>& args) {
    const Symbol* symbol = symbols.find(name);
    // A missing name, or a symbol of another kind such as the variable pi, becomes an error text,
    // so a misspelt case fails its comparison instead of dereferencing null.
    if (symbol == nullptr || symbol->kind != SymbolKind::Builtin) return {0, "no such built-in"};
    try {
        return {symbol->function(args.data()), ""};
    } catch (const MathErr& e) {
        return {0, e.text()};
    }
}

// googletest builds a new fixture object for each test, so symbols holds nothing from an earlier
// one. The process objects outlive the fixture and need the explicit resets.
class Builtins : public testing::Test {
  protected:
    void SetUp() override {
        // Resetting before the test as well as after it gives a known start even when the previous
        // test did not use this fixture. The rand test relies on this: it expects the sequence of
        // seed 1 without calling srand first.
        resetProcessObjects();
        // The second argument is the starting value of Ans and ans, as the constants test shows
        // with 42.5.
        defineBuiltins(symbols, 0);
    }
    // TearDown runs even after a failed ASSERT, so an aborted test is cleaned up too.
    void TearDown() override { resetProcessObjects(); }
    Outcome call(const char* name, const std::vector<double>& args = {}) {
        // The qualifier is needed because the member of the same name hides the free function
        // inside the class.
        return ::call(symbols, name, args);
    }
    SymbolTable symbols{256};
};

struct Case {
    const char* label;
    const char* name;
    // Applies to the argument of sin, cos and tan but to the result of their inverses: asin of 1
    // in degrees is 90.
    AngleUnit unit;
    std::vector<double> args;
    double expected;    // compared exactly when 0 or infinite, else to 12 digits
    // When this is set, expected is not looked at, and the rows put 0 there.
    const char* error;  // the math error's text, or nullptr
};

// Some rows fix limits that plain math would not suggest. sinh and cosh overflow at 710 because
// e^710 exceeds the largest double, though half of it would fit. exp(-709.9) must be exactly 0,
// although a subnormal near 5e-309 could hold it. For sin, 1e17 degrees is about 1.7e15 radians
// and reduces to 280 degrees, while 1e21 degrees is about 1.7e19 radians, past 2^63, and fails.
// tan accepts 1e19 radians because it is reduced first, but not -1e19. root and cbrt of -8 report
// pow as the failing function.
const Case Cases[] = {
    // Exact zeros and poles, in all three units.
    {"sin180deg", "sin", Deg, {180}, 0, nullptr},
    {"sinMinus180deg", "sin", Deg, {-180}, 0, nullptr},
    {"sin540degReduced", "sin", Deg, {540}, 0, nullptr},
    {"cos90deg", "cos", Deg, {90}, 0, nullptr},
    {"cos270deg", "cos", Deg, {270}, 0, nullptr},
    {"cosMinus90deg", "cos", Deg, {-90}, 0, nullptr},
    // Below one negative turn no reduction happens, so no exact zero either.
    {"cosMinus450degNotZero", "cos", Deg, {-450}, 3.061616997868383e-16, nullptr},
    {"tan180deg", "tan", Deg, {180}, 0, nullptr},
    {"tanMinus180deg", "tan", Deg, {-180}, 0, nullptr},
    {"tan90deg", "tan", Deg, {90}, 0, "Domain error (tan)"},
    {"tanMinus90deg", "tan", Deg, {-90}, 0, "Domain error (tan)"},
    {"tan450degReduced", "tan", Deg, {450}, 0, "Domain error (tan)"},
    {"sin390degReduced", "sin", Deg, {390}, 0.5, nullptr},
    {"sin30deg", "sin", Deg, {30}, 0.5, nullptr},
    {"tan45deg", "tan", Deg, {45}, 1, nullptr},
    {"sin380gradNotReduced", "sin", Grad, {380}, -0.3090169943749476, nullptr},
    {"cos100grad", "cos", Grad, {100}, 0, nullptr},
    {"sin200grad", "sin", Grad, {200}, 0, nullptr},
    {"tan100grad", "tan", Grad, {100}, 0, "Domain error (tan)"},
    {"sinPi", "sin", Rad, {std::numbers::pi}, 0, nullptr},
    {"cosHalfPi", "cos", Rad, {std::numbers::pi / 2}, 0, nullptr},
    {"tanHalfPi", "tan", Rad, {std::numbers::pi / 2}, 0, "Domain error (tan)"},
    {"sin1", "sin", Rad, {1}, 0.8414709848078965, nullptr},
    // Beyond 2^63 radians no digit of the angle is left.
    {"sin1e19", "sin", Rad, {1e19}, 0, "Loss of significance (sin)"},
    {"sinMinus1e19", "sin", Rad, {-1e19}, 0, "Loss of significance (sin)"},
    {"cos1e19", "cos", Rad, {1e19}, 0, "Loss of significance (cos)"},
    {"sin1e17degReduced", "sin", Deg, {1e17}, -0.984807753012208, nullptr},
    {"sin1e21deg", "sin", Deg, {1e21}, 0, "Loss of significance (sin)"},
    {"tanMinus1e19", "tan", Rad, {-1e19}, 0, "Loss of significance (tan)"},
    {"tanInfinity", "tan", Rad, {Inf}, 0, "Loss of significance (tan)"},
    {"tan1e19Reduced",
     "tan",
     Rad,
     {1e19},
     std::tan(std::fmod(1e19, 2 * std::numbers::pi)),
     nullptr},
    // Inverse functions give the angle unit.
    {"asin2", "asin", Rad, {2}, 0, "Domain error (asin)"},
    {"asinMinus2", "asin", Rad, {-2}, 0, "Domain error (asin)"},
    {"asin1deg", "asin", Deg, {1}, 90, nullptr},
    {"acos1", "acos", Rad, {1}, 0, nullptr},
    {"acosMinus1", "acos", Rad, {-1}, std::numbers::pi, nullptr},
    {"acosHalfGrad", "acos", Grad, {0.5}, 200.0 / 3, nullptr},
    {"acos1point5", "acos", Rad, {1.5}, 0, "Domain error (acos)"},
    {"atan1deg", "atan", Deg, {1}, 45, nullptr},
    {"atan2Up", "atan2", Deg, {1, 0}, 90, nullptr},
    {"atan2Left", "atan2", Deg, {0, -1}, 180, nullptr},
    // Hyperbolic functions follow the angle unit too.
    {"sinh1deg", "sinh", Deg, {1}, 0.01745417862959511, nullptr},
    {"asinh1deg", "asinh", Deg, {1}, 50.49898671052621, nullptr},
    {"tanh1", "tanh", Rad, {1}, 0.7615941559557649, nullptr},
    {"cosh0", "cosh", Rad, {0}, 1, nullptr},
    {"sinh710", "sinh", Rad, {710}, 0, "Overflow (sinh)"},
    {"sinhMinus710", "sinh", Rad, {-710}, 0, "Overflow (sinh)"},
    {"cosh710", "cosh", Rad, {710}, 0, "Overflow (cosh)"},
    {"coshMinus710", "cosh", Rad, {-710}, 0, "Overflow (cosh)"},
    {"cosh50000deg", "cosh", Deg, {50000}, 0, "Overflow (cosh)"},
    {"acoshHalf", "acosh", Rad, {0.5}, 0, "Domain error (acosh)"},
    {"acosh1", "acosh", Rad, {1}, 0, nullptr},
    {"atanh1", "atanh", Rad, {1}, 0, "Domain error (atanh)"},
    {"atanhMinus1", "atanh", Rad, {-1}, 0, "Domain error (atanh)"},
    // Logarithms report under their short names.
    {"ln0", "ln", Rad, {0}, 0, "Singularity (ln)"},
    {"lnMinus1", "ln", Rad, {-1}, 0, "Domain error (ln)"},
    {"lnE", "ln", Rad, {std::numbers::e}, 1, nullptr},
    {"log0", "log", Rad, {0}, 0, "Singularity (lg)"},
    {"logMinus1", "log", Rad, {-1}, 0, "Domain error (lg)"},
    {"lg0", "lg", Rad, {0}, 0, "Singularity (lg)"},
    {"log1000", "log", Rad, {1000}, 3, nullptr},
    {"log2Minus1", "log2", Rad, {-1}, 0, "Domain error (lb)"},
    {"lb0", "lb", Rad, {0}, 0, "Singularity (lb)"},
    {"log2of8", "log2", Rad, {8}, 3, nullptr},
    {"exp710", "exp", Rad, {710}, 0, "Overflow (exp)"},
    {"exp1000", "exp", Rad, {1000}, 0, "Overflow (exp)"},
    {"expMinus1000", "exp", Rad, {-1000}, 0, nullptr},
    {"expMinus709point9", "exp", Rad, {-709.9}, 0, nullptr},
    {"exp1", "exp", Rad, {1}, std::numbers::e, nullptr},
    // Powers and roots.
    {"pow0to0", "pow", Rad, {0, 0}, 0, "Domain error (pow)"},
    {"pow0toMinus1", "pow", Rad, {0, -1}, 0, "Singularity (pow)"},
    {"pow0to2", "pow", Rad, {0, 2}, 0, nullptr},
    {"powMinus8toThird", "pow", Rad, {-8, 1.0 / 3}, 0, "Domain error (pow)"},
    {"powMinus2to3", "pow", Rad, {-2, 3}, -8, nullptr},
    {"powMinus2toMinus2", "pow", Rad, {-2, -2}, 0.25, nullptr},
    {"powMinus2toInfinity", "pow", Rad, {-2, Inf}, 0, "Domain error (pow)"},
    {"powMinus2toNan", "pow", Rad, {-2, std::nan("")}, 0, "Domain error (pow)"},
    {"pow2toInfinity", "pow", Rad, {2, Inf}, Inf, nullptr},
    {"pow10to400", "pow", Rad, {10, 400}, 0, "Overflow (pow)"},
    {"pow2toMinus2000", "pow", Rad, {2, -2000}, 0, nullptr},
    {"pow10of400", "pow10", Rad, {400}, 0, "Overflow (pow)"},
    {"pow10of3", "pow10", Rad, {3}, 1000, nullptr},
    {"pow2of10", "pow2", Rad, {10}, 1024, nullptr},
    {"root27by3", "root", Rad, {27, 3}, 3, nullptr},
    {"root8by0", "root", Rad, {8, 0}, 0, "Domain error (root)"},
    {"rootMinus8by3", "root", Rad, {-8, 3}, 0, "Domain error (pow)"},
    {"cbrtMinus8", "cbrt", Rad, {-8}, 0, "Domain error (pow)"},
    {"cbrt8", "cbrt", Rad, {8}, 2, nullptr},
    {"sq3", "sq", Rad, {3}, 9, nullptr},
    {"cbMinus2", "cb", Rad, {-2}, -8, nullptr},
    {"sqrt16", "sqrt", Rad, {16}, 4, nullptr},
    {"sqrtMinus1", "sqrt", Rad, {-1}, 0, "Domain error (sqrt)"},
    // The rest.
    {"absMinus3", "abs", Rad, {-3}, 3, nullptr},
    {"intMinus2point5", "int", Rad, {-2.5}, -2, nullptr},
    {"fracMinus2point5", "frac", Rad, {-2.5}, -0.5, nullptr},
    {"hypot3and4", "hypot", Rad, {3, 4}, 5, nullptr},
    {"modMinus7by3", "mod", Rad, {-7, 3}, -1, nullptr},
    {"mod7byMinus3", "mod", Rad, {7, -3}, 1, nullptr},
    {"mod7by0", "mod", Rad, {7, 0}, 0, "Domain error (mod)"},
    {"srandMinus1", "srand", Rad, {-1}, 0, "Domain error (srand)"},
    {"srand32768", "srand", Rad, {32768}, 0, "Domain error (srand)"},
    {"srand2point5", "srand", Rad, {2.5}, 0, "Domain error (srand)"},
    {"srand32767", "srand", Rad, {32767}, 32767, nullptr},
    {"prec0", "prec", Rad, {0}, 0, "Domain error (prec)"},
    {"prec18", "prec", Rad, {18}, 0, "Domain error (prec)"},
    {"prec2point5", "prec", Rad, {2.5}, 0, "Domain error (prec)"},
    {"precNan", "prec", Rad, {std::nan("")}, 0, "Domain error (prec)"},
    {"prec17", "prec", Rad, {17}, 17, nullptr},
};

// WithParamInterface adds the parameter to a fixture that already derives from testing::Test;
// TestWithParam would bring in a second Test base.
class BuiltinCases : public Builtins, public testing::WithParamInterface<Case> {};

TEST_P(BuiltinCases, ValueOrMathError) {
    const Case& c = GetParam();
    // Set after SetUp, whose reset would otherwise come later and could undo it.
    calcMode.setAngleUnit(c.unit);
    Outcome outcome = call(c.name, c.args);
    // An error row ends here, since the value of a failed call is only a placeholder.
    if (c.error != nullptr) {
        EXPECT_EQ(outcome.error, c.error);
        return;
    }
    ASSERT_EQ(outcome.error, "");
    // A relative tolerance breaks down at both ends: for 0 it would be 0, and for infinity it
    // would be infinite and let finite results pass. The exact test also proves that sin of 180
    // degrees is a true zero, not the 1.2e-16 that std::sin gives for the nearest double to pi.
    if (c.expected == 0 || std::isinf(c.expected)) {
        EXPECT_EQ(outcome.value, c.expected);
    } else {
        // The tolerance scales with the expected value, so 1024 may be off by about 1e-9 and
        // 3.06e-16 by only about 3e-28.
        EXPECT_NEAR(outcome.value, c.expected, std::fabs(c.expected) * 1e-12);
    }
}

// The label becomes part of the test's name, so labels must be unique and hold only letters,
// digits and underscores. That is why they spell out signs and points, as in intMinus2point5.
INSTANTIATE_TEST_SUITE_P(Table, BuiltinCases, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(Builtins, TableDefinesEveryNameWithItsArgumentCount) {
    const char* twoArguments[] = {"pow", "root", "hypot", "atan2", "mod"};
    for (const char* name : twoArguments) {
        // ASSERT rather than EXPECT, because the next line dereferences the result.
        ASSERT_NE(symbols.find(name), nullptr) << name;
        EXPECT_EQ(symbols.find(name)->argumentCount, 2) << name;
    }
    EXPECT_EQ(symbols.find("rand")->argumentCount, 0);
    EXPECT_EQ(symbols.find("sin")->argumentCount, 1);
    EXPECT_EQ(symbols.find("prec")->argumentCount, 1);
    // Two names, one routine.
    EXPECT_EQ(symbols.find("log")->function, symbols.find("lg")->function);
    EXPECT_EQ(symbols.find("log2")->function, symbols.find("lb")->function);
}

TEST(BuiltinConstants, AnswersAndConstantsAreIndependentVariables) {
    SymbolTable symbols(256);
    // A value other than 0 shows that both answers really take the argument.
    defineBuiltins(symbols, 42.5);
    for (const char* name : {"Ans", "ans"}) {
        ASSERT_NE(symbols.find(name), nullptr);
        EXPECT_EQ(symbols.find(name)->kind, SymbolKind::Variable);
        EXPECT_EQ(symbols.find(name)->value, 42.5);
    }
    // Names are case-sensitive, and each answer has its own symbol, so assigning to one leaves the
    // other alone.
    EXPECT_NE(symbols.find("Ans"), symbols.find("ans"));
    EXPECT_EQ(symbols.find("pi")->value, 3.141592653589793);
    EXPECT_EQ(symbols.find("e")->value, 2.718281828459045);
}

TEST_F(Builtins, RandFollowsTheGeneratorAndSrandRestartsIt) {
    const double expected[] = {16838, 5758, 10113, 17515, 31051, 5627};
    for (double value : expected) EXPECT_EQ(call("rand").value, value);
    // srand returns its seed, and seed 1 gives the first value of the untouched generator again.
    EXPECT_EQ(call("srand", {1}).value, 1);
    EXPECT_EQ(call("rand").value, 16838);
    call("srand", {0});
    EXPECT_EQ(call("rand").value, 0);  // 12345 >> 16
}

TEST_F(Builtins, RandStaysInRange) {
    call("srand", {32767});
    for (int i = 0; i < 1000; ++i) {
        double value = call("rand").value;
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 32767);
    }
}

TEST_F(Builtins, HistCountsFromTheOldestResult) {
    // The history is still empty, so even index 0 is out of range.
    EXPECT_EQ(call("hist", {0}).error, "Domain error (hist)");
    for (double value : {7.0, 8.0, 9.0}) resultHistory.append(value);
    EXPECT_EQ(call("hist", {0}).value, 7);
    EXPECT_EQ(call("hist", {2}).value, 9);
    EXPECT_EQ(call("hist", {2.9}).value, 9);   // truncated
    EXPECT_EQ(call("hist", {-0.5}).value, 7);  // truncated toward zero
    // With three results the valid indices are 0 to 2. The values of 1e10, NaN and infinity do not
    // fit an int, so they have to be refused before any conversion to one.
    for (double bad : {3.0, -1.0, 1e10, -1e10, std::nan(""), Inf}) {
        EXPECT_EQ(call("hist", {bad}).error, "Domain error (hist)") << bad;
    }
}

// The newest results are reached from the newest end; the indices still count from the oldest.
TEST_F(Builtins, HistInALongHistory) {
    const int count = 100001;
    // Each result encodes its own index, so a wrong element shows how far off the lookup was:
    // index 50000 must give 51000.
    for (int i = 0; i < count; ++i) resultHistory.append(1000.0 + i);
    // The indices cover both ends and the three around the middle, 49999 to 50001, where a search
    // from the nearer end would change direction.
    for (int n : {0, 1, count / 2 - 1, count / 2, count / 2 + 1, count - 2, count - 1})
        EXPECT_EQ(call("hist", {static_cast<double>(n)}).value, 1000.0 + n) << n;
    EXPECT_EQ(call("hist", {static_cast<double>(count)}).error, "Domain error (hist)");
}

TEST_F(Builtins, PrecSetsThePrecisionOnlyWhenValid) {
    calcMode.precision = 12;
    EXPECT_EQ(call("prec", {5}).value, 5);
    EXPECT_EQ(calcMode.precision, 5);
    // A refused value must leave the mode as it was, so the precision stays 5.
    EXPECT_EQ(call("prec", {18}).error, "Domain error (prec)");
    EXPECT_EQ(calcMode.precision, 5);
}

TEST_F(Builtins, LogarithmNameDoesNotLeakIntoLaterErrors) {
    EXPECT_EQ(call("ln", {0}).error, "Singularity (ln)");
    // The name must be cleared when the logarithm throws as well as when it returns, which the
    // call with 10 checks below. A leftover would put the wrong function's name into a later
    // error.
    EXPECT_EQ(pendingErrorName, nullptr);
    EXPECT_EQ(call("sqrt", {-1}).error, "Domain error (sqrt)");
    EXPECT_EQ(call("log", {10}).value, 1);
    EXPECT_EQ(pendingErrorName, nullptr);
    EXPECT_EQ(call("asin", {2}).error, "Domain error (asin)");
}

TEST_F(Builtins, AngleHelpersFollowTheUnit) {
    struct Row {
        AngleUnit unit;
        double angle, reduced, degrees;
    };
    // Reduction applies from one full turn upward: 450 grads lose 400 and become 50, while 380
    // stay. toDegrees does not reduce, so 450 grads give 450 * 0.9 = 405.
    const Row rows[] = {
        {Deg, 390, 30, 390},
        {Deg, 360, 0, 360},
        {Deg, -390, -390, -390},  // negative angles are not reduced
        {Grad, 450, 50, 405},
        {Grad, 380, 380, 342},
        {Rad, std::numbers::pi, std::numbers::pi, 180},
    };
    for (const Row& row : rows) {
        calcMode.setAngleUnit(row.unit);
        EXPECT_NEAR(reduceAngle(row.angle), row.reduced, 1e-12) << row.angle;
        EXPECT_NEAR(toDegrees(row.angle), row.degrees, 1e-12) << row.angle;
    }
}

TEST(Factorial, ProductsAndDomain) {
    EXPECT_EQ(factorial(0), 1);
    EXPECT_EQ(factorial(1), 1);
    EXPECT_EQ(factorial(5), 120);
    EXPECT_TRUE(std::isfinite(factorial(170)));
    // 170! is about 7.3e306, and multiplying by 171 passes the largest double. Overflow here
    // yields infinity, not a math error.
    EXPECT_TRUE(std::isinf(factorial(171)));
    EXPECT_TRUE(std::isinf(factorial(2147483647)));  // ends early once infinite
    // Fractions, negatives, NaN and values beyond the int range are domain errors, so 1e10 throws
    // although 2147483647 is accepted.
    for (double bad : {3.5, -1.0, -0.5, 1e10, -2147483648.0, std::nan(""), Inf}) {
        try {
            factorial(bad);
            // Reached only when factorial returns instead of throwing.
            ADD_FAILURE() << bad << " has a factorial";
        } catch (const MathErr& e) {
            EXPECT_EQ(e.text(), "Domain error (!)") << bad;
        }
    }
}

}  // namespace
