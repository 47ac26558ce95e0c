#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "base/codepage.h"

// The widgets hold QStrings; the core takes and gives code page 850 bytes. One code page 850
// character is one QChar, so offsets carry over unchanged.

inline QString fromCp850(std::string_view cp850) {
    return QString::fromStdString(cp850ToUtf8(cp850));
}

inline std::string toCp850(const QString& text) {
    return utf8ToCp850(text.toStdString());
}
