#include "ui/symbol_file_commands.h"

void importSymbolsCommand(CalcWindow&) {}
void exportSymbolsCommand(CalcWindow&) {}
