#pragma once

#include <cstdint>
#include <string>

#include "engine/math_expr.h"
#include "engine/syntax_flags.h"
#include "format/calc_mode.h"
#include "functions/math_error.h"
#include "storage/options.h"
#include "storage/profile.h"
#include "storage/view_settings.h"
#include "symbols/linked_list.h"
#include "symbols/symbol_table.h"
#include "symbols/user_symbol_lists.h"

// The process-wide objects, all in one place. They live for the whole run;
// resetProcessObjects() gives tests a clean start. Four live beside the rules that own them
// and are listed here: syntaxFlags (engine/syntax_flags.h), pendingErrorName
// (functions/math_error.h), inputHistoryBaseline (storage/input_history.h) and
// storedSymbolsBaseline (symbols/stored_symbols.h).

extern SymbolTable symbolTable;  // 256 chains
extern MathExpr mainExpr;        // bound to symbolTable, name buffer of 40 bytes
extern StrList inputHistory;
extern StrListIter inputCursor;
extern NumList resultHistory;
extern NumListIter resultCursor;
// The most results resultHistory keeps, dropping the oldest; 0 keeps every one (the window).
extern int resultHistoryLimit;
extern Options options;
extern CalcMode calcMode;
extern ViewSettings view;  // the window's zoom and contrast
extern double lastAnswer;
extern std::uint32_t randState;  // state of "rand", starts at 1
extern Profile profile;          // the user's profile, open from start-up to shut-down

// The user's own symbols, in the order of the Variables and Functions menus.
extern VariableList variableList;
extern FunctionList functionList;

// The input history's own modified flag: the list never clears its flag, a successful save
// of the history file clears this one.
extern bool inputHistoryModified;
extern bool inputHistoryLoaded;      // the history file has been read in this run
extern bool inputHistorySaveFailed;  // a save of it failed since the window last looked
// The user has been told that settings, or the history, will not be kept: once a run each.
extern bool settingsLossTold;
extern bool historyLossTold;

// Start-up settings, changed only by the command line and by start-up itself.
extern bool startingUp;             // until the calculator window has finished creating
extern bool showIcon;               // "/noicon" clears it
extern bool showSplash;             // "/nosplash" clears it
extern bool noAnimation;            // "/noanim": button animation stays off for the run
extern std::string iniFileName;     // the profile's name in the home directory
extern std::string importFileName;  // a symbol file to import at start-up; empty for none
extern String homeDirectory;        // empty until start-up resolves it

void resetProcessObjects();
