#include "ui/dialogs.h"

void runProductInformation(CalcWindow&) {}
