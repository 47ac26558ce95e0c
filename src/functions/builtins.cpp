/*
 * Fills a symbol table with the calculator's named functions and starting variables. A constant
 * table ties each name to an argument count and a routine, and one function walks it once the math
 * handlers are in place, then adds the variables. A new function needs a row here and a
 * declaration in routines.h.
 */
#include "functions/builtins.h"

#include <numbers>

#include "functions/math_error.h"
#include "functions/routines.h"
#include "symbols/symbol_table.h"

namespace {

struct BuiltinEntry {
    // The routine is not told how many arguments it gets, so argumentCount must match what it
    // reads: pow uses args[0] and args[1], hence 2.
    const char* name;
    int argumentCount;
    BuiltinRoutine routine;
};

// Some names share a routine: log and lg are both base 10, and a failure under either is reported
// as lg.
constexpr BuiltinEntry Builtins[] = {
    {"sin", 1, builtin::sin},     {"cos", 1, builtin::cos},     {"tan", 1, builtin::tan},
    {"asin", 1, builtin::asin},   {"acos", 1, builtin::acos},   {"atan", 1, builtin::atan},
    {"sinh", 1, builtin::sinh},   {"cosh", 1, builtin::cosh},   {"tanh", 1, builtin::tanh},
    {"asinh", 1, builtin::asinh}, {"acosh", 1, builtin::acosh}, {"atanh", 1, builtin::atanh},
    {"ln", 1, builtin::ln},       {"exp", 1, builtin::exp},     {"log", 1, builtin::lg},
    {"lg", 1, builtin::lg},       {"pow10", 1, builtin::pow10}, {"log2", 1, builtin::lb},
    {"lb", 1, builtin::lb},       {"pow2", 1, builtin::pow2},   {"pow", 2, builtin::pow},
    {"root", 2, builtin::root},   {"sq", 1, builtin::sq},       {"sqrt", 1, builtin::sqrt},
    {"cb", 1, builtin::cb},       {"cbrt", 1, builtin::cbrt},   {"hist", 1, builtin::hist},
    {"abs", 1, builtin::abs},     {"int", 1, builtin::integer}, {"frac", 1, builtin::frac},
    {"rand", 0, builtin::rand},   {"hypot", 2, builtin::hypot}, {"atan2", 2, builtin::atan2},
    {"mod", 2, builtin::mod},     {"srand", 1, builtin::srand}, {"prec", 1, builtin::prec},
};

}  // namespace

void defineBuiltins(SymbolTable& symbols, double lastAnswer) {
    installMathHandlers();
    for (const BuiltinEntry& entry : Builtins) {
        symbols.defineBuiltin(entry.name, entry.routine, entry.argumentCount);
    }
    symbols.defineVariable("Ans", lastAnswer);
    symbols.defineVariable("ans", lastAnswer);
    symbols.defineVariable("pi", std::numbers::pi);
    symbols.defineVariable("e", std::numbers::e);
}
