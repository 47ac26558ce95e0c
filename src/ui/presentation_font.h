#pragma once

#include <QFont>
#include <optional>
#include <string_view>

// A presentation font by its name, a point size, a period and a face ("10.Helv"); none
// for a name without a period or a face the program does not know.
std::optional<QFont> presentationFont(std::string_view name, const QFont& base);

// A template's font: its sizes are meant for a desktop font of 10 points and move with the
// desktop's, then with the zoom; a name that does not parse gives base.
QFont templateFont(std::string_view name, const QFont& base);
