/*
 * Evaluates the text of a plotted function at one x after another and turns each result or
 * exception into a value with an outcome code. The constructor saves calcMode and randState and
 * the destructor puts them back, so what evaluation does to them lasts no longer than the object.
 */
#include "plot/plot_function.h"

#include <algorithm>
#include <cmath>

#include "engine/error_codes.h"
#include "format/calc_mode.h"
#include "format/number_conventions.h"
#include "functions/builtins.h"
#include "functions/math_error.h"
#include "lists/symbol_names.h"
#include "symbols/function_forms.h"

namespace {

// As long a name as the main evaluator takes.
constexpr int NameBufferSize = 40;

// The body in internal form with x as '#'; a bare function name becomes its call.
std::string plotBody(std::string_view text, const SymbolTable& symbols) {
    // If "sin" is a symbol with one argument, the bare text "sin" becomes "sin(#)". A user
    // function whose body names no parameter also counts as one-argument, so its bare name becomes
    // a call too.
    const std::string internal = toInternalConvention(text);
    if (auto scanned = scanSymbolName(internal)) {
        const bool alone = std::all_of(internal.begin() + scanned->end, internal.end(), isBlank);
        const Symbol* symbol = symbols.find(scanned->name);
        if (alone && symbol && symbol->kind != SymbolKind::Variable && symbol->argumentCount == 1)
            return scanned->name + "(#)";
    }
    return toInternalForm(internal, {"x"});
}

}  // namespace

PlotFunction::PlotFunction(std::string_view text, const SymbolTable& symbols)
    : symbols_(symbols),
      expr_(plotBody(text, symbols), &symbols_, NameBufferSize),
      savedMode_(calcMode),
      savedRandState_(randState) {}

PlotFunction::~PlotFunction() {
    calcMode = savedMode_;
    randState = savedRandState_;
}

PlotFunction::Value PlotFunction::evaluate(double x) {
    ++evaluations_;
    expr_.bindArgument(x);
    expr_.limitCalls(callsLeft_);
    try {
        const double y = expr_.evaluate();
        // The call budget is shared by successive evaluations; min keeps it from going below zero.
        callsLeft_ -= std::min(expr_.calls(), callsLeft_);
        takePendingFloatingPointException();
        if (int code = expr_.errorCode()) return {0, failure(errorText(code))};
        return {y, std::isfinite(y) ? Finite : NotFinite};
    } catch (const FloatingPointException& e) {
        return {0, failure(e.text())};
    } catch (const MathErr& e) {
        return {0, failure(e.text())};
    } catch (...) {
        return {0, failure(UnexpectedExceptionText)};
    }
}

// The view points into failures_, which a later evaluate may grow, so a caller copies the text if
// it must last, as assemble does.
std::string_view PlotFunction::failureText(int outcome) const {
    if (outcome < 1 || outcome > int(failures_.size())) return {};
    return failures_[outcome - 1];
}

// A curve fails with a handful of different texts, so a look along the list is enough.
int PlotFunction::failure(std::string text) {
    // Equal texts share one number, from 1 up, which lets assemble merge neighbouring samples with
    // the same failure into one interval.
    auto found = std::find(failures_.begin(), failures_.end(), text);
    if (found == failures_.end()) found = failures_.insert(failures_.end(), std::move(text));
    return int(found - failures_.begin()) + 1;
}
