/*
 * Routines for logarithms, powers, roots, rounding, the result history and random numbers, which
 * read their arguments from an array that the caller must have filled. A refused argument leaves
 * through reportMathError, which throws, so the code after a check can count on a valid value.
 * Powers, and roots other than sqrt, go through the shared power function and its checks. hist,
 * rand, srand and prec work on process-wide state.
 */
#include <climits>
#include <cmath>

#include "format/calc_mode.h"
#include "functions/builtins.h"
#include "functions/math_error.h"
#include "functions/routines.h"

NumList resultHistory;
std::uint32_t randState = 1;

namespace {

constexpr double ExpLimit = 709.7827128933839;

// Truncating an infinity gives the same infinity, so isfinite is what keeps it out; NaN fails as
// well.
bool isInteger(double x) {
    return std::isfinite(x) && std::trunc(x) == x;
}

// The logarithms report under their own short name, whatever the user typed; the name is
// handed to the report through pendingErrorName, which the report consumes.
double logarithm(double x, const char* name, double (*function)(double)) {
    // Set before the checks because reportMathError then uses it instead of "log": log(-1) reads
    // "Domain error (lg)".
    pendingErrorName = name;
    if (x == 0) reportMathError(SingularityError, "log", x);
    if (x < 0) reportMathError(DomainError, "log", x);
    double result = function(x);
    // Without this, a later error in some other function would be shown under the logarithm's
    // name.
    pendingErrorName = nullptr;
    return result;
}

double checkedLog(double x) {
    return std::log(x);
}
double checkedLog10(double x) {
    return std::log10(x);
}
double checkedLog2(double x) {
    return std::log2(x);
}

}  // namespace

namespace builtin {

double ln(const double* args) {
    return logarithm(args[0], "ln", checkedLog);
}
double lg(const double* args) {
    return logarithm(args[0], "lg", checkedLog10);
}
double lb(const double* args) {
    return logarithm(args[0], "lb", checkedLog2);
}

double exp(const double* args) {
    double x = args[0];
    if (x > ExpLimit) reportMathError(OverflowError, "exp", x);
    // Results below the limit are cut to zero: exp(-710) would be about 4.5E-309 but gives 0. NaN
    // fails both comparisons and passes through std::exp.
    return x < -ExpLimit ? 0 : std::exp(x);
}

double pow10(const double* args) {
    return power(10, args[0]);
}
double pow2(const double* args) {
    return power(2, args[0]);
}
double pow(const double* args) {
    return power(args[0], args[1]);
}

// The zeroth root of a number does not exist; 1 / 0 would silently raise to infinity.
double root(const double* args) {
    if (args[1] == 0) reportMathError(MathErrorRecord{DomainError, "root", args[0], args[1], 1});
    return power(args[0], 1 / args[1]);
}

double sq(const double* args) {
    return args[0] * args[0];
}
double cb(const double* args) {
    return args[0] * args[0] * args[0];
}
double cbrt(const double* args) {
    return power(args[0], 0.3333333333333333);
}

double sqrt(const double* args) {
    if (args[0] < 0) reportMathError(DomainError, "sqrt", args[0]);
    return std::sqrt(args[0]);
}

double hist(const double* args) {
    double x = args[0];
    // Truncation toward zero: anything above -1 is element 0 or later.
    if (!(x > -1 && x < INT_MAX + 1.0)) reportMathError(DomainError, "hist", x);
    try {
        // The cast drops the fraction, so 2.7 reads element 2 and -0.5 element 0.
        return resultHistory.at(static_cast<int>(x));
    } catch (const NumList::Range&) {
        // An index at or past the count, which on an empty history includes 0, becomes the same
        // error as a bad argument.
        reportMathError(DomainError, "hist", x);
    }
}

double abs(const double* args) {
    return std::fabs(args[0]);
}
double integer(const double* args) {
    return std::trunc(args[0]);
}
double frac(const double* args) {
    return args[0] - std::trunc(args[0]);
}

double rand(const double*) {
    // Unsigned arithmetic wraps at 2^32 by definition. From state 1 the new state is 1103527590,
    // and its bits 16 to 30 give 16838.
    randState = randState * 1103515245u + 12345u;
    return (randState >> 16) & 32767;
}

double hypot(const double* args) {
    return std::hypot(args[0], args[1]);
}

// As the '%' operator, which refuses a zero divisor too.
double mod(const double* args) {
    if (args[1] == 0) reportMathError(MathErrorRecord{DomainError, "mod", args[0], args[1], 1});
    return std::fmod(args[0], args[1]);
}

double srand(const double* args) {
    double x = args[0];
    if (!isInteger(x) || x < 0 || x > 32767) reportMathError(DomainError, "srand", x);
    randState = static_cast<std::uint32_t>(x);
    return randState;  // not x, which may be -0
}

double prec(const double* args) {
    double x = args[0];
    if (!isInteger(x) || x < 1 || x > 17) reportMathError(DomainError, "prec", x);
    // Written only after the check, so a refused n leaves the old precision in force.
    calcMode.precision = static_cast<int>(x);
    return x;
}

}  // namespace builtin
