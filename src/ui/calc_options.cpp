#include "ui/calc_window.h"

void CalcWindow::optionsChanged() {}
