/*
 * Keeps the built-in functions in one constant table and enters them in a symbol table. Each row
 * ties a name to its routine, its argument count and its help texts, so a function is added or
 * renamed here. defineBuiltins walks the rows and then adds the variables, while builtinEntries
 * hands out the same rows for reading. Two rows may share a routine, as log and lg do.
 */
#include "functions/builtins.h"

#include <algorithm>
#include <numbers>
#include <string_view>

#include "functions/math_error.h"
#include "functions/routines.h"
#include "lists/symbol_table.h"

namespace {

// The parameters as the manual and the help show them: one name for each argument.
constexpr int parameterCount(std::string_view parameters) {
    // A text without ';' still names one parameter, so the empty text of rand needs its own
    // answer: without this line it would count as 1.
    if (parameters.empty()) return 0;
    return 1 + static_cast<int>(std::ranges::count(parameters, ';'));
}

// Rows sharing a routine are one function under two names; the manual lists them together.
constexpr BuiltinEntry Builtins[] = {
    {"sin", 1, builtin::sin, "x", "sine of an angle in the angle unit"},
    {"cos", 1, builtin::cos, "x", "cosine"},
    {"tan", 1, builtin::tan, "x", "tangent; a pole (90 degrees) is a domain error"},
    {"asin", 1, builtin::asin, "x", "arc sine, in the angle unit"},
    {"acos", 1, builtin::acos, "x", "arc cosine, in the angle unit"},
    {"atan", 1, builtin::atan, "x", "arc tangent, in the angle unit"},
    {"sinh", 1, builtin::sinh, "x", "hyperbolic sine of x taken in the angle unit"},
    {"cosh", 1, builtin::cosh, "x", "hyperbolic cosine, likewise"},
    {"tanh", 1, builtin::tanh, "x", "hyperbolic tangent, likewise"},
    {"asinh", 1, builtin::asinh, "x", "inverse hyperbolic sine, in the angle unit"},
    {"acosh", 1, builtin::acosh, "x", "inverse hyperbolic cosine (x at least 1), likewise"},
    {"atanh", 1, builtin::atanh, "x", "inverse hyperbolic tangent (|x| below 1), likewise"},
    {"ln", 1, builtin::ln, "x", "natural logarithm"},
    {"exp", 1, builtin::exp, "x", "e to the power x"},
    {"log", 1, builtin::lg, "x", "common logarithm"},
    {"lg", 1, builtin::lg, "x", "common logarithm"},
    {"pow10", 1, builtin::pow10, "x", "10 to the power x"},
    {"log2", 1, builtin::lb, "x", "base-2 logarithm"},
    {"lb", 1, builtin::lb, "x", "base-2 logarithm"},
    {"pow2", 1, builtin::pow2, "x", "2 to the power x"},
    {"pow", 2, builtin::pow, "x;y", "x to the power y, as x^y"},
    {"root", 2, builtin::root, "x;n", "x to the power 1/n"},
    {"sq", 1, builtin::sq, "x", "square, as the postfix \u00b2"},
    {"sqrt", 1, builtin::sqrt, "x", "square root"},
    {"cb", 1, builtin::cb, "x", "cube, as the postfix \u00b3"},
    {"cbrt", 1, builtin::cbrt, "x", "cube root, as x^(1/3): a negative x is a domain error"},
    {"hist", 1, builtin::hist, "n", "result n of the result history, 0 the oldest kept"},
    {"abs", 1, builtin::abs, "x", "absolute value"},
    {"int", 1, builtin::integer, "x", "integer part, cut toward zero"},
    {"frac", 1, builtin::frac, "x", "x minus its integer part"},
    {"rand", 0, builtin::rand, "", "a pseudo-random integer from 0 to 32767"},
    {"hypot", 2, builtin::hypot, "x;y", "square root of x\u00b2+y\u00b2"},
    {"atan2", 2, builtin::atan2, "y;x", "angle of the point (x, y), in the angle unit"},
    {"mod", 2, builtin::mod, "x;y", "remainder of x/y with the sign of x, as %"},
    {"srand", 1, builtin::srand, "n", "seeds rand with an integer 0 to 32767; gives n"},
    {"prec", 1, builtin::prec, "n",
     "sets the precision (1 to 17) of this and later results; "
     "gives n"},
};

// Evaluated while compiling, so a row whose parameter text and count disagree stops the build. For
// pow, "x;y" holds one ';' and gives 1 + 1 = 2, its argumentCount.
static_assert(std::ranges::all_of(Builtins, [](const BuiltinEntry& entry) {
    return parameterCount(entry.parameters) == entry.argumentCount;
}));

}  // namespace

std::span<const BuiltinEntry> builtinEntries() {
    // The span only views the static table: nothing is copied, and it stays valid as long as the
    // program runs.
    return Builtins;
}

void defineBuiltins(SymbolTable& symbols, double lastAnswer) {
    // Comes first so that the traps are masked and the SIGFPE handler is in place before a routine
    // can be called through symbols.
    installMathHandlers();
    for (const BuiltinEntry& entry : Builtins) {
        // The count goes along with the routine because a routine gets only a pointer to its
        // arguments and cannot tell how many there are.
        symbols.defineBuiltin(entry.name, entry.routine, entry.argumentCount);
    }
    symbols.defineVariable("Ans", lastAnswer);
    symbols.defineVariable("ans", lastAnswer);
    symbols.defineVariable("pi", std::numbers::pi);
    symbols.defineVariable("e", std::numbers::e);
}
