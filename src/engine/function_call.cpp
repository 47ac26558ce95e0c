#include <vector>

#include "engine/math_expr.h"
#include "engine/nesting_scope.h"
#include "lists/symbol_table.h"

// The values of one argument list. A few live inline, so that a call allocates nothing;
// the list grows with what the text supplies, never with what the function asks for.
class MathExpr::ArgumentList {
  public:
    void push(double value) {
        if (size_ < InlineCount) {
            inline_[size_] = value;
        } else {
            if (size_ == InlineCount) more_.assign(inline_, inline_ + InlineCount);
            more_.push_back(value);
        }
        ++size_;
    }
    const double* data() const { return size_ <= InlineCount ? inline_ : more_.data(); }
    int size() const { return size_; }

  private:
    static constexpr int InlineCount = 4;
    double inline_[InlineCount];
    std::vector<double> more_;
    int size_ = 0;
};

namespace {

// A call holds more stack than an operator or a parenthesis, so it counts as more levels.
constexpr int CallWeight = 4;

}  // namespace

const Symbol* MathExpr::oneArgumentFunction() const {
    if (!symbols_) return nullptr;
    const Symbol* symbol = symbols_->find(name());
    if (!symbol || symbol->argumentCount != 1) return nullptr;
    if (symbol->kind != SymbolKind::Builtin && symbol->kind != SymbolKind::UserFunction)
        return nullptr;
    return symbol;
}

// call := function '(' argument { ';' argument } ')'   (the ')' is left to the caller)
// What the call needs of the symbol is taken before the arguments run: an argument may
// assign to the function's own name and so replace its record.
double MathExpr::callWithParens(const Symbol& function) {
    const int count = function.argumentCount;
    if (function.kind == SymbolKind::UserFunction) {
        MathExpr body(function.definition, symbols_, nameBufferSize_);
        ArgumentList arguments;
        if (!readArguments(count, arguments)) return 1;
        return runBody(body, arguments.data(), arguments.size());
    }
    const BuiltinRoutine routine = function.function;
    if (count >= 2) {
        ArgumentList arguments;
        if (!readArguments(count, arguments)) return 1;
        return routine(arguments.data());
    }
    if (count == 1) {
        const double argument = expression();
        return errorCode_ != 0 ? 0 : routine(&argument);
    }
    return routine(nullptr);  // the '(' stays unread: "rand()" is ") expected"
}

// call := function-of-one-argument unary   ('sin 30 + 1' is sin(30) + 1)
double MathExpr::callWithoutParens(const Symbol& function) {
    if (function.kind == SymbolKind::UserFunction) {
        MathExpr body(function.definition, symbols_, nameBufferSize_);
        const double argument = unaryLevel();
        if (errorCode_ != 0) return 1;
        return runBody(body, &argument, 1);
    }
    const BuiltinRoutine routine = function.function;
    const double argument = unaryLevel();
    return errorCode_ != 0 ? 0 : routine(&argument);
}

// arguments := expression { ';' expression }, at most count of them
bool MathExpr::readArguments(int count, ArgumentList& values) {
    int i = 0;
    do {
        const double value = expression();
        if (errorCode_ != 0) break;
        if (token_ != End && token_ != Newline && token_ != ')' && token_ != ';') {
            raiseError(BadExpression);
            break;
        }
        values.push(value);
        ++i;
    } while (token_ == ';' && i < count);
    if (i < count && errorCode_ == 0) raiseError(TooFewArguments);
    return errorCode_ == 0;
}

// A body is one expression of its own evaluator, always in base 10. Its error becomes the
// caller's; so does a token left after the expression, with the error that the same text in
// user form gives as input ('2#' is '2x': an operand where an operator belongs).
double MathExpr::runBody(MathExpr& body, const double* arguments, int count) {
    if (++budget_->calls > budget_->callLimit) {
        raiseError(NestingTooDeep);
        return 1;
    }
    NestingScope call(*budget_, CallWeight);
    if (call.tooDeep()) {
        raiseError(NestingTooDeep);
        return 1;
    }
    body.budget_ = budget_;
    body.argValues_ = arguments;
    body.argCount_ = count;
    const double value = body.expression();
    if (body.errorCode_ == 0 && body.token_ != End) {
        const bool operand = body.token_ == '#' || body.token_ == Name || body.token_ == Number ||
                             body.token_ == '(';
        body.raiseError(operand ? OperatorExpected : BadExpression);
    }
    if (body.errorCode_ != 0) raiseError(body.errorCode_);
    return value;
}
