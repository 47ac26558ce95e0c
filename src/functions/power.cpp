#include <climits>
#include <cmath>

#include "functions/builtins.h"
#include "functions/math_error.h"

namespace {
bool isInteger(double x) {
    return std::isfinite(x) && std::trunc(x) == x;
}
}  // namespace

double power(double x, double y) {
    if (x == 0) {
        if (y > 0) return 0;
        if (y == 0) reportMathError(DomainError, "pow", x);
        if (y < 0) reportMathError(SingularityError, "pow", x);
        return std::pow(x, y);  // NaN exponent
    }
    // Neither an infinite nor a NaN exponent is an integer: the sign would be undefined.
    if (x < 0 && !isInteger(y)) reportMathError(DomainError, "pow", x);
    double result = std::pow(x, y);
    if (std::isinf(result) && std::isfinite(x) && std::isfinite(y)) {
        reportMathError(OverflowError, "pow", x);
    }
    return result;
}

double factorial(double x) {
    // Out-of-range and NaN arguments become INT_MIN and so a domain error.
    int n = (std::isfinite(x) && x > INT_MIN - 1.0 && x < INT_MAX + 1.0) ? static_cast<int>(x)
                                                                         : INT_MIN;
    if (x != n || n < 0) {
        reportMathError(MathErrorRecord{DomainError, "!", x, 0, 1});
    }
    double product = 1;
    // Once infinite the product stays infinite, so a huge n ends early.
    for (int k = n; k > 1 && std::isfinite(product); --k) product *= k;
    return product;
}
