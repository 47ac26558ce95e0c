#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/error_codes.h"

class SymbolTable;
struct Symbol;

// What an evaluator calls after each statement: a reference to a callable that the caller
// keeps alive while it is set. It is set for every input, so it copies and allocates nothing;
// a temporary does not bind to it.
class StatementCallback {
  public:
    StatementCallback() = default;
    template <class F>
    requires(!std::is_same_v<std::remove_const_t<F>, StatementCallback> &&
             std::is_invocable_v<F&, double>) StatementCallback(F& callable)
        : object_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          call_([](void* object, double value) { (*static_cast<F*>(object))(value); }) {}

    explicit operator bool() const { return call_ != nullptr; }
    void operator()(double value) const { call_(object_, value); }

  private:
    void* object_ = nullptr;
    void (*call_)(void*, double) = nullptr;
};

// The current token: these three, newline, or the operator byte itself ('+', '(', 0xFD ...).
enum TokenKind : unsigned char { Name = 0, Number = 1, End = 2, Newline = 10 };

// Evaluates one input text: statements separated by ';', computed while parsed.
// Text is code page 850 bytes.
class MathExpr {
  public:
    // The name buffer is a fixed array of this many bytes; larger sizes are clamped to it.
    static constexpr int NameCapacity = 64;
    // Nesting one evaluation may hold open, bodies of user functions included: each unary
    // level (a sign, a parenthesis, an argument) counts 1 and each user-function call 4 more.
    // Deeper input ends in NestingTooDeep instead of exhausting the stack; so does nesting
    // that would come near the end of the thread's stack first, whatever its size.
    static constexpr int MaxNestingDepth = 1000;
    // User-function calls one evaluation may make, so that calls fanning out end soon.
    static constexpr long MaxUserCalls = 100000;

    // Without a table there is no name buffer; nameBufferSize bounds a name's length + 1.
    MathExpr(std::string_view text, SymbolTable* symbols, int nameBufferSize,
             StatementCallback onStatement = {});
    MathExpr(const MathExpr&) = delete;
    MathExpr& operator=(const MathExpr&) = delete;

    void setText(std::string_view text);
    // Reads the text where it is instead of copying it, so that a very long line is held
    // once. The caller keeps it alive and unchanged while it is read, with a NUL after its end
    // (the scan stops there), and sets another text before it goes.
    void borrowText(std::string_view text);
    // Evaluates every statement, calling onStatement after each (also the failing one).
    // Returns the last statement's value; errorCode() tells whether one failed.
    // Math errors leave as MathErr / FloatingPointException.
    double evaluate();

    // The values '#0', '#1' ... stand for; a call's body is given its arguments by the
    // caller directly.
    void bindArguments(std::vector<double> values);
    void bindArgument(double value);

    void setOnStatement(StatementCallback onStatement);
    int base() const { return base_; }
    // 2, 8, 10 or 16; any other base is ignored.
    void setBase(int base) {
        if (base == 2 || base == 8 || base == 10 || base == 16) base_ = base;
    }

    // Fewer user-function calls than MaxUserCalls for the evaluations that follow, so that a
    // caller can share one allowance among many evaluations; calls() tells what the last
    // evaluation used.
    void limitCalls(long calls) { ownBudget_.callLimit = std::min(calls, MaxUserCalls); }
    long calls() const { return budget_->calls; }

    int errorCode() const { return errorCode_; }
    // Offset into text(): where the scan stopped for tokenizer errors, else the token start.
    int errorPosition() const;
    std::string_view text() const { return text_; }
    int scanPos() const { return scanPos_; }
    int tokenStart() const { return tokenStart_; }

  private:
    // Shared along a chain of evaluators: the top-level one and the bodies it runs.
    struct Budget {
        int depth = 0;
        long calls = 0;
        long callLimit = MaxUserCalls;
        std::uintptr_t stackFloor = 0;  // no frame may lie below it; 0: not known
    };
    class NestingScope;
    class ArgumentList;

    // Tokenizer (tokenizer.cpp).
    int nextToken();
    [[gnu::noinline]] int otherToken(int position);
    void scanNumber();
    void scanName();
    int readChar();
    void unreadChar();
    void numberError(int position, int code);
    std::string_view name() const { return {nameBuffer_, static_cast<std::size_t>(nameLength_)}; }

    // Errors (error_codes.cpp).
    void raiseError(int code);

    // Grammar levels (math_expr.cpp), loosest first.
    double expression();
    double orLevel();
    double xorLevel();
    double andLevel();
    double sumLevel();
    double productLevel();
    double operand();  // a unary level, with the common ones told without a call
    double unaryLevel();
    double powerLevel();
    double powerAfter(double left);  // the rest of a power after its first operand
    double postfixLevel();
    double postfixAfter(double value);  // the postfix operators after a primary
    double primary();
    double number();                // number, and the operator check after it
    bool quickTokenAfterOperand();  // a one-byte operator or the end, else false
    double parenthesized();         // '(' expression ')', from the '('
    double reference();
    double named();
    double callInParens(const Symbol& function);
    double assignment();
    void operatorCheck();
    void requireOperator();

    // Calls (function_call.cpp).
    const Symbol* oneArgumentFunction() const;
    double callWithParens(const Symbol& function);
    double callWithoutParens(const Symbol& function);
    bool readArguments(int count, ArgumentList& values);
    double runBody(MathExpr& body, const double* arguments, int count);

    std::string ownedText_;
    std::string_view text_;  // ownedText_, or a borrowed text
    int scanPos_ = 0;
    int tokenStart_ = 0;
    int base_ = 10;
    int argCount_ = 0;
    const double* argValues_ = nullptr;
    std::vector<double> ownedArguments_;
    double argSlot_ = 0;
    unsigned char token_ = End;
    double numberValue_ = 0;
    SymbolTable* symbols_;
    int nameBufferSize_;
    int nameLength_ = 0;
    StatementCallback onStatement_;
    int errorCode_ = 0;
    Budget ownBudget_;
    Budget* budget_ = &ownBudget_;
    char nameBuffer_[NameCapacity];
};
