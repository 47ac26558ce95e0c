#include "symbols/declarations.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/math_expr.h"
#include "format/number_conventions.h"
#include "functions/math_error.h"
#include "lists/symbol_names.h"
#include "lists/symbol_table.h"
#include "lists/user_symbol_lists.h"
#include "symbols/function_forms.h"
#include "symbols/stored_symbols.h"

// Names in a definition must be shorter than this.
static constexpr int DefinitionNameBuffer = 32;

// The allowance of the innermost SharedCallAllowance, if one lives.
static long* callAllowance = nullptr;

SharedCallAllowance::SharedCallAllowance(long calls) : outer_(callAllowance), remaining_(calls) {
    callAllowance = &remaining_;
}

SharedCallAllowance::~SharedCallAllowance() {
    callAllowance = outer_;
}

// The value of the last statement, or nothing when the evaluation failed: a variable never
// takes the stand-in value of an error. A floating-point exception is left to the caller: at
// start-up the window asks whether to go on with what was loaded before it.
static std::optional<double> evaluateDefinition(const std::string& text, std::string& failure) {
    try {
        // Its own evaluator, always in base 10, whatever base the window reads input in.
        MathExpr expr(text, &symbolTable, DefinitionNameBuffer);
        if (callAllowance) expr.limitCalls(*callAllowance);
        const double value = expr.evaluate();
        if (callAllowance) *callAllowance -= std::min(expr.calls(), *callAllowance);
        if (expr.errorCode() != 0) {
            failure = errorText(expr.errorCode());
            return std::nullopt;
        }
        return value;
    } catch (const MathErr& e) {
        failure = e.text();
        return std::nullopt;
    }
}

bool declareVariable(std::string_view declaration, std::string_view definition) {
    std::string ignored;
    return declareVariable(declaration, definition, ignored);
}

bool declareVariable(std::string_view declaration, std::string_view definition,
                     std::string& failureText) {
    if (!isOneLine(declaration) || !isOneLine(definition)) return false;
    std::string text = toInternalConvention(definition);
    auto scanned = scanSymbolName(declaration);
    if (!scanned) return false;
    bool isNew = variableList.indexOf(scanned->name) < 0;
    if (!variableList.addVariableName(scanned->name)) return false;
    // The definition may assign to the very name ("x= x=1+)") before it fails.
    const Symbol* before = symbolTable.find(scanned->name);
    const std::optional<double> oldValue = before && before->kind == SymbolKind::Variable
                                               ? std::optional(before->value)
                                               : std::nullopt;
    auto value = evaluateDefinition(text, failureText);
    if (!value) {
        // A name new to the list would stand for nothing.
        if (isNew) variableList.removeVariableName(scanned->name);
        if (oldValue)
            symbolTable.defineVariable(scanned->name, *oldValue);
        else if (!before)
            symbolTable.remove(scanned->name);
        return false;
    }
    if (!symbolTable.defineVariable(scanned->name, *value)) return false;
    noteDeclared(UserSymbolKind::Variable, scanned->name);
    return true;
}

bool declareFunction(std::string_view declaration, std::string_view definition) {
    if (!isOneLine(declaration) || !isOneLine(definition)) return false;
    if (declaration.size() > MaxDeclarationLength) return false;
    auto scanned = scanSymbolName(declaration);
    if (!scanned) return false;
    const std::string_view rest = declaration.substr(scanned->end);
    auto parameters = parseParameters(rest);
    if (!parameters) return false;
    std::string body = toInternalForm(toInternalConvention(definition), *parameters);
    if (body.size() > MaxInternalDefinitionLength) return false;
    if (!functionList.addFunctionDeclaration(scanned->name, rest)) return false;
    if (!symbolTable.defineUserFunction(scanned->name, body)) return false;
    noteDeclared(UserSymbolKind::Function, scanned->name);
    return true;
}

void deleteUserSymbol(UserSymbolKind kind, std::string_view declaration) {
    auto scanned = scanSymbolName(declaration);
    if (!scanned) return;
    if (kind == UserSymbolKind::Function)
        functionList.removeFunctionDeclaration(scanned->name);
    else
        variableList.removeVariableName(scanned->name);
    symbolTable.remove(scanned->name);
}
