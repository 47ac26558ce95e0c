#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math_expr.h"
#include "format/calc_mode.h"
#include "lists/symbol_table.h"

// An expression in x, evaluated apart from the calculator: an evaluator of its own on a copy
// of the symbol table, so that a plot records no result, sets no Ans and defines no name,
// whatever the expression assigns. x is the evaluator's bound argument, never a variable.
// The angle unit and the syntax flags are the process-wide ones, as for any input.
class PlotFunction {
  public:
    // What one evaluation gave: a finite value, no finite value, or an error (its text).
    static constexpr int Finite = 0;
    static constexpr int NotFinite = -1;
    struct Value {
        double y = 0;
        int outcome = Finite;  // Finite, NotFinite, or a failure number from 1
    };

    // The user calls of all evaluations together, so that a recursive function ends soon.
    static constexpr long CallAllowance = 2'000'000;

    // text: in user form and the display number convention, as the symbol editor takes a
    // body. The name of a one-argument function alone ("f", "sin") stands for name(x).
    PlotFunction(std::string_view text, const SymbolTable& symbols);
    // Gives back what built-ins change beside their value: the precision ("prec") and the
    // state of "rand".
    ~PlotFunction();
    PlotFunction(const PlotFunction&) = delete;
    PlotFunction& operator=(const PlotFunction&) = delete;

    Value evaluate(double x);
    // The error text of a failure number ("Domain error (sqrt)", "Divide by Zero").
    std::string_view failureText(int outcome) const;
    long evaluations() const { return evaluations_; }

  private:
    int failure(std::string text);

    SymbolTable symbols_;
    MathExpr expr_;
    std::vector<std::string> failures_;
    long callsLeft_ = CallAllowance;
    long evaluations_ = 0;
    CalcMode savedMode_;
    std::uint32_t savedRandState_;
};
