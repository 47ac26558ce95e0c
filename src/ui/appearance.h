#pragma once

#include <QColor>
#include <QFont>

#include "ui/calc_template.h"

class QAbstractButton;
class QWidget;

// Colours and fonts of the keypad groups and the display lines.

struct ButtonColours {
    QColor foreground;
    QColor background;
};

ButtonColours lookColours(Look look);
// "10.System Proportional" for the digit group, "9.WarpSans" for the rest.
QFont lookFont(Look look, const QFont& systemFont);
void applyLook(QAbstractButton* button, Look look, const QFont& systemFont);

ButtonColours buttonColours(const QWidget* button);
void setButtonColours(QWidget* button, const ButtonColours& colours);
void swapButtonColours(QWidget* button);

// The display lines' two looks: a value (entry-field colours) and an error (red on the
// application workspace).
void showValueColours(QWidget* line);
void showErrorColours(QWidget* line);
inline const QColor ErrorRed{0xe1, 0x23, 0x05};
