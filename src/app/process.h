#pragma once

#include <cstdint>

#include "engine/math_expr.h"
#include "format/calc_mode.h"
#include "storage/options.h"
#include "storage/profile.h"
#include "symbols/linked_list.h"
#include "symbols/symbol_table.h"
#include "symbols/user_symbol_lists.h"

// The process-wide objects, all in one place. They live for the whole run;
// resetProcessObjects() gives tests a clean start.

extern SymbolTable symbolTable;  // 256 chains
extern MathExpr mainExpr;        // bound to symbolTable, name buffer of 40 bytes
extern StrList inputHistory;
extern StrListIter inputCursor;
extern NumList resultHistory;
extern NumListIter resultCursor;
extern Options options;
extern CalcMode calcMode;
extern std::uint32_t syntaxFlags;
extern double lastAnswer;
extern std::uint32_t randState;        // state of "rand", starts at 1
extern const char* pendingErrorName;   // name a logarithm reports its errors under
extern Profile profile;                // the user's profile, open from start-up to shut-down

// The user's own symbols, in the order of the Variables and Functions menus.
extern VariableList variableList;
extern FunctionList functionList;

void resetProcessObjects();
