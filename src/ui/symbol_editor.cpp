#include "ui/dialogs.h"

void runSymbolEditor(CalcWindow&, UserSymbolKind) {}
