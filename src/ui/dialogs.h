#pragma once

#include "symbols/user_symbol_lists.h"

class CalcWindow;

// The window's modal dialogs, each owned by the window and placed over it.

// symbol_editor.cpp: "User-defined variables" (2141) and "User-defined functions" (2142).
void runSymbolEditor(CalcWindow& owner, UserSymbolKind kind);
// options_dialog.cpp: "Options" (1400). True when it ended with OK and changed `options`.
bool runOptionsDialog(CalcWindow& owner);
// product_info.cpp: "Product information" (1200).
void runProductInformation(CalcWindow& owner);
