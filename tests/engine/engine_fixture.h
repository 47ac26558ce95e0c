#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/process.h"
#include "engine/math_expr.h"
#include "engine/syntax_flags.h"
#include "lists/symbol_table.h"

// How a case sets up the evaluator: the number base and "Force ISO compliance".
enum class Mode { Plain, Iso, Base16, IsoBase16 };

struct Outcome {
    double value = 0;
    int code = 0;
    int position = 0;
    std::vector<double> statements;  // what onStatement received
    std::vector<int> codesSeen;      // errorCode at each onStatement call
};

// A local table with a few small routines of each shape, and clean process-wide flags.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetProcessObjects();
        table.defineBuiltin(
            "half", [](const double* x) { return x[0] / 2; }, 1);
        table.defineBuiltin(
            "pow", [](const double* x) { return std::pow(x[0], x[1]); }, 2);
        table.defineBuiltin(
            "rand", [](const double*) { return 16838.0; }, 0);
    }
    void TearDown() override { resetProcessObjects(); }

    Outcome run(const std::string& text, Mode setup = Mode::Plain) {
        Outcome out;
        MathExpr* self = nullptr;
        auto record = [&](double v) {
            out.statements.push_back(v);
            out.codesSeen.push_back(self->errorCode());
        };
        MathExpr expr(text, &table, 40, record);
        self = &expr;
        const bool iso = setup == Mode::Iso || setup == Mode::IsoBase16;
        const int base = setup == Mode::Base16 || setup == Mode::IsoBase16 ? 16 : 10;
        updateSyntaxFlags(base, false, iso);
        expr.setBase(base);
        out.value = expr.evaluate();
        out.code = expr.errorCode();
        out.position = expr.errorPosition();
        return out;
    }

    SymbolTable table{256};
};

struct ValueCase {
    const char* name;
    std::string input;
    double expected;
    Mode setup = Mode::Plain;
};

struct ErrorCase {
    const char* name;
    std::string input;
    int code;
    int position;
    Mode setup = Mode::Plain;
};

// The checks every value and error table runs, shared by the tokenizer and evaluator tables.
inline void expectValue(const Outcome& out, const ValueCase& c) {
    EXPECT_EQ(out.code, 0) << errorText(out.code) << " at " << out.position;
    EXPECT_DOUBLE_EQ(out.value, c.expected);
}

inline void expectError(const Outcome& out, const ErrorCase& c) {
    EXPECT_EQ(out.code, c.code) << errorText(out.code);
    EXPECT_EQ(out.position, c.position);
}

inline std::string caseName(const char* name) {
    return name;
}

inline void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}
inline void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}
