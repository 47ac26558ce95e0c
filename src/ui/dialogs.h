#pragma once

#include "lists/user_symbol_lists.h"

class CalcWindow;

// The window's modal dialogs, each owned by the window and placed over it.

// symbol_editor.cpp: "User-defined variables" and "User-defined functions" (SymbolEditorId).
void runSymbolEditor(CalcWindow& owner, UserSymbolKind kind);
// options_dialog.cpp: "Options" (OptionsDialogId). True when it ended with OK and changed
// `options`.
bool runOptionsDialog(CalcWindow& owner);
// product_info.cpp: "Product information" (ProductInfoId).
void runProductInformation(CalcWindow& owner);
