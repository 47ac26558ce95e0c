/*
 * Checks how math failures and floating-point signals turn into exceptions with readable text.
 * reportMathError throws a MathErr built from a record, with pendingErrorName replacing the
 * record's name when set. A SIGFPE takes two steps: the installed handler notes it, and
 * takePendingFloatingPointException throws it later from normal code.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <string>

#include "app/process.h"
#include "functions/math_error.h"

namespace {

// The fallback text matches no expected message, so a report that fails to throw shows up as a
// mismatch.
std::string reportedText(const MathErrorRecord& record) {
    try {
        reportMathError(record);
    } catch (const MathErr& e) {
        return e.text();
    }
    return "nothing thrown";
}

TEST(MathError, KindChoosesTheFormat) {
    struct Row {
        int kind;
        const char* text;
    };
    const Row rows[] = {
        {DomainError, "Domain error (f)"},
        {SingularityError, "Singularity (f)"},
        {OverflowError, "Overflow (f)"},
        {UnderflowError, "Underflow (f)"},
        {TotalLossOfSignificance, "Loss of significance (f)"},
        {PartialLossOfSignificance, "Loss of significance (f)"},
        {0, "Function error (f)"},
        {7, "Function error (f)"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(reportedText({row.kind, "f", 0, 0, 1}), row.text) << row.kind;
    }
}

// The pending name overrides "log" once and is cleared by that report; otherwise the sqrt error
// would be blamed on ln.
TEST(MathError, PendingNameIsTakenOnce) {
    pendingErrorName = "ln";
    EXPECT_EQ(reportedText({SingularityError, "log", 0, 0, 1}), "Singularity (ln)");
    EXPECT_EQ(pendingErrorName, nullptr);
    EXPECT_EQ(reportedText({DomainError, "sqrt", -1, 0, 1}), "Domain error (sqrt)");
}

// The name is inserted as plain data. If it were formatted again, its %s, %n and %d would read
// arguments that do not exist.
TEST(MathError, NameIsNeverAFormat) {
    EXPECT_EQ((MathErr{"Domain error (%s)", "%s%n%d"}.text()), "Domain error (%s%n%d)");
}

TEST(FloatingPoint, CodesMapToMessages) {
    struct Row {
        int code;
        const char* text;
    };
    const Row rows[] = {
        {0x83, "Divide by Zero (FPU)"}, {0x84, "Overflow (FPU)"}, {0x8D, "Overflow (FPU)"},
        {0x85, "Underflow (FPU)"},      {0x81, "Exception (81)"}, {0x1F2, "Exception (1F2)"},
    };
    for (const Row& row : rows) {
        FloatingPointException e{floatingPointMessage(row.code), row.code};
        EXPECT_EQ(e.text(), row.text) << row.code;
    }
}

TEST(FloatingPoint, ArithmeticRunsWithTrapsMasked) {
    installMathHandlers();
    // Volatile operands force the arithmetic to happen at run time, since the compiler could
    // otherwise fold it into constants.
    volatile double big = 1e308, zero = 0;
    EXPECT_TRUE(std::isinf(big * 10));
    EXPECT_TRUE(std::isinf(1 / zero));
    EXPECT_TRUE(std::isnan(zero / zero));
    EXPECT_NO_THROW(takePendingFloatingPointException());
}

TEST(FloatingPoint, DeliveredSignalBecomesAnExceptionOutsideTheHandler) {
    installMathHandlers();
    std::raise(SIGFPE);
    try {
        takePendingFloatingPointException();
        ADD_FAILURE() << "no exception pending";
    } catch (const FloatingPointException& e) {
        EXPECT_EQ(e.text(), "Exception (81)");
    }
    // The first take consumed the pending exception, so a second one finds nothing to throw.
    EXPECT_NO_THROW(takePendingFloatingPointException());
    // The handler stays installed for the next signal.
    std::raise(SIGFPE);
    EXPECT_THROW(takePendingFloatingPointException(), FloatingPointException);
}

}  // namespace
