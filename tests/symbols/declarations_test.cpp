/*
 * Declares functions and variables and deletes them, then checks both places a declaration ends
 * up: a slot of functionList or variableList, which keeps the order and the shown text, and
 * symbolTable, which holds one meaning per name. These objects belong to the process, so each test
 * starts from a reset and newly defined builtins. Function bodies are stored with references in
 * place of parameters, while a variable's definition is evaluated at once and only its value is
 * stored.
 */
#include "symbols/declarations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "app/process.h"
#include "engine/error_codes.h"
#include "engine/math_expr.h"
#include "format/number_conventions.h"
#include "functions/builtins.h"
#include "storage/options.h"

namespace {

class Declarations : public testing::Test {
  protected:
    // The reset comes before defineBuiltins, so that the builtins land in the table the test will
    // use. With the lists empty, the first declaration of each kind takes slot 0.
    void SetUp() override {
        resetProcessObjects();
        displaySigns = DisplaySigns{};
        defineBuiltins(symbolTable, 0);
    }
    // Tests that install other signs would otherwise pass them on to the next test in this
    // process.
    void TearDown() override { displaySigns = DisplaySigns{}; }
};

struct FunctionCase {
    const char* label;
    const char* declaration;
    const char* body;
    // The text expected in the list slot: blanks before the name are dropped, those inside are
    // kept.
    const char* listed;
    // The body with "#" for the first parameter, "#1" for the second and "#2" for the third.
    const char* stored;
    int argumentCount;
};

// GoogleTest finds this by argument lookup and shows the label in place of the raw bytes of the
// struct.
void PrintTo(const FunctionCase& c, std::ostream* os) {
    *os << c.label;
}

class DeclareFunction : public Declarations, public testing::WithParamInterface<FunctionCase> {};

TEST_P(DeclareFunction, ListsTheDeclarationAndStoresTheInternalForm) {
    const FunctionCase& c = GetParam();
    ASSERT_TRUE(declareFunction(c.declaration, c.body));
    // A null slot must end the test here, since the next line dereferences it.
    ASSERT_NE(functionList.slot(0), nullptr);
    EXPECT_EQ(*functionList.slot(0), c.listed);
    // The table is keyed by the bare name, so "f (x; y)" is looked up as "f".
    const Symbol* s = symbolTable.find(FunctionList::leadingName(c.listed));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kind, SymbolKind::UserFunction);
    EXPECT_EQ(s->definition, c.stored);
    EXPECT_EQ(s->argumentCount, c.argumentCount);
}

// In "x + y" the blank after a parameter survives and the one after the operator does not, giving
// "# +#1". The literals are split after \xFA because a hex escape would take the digit 3 as part
// of itself. A builtin's name can be declared too and then means the user's function.
INSTANTIATE_TEST_SUITE_P(
    Table, DeclareFunction,
    testing::Values(FunctionCase{"twoParameters", "f(x;y)", "x*y+x", "f(x;y)", "#*#1+#", 2},
                    FunctionCase{"thirdOnly", "g(a;b;c)", "c", "g(a;b;c)", "#2", 3},
                    FunctionCase{"noReference", "h(t)", "2*pi", "h(t)", "2*pi", 1},
                    FunctionCase{"blanksKept", " f (x; y)", "x + y", "f (x; y)", "# +#1", 2},
                    FunctionCase{"displaySigns", "d(x)",
                                 "x/2\xFA"
                                 "3,5",
                                 "d(x)",
                                 "#/2\xFA"
                                 "3,5",
                                 1},
                    FunctionCase{"builtinName", "sin(x)", "x", "sin(x)", "#", 1}),
    [](const auto& info) { return info.param.label; });

TEST_F(Declarations, DefinitionsAreStoredInTheInternalConvention) {
    // With these signs \xF6 is stored as '/', \x9E as \xFA and '.' as ','.
    displaySigns = {".", "\x9E", "\xF6"};  // "PM" with a national '.'
    ASSERT_TRUE(declareFunction("f(x)",
                                "x\xF6"
                                "2\x9E"
                                "3.5"));
    EXPECT_EQ(symbolTable.find("f")->definition,
              "#/2\xFA"
              "3,5");
    // A variable's definition is read with the same signs: 1.5 times 2 gives 3.
    ASSERT_TRUE(declareVariable("r",
                                "1.5\x9E"
                                "2"));
    EXPECT_EQ(symbolTable.find("r")->value, 3);
}

// Covers missing or empty parameters, a name starting with a digit, no name at all, a name of 40
// characters and an embedded zero. The explicit lengths keep the bytes after the zero in the
// string.
TEST_F(Declarations, RefusedFunctionDeclarationsLeaveNoTrace) {
    for (const std::string& declaration :
         {std::string("f"), std::string("f()"), std::string("f(x;)"), std::string("2x(y)"),
          std::string(""), std::string("(x)"), std::string(40, 'n') + "(x)",
          std::string("f(x)\0y", 6)}) {
        EXPECT_FALSE(declareFunction(declaration, "1")) << declaration;
        // The flag stands for a lack of slots, so a malformed declaration must not set it.
        EXPECT_FALSE(functionList.full);
    }
    EXPECT_EQ(functionList.count(), 0);
    EXPECT_EQ(symbolTable.find("f"), nullptr);
    EXPECT_FALSE(declareFunction("f(x)", std::string("x\0+1", 4)));
}

// 39 characters is the longest name accepted; the count of 2 is that name and "_x".
TEST_F(Declarations, NameLengthLimits) {
    EXPECT_TRUE(declareVariable(std::string(39, 'n'), "1"));
    EXPECT_FALSE(declareVariable(std::string(40, 'n'), "1"));
    EXPECT_FALSE(declareVariable("2x", "1"));
    EXPECT_TRUE(declareVariable("_x", "1"));
    EXPECT_EQ(variableList.count(), 2);
}

TEST_F(Declarations, RedeclaringAFunctionKeepsItsSlot) {
    ASSERT_TRUE(declareFunction("g(t)", "t"));
    ASSERT_TRUE(declareFunction("f(x)", "x"));
    // Only the name decides which slot is reused, so f stays in slot 1 although its parameters and
    // body change.
    ASSERT_TRUE(declareFunction("f(a;b)", "b-a"));
    EXPECT_EQ(*functionList.slot(1), "f(a;b)");
    EXPECT_EQ(symbolTable.find("f")->definition, "#1-#");
    EXPECT_EQ(functionList.count(), 2);
}

// The definition is evaluated when declared, so giving pi a new value afterwards does not reach r.
TEST_F(Declarations, AVariableKeepsTheValueOfItsDeclaration) {
    ASSERT_TRUE(declareVariable("r", "2*pi"));
    ASSERT_TRUE(declareVariable("pi", "3"));
    EXPECT_DOUBLE_EQ(symbolTable.find("r")->value, 2 * std::numbers::pi);
    EXPECT_EQ(variableList.indexOf("pi"), 1);
}

TEST_F(Declarations, OnlyTheFirstNameOfAVariableDeclarationCounts) {
    ASSERT_TRUE(declareVariable("  r s = 4", "1;2;3"));
    EXPECT_EQ(*variableList.slot(0), "r");
    EXPECT_EQ(symbolTable.find("r")->value, 3) << "the last statement's value";
    EXPECT_EQ(symbolTable.find("s"), nullptr);
}

// Read in base 16 the text "10" would give 16.
TEST_F(Declarations, DefinitionsAreReadInBaseTenWhateverTheWindowsBase) {
    mainExpr.setBase(16);
    ASSERT_TRUE(declareVariable("t", "10"));
    EXPECT_EQ(symbolTable.find("t")->value, 10);
}

// A failed evaluation never hands the variable a stand-in value: an engine error, a math
// error and a literal the tokenizer refuses all fail alike.
TEST_F(Declarations, AnyEvaluationErrorFailsAndKeepsWhatWasThere) {
    // The last two assign to the declared name before they fail.
    for (const char* definition :
         {"1+", "asin(2)", "0,33333333333333331", "2)", "nope", "q=1+)", "p=1+)", "p=asin(2)"}) {
        SCOPED_TRACE(definition);
        // Each definition starts afresh, so that p or q left from the round before cannot hide a
        // failure.
        resetProcessObjects();
        defineBuiltins(symbolTable, 0);
        // A new name must get neither slot nor symbol, even when "q=1+)" has already assigned to
        // it.
        EXPECT_FALSE(declareVariable("q", definition));
        EXPECT_EQ(variableList.indexOf("q"), -1);
        EXPECT_EQ(symbolTable.find("q"), nullptr);

        ASSERT_TRUE(declareVariable("p", "7"));
        // An existing variable keeps its slot and the value 7, even after "p=1+)" has assigned 1.
        EXPECT_FALSE(declareVariable("p", definition));
        EXPECT_EQ(variableList.indexOf("p"), 0);
        EXPECT_EQ(symbolTable.find("p")->value, 7);
        EXPECT_FALSE(variableList.full);
    }
}

// Under the ASCII standard '*' multiplies, and '**' must still be the power.
TEST_F(Declarations, PowersSurviveTheAsciiStandard) {
    applyNumberConventions(StandardAscii, ',');
    ASSERT_TRUE(declareVariable("v", "2**3"));
    EXPECT_EQ(symbolTable.find("v")->value, 8);
    ASSERT_TRUE(declareFunction("f(x)", "x**2*3"));
    // Only the single '*' turns into \xFA; the pair is kept as it stands.
    EXPECT_EQ(symbolTable.find("f")->definition,
              "#**2\xFA"
              "3");
}

// Each text is one line of a symbol file and one zero-terminated text of a stored record.
TEST_F(Declarations, LineBreaksAndNulsAreRefused) {
    using namespace std::string_literals;
    // The s suffix keeps the trailing zero, so "1\0"s has two characters.
    for (const std::string& text : {"1\n+2"s, "1\r"s, "1\0"s}) {
        EXPECT_FALSE(declareVariable("v", text));
        EXPECT_FALSE(declareVariable("v" + text, "1"));
        EXPECT_FALSE(declareFunction("f(x)", "x" + text));
        EXPECT_FALSE(declareFunction("f(x" + text + ")", "x"));
    }
    EXPECT_EQ(variableList.indexOf("v"), -1);
    EXPECT_EQ(functionList.indexOf("f"), -1);
}

// The body's tokens after its one expression fail the call as the same text typed as input
// does, at the caller's position.
TEST_F(Declarations, ABodyWithTrailingTokensFailsItsCall) {
    // All three declarations succeed, as the body is not evaluated until the call.
    ASSERT_TRUE(declareFunction("dg(x)", "2x"));
    ASSERT_TRUE(declareFunction("tail(x)", "x)"));
    ASSERT_TRUE(declareFunction("twice(x)", "x;x"));
    const struct {
        const char* input;
        int error;
    } cases[] = {{"dg(4)", OperatorExpected},
                 {"2x", OperatorExpected},
                 {"tail(4)", BadExpression},
                 {"twice(4)", BadExpression}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        MathExpr expr(c.input, &symbolTable, 40);
        expr.evaluate();
        EXPECT_EQ(expr.errorCode(), c.error);
    }
}

TEST_F(Declarations, SixtyFourSlotsEach) {
    for (int i = 0; i < UserSymbolSlots::SlotCount; ++i) {
        ASSERT_TRUE(declareVariable("v" + std::to_string(i), std::to_string(i)));
        ASSERT_TRUE(declareFunction("f" + std::to_string(i) + "(x)", "x"));
    }
    // With no slot free a new name is refused, the flag is raised and the table stays untouched.
    EXPECT_FALSE(declareVariable("w", "1"));
    EXPECT_TRUE(variableList.full);
    EXPECT_EQ(symbolTable.find("w"), nullptr);
    // A name already listed needs no new slot, so it can still be redeclared in a full list.
    EXPECT_TRUE(declareVariable("v5", "55"));
    EXPECT_EQ(symbolTable.find("v5")->value, 55);

    EXPECT_FALSE(declareFunction("g(x)", "x"));
    EXPECT_TRUE(functionList.full);
    EXPECT_TRUE(declareFunction("f5(a;b)", "a*b"));
}

TEST_F(Declarations, DeleteRemovesTheNameFromItsListAndTheTable) {
    ASSERT_TRUE(declareVariable("a", "1"));
    // The table holds one symbol for "a" and the later function replaces the variable there, while
    // both lists keep their entry.
    ASSERT_TRUE(declareFunction("a(x)", "x"));
    EXPECT_EQ(symbolTable.find("a")->kind, SymbolKind::UserFunction);
    EXPECT_EQ(variableList.indexOf("a"), 0) << "the lists are not compared";

    // The argument may be a whole declaration; its leading name is what gets deleted. The variable
    // stays listed, but the table no longer knows "a".
    deleteUserSymbol(UserSymbolKind::Function, "a(x)");
    EXPECT_EQ(functionList.indexOf("a"), -1);
    EXPECT_EQ(variableList.indexOf("a"), 0);
    EXPECT_EQ(symbolTable.find("a"), nullptr);

    deleteUserSymbol(UserSymbolKind::Variable, "sin");
    EXPECT_EQ(symbolTable.find("sin"), nullptr) << "whatever the name meant";
    // Without a leading name there is nothing to delete.
    deleteUserSymbol(UserSymbolKind::Variable, "(x)");
    EXPECT_EQ(variableList.indexOf("a"), 0);
}

}  // namespace
