#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "lists/symbol_names.h"
#include "lists/user_symbol_lists.h"

// What the symbol editor and the symbol import do to the process-wide symbolTable,
// variableList and functionList. Definitions come in the display number convention.
// A failure with variableList.full or functionList.full set was for want of a slot.

// Texts with a line break or a NUL are refused: the stored records end each text with a
// NUL, and a symbol file holds one symbol a line.

// Only the first name of the declaration counts. The definition is evaluated once, now; an
// engine or math error fails the declaration, leaves an existing variable as it was and takes
// a new name out of the list again. A FloatingPointException passes to the caller.
bool declareVariable(std::string_view declaration, std::string_view definition);
// The same, and an engine or math error's text goes to failureText.
bool declareVariable(std::string_view declaration, std::string_view definition,
                     std::string& failureText);
// The declaration is the name and its parameter list, such as "f(x;y)", at most
// MaxDeclarationLength; the body's internal form is at most MaxInternalDefinitionLength.
bool declareFunction(std::string_view declaration, std::string_view definition);
// While one lives, the definitions declareVariable evaluates share its allowance of
// user-function calls: a whole import, however many lines, ends soon. A definition that finds
// the allowance spent fails like any other.
class SharedCallAllowance {
  public:
    // About a second of calls on a current machine.
    static constexpr long DefaultCalls = 5'000'000;
    explicit SharedCallAllowance(long calls = DefaultCalls);
    ~SharedCallAllowance();
    SharedCallAllowance(const SharedCallAllowance&) = delete;
    SharedCallAllowance& operator=(const SharedCallAllowance&) = delete;

  private:
    long* outer_;
    long remaining_;
};

// Removes the declaration's name from the kind's list and from the table, whatever it means
// there.
void deleteUserSymbol(UserSymbolKind kind, std::string_view declaration);
