#pragma once

#include <QColor>
#include <QFont>

#include "ui/calc_template.h"

class QWidget;

// Colours and fonts of the keypad groups and the display lines.

struct ButtonColours {
    QColor foreground;
    QColor background;

    bool operator==(const ButtonColours&) const = default;
};

// The template's two fonts follow the desktop's general font, so that dialog units and with
// them every window scale with it: "System Proportional" at the desktop's size, "WarpSans"
// one point below.
QFont systemProportionalFont();
QFont warpSansFont();
// How many points the desktop's size lies above the template's own 10 points.
double desktopFontShift();

// The zoom of the view settings as a factor: 1 draws the template's own size.
double zoomFactor();
// The font at the zoom: a font given in pixels keeps its pixels, scaled.
QFont zoomedFont(QFont font);
// The desktop's general font at the zoom, for the controls that take no template font.
QFont zoomedDesktopFont();

// The group's colours; with high contrast a caption at least 4.5:1 against its face, in the
// face's own hue.
ButtonColours lookColours(Look look, bool highContrast);
// The colours for the view settings' contrast.
ButtonColours lookColours(Look look);
// The larger font for the digit group, the smaller for the rest.
QFont lookFont(Look look);

ButtonColours buttonColours(const QWidget* button);
void setButtonColours(QWidget* button, const ButtonColours& colours);
void swapButtonColours(QWidget* button);

// The display lines' two looks: a value (entry-field colours) and an error (red on the
// application workspace).
void showValueColours(QWidget* line);
void showErrorColours(QWidget* line);
inline const QColor ErrorRed{0xe1, 0x23, 0x05};

// The contrast a text needs to be read easily (WCAG 2, level AA for normal text).
inline constexpr double MinimumContrast = 4.5;
// from moved share (0 to 1) of the way toward toward, channel by channel.
QColor mixedColour(const QColor& from, const QColor& toward, double share);
// WCAG 2 contrast: (L1 + 0.05) / (L2 + 0.05) of the relative luminances, lighter first.
double contrastRatio(const QColor& a, const QColor& b);
// The error text on a line of the background: ErrorRed itself on a light line without high
// contrast, else ErrorRed darkened (light line) or lightened (dark line) to 4.5:1.
QColor errorTextColour(const QColor& background, bool highContrast);
