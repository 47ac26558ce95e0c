#pragma once

// The desktop's decimal separator: the numeric locale's decimal point, ',' when none can be read.
char nationalDecimalSeparator();
// Tests (and the terminal calculator's --decimal) substitute it; '\0' restores the locale's.
void setNationalDecimalSeparator(char separator);
