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

// The template's two fonts follow the desktop's general font, so that dialog units and with
// them every window scale with it: "System Proportional" at the desktop's size, "WarpSans"
// one point below.
QFont systemProportionalFont();
QFont warpSansFont();
// How many points the desktop's size lies above the template's own 10 points.
double desktopFontShift();

ButtonColours lookColours(Look look);
// The larger font for the digit group, the smaller for the rest.
QFont lookFont(Look look);
void applyLook(QAbstractButton* button, Look look);

ButtonColours buttonColours(const QWidget* button);
void setButtonColours(QWidget* button, const ButtonColours& colours);
void swapButtonColours(QWidget* button);

// The display lines' two looks: a value (entry-field colours) and an error (red on the
// application workspace).
void showValueColours(QWidget* line);
void showErrorColours(QWidget* line);
inline const QColor ErrorRed{0xe1, 0x23, 0x05};
