#include "ui/dialogs.h"

bool runOptionsDialog(CalcWindow&) {
    return false;
}
