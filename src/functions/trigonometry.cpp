#include <cmath>
#include <numbers>

#include "format/calc_mode.h"
#include "functions/builtins.h"
#include "functions/math_error.h"
#include "functions/routines.h"

namespace {

// 2^63 + 4096: beyond it no digit of the reduced angle is left.
constexpr double SignificanceLimit = 9223372036854779904.0;
// exp beyond it leaves the double range.
constexpr double HyperbolicLimit = 709.7827128933839;

double fullTurn() {
    switch (calcMode.angleUnit) {
        case AngleUnit::Degrees:
            return 360;
        case AngleUnit::Grads:
            return 400;
        case AngleUnit::Radians:
            break;
    }
    return 2 * std::numbers::pi;
}

double radians(double x) {
    return x * calcMode.fromAngleUnit;
}
double inAngleUnit(double radians) {
    return radians * calcMode.toAngleUnit;
}

bool isHalfTurn(double degrees) {
    return degrees == 180 || degrees == -180;
}
bool isQuarterTurn(double degrees) {
    return degrees == 90 || degrees == -90 || degrees == 270 || degrees == -270;
}

}  // namespace

double reduceAngle(double x) {
    double turn = fullTurn();
    return x >= turn ? std::fmod(x, turn) : x;
}

double toDegrees(double x) {
    switch (calcMode.angleUnit) {
        case AngleUnit::Degrees:
            return x;
        case AngleUnit::Grads:
            return x * 0.9;
        case AngleUnit::Radians:
            break;
    }
    return x / std::numbers::pi * 180;
}

namespace {

// sin and cos: the same guard and reduction, and an exact zero where the curve crosses it.
double wave(const double* args, const char* name, double (*curve)(double),
            bool (*isZeroAngle)(double)) {
    double x = args[0];
    if (std::fabs(radians(x)) >= SignificanceLimit) {
        reportMathError(PartialLossOfSignificance, name, x);
    }
    double r = reduceAngle(x);
    double v = curve(radians(r));
    return std::fabs(v) < 1E-15 && isZeroAngle(toDegrees(r)) ? 0 : v;
}

}  // namespace

namespace builtin {

double sin(const double* args) {
    return wave(
        args, "sin", [](double v) { return std::sin(v); }, isHalfTurn);
}

double cos(const double* args) {
    return wave(
        args, "cos", [](double v) { return std::cos(v); }, isQuarterTurn);
}

double tan(const double* args) {
    double x = args[0];
    // Negative angles are not reduced, so far below zero (and at infinity) nothing is left
    // of the angle: the same verdict as sin and cos give there.
    if (radians(x) <= -SignificanceLimit || std::isinf(x)) {
        reportMathError(PartialLossOfSignificance, "tan", x);
    }
    double r = reduceAngle(x);
    double t = std::tan(radians(r));
    if (std::fabs(t) < 1E-15) return isHalfTurn(toDegrees(r)) ? 0 : t;
    if (std::fabs(t) > 1E15 && isQuarterTurn(toDegrees(r))) {
        reportMathError(DomainError, "tan", x);
    }
    return t;
}

double asin(const double* args) {
    double x = args[0];
    if (1 - x * x < 0) reportMathError(DomainError, "asin", x);
    return inAngleUnit(std::asin(x));
}

double acos(const double* args) {
    double x = args[0];
    if (1 - x * x < 0) reportMathError(DomainError, "acos", x);
    return inAngleUnit(std::acos(x));
}

double atan(const double* args) {
    return inAngleUnit(std::atan(args[0]));
}

double atan2(const double* args) {
    return inAngleUnit(std::atan2(args[0], args[1]));
}

// Overflow is reported on both sides: sinh and cosh are not finite below the limit either.
double sinh(const double* args) {
    double y = radians(args[0]);
    if (std::fabs(y) > HyperbolicLimit) reportMathError(OverflowError, "sinh", args[0]);
    return std::sinh(y);
}

double cosh(const double* args) {
    double y = radians(args[0]);
    if (std::fabs(y) > HyperbolicLimit) reportMathError(OverflowError, "cosh", args[0]);
    return std::cosh(y);
}

double tanh(const double* args) {
    return std::tanh(radians(args[0]));
}

double asinh(const double* args) {
    return inAngleUnit(std::asinh(args[0]));
}

double acosh(const double* args) {
    double x = args[0];
    if (x < 1) reportMathError(DomainError, "acosh", x);
    return inAngleUnit(std::acosh(x));
}

double atanh(const double* args) {
    double x = args[0];
    if (std::fabs(x) >= 1) reportMathError(DomainError, "atanh", x);
    return inAngleUnit(std::atanh(x));
}

}  // namespace builtin
