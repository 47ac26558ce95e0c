/*
 * Declares the routines that the table in builtins.cpp points to, all with one signature so that a
 * single pointer type can hold them. No count is passed, so the caller must supply as many
 * elements as the table states. A failure reported by a routine arrives as a thrown MathErr, not
 * as a special return value.
 */
#pragma once

// The routines behind the built-in names; each takes its arguments as an array.
namespace builtin {

double sin(const double* args);
double cos(const double* args);
double tan(const double* args);
double asin(const double* args);
double acos(const double* args);
double atan(const double* args);
// args[0] is the ordinate and args[1] the abscissa, as in std::atan2.
double atan2(const double* args);
double sinh(const double* args);
double cosh(const double* args);
double tanh(const double* args);
double asinh(const double* args);
double acosh(const double* args);
double atanh(const double* args);

double ln(const double* args);
double exp(const double* args);
double lg(const double* args);
double pow10(const double* args);
double lb(const double* args);
double pow2(const double* args);
double pow(const double* args);
double root(const double* args);
double sq(const double* args);
double sqrt(const double* args);
double cb(const double* args);
double cbrt(const double* args);
double hist(const double* args);
double abs(const double* args);
double integer(const double* args);
double frac(const double* args);
// Never reads args.
double rand(const double* args);
double hypot(const double* args);
double mod(const double* args);
double srand(const double* args);
double prec(const double* args);

}  // namespace builtin
