#pragma once

class CalcWindow;

// "Import symbols..." (2010) and "Export symbols..." (2011): the file dialog, the transfer
// and its message.
void importSymbolsCommand(CalcWindow& owner);
void exportSymbolsCommand(CalcWindow& owner);
