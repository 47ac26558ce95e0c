#include "ui/help.h"

void showHelpPanel(QWidget*, int) {}
void showHelpContents(QWidget*) {}
