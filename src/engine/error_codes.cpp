#include "engine/error_codes.h"

#include <iterator>

#include "engine/math_expr.h"

namespace {

// What the result line shows for a code that has no text of its own.
constexpr const char* NoText = "Error";

struct ErrorTextRow {
    ErrorCode code;
    const char* text;
};

// One row for every code, in the order of the codes, so that a code is its row's index.
constexpr ErrorTextRow ErrorTexts[] = {
    {NoError, NoText},
    {AllocationFailure, "Allocation failure"},
    {NameTooLong, "Name Too Long"},
    {BadToken, "Bad Token"},
    {BadExpression, "Bad Expression"},
    {UndefinedSymbol, "Undefined Symbol"},
    {PrimaryExpected, "Primary expected"},
    {OperatorExpected, "Operator expected"},
    {ParenExpected, ") expected"},
    {BadSymbolKind, NoText},
    {NoSymbolTable, NoText},
    {TooFewArguments, NoText},
    {InvalidNumber, "Invalid number"},
    {NumberTooSmall, "Number Too Small"},
    {NumberTooBig, "Number Too Big"},
    {InsignificantDigits, "Insignificant digit(s)"},
    {TooManyDecimals, "Too many decimals"},
    {InsignificantOperation, "Insignificant operation"},
    {BadOperation, "Bad operation"},
    {DivideByZero, "Divide by Zero"},
    {NoNameBuffer, NoText},
    {UnboundArgument, NoText},
    {NestingTooDeep, "Nesting too deep"},
};

static_assert(std::size(ErrorTexts) == ErrorCodeCount, "every code has a row");
static_assert(
    [] {
        for (std::size_t i = 0; i < std::size(ErrorTexts); ++i)
            if (ErrorTexts[i].code != i || !ErrorTexts[i].text) return false;
        return true;
    }(),
    "the rows are in the order of the codes, each with a text");

}  // namespace

const char* errorText(int code) {
    if (code > 0 && code < ErrorCodeCount) return ErrorTexts[code].text;
    return NoText;
}

// Setting the token to End makes every loop of the parser stop, so the first code stands.
void MathExpr::raiseError(int code) {
    // The test for 0 lets an error at the true end of input, where the token is already End, still
    // be recorded.
    if (errorCode_ == 0 || token_ != End) errorCode_ = code;
    token_ = End;
}

int MathExpr::errorPosition() const {
    // Codes about a token's text point to where scanning stands, the others to the token's start.
    switch (errorCode_) {
        case BadToken:
        case InvalidNumber:
        case NumberTooSmall:
        case NumberTooBig:
        case InsignificantDigits:
        case TooManyDecimals:
            return scanPos_;
        default:
            return tokenStart_;
    }
}
