/*
 * Defines the state that the app's load and save functions work on directly, and puts it back to
 * its initial values on request. The reset also reaches objects that lower folders own, such as
 * symbolTable, calcMode and profile. A new process-wide object therefore needs a line in the reset
 * besides its definition, with the same initial value in both.
 */
#include "app/process.h"

#include "app/input_history.h"
#include "format/number_conventions.h"
#include "symbols/stored_symbols.h"

namespace {
constexpr const char* DefaultIniFileName = "tallypad.ini";
}

// Keeps only the table's address, so it needs no order against the table's construction.
MathExpr mainExpr({}, &symbolTable, 40);
StrList inputHistory;
// Comes after inputHistory because objects in one file are constructed in the order written, and
// the cursor is bound to that list.
StrListIter inputCursor(inputHistory);
NumListIter resultCursor(resultHistory);
int resultHistoryLimit = 0;
Options options;
ViewSettings view;
double lastAnswer = 0;
bool inputHistoryModified = false;
bool inputHistoryLoaded = false;
bool inputHistorySaveFailed = false;
bool settingsLossTold = false;
bool historyLossTold = false;

bool startingUp = true;
bool showIcon = true;
bool showSplash = true;
bool noAnimation = false;
std::string iniFileName = DefaultIniFileName;
std::string importFileName;
String homeDirectory;

void resetProcessObjects() {
    symbolTable.clear();
    variableList.clear();
    functionList.clear();
    mainExpr.setText({});
    mainExpr.setBase(10);
    mainExpr.setOnStatement({});
    inputHistory.reset();
    // Made anew once the list is emptied, so that the cursor does not go on designating an entry
    // that is gone.
    inputCursor = StrListIter(inputHistory);
    resultHistory.reset();
    resultCursor = NumListIter(resultHistory);
    resultHistoryLimit = 0;
    options = Options{};
    calcMode = CalcMode{};
    view = ViewSettings{};
    displaySigns = DisplaySigns{};
    syntaxFlags = InitialSyntaxFlags;
    lastAnswer = 0;
    randState = 1;
    pendingErrorName = nullptr;
    profile.close();
    inputHistoryModified = false;
    inputHistoryLoaded = false;
    inputHistorySaveFailed = false;
    settingsLossTold = false;
    historyLossTold = false;
    inputHistoryBaseline = {};
    storedSymbolsBaseline = {};
    startingUp = true;
    showIcon = true;
    showSplash = true;
    noAnimation = false;
    iniFileName = DefaultIniFileName;
    importFileName.clear();
    homeDirectory.clear();
}
