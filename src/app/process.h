#pragma once

#include <cstdint>
#include <string>

#include "engine/math_expr.h"
#include "engine/syntax_flags.h"
#include "format/calc_mode.h"
#include "functions/builtins.h"
#include "functions/math_error.h"
#include "lists/linked_list.h"
#include "lists/symbol_table.h"
#include "lists/user_symbol_lists.h"
#include "storage/options.h"
#include "storage/profile.h"
#include "storage/view_settings.h"

// The process-wide objects, all in one place. They live for the whole run;
// resetProcessObjects() gives tests a clean start. Those that lower folders read live beside
// the type or rule that owns them, and are listed here: symbolTable (lists/symbol_table.h),
// variableList and functionList (lists/user_symbol_lists.h), profile (storage/profile.h),
// calcMode (format/calc_mode.h), displaySigns (format/number_conventions.h), resultHistory
// and randState (functions/builtins.h), pendingErrorName (functions/math_error.h), syntaxFlags
// (engine/syntax_flags.h) and storedSymbolsBaseline (symbols/stored_symbols.h). So does
// inputHistoryBaseline (app/input_history.h).

extern MathExpr mainExpr;  // bound to symbolTable, name buffer of 40 bytes
extern StrList inputHistory;
extern StrListIter inputCursor;
extern NumListIter resultCursor;
// The most results resultHistory keeps, dropping the oldest; 0 keeps every one (the window).
extern int resultHistoryLimit;
extern Options options;
extern ViewSettings view;  // the window's zoom and contrast
extern double lastAnswer;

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
