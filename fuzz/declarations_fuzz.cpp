// libFuzzer harness for the declarations in user form, as the symbol editor and the import
// make them: declaring, redeclaring and deleting variables and functions, and calling them.
// See README.md for the input layout.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/process.h"
#include "format/number_conventions.h"
#include "functions/math_error.h"
#include "fuzz_support.h"
#include "lists/symbol_names.h"
#include "storage/options.h"
#include "symbol_checks.h"
#include "symbols/declarations.h"
#include "symbols/function_forms.h"

namespace {

// Reads the fuzz input as a short script: one byte of number conventions, then segments divided by
// NUL bytes, each of them one step on the process-wide symbol table and lists. The first character
// of a segment picks the step, which declares, deletes or evaluates. The declaring and deleting
// steps then compare the outcome with the table and the lists. State carries over from step to
// step, so later segments can redeclare, call or delete what earlier ones made, and every run
// begins with freshProcess to stay repeatable.
enum class Step { Variable, Function, DeleteVariable, DeleteFunction, Evaluate };

// The segment's first byte; any other begins a text to evaluate.
Step stepOf(char c) {
    switch (c) {
        case 'V':
            return Step::Variable;
        case 'F':
            return Step::Function;
        case 'v':
            return Step::DeleteVariable;
        case 'f':
            return Step::DeleteFunction;
        default:
            return Step::Evaluate;
    }
}
// Empty segments count towards this limit too.
constexpr int MaxSteps = 24;
constexpr int MaxEvaluations = 3;

// Compares as bits, so a NaN equals itself and -0 differs from 0. A name that is missing and a
// name of another kind both give nullopt.
std::optional<std::uint64_t> variableBits(const std::string& name) {
    const Symbol* symbol = symbolTable.find(name);
    if (!symbol || symbol->kind != SymbolKind::Variable) return std::nullopt;
    return std::bit_cast<std::uint64_t>(symbol->value);
}

// The list entry and the value are noted before the call, since a failed declaration is judged by
// what it left unchanged.
void declareVariableChecked(std::string_view declaration, std::string_view definition) {
    const auto scanned = scanSymbolName(declaration);
    const std::string name = scanned ? scanned->name : std::string();
    const bool listed = scanned && variableList.indexOf(name) >= 0;
    const auto before = scanned ? variableBits(name) : std::nullopt;
    if (declareVariable(declaration, definition)) {
        check(scanned.has_value(), "a variable without a name was declared");
        check(variableList.indexOf(name) >= 0, "a declared variable is not in the list");
        check(variableBits(name).has_value(), "a declared variable is not in the table");
        return;
    }
    // The flag is cleared here so that a later failure for another reason is not taken for a full
    // list. A name already listed has its slot and must never run out of them.
    if (variableList.full) {
        variableList.full = false;
        check(!listed, "a redeclared variable found no slot");
    }
    if (!scanned) return;
    check((variableList.indexOf(name) >= 0) == listed, "a failed declaration changed the list");
    // An assignment inside the definition runs before the error that fails it.
    if (listed && definition.find('=') == std::string_view::npos)
        check(variableBits(name) == before, "a failed declaration changed the value");
}

// The body as the editor shows it, declared again, is the same function.
void checkUserForm(const std::string& name, const std::vector<std::string>& parameters,
                   std::string_view definition) {
    // A '#' typed in a body already is a reference, whatever name the editor shows for it.
    if (definition.find('#') != std::string_view::npos) return;
    const Symbol* symbol = symbolTable.find(name);
    check(symbol && symbol->kind == SymbolKind::UserFunction, "a declared function is missing");
    const std::string& internal = symbol->definition;
    // For "(x;x)" the set holds one name against two parameters, so the round trip is not tried.
    if (std::set<std::string>(parameters.begin(), parameters.end()).size() != parameters.size())
        return;  // a second parameter of the same name is unreachable by design
    const std::string user = toUserForm(internal, parameters);
    if (user.find('?') != std::string::npos) return;  // a reference with no parameter of its own
    checkEqual(toInternalForm(user, parameters), internal,
               "a function's user form does not give its body back");
}

void declareFunctionChecked(std::string_view declaration, std::string_view definition) {
    const auto scanned = scanSymbolName(declaration);
    const bool listed = scanned && functionList.indexOf(scanned->name) >= 0;
    if (declareFunction(declaration, definition)) {
        // Must come before the lines below, which dereference scanned.
        check(scanned.has_value(), "a function without a name was declared");
        check(functionList.indexOf(scanned->name) >= 0, "a declared function is not in the list");
        const auto parameters = parseParameters(declaration.substr(scanned->end));
        check(parameters.has_value(), "a declared function has no parameters");
        checkUserForm(scanned->name, *parameters, definition);
        return;
    }
    if (functionList.full) {
        functionList.full = false;
        check(!listed, "a redeclared function found no slot");
    }
}

// The list checked is that of the given kind, but the table lookup ignores kind: the name must be
// gone altogether, even if it was never declared.
void deleteChecked(UserSymbolKind kind, std::string_view declaration) {
    deleteUserSymbol(kind, declaration);
    const auto scanned = scanSymbolName(declaration);
    if (!scanned) return;
    const int index = kind == UserSymbolKind::Variable ? variableList.indexOf(scanned->name)
                                                       : functionList.indexOf(scanned->name);
    check(index < 0, "a deleted symbol is still listed");
    check(symbolTable.find(scanned->name) == nullptr, "a deleted symbol is still in the table");
}

void runSteps(const std::uint8_t* data, std::size_t size) {
    freshProcess();
    // The low two bits pick the standard and the next bit the character: byte 5 gives StandardIso
    // with '.'. Empty input keeps the conventions freshProcess leaves.
    if (size > 0) {
        const int standards[] = {StandardPm, StandardIso, StandardAscii, 0};
        applyNumberConventions(standards[data[0] & 3], (data[0] & 4) ? '.' : ',');
        ++data;
        --size;
    }
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    int evaluations = 0;
    for (int steps = 0; start < input.size() && steps < MaxSteps; ++steps) {
        std::size_t end = input.find('\0', start);
        if (end == std::string_view::npos) end = input.size();
        const std::string_view segment = input.substr(start, end - start);
        // After the last segment this lies one past the end of the input, which ends the loop.
        start = end + 1;
        if (segment.empty()) continue;
        const Step step = stepOf(segment[0]);
        // A text to evaluate has no step letter, so its first character stays.
        const std::string_view text = step == Step::Evaluate ? segment : segment.substr(1);
        // Only the first '=' divides: "Vx=y=2" declares "x" with the definition "y=2". Without
        // one, the whole text is the declaration and the definition is empty.
        const std::size_t equals = text.find('=');
        const std::string_view declaration = text.substr(0, equals);
        const std::string_view definition =
            equals == std::string_view::npos ? std::string_view() : text.substr(equals + 1);
        // Caught per step, so the exception ends one step and the following segments still run.
        try {
            switch (step) {
                case Step::Variable:
                    declareVariableChecked(declaration, definition);
                    break;
                case Step::Function:
                    declareFunctionChecked(declaration, definition);
                    break;
                case Step::DeleteVariable:
                    deleteChecked(UserSymbolKind::Variable, text);
                    break;
                case Step::DeleteFunction:
                    deleteChecked(UserSymbolKind::Function, text);
                    break;
                case Step::Evaluate:
                    // Evaluations beyond the limit are skipped but still use up a step.
                    if (++evaluations <= MaxEvaluations)
                        evaluateQuietly(toInternalConvention(text));
                    break;
            }
        } catch (const FloatingPointException&) {
            // Passed on by design; the window asks whether to go on.
        }
        // Also reached after a caught exception, which has bypassed the rest of that step's own
        // checks.
        checkSlots();
    }
    checkRecordsRoundTrip();
}

}  // namespace

// The lambda copies the pointer and the size, not the bytes, which belong to libFuzzer, so the run
// has to be over before this returns.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    runOnSmallStack([=] { runSteps(data, size); });
    return 0;
}
