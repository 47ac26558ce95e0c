#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/error_codes.h"

class SymbolTable;
struct Symbol;

// The current token: these three, newline, or the operator byte itself ('+', '(', 0xFD ...).
enum TokenKind : unsigned char { Name = 0, Number = 1, End = 2, Newline = 10 };

// Evaluates one input text: statements separated by ';', computed while parsed.
// Text is code page 850 bytes.
class MathExpr {
public:
    using StatementCallback = std::function<void(double)>;

    // Without a table there is no name buffer; nameBufferSize bounds a name's length + 1.
    MathExpr(std::string_view text, SymbolTable* symbols, int nameBufferSize,
             StatementCallback onStatement = {});
    MathExpr(const MathExpr&) = delete;
    MathExpr& operator=(const MathExpr&) = delete;

    void setText(std::string_view text);
    // Evaluates every statement, calling onStatement after each (also the failing one).
    // Returns the last statement's value; errorCode() tells whether one failed.
    // Math errors leave as MathErr / FloatingPointException.
    double evaluate();

    // For the sub-evaluator of a user function's body.
    void bindArguments(std::vector<double> values);
    void bindArgument(double value);

    void setOnStatement(StatementCallback onStatement);
    int base() const { return base_; }
    void setBase(int base) { base_ = base; }

    int errorCode() const { return errorCode_; }
    // Offset into text(): where the scan stopped for tokenizer errors, else the token start.
    int errorPosition() const;
    const std::string& text() const { return text_; }
    int scanPos() const { return scanPos_; }
    int tokenStart() const { return tokenStart_; }

private:
    // The engine's own state and grammar levels; see math_expr.cpp and tokenizer.cpp.
    std::string text_;
    int scanPos_ = 0;
    int tokenStart_ = 0;
    int base_ = 10;
    int errorCode_ = 0;
};
