/*
 * Exercises the expression evaluator on values, error codes, error positions and the symbol
 * table's state afterwards. The two large tables and several single tests go through the fixture's
 * run(), which builds a fresh MathExpr over the fixture's own table and returns value, code,
 * position and statement trace in one Outcome. Tests that reuse an evaluator, bind arguments or
 * expect an exception build a MathExpr themselves, and one uses the process-wide evaluator. The
 * fixture's SetUp has to run before symbols are added, since it resets process state and defines
 * half, pow and rand.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "engine_fixture.h"
#include "functions/math_error.h"

namespace {

// GoogleTest constructs a new fixture for each case, so an input that changes the table, such as
// "pow = 2", cannot affect the next one.
class ExpressionValue : public EngineTest, public ::testing::WithParamInterface<ValueCase> {
  protected:
    // The base SetUp is called explicitly because this override replaces it. In the bodies # is
    // the first argument and #1 the second, so f(2;3) gives 5.
    void SetUp() override {
        EngineTest::SetUp();
        table.defineVariable("x", 5);
        table.defineUserFunction("f", "#+#1");
        table.defineUserFunction("g", "#*2");
        // The 10 in this body stays decimal even when the caller works in base 16: hex(1) must be
        // 1 + 10 = 11, where a body read in the caller's base would give 17.
        table.defineUserFunction("hex", "#+10");
        // Calls g both with and without parentheses from inside a body: quad 3 goes 3, 6, 12.
        table.defineUserFunction("quad", "g(g #)");
    }
};

TEST_P(ExpressionValue, Computes) {
    const ValueCase& c = GetParam();
    expectValue(run(c.input, c.setup), c);
}

// Inputs are chosen so that a wrong grouping gives another number: 2^3^2 is (2^3)^2 = 64, not 512,
// and 3+1&2 is 4&2 = 0, not 3. A call without parentheses takes a power but not a sum: half 2^3 is
// half of 8, while half 30 + 1 is 15 + 1. With parentheses the call comes first, so half(6)^2 is
// 3^2 = 9. Both out-of-range bit cases act as if the operand became -2147483648, whose complement
// is 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Evaluator, ExpressionValue,
    ::testing::Values(
        ValueCase{"ProductBeforeSum", "2+3*4", 14}, ValueCase{"Parentheses", "(2+3)*4", 20},
        ValueCase{"PowerGroupsLeft", "2^3^2", 64}, ValueCase{"PowerBeforeMinus", "-2^2", -4},
        ValueCase{"SignedExponentInParens", "2^(-1)", 0.5},
        ValueCase{"DifferenceGroupsLeft", "10-4-3", 3},
        ValueCase{"QuotientGroupsLeft", "64/4/2", 8}, ValueCase{"FactorialBeforeMinus", "-3!", -6},
        ValueCase{"PostfixRepeats", "3!\xFD", 36}, ValueCase{"Cube", "2\xFC", 8},
        ValueCase{"FactorialBeforePower", "2^3!", 64}, ValueCase{"Remainder", "7 % 3", 1},
        ValueCase{"RemainderSignOfLeft", "-7 % 3", -1}, ValueCase{"And", "6 & 3", 2},
        ValueCase{"Or", "6 | 3", 7}, ValueCase{"Xor", "6 @ 3", 5}, ValueCase{"Not", "~0", -1},
        ValueCase{"AndTruncates", "5.9 & 7", 5}, ValueCase{"AndBeforeOr", "4|2&1", 4},
        ValueCase{"AndBeforeXor", "6@3&1", 7}, ValueCase{"SumBeforeAnd", "3+1&2", 0},
        ValueCase{"BitOperandOutOfRange", "-2147483649 | 0", -2147483648.0},
        ValueCase{"NotOutOfRange", "~2147483648", 2147483647},
        ValueCase{"LastSignificantSum", "1e15 + 1", 1000000000000001},
        ValueCase{"UnaryChain", "- - + -2", -2}, ValueCase{"AssignmentInside", "2 * (y = 3)", 6},
        ValueCase{"AssignmentReplacesBuiltin", "pow = 2", 2},
        ValueCase{"CallWithoutParens", "half 30 + 1", 16},
        ValueCase{"CallWithoutParensTakesPower", "half 2^3", 4},
        ValueCase{"CallWithoutParensSigned", "half -30", -15},
        ValueCase{"CallWithoutParensNested", "half half 8", 2},
        ValueCase{"CallThenImpliedProduct", "half(30)(2)", 30},
        ValueCase{"CallThenPower", "half(6)^2", 9}, ValueCase{"TwoArguments", "pow(2;3)", 8},
        ValueCase{"NoArguments", "rand", 16838}, ValueCase{"Variable", "x * 2", 10},
        ValueCase{"UserTwoArguments", "f(2;3)", 5}, ValueCase{"UserWithoutParens", "g 3 + 1", 7},
        ValueCase{"UserWithParens", "g(3) + 1", 7}, ValueCase{"UserCallsUser", "quad 3", 12},
        ValueCase{"BodyIsDecimalInBase16", "hex(1)", 11, Mode::Base16}),
    [](const auto& info) { return caseName(info.param.name); });

class ExpressionError : public EngineTest, public ::testing::WithParamInterface<ErrorCase> {
  protected:
    // The body of fails divides by zero whatever its argument, which gives an error raised inside
    // a body rather than in the caller's text.
    void SetUp() override {
        EngineTest::SetUp();
        table.defineVariable("x", 5);
        table.defineUserFunction("f", "#+#1");
        table.defineUserFunction("fails", "#/0");
    }
};

// Code and position are compared but not the returned value, so these cases promise nothing about
// what evaluate() returns on failure.
TEST_P(ExpressionError, Reports) {
    const ErrorCase& c = GetParam();
    expectError(run(c.input, c.setup), c);
}

// Positions are zero-based offsets into the caller's text. 1/0 reports 3, the end of the input,
// because the divisor has been read by then; fails(1) + 1 reports 7, the closing parenthesis of
// the call, not a place in the body. half = 2 fails although pow = 2 is a valid assignment: a
// one-argument function may be called without parentheses, so it looks for an operand where the
// equals sign stands. 1 - 1e-16 fails since 1e-16 is below 2^-52, about 2.2e-16.
INSTANTIATE_TEST_SUITE_P(
    Evaluator, ExpressionError,
    ::testing::Values(ErrorCase{"Empty", "", PrimaryExpected, 0},
                      ErrorCase{"TrailingSemicolon", "1;", PrimaryExpected, 2},
                      ErrorCase{"TrailingAsterisk", "2*", PrimaryExpected, 1},
                      ErrorCase{"SignedExponent", "2^-1", PrimaryExpected, 2},
                      ErrorCase{"RemainderByZero", "7 % 0", BadOperation, 5},
                      ErrorCase{"DivideByZero", "1/0", DivideByZero, 3},
                      ErrorCase{"InsignificantSum", "1e16 + 1", InsignificantOperation, 8},
                      ErrorCase{"InsignificantNegative", "-1e16 + 1", InsignificantOperation, 9},
                      ErrorCase{"InsignificantDifference", "1 - 1e-16", InsignificantOperation, 9},
                      ErrorCase{"FunctionAfterPower", "2^half 30", BadExpression, 6},
                      ErrorCase{"TooFewArguments", "pow(2)", TooFewArguments, 5},
                      ErrorCase{"TooManyArguments", "pow(2;3;4)", ParenExpected, 7},
                      ErrorCase{"TwoArgumentsWithoutParens", "pow 2", BadExpression, 3},
                      ErrorCase{"EmptyArgument", "half()", PrimaryExpected, 5},
                      ErrorCase{"NoArgumentsWithParens", "rand()", ParenExpected, 4},
                      ErrorCase{"AssignToOneArgumentFunction", "half = 2", PrimaryExpected, 4},
                      ErrorCase{"NumberThenName", "2 x", OperatorExpected, 2},
                      ErrorCase{"NumberThenFunction", "2 half 30", OperatorExpected, 2},
                      ErrorCase{"VariableThenName", "x x", OperatorExpected, 1},
                      ErrorCase{"VariableThenParen", "x(2)", OperatorExpected, 1},
                      ErrorCase{"ReferenceInMain", "#", UnboundArgument, 0},
                      ErrorCase{"Undefined", "zz", UndefinedSymbol, 2},
                      ErrorCase{"UnclosedParen", "(1+2", ParenExpected, 4},
                      ErrorCase{"UnopenedParen", "1)", BadExpression, 1},
                      ErrorCase{"FirstErrorStands", "1/0+", DivideByZero, 3},
                      ErrorCase{"ErrorBeforeMissingParen", "(1/0", DivideByZero, 4},
                      ErrorCase{"ErrorBeforeMathError", "0^(0/0)", DivideByZero, 6},
                      ErrorCase{"BadTokenAfterFactorial", "3.5!$", BadToken, 5},
                      ErrorCase{"UserWithoutParensTwoArguments", "f 2", BadExpression, 1},
                      ErrorCase{"UserTooFewArguments", "f(2)", TooFewArguments, 3},
                      ErrorCase{"BodyErrorIsCallers", "fails(1) + 1", DivideByZero, 7},
                      ErrorCase{"BitOperatorsNeedBaseSyntax", "6 & 3", BadToken, 3, Mode::Iso}),
    [](const auto& info) { return caseName(info.param.name); });

// A zero summand is never insignificant.
TEST_F(EngineTest, ZeroOperandLeavesTheOtherUnchanged) {
    // Zero needs its own rule: 0 / 1e-300 is 0, which is below 2^-52, so the ratio alone would
    // reject these sums.
    const std::pair<const char*, const char*> pairs[] = {
        {"0 + 1e-300", "1e-300"}, {"1e-300 - 0", "1e-300"}, {"-0 + 1e300", "1e300"}};
    for (const auto& [sum, operand] : pairs) {
        const Outcome out = run(sum);
        EXPECT_EQ(out.code, 0) << sum;
        // Exact equality instead of EXPECT_DOUBLE_EQ, since the other operand must come through
        // without even a rounding difference.
        EXPECT_EQ(out.value, run(operand).value) << sum;
    }
}

// The sum tells most pairs by their exponents alone; every pair must still fail exactly when
// the smaller magnitude over the larger is below 2^-52.
TEST_F(EngineTest, InsignificantSumsFollowTheRatioAtEveryExponentDistance) {
    const double inf = std::numeric_limits<double>::infinity();
    const double specials[] = {0.0,   -0.0,  5e-324, 0x1p-1022, 0x1.fffffffffffffp-1023,
                               1e300, 2e307, inf,    -inf,      std::numeric_limits<double>::max()};
    std::vector<std::pair<double, double>> pairs;
    // Shifts 48 to 56 straddle the limit, and the mantissas decide the cases beside it. With base
    // 1, mantissa 1 at shift 52 is exactly 2^-52 and must pass, while 1.5 at shift 53 is 0.75 *
    // 2^-52 and must fail.
    for (int shift = 48; shift <= 56; ++shift)
        for (double mantissa : {1.0, 1.5, 1.9999999999999998})
            for (double base : {1.0, 1.25, 1.9999999999999998, 0x1p-1000, 0x1p1000})
                pairs.push_back({base, std::ldexp(mantissa, -shift) * base});
    // Pairs each special value with itself too, which brings in infinity against infinity and sums
    // that overflow.
    for (double a : specials)
        for (double b : specials) pairs.push_back({a, b});
    // The smaller value is subnormal, so its stored exponent understates the distance: the
    // exponent fields differ by only 23, yet the ratio is 2^-70 and the sum must fail.
    pairs.push_back({0x1p-1000, 0x1p-1070});
    for (const auto& [a, b] : pairs) {
        // Variables carry the operands because literals could fail first with a number error, and
        // infinity has no numeral.
        table.defineVariable("a", a);
        table.defineVariable("b", b);
        for (const char* text : {"a + b", "b + a", "a - b", "-a + b"}) {
            const double small = std::min(std::fabs(a), std::fabs(b));
            const double big = std::max(std::fabs(a), std::fabs(b));
            // The zero tests come first so that 0/0 is never computed. Infinity over infinity is
            // NaN, which compares false, so that pair must not be reported; a finite nonzero value
            // against infinity gives 0 and must be.
            const bool vanishes = a != 0 && b != 0 && small / big < 0x1p-52;
            EXPECT_EQ(run(text).code == InsignificantOperation, vanishes)
                << text << " with a = " << a << ", b = " << b;
        }
    }
}

// An assignment counts as a statement with the assigned value, and the value of evaluate() is that
// of the last statement.
TEST_F(EngineTest, StatementsReportEachValue) {
    const Outcome out = run("x = 5; x * 2");
    EXPECT_EQ(out.code, 0);
    EXPECT_EQ(out.statements, (std::vector<double>{5, 10}));
    EXPECT_EQ(out.value, 10);
    ASSERT_NE(table.find("x"), nullptr);
    EXPECT_EQ(table.find("x")->value, 5);
}

// The callback also runs for the statement that fails, with the error code already set, so a
// listener has to check errorCode() before using the value. The 3 never reaches it.
TEST_F(EngineTest, FailingStatementIsReportedAndEndsTheInput) {
    const Outcome out = run("1; zz; 3");
    EXPECT_EQ(out.code, UndefinedSymbol);
    ASSERT_EQ(out.statements.size(), 2u);
    EXPECT_EQ(out.statements[0], 1);
    EXPECT_EQ(out.codesSeen, (std::vector<int>{0, UndefinedSymbol}));
}

// The right side is evaluated before anything is stored, so an error there leaves x at 5.
TEST_F(EngineTest, FailedAssignmentKeepsTheOldValue) {
    table.defineVariable("x", 5);
    run("x = 1/0");
    EXPECT_EQ(table.find("x")->value, 5);
}

// One evaluator can be reused: each evaluate() starts again at the beginning of the text, with or
// without a setText() in between.
TEST_F(EngineTest, EvaluateRestartsAndClearsTheError) {
    MathExpr expr("1/0", &table, 40);
    expr.evaluate();
    EXPECT_EQ(expr.errorCode(), DivideByZero);
    expr.setText("1+1");
    EXPECT_EQ(expr.evaluate(), 2);
    EXPECT_EQ(expr.errorCode(), 0);
    EXPECT_EQ(expr.evaluate(), 2);
}

// A base that is not accepted leaves the previous one in force, so after 0, 7 and -2 the text "10"
// still reads as 16.
TEST_F(EngineTest, OnlyTheFourBasesAreTaken) {
    MathExpr expr("10", &table, 40);
    for (int base : {16, 0, 7, -2}) expr.setBase(base);
    EXPECT_EQ(expr.base(), 16);
    EXPECT_EQ(expr.evaluate(), 16);
}

// A buffer of 32 holds names of up to 31 characters; the 32nd is already too many.
TEST_F(EngineTest, NameBufferSizeBoundsNames) {
    MathExpr expr(std::string(31, 'v') + "=1", &table, 32);
    expr.evaluate();
    EXPECT_EQ(expr.errorCode(), 0);
    expr.setText(std::string(32, 'v') + "=1");
    expr.evaluate();
    EXPECT_EQ(expr.errorCode(), NameTooLong);
}

// Arguments are numbered from #, the first, so {1, 10} makes #1 - # equal 10 - 1.
TEST_F(EngineTest, BoundArguments) {
    MathExpr expr("#1 - #", &table, 40);
    expr.bindArguments({1, 10});
    EXPECT_EQ(expr.evaluate(), 9);
    expr.setText("# * 3");
    expr.bindArgument(4);
    EXPECT_EQ(expr.evaluate(), 12);
}

// An argument or a body may replace the very function being called.
TEST_F(EngineTest, CalleeReplacedDuringItsCall) {
    // The first argument turns f into a variable while its call is still being read, yet the old
    // body must run with 2 and 3. The evaluator therefore cannot rely on the table entry staying a
    // function until the call ends.
    table.defineUserFunction("f", "#+#1");
    Outcome out = run("f(f = 2; 3)");
    EXPECT_EQ(out.code, 0);
    EXPECT_EQ(out.value, 5);
    EXPECT_EQ(table.find("f")->kind, SymbolKind::Variable);

    // Here the replacement happens while the body itself runs: r becomes a variable holding 4 + 1.
    table.defineUserFunction("r", "r = # + #1");
    out = run("r(4; 1)");
    EXPECT_EQ(out.value, 5);
    EXPECT_EQ(table.find("r")->kind, SymbolKind::Variable);

    // The same holds for a built-in: pow becomes 2 during its own call, and the old routine still
    // computes 2^3.
    out = run("pow(pow = 2; 3)");
    EXPECT_EQ(out.value, 8);
    EXPECT_EQ(table.find("pow")->kind, SymbolKind::Variable);
}

// MathErr is thrown, not turned into an error code, and crosses two nested calls of u. Unlike a
// coded error, the throwing statement is not passed to the callback, so only the 2 is seen. The
// evaluator must be usable again afterwards.
TEST_F(EngineTest, MathErrorsLeaveThroughBodies) {
    table.defineBuiltin(
        "boom",
        [](const double*) -> double {
            throw MathErr{"Domain error (%s)", "boom"};
        },
        1);
    table.defineUserFunction("u", "boom(#) + 1");
    MathExpr expr("2; u(u 1)", &table, 40);
    std::vector<double> seen;
    auto record = [&](double v) { seen.push_back(v); };
    expr.setOnStatement(record);
    EXPECT_THROW(expr.evaluate(), MathErr);
    EXPECT_EQ(seen, std::vector<double>{2});
    expr.setText("3");
    EXPECT_EQ(expr.evaluate(), 3);
    EXPECT_EQ(expr.errorCode(), 0);
}

// Works on the process-wide objects, so it depends on the fixture's reset before and after to keep
// "ten" out of other tests.
TEST_F(EngineTest, MainEvaluatorUsesTheProcessTable) {
    symbolTable.defineVariable("ten", 10);
    mainExpr.setText("ten / 4");
    EXPECT_EQ(mainExpr.evaluate(), 2.5);
    EXPECT_EQ(mainExpr.errorCode(), 0);
}

// Every code: its number, its text, and an input that raises it (none where the kinds of
// symbol, a full table or an evaluator without a name buffer would be needed).
struct CodeCase {
    int code;
    // Written as a literal beside the named constant, so that renumbering the codes makes the test
    // fail.
    int number;
    const char* text;
    std::string input;  // empty: none
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// CodeCase.
void PrintTo(const CodeCase& c, std::ostream* os) {
    *os << c.number << " " << c.text;
}

class ErrorCodes : public EngineTest, public testing::WithParamInterface<CodeCase> {};

TEST_P(ErrorCodes, HaveTheirNumberTextAndCause) {
    const CodeCase& c = GetParam();
    EXPECT_EQ(c.code, c.number);
    EXPECT_STREQ(errorText(c.code), c.text);
    if (!c.input.empty()) {
        // Gives "two(2)" a two-argument function to call with one argument missing.
        table.defineUserFunction("two", "#+#1");
        // The message shows only the first 20 characters because the nesting case is 2001
        // characters long.
        EXPECT_EQ(run(c.input).code, c.code) << c.input.substr(0, 20);
    }
}

// The 40-letter name just exceeds what run()'s buffer of 40 can hold. The long decimal is about
// 1e-301, still within the range of a double, so it fails for its number of decimals and not for
// its size.
INSTANTIATE_TEST_SUITE_P(
    Table, ErrorCodes,
    testing::Values(
        CodeCase{NoError, 0, "Error", "1"},
        CodeCase{AllocationFailure, 1, "Allocation failure", ""},
        CodeCase{NameTooLong, 2, "Name Too Long", "abcdefghijklmnopqrstuvwxyzabcdefghijklmn"},
        CodeCase{BadToken, 3, "Bad Token", "2 $ 3"},
        CodeCase{BadExpression, 4, "Bad Expression", "1)"},
        CodeCase{UndefinedSymbol, 5, "Undefined Symbol", "zz"},
        CodeCase{PrimaryExpected, 6, "Primary expected", "2^-1"},
        CodeCase{OperatorExpected, 7, "Operator expected", "2 half"},
        CodeCase{ParenExpected, 8, ") expected", "(1+2"}, CodeCase{BadSymbolKind, 9, "Error", ""},
        CodeCase{NoSymbolTable, 10, "Error", ""}, CodeCase{TooFewArguments, 11, "Error", "two(2)"},
        CodeCase{InvalidNumber, 12, "Invalid number", "1e"},
        CodeCase{NumberTooSmall, 13, "Number Too Small", "1e-400"},
        CodeCase{NumberTooBig, 14, "Number Too Big", "1e400"},
        CodeCase{InsignificantDigits, 15, "Insignificant digit(s)", "1.2345678901234567"},
        CodeCase{TooManyDecimals, 16, "Too many decimals", "0." + std::string(300, '0') + "1"},
        CodeCase{InsignificantOperation, 17, "Insignificant operation", "1e16 + 1"},
        CodeCase{BadOperation, 18, "Bad operation", "7 % 0"},
        CodeCase{DivideByZero, 19, "Divide by Zero", "1/0"},
        CodeCase{NoNameBuffer, 20, "Error", ""}, CodeCase{UnboundArgument, 21, "Error", "#"},
        CodeCase{NestingTooDeep, 22, "Nesting too deep", std::string(2000, '(') + "1"}),
    [](const auto& info) { return std::to_string(info.param.number); });

TEST(ErrorText, TextsAndFallback) {
    EXPECT_STREQ(errorText(DivideByZero), "Divide by Zero");
    EXPECT_STREQ(errorText(ParenExpected), ") expected");
    EXPECT_STREQ(errorText(InsignificantDigits), "Insignificant digit(s)");
    EXPECT_STREQ(errorText(NestingTooDeep), "Nesting too deep");
    // Codes without a text of their own and numbers outside the range share the fallback "Error",
    // so the text alone does not identify the code.
    for (int code :
         std::initializer_list<int>{0, TooFewArguments, NoNameBuffer, UnboundArgument, 23, -1, 255})
        EXPECT_STREQ(errorText(code), "Error") << code;
}

}  // namespace
