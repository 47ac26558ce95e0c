#include "symbols/exported_value.h"

#include <algorithm>
#include <cmath>

#include "app/process.h"
#include "engine/math_expr.h"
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

}  // namespace

// A text is good when its value, rounded to the digits exported, is the value so rounded:
// Fixed point's few decimals ("0.000" for 1e-20) and Sexagesimal's seconds fail this and give
// way to the Normal form. Fewer digits are tried first, then more: near the largest double
// a short text rounds out of range ("-2E+308").
std::optional<std::string> exportedValueText(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    CalcMode mode = calcMode;
    const int precision = std::clamp(mode.precision, 1, MaxDigits);
    for (int step = 0; step < MaxDigits; ++step) {
        const int digits = step < precision ? precision - step : step + 1;
        mode.precision = digits;
        CalcMode normal = mode;
        normal.displayMode = DisplayMode::Normal;
        const std::string shown = formatNormal(value, normal);
        for (const CalcMode* candidate : {&mode, &normal}) {
            if (candidate == &normal && mode.displayMode == DisplayMode::Normal) break;
            const std::string text = displayText(value, *candidate);
            std::optional<double> back = readBack(text);
            if (back && formatNormal(*back, normal) == shown) return text;
        }
    }
    return std::nullopt;
}
