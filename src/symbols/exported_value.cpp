#include "symbols/exported_value.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/math_expr.h"
#include "format/calc_mode.h"
#include "format/formatters.h"
#include "format/number_conventions.h"

namespace {

// The most digits a formatter writes; the tokenizer may accept fewer.
constexpr int MaxDigits = 17;

std::string displayText(double value, const CalcMode& mode) {
    std::string text = formatValue(value, mode);
    for (char& c : text)
        if (c == '.') c = ',';
    return toDisplayConvention(text);
}

// What an import makes of the text: an evaluator of its own, in base 10, under the syntax
// flags in force now. A literal calls no function, so no math error can arise.
std::optional<double> readBack(const std::string& text) {
    MathExpr expr(toInternalConvention(text), nullptr, 0);
    const double value = expr.evaluate();
    if (expr.errorCode() != 0) return std::nullopt;
    return value;
}

// A double's decimal digits, every one: glibc writes them all, so a cut of them is exact.
struct ExactDecimal {
    std::string digits;  // of |value|, the first before the point
    int exponent = 0;    // of the first digit
};

ExactDecimal exactDecimal(double value) {
    char exact[800];
    std::snprintf(exact, sizeof exact, "%.*e", 766, std::fabs(value));
    ExactDecimal decimal{std::string(1, exact[0]) + (exact + 2)};
    const std::size_t e = decimal.digits.find('e');
    decimal.exponent = std::atoi(decimal.digits.c_str() + e + 1);
    decimal.digits.resize(e);
    return decimal;
}

// The value cut to this many significant digits, toward zero or away from it, as the double
// nearest that decimal; nothing where it leaves the range.
std::optional<double> directed(double value, const ExactDecimal& exact, int digits,
                               bool awayFromZero) {
    std::string mantissa = exact.digits.substr(0, digits);
    int exponent = exact.exponent;
    const bool cut = exact.digits.find_first_not_of('0', digits) != std::string::npos;
    if (awayFromZero) {
        if (!cut) return std::nullopt;  // exact: the nearest text is the value itself
        int i = digits - 1;
        for (; i >= 0 && mantissa[i] == '9'; --i) mantissa[i] = '0';
        if (i < 0) {
            mantissa.insert(0, 1, '1');
            mantissa.pop_back();
            ++exponent;
        } else {
            ++mantissa[i];
        }
    }
    const std::string decimal = mantissa + "e" + std::to_string(exponent - digits + 1);
    const double magnitude = std::strtod(decimal.c_str(), nullptr);
    if (!std::isfinite(magnitude) || magnitude == 0) return std::nullopt;
    return std::copysign(magnitude, value);
}

}  // namespace

// A text is good when its value, rounded to the digits exported, is the value so rounded:
// Fixed point's few decimals ("0.000" for 1e-20) and Sexagesimal's seconds fail this and give
// way to the Normal form. Fewer digits are tried first, then more: near the largest double
// a short text rounds out of range ("-2E+308"). Of the good text and the texts of more digits,
// up to the precision, rounded toward or away from zero, the one read back closest is written.
std::optional<std::string> exportedValueText(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    CalcMode mode = calcMode;
    const int precision = std::clamp(mode.precision, 1, MaxDigits);
    std::optional<std::string> best;
    int bestDigits = 0;
    double bestError = 0;
    for (int step = 0; step < MaxDigits && !best; ++step) {
        const int digits = step < precision ? precision - step : step + 1;
        mode.precision = digits;
        CalcMode normal = mode;
        normal.displayMode = DisplayMode::Normal;
        const std::string shown = formatNormal(value, normal);
        for (const CalcMode* candidate : {&mode, &normal}) {
            if (candidate == &normal && mode.displayMode == DisplayMode::Normal) break;
            const std::string text = displayText(value, *candidate);
            std::optional<double> back = readBack(text);
            if (back && formatNormal(*back, normal) == shown) {
                best = text;
                bestDigits = digits;
                bestError = std::fabs(*back - value);
                break;
            }
        }
    }
    // Most values have their text at the precision's digits: only the others spell out a
    // double's every digit.
    if (bestDigits >= precision) return best;
    // At the ends of the range the nearest text of the precision's digits may not read back
    // ("1.797693134862316E+308" is too big): the same digits rounded the other way may, and
    // they are closer than a text of fewer digits.
    const ExactDecimal exact = exactDecimal(value);
    for (int digits = bestDigits + 1; digits <= precision; ++digits) {
        mode.precision = digits;
        CalcMode normal = mode;
        normal.displayMode = DisplayMode::Normal;
        for (bool away : {false, true}) {
            const std::optional<double> near = directed(value, exact, digits, away);
            if (!near) continue;
            for (const CalcMode* candidate : {&mode, &normal}) {
                if (candidate == &normal && mode.displayMode == DisplayMode::Normal) break;
                const std::string text = displayText(*near, *candidate);
                const std::optional<double> back = readBack(text);
                if (back && (!best || std::fabs(*back - value) < bestError)) {
                    best = text;
                    bestError = std::fabs(*back - value);
                }
            }
        }
    }
    return best;
}
