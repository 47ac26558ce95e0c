#pragma once

// Codes recorded in a MathExpr when tokenizing or parsing fails; the first one raised stands.
enum ErrorCode : unsigned char {
    NoError = 0,
    AllocationFailure = 1,
    NameTooLong = 2,
    BadToken = 3,
    BadExpression = 4,
    UndefinedSymbol = 5,
    PrimaryExpected = 6,
    OperatorExpected = 7,
    ParenExpected = 8,
    BadSymbolKind = 9,
    NoSymbolTable = 10,
    TooFewArguments = 11,
    InvalidNumber = 12,
    NumberTooSmall = 13,
    NumberTooBig = 14,
    InsignificantDigits = 15,
    TooManyDecimals = 16,
    InsignificantOperation = 17,
    BadOperation = 18,
    DivideByZero = 19,
    NoNameBuffer = 20,
    UnboundArgument = 21,
    // Ours: runaway nesting or recursion ends the evaluation instead of the stack.
    NestingTooDeep = 22,
    // Not a code: one past the last, so that the table of texts can check it covers them all.
    ErrorCodeCount
};

// The text the result line shows for a code; "Error" for codes without a text of their own.
const char* errorText(int code);
