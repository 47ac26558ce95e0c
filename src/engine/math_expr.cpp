#include "engine/math_expr.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>

#include "base/char_classes.h"
#include "engine/nesting_scope.h"
#include "engine/stack_floor.h"
#include "functions/builtins.h"
#include "lists/symbol_table.h"

// Optimised, the grammar levels merge into the two recursive ones. Unoptimised, each inlined
// copy would keep stack slots of its own (expression took a 16 KB frame), and a Debug build
// would run out of a small stack within the nesting that is never checked.
#ifdef __OPTIMIZE__
#define GRAMMAR_INLINE [[gnu::always_inline]] inline
#else
#define GRAMMAR_INLINE inline
#endif

namespace {

// Operands of the bit operators; out of range (and NaN) gives the lowest integer.
int toInt32(double x) {
    if (!(x > -2147483649.0 && x < 2147483648.0)) return INT_MIN;
    return static_cast<int>(x);
}

// A summand this much smaller than the other vanishes in the sum.
constexpr double InsignificantRatio = 0x1p-52;

// Whether the smaller magnitude over the larger rounds to below InsignificantRatio, without
// the division: that quotient rounds below 2^-52 exactly when small * 2^52 < big, a product
// that is exact unless it overflows, and it can only overflow against an infinite big.
bool insignificantPair(double left, double right) {
    const double a = std::fabs(left);
    const double b = std::fabs(right);
    const double small = a < b ? a : b;
    const double big = a < b ? b : a;
    return small / InsignificantRatio < big ||
           (big == std::numeric_limits<double>::infinity() && small < big);
}

// Two normal summands whose binary exponents differ by at most 51 are never such a pair
// (small * 2^52 reaches past big's exponent): most sums are told by their exponent bits alone.
GRAMMAR_INLINE bool insignificantSum(double left, double right) {
    const auto exponentBits = [](double x) {
        return static_cast<int>(std::bit_cast<std::uint64_t>(x) >> 52 & 0x7FF);
    };
    const int a = exponentBits(left);
    const int b = exponentBits(right);
    // Exponent bits 1 to 0x7FE: neither zero, subnormal, infinite nor NaN.
    constexpr unsigned NormalSpan = 0x7FE;
    if (static_cast<unsigned>(a - 1) < NormalSpan && static_cast<unsigned>(b - 1) < NormalSpan &&
        static_cast<unsigned>(a - b + 51) <= 102)
        return false;
    return left != 0 && right != 0 && insignificantPair(left, right);
}

}  // namespace

MathExpr::MathExpr(std::string_view text, SymbolTable* symbols, int nameBufferSize,
                   StatementCallback onStatement)
    : ownedText_(text),
      text_(ownedText_),
      symbols_(symbols),
      nameBufferSize_(symbols && nameBufferSize > 0 ? std::min(nameBufferSize, NameCapacity) : 0),
      onStatement_(onStatement) {
    nameBuffer_[0] = '\0';
}

void MathExpr::setText(std::string_view text) {
    ownedText_.assign(text);
    borrowText(ownedText_);
}

void MathExpr::borrowText(std::string_view text) {
    assert(text.data()[text.size()] == '\0');
    text_ = text;
    scanPos_ = 0;
    tokenStart_ = 0;
}

void MathExpr::setOnStatement(StatementCallback onStatement) {
    onStatement_ = onStatement;
}

void MathExpr::bindArguments(std::vector<double> values) {
    ownedArguments_ = std::move(values);
    argValues_ = ownedArguments_.data();
    argCount_ = static_cast<int>(ownedArguments_.size());
}

void MathExpr::bindArgument(double value) {
    argSlot_ = value;
    argValues_ = &argSlot_;
    argCount_ = 1;
}

// input := expression { ';' expression } [newline ...]
double MathExpr::evaluate() {
    scanPos_ = 0;
    tokenStart_ = 0;
    errorCode_ = 0;
    token_ = End;  // neither a number nor ')': a leading '(' is no multiplication
    budget_->depth = 0;
    budget_->calls = 0;
    // Here, not at the depth where it is first needed: finding the thread's bounds takes more
    // stack than a deep nesting level has left on a small stack.
    budget_->stackFloor = stackFloor();
    double value;
    do {
        value = expression();
        if (token_ != End && token_ != Newline && token_ != ';') raiseError(BadExpression);
        if (onStatement_) onStatement_(value);
    } while (token_ == ';');
    return value;
}

// The levels below are merged into the two recursive ones, expression and unary: deep nesting
// then makes fewer calls, and each return costs a misprediction once the return stack is full.

// expression := or, starting with the token after the current one
double MathExpr::expression() {
    nextToken();
    return orLevel();
}

// or := xor { '|' xor }
GRAMMAR_INLINE double MathExpr::orLevel() {
    double left = xorLevel();
    while (token_ == '|') {
        nextToken();
        const double right = xorLevel();
        left = toInt32(left) | toInt32(right);
    }
    return left;
}

// xor := and { '@' and }
GRAMMAR_INLINE double MathExpr::xorLevel() {
    double left = andLevel();
    while (token_ == '@') {
        nextToken();
        const double right = andLevel();
        left = toInt32(left) ^ toInt32(right);
    }
    return left;
}

// and := sum { '&' sum }
GRAMMAR_INLINE double MathExpr::andLevel() {
    double left = sumLevel();
    while (token_ == '&') {
        nextToken();
        const double right = sumLevel();
        left = toInt32(left) & toInt32(right);
    }
    return left;
}

// sum := product { ('+' | '-') product }
GRAMMAR_INLINE double MathExpr::sumLevel() {
    double left = productLevel();
    while (token_ == '+' || token_ == '-') {
        const bool minus = token_ == '-';
        nextToken();
        const double right = productLevel();
        if (insignificantSum(left, right)) {
            raiseError(InsignificantOperation);
            continue;
        }
        left = minus ? left - right : left + right;
    }
    return left;
}

// product := unary { ('*' | '/' | '%') unary }
GRAMMAR_INLINE double MathExpr::productLevel() {
    double left = operand();
    while (token_ == '*' || token_ == '/' || token_ == '%') {
        const unsigned char op = token_;
        nextToken();
        const double right = operand();
        if (op == '*') {
            left *= right;
        } else if (right == 0) {
            raiseError(op == '/' ? DivideByZero : BadOperation);
        } else if (op == '/') {
            left /= right;
        } else {
            left -= std::trunc(left / right) * right;
        }
    }
    return left;
}

// A number or a parenthesis is a unary level that is a power; most operands are one, and
// taking them here saves a call per operand and a return per nesting level.
GRAMMAR_INLINE double MathExpr::operand() {
    if (token_ != Number && token_ != '(') return unaryLevel();
    // A number in shallow nesting, with no power or postfix after it, holds no level open
    // while anything nests, and such a level could not be too deep.
    if (token_ == Number && budget_->depth + 1 < NestingScope::StackCheckDepth) {
        const double value = number();
        if (token_ != '^' && token_ != 0xFD && token_ != 0xFC && token_ != '!') return value;
        NestingScope level(*budget_, 1);
        return powerAfter(postfixAfter(value));
    }
    NestingScope level(*budget_, 1);
    if (level.tooDeep()) {
        raiseError(NestingTooDeep);
        return 1;
    }
    // The primary without its switch: the token told it already.
    return powerAfter(postfixAfter(token_ == Number ? number() : parenthesized()));
}

// unary := ('+' | '-' | '~') unary | function-of-one-argument unary | power
// The one back-step of the parser: a function name followed by '(' is read again as a
// primary, so that 'sin(30)(2)' and 'sin(30)^2' bind like any other call.
double MathExpr::unaryLevel() {
    NestingScope level(*budget_, 1);
    if (level.tooDeep()) {
        raiseError(NestingTooDeep);
        return 1;
    }
    switch (token_) {
        case '+':
            nextToken();
            return unaryLevel();
        case '-':
            nextToken();
            return -unaryLevel();
        case '~':
            nextToken();
            return ~toInt32(unaryLevel());
        case Name:
            if (const Symbol* function = oneArgumentFunction()) {
                nextToken();
                if (token_ != '(') return callWithoutParens(*function);
                // The call is the primary, with its name looked up and its '(' read already.
                return powerAfter(postfixAfter(callInParens(*function)));
            }
            return powerLevel();
        default:
            return powerLevel();
    }
}

// power := postfix { '^' postfix }
GRAMMAR_INLINE double MathExpr::powerLevel() {
    return powerAfter(postfixLevel());
}

GRAMMAR_INLINE double MathExpr::powerAfter(double left) {
    while (token_ == '^') {
        nextToken();
        const double right = postfixLevel();
        if (errorCode_ == 0) left = power(left, right);
    }
    return left;
}

// postfix := primary { '²' | '³' | '!' }
GRAMMAR_INLINE double MathExpr::postfixLevel() {
    return postfixAfter(primary());
}

GRAMMAR_INLINE double MathExpr::postfixAfter(double value) {
    while (token_ == 0xFD || token_ == 0xFC || token_ == '!') {
        const unsigned char op = token_;
        nextToken();
        if (errorCode_ != 0) break;
        if (op == 0xFD)
            value = value * value;
        else if (op == 0xFC)
            value = value * value * value;
        else
            value = factorial(value);
    }
    return value;
}

// primary := number | '#' [digits] | '(' expression ')' | name ['=' expression] | call
GRAMMAR_INLINE double MathExpr::primary() {
    switch (token_) {
        case Number:
            return number();
        case '#':
            return reference();
        case '(':
            return parenthesized();
        case Name:
            return named();
        default:
            raiseError(PrimaryExpected);
            return 1;
    }
}

// The token after an operand is most often an operator of one byte or the end: those are
// read here, as nextToken reads them, without its call. Neither is an operand.
GRAMMAR_INLINE bool MathExpr::quickTokenAfterOperand() {
    const auto byte = static_cast<unsigned char>(text_.data()[scanPos_]);
    if (charclass::is(byte, charclass::SingleToken)) {
        tokenStart_ = scanPos_++;
        token_ = byte;
        return true;
    }
    if (byte == '\0' && scanPos_ == static_cast<int>(text_.size())) {
        tokenStart_ = scanPos_;
        token_ = End;
        return true;
    }
    return false;
}

GRAMMAR_INLINE double MathExpr::number() {
    const double value = numberValue_;
    if (!quickTokenAfterOperand()) operatorCheck();
    return value;
}

GRAMMAR_INLINE double MathExpr::parenthesized() {
    const double value = expression();
    if (token_ != ')')
        raiseError(ParenExpected);
    else if (!quickTokenAfterOperand())
        nextToken();
    return value;
}

// reference := '#' [digits]   (the digits follow the '#' directly)
double MathExpr::reference() {
    const int size = static_cast<int>(text_.size());
    long long index = 0;
    while (scanPos_ < size && text_[scanPos_] >= '0' && text_[scanPos_] <= '9') {
        if (index <= INT_MAX) index = index * 10 + (text_[scanPos_] - '0');
        ++scanPos_;
    }
    if (index >= argCount_) {
        raiseError(UnboundArgument);
        return 1;
    }
    const double value = argValues_[index];
    operatorCheck();
    return value;
}

// named := variable | assignment | function '(' arguments ')' | function-without-arguments
double MathExpr::named() {
    if (!symbols_) {
        raiseError(NoSymbolTable);
        return 1;
    }
    const Symbol* symbol = symbols_->find(name());
    nextToken();
    if (token_ == '=') return assignment();
    if (!symbol) {
        raiseError(UndefinedSymbol);
        return 1;
    }
    switch (symbol->kind) {
        case SymbolKind::Variable: {
            const double value = symbol->value;
            requireOperator();
            return value;
        }
        case SymbolKind::Builtin:
        case SymbolKind::UserFunction:
            if (token_ == '(') return callInParens(*symbol);
            if (symbol->kind == SymbolKind::Builtin && symbol->argumentCount == 0)
                return symbol->function(nullptr);
            raiseError(BadExpression);
            return 1;
        default:
            raiseError(BadSymbolKind);
            return 1;
    }
}

// function '(' arguments ')', from the '(' on
double MathExpr::callInParens(const Symbol& function) {
    const double value = callWithParens(function);
    if (token_ == ')')
        nextToken();
    else if (errorCode_ == 0)
        raiseError(ParenExpected);
    return value;
}

// assignment := name '=' expression
// A failed right side leaves the name as it was.
double MathExpr::assignment() {
    char target[NameCapacity];
    const int length = nameLength_;
    std::copy(nameBuffer_, nameBuffer_ + length, target);
    const double value = expression();
    if (errorCode_ != 0) return value;
    try {
        if (!symbols_->defineVariable({target, static_cast<std::size_t>(length)}, value))
            raiseError(AllocationFailure);
    } catch (const std::bad_alloc&) {
        raiseError(AllocationFailure);
    }
    return value;
}

// A number, variable or reference must be followed by an operator, not by another operand.
void MathExpr::operatorCheck() {
    nextToken();
    requireOperator();
}

void MathExpr::requireOperator() {
    if (token_ == Name || token_ == Number || token_ == '(') raiseError(OperatorExpected);
}
