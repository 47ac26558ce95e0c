#include "functions/math_error.h"

#include <unistd.h>
#include <cfenv>
#include <csignal>
#include <cstdio>
#include <cstring>

const char* pendingErrorName = nullptr;

namespace {

const char* formatForKind(int kind) {
    switch (kind) {
        case DomainError:
            return "Domain error (%s)";
        case SingularityError:
            return "Singularity (%s)";
        case OverflowError:
            return "Overflow (%s)";
        case UnderflowError:
            return "Underflow (%s)";
        case TotalLossOfSignificance:
        case PartialLossOfSignificance:
            return "Loss of significance (%s)";
        default:
            return "Function error (%s)";
    }
}

volatile std::sig_atomic_t pendingCode = 0;

// The signal's reason as the code the messages are keyed by.
int platformCode(int siCode) {
    switch (siCode) {
        case FPE_INTDIV:
        case FPE_FLTDIV:
            return FpeDivideByZero;
        case FPE_FLTOVF:
            return FpeOverflow;
        case FPE_INTOVF:
            return FpeIntegerOverflow;
        case FPE_FLTUND:
            return FpeUnderflow;
        case FPE_FLTRES:
            return 0x8F;  // inexact result
        case FPE_FLTINV:
            return 0x90;  // invalid operation
        default:
            return 0x81;
    }
}

// A C++ exception must not leave a signal handler. A signal sent by another process (or by
// raise) is only recorded; takePendingFloatingPointException turns it into the exception on
// the evaluating side. A real trap cannot be resumed (the faulting instruction would run
// again), and with traps masked it means a defect, so the handler says what happened and
// lets the default action end the process.
void onFloatingPointException(int, siginfo_t* info, void*) {
    int code = platformCode(info->si_code);
    if (info->si_code <= 0) {  // SI_USER, SI_QUEUE, SI_TKILL: sent, not a fault
        pendingCode = code;
        return;
    }
    const char* message = floatingPointMessage(code);
    if (message == nullptr) message = "Floating-point exception";
    ssize_t ignored = write(STDERR_FILENO, message, std::strlen(message));
    ignored = write(STDERR_FILENO, "\n", 1);
    (void)ignored;
    std::signal(SIGFPE, SIG_DFL);
}

}  // namespace

std::string MathErr::text() const {
    // Only our own formats are used, but the name is substituted by hand so that no text
    // ever acts as a printf format.
    std::string result = format != nullptr ? format : "";
    std::size_t at = result.find("%s");
    if (at != std::string::npos) result.replace(at, 2, name != nullptr ? name : "");
    return result;
}

std::string FloatingPointException::text() const {
    if (message != nullptr) return message;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "Exception (%2X)", static_cast<unsigned>(code));
    return buffer;
}

const char* floatingPointMessage(int code) {
    switch (code) {
        case FpeDivideByZero:
            return "Divide by Zero (FPU)";
        case FpeOverflow:
        case FpeIntegerOverflow:
            return "Overflow (FPU)";
        case FpeUnderflow:
            return "Underflow (FPU)";
        default:
            return nullptr;
    }
}

void reportMathError(const MathErrorRecord& record) {
    const char* name = record.name;
    if (pendingErrorName != nullptr) {
        name = pendingErrorName;
        pendingErrorName = nullptr;
    }
    throw MathErr{formatForKind(record.kind), name};
}

void reportMathError(int kind, const char* name, double argument) {
    reportMathError(MathErrorRecord{kind, name, argument, 0, 1});
}

void takePendingFloatingPointException() {
    int code = pendingCode;
    if (code == 0) return;
    pendingCode = 0;
    throw FloatingPointException{floatingPointMessage(code), code};
}

void installMathHandlers() {
    // Overflow gives inf and an invalid operation NaN, without a trap.
    std::feclearexcept(FE_ALL_EXCEPT);
    fedisableexcept(FE_ALL_EXCEPT);

    struct sigaction action = {};
    action.sa_sigaction = onFloatingPointException;
    // Stays installed after delivery; a read it interrupts goes on, so no input is lost.
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGFPE, &action, nullptr);
}
