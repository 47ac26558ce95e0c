#include "app/national_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <string>

#include "base/codepage.h"

namespace {

char substitute = '\0';

// The user's numeric locale comes from the environment (LC_ALL, LC_NUMERIC, LANG). It is
// opened as a locale object of its own, so the program's LC_NUMERIC stays "C".
char localeSeparator() {
    locale_t numeric = newlocale(LC_NUMERIC_MASK, "", locale_t{});
    if (numeric == locale_t{}) return ',';
    const char* radix = nl_langinfo_l(RADIXCHAR, numeric);
    std::string point = externalToCp850(radix ? radix : "");
    freelocale(numeric);
    if (point.size() != 1 || point[0] == MissingCharacter) return ',';
    return point[0];
}

}  // namespace

char nationalDecimalSeparator() {
    return substitute != '\0' ? substitute : localeSeparator();
}

void setNationalDecimalSeparator(char separator) {
    substitute = separator;
}
