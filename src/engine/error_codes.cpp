/*
 * Turns error codes into display texts, and records in the evaluator which error stopped it and
 * where.
 */
#include "engine/error_codes.h"

#include "engine/math_expr.h"

namespace {

// Codes without a text show "Error".
constexpr const char* errorMessages[] = {
    "Error",
    "Allocation failure",
    "Name Too Long",
    "Bad Token",
    "Bad Expression",
    "Undefined Symbol",
    "Primary expected",
    "Operator expected",
    ") expected",
    nullptr,
    nullptr,
    nullptr,
    "Invalid number",
    "Number Too Small",
    "Number Too Big",
    "Insignificant digit(s)",
    "Too many decimals",
    "Insignificant operation",
    "Bad operation",
    "Divide by Zero",
    nullptr,
    nullptr,
    "Nesting too deep",
};

constexpr int messageCount = sizeof errorMessages / sizeof errorMessages[0];

}  // namespace

const char* errorText(int code) {
    // The code is the table's index: 19 gives "Divide by Zero", while 11 has a null entry and
    // falls back to "Error".
    if (code > 0 && code < messageCount && errorMessages[code]) return errorMessages[code];
    return errorMessages[0];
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
