#pragma once

#include <string>

enum MathErrorKind {
    DomainError = 1,
    SingularityError = 2,
    OverflowError = 3,
    UnderflowError = 4,
    TotalLossOfSignificance = 5,
    PartialLossOfSignificance = 6,
};

// The report a failing mathematical routine makes.
struct MathErrorRecord {
    int kind;
    const char* name;
    double firstArgument;
    double secondArgument;
    double returnValue;
};

struct MathErr {
    const char* format;  // one "%s"
    const char* name;
    std::string text() const;  // e.g. "Domain error (asin)"
};

struct FloatingPointException {
    const char* message;  // or nullptr
    int code;
    std::string text() const;  // the message, or "Exception (%2X)" with the code
};

// The text shown when an evaluation fails by any other exception.
inline constexpr const char* UnexpectedExceptionText = "Unexpected exception";

// The name a routine's error is reported under instead of its own (a logarithm called for
// another function sets it); the next report takes it and clears it.
extern const char* pendingErrorName;

// Builds a MathErr from the record (taking pendingErrorName if set) and throws it.
[[noreturn]] void reportMathError(const MathErrorRecord& record);
[[noreturn]] void reportMathError(int kind, const char* name, double argument);

// Codes of the floating-point signal that have a message of their own.
inline constexpr int FpeDivideByZero = 0x83;
inline constexpr int FpeOverflow = 0x84;
inline constexpr int FpeUnderflow = 0x85;
inline constexpr int FpeIntegerOverflow = 0x8D;

// The message shown for a code, or nullptr for a code without one.
const char* floatingPointMessage(int code);

// Masks the floating-point traps and installs the SIGFPE handler. The handler never throws:
// a delivered signal is kept until takePendingFloatingPointException, which throws it as a
// FloatingPointException (and does nothing when none is pending).
void installMathHandlers();
void takePendingFloatingPointException();
