/*
 * Works out the fonts and colours of the keypad buttons and display lines and applies them through
 * Qt fonts and palettes. Font sizes all derive from desktopPoints, and a button's Look selects its
 * font and colour pair. The colour functions change a widget's own palette, so the current colours
 * can be read back from it and swapped.
 */
#include "ui/appearance.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QPalette>
#include <algorithm>

namespace {

constexpr double TemplatePoints = 10;

// A desktop font given in pixels has a point size too, once resolved.
double desktopPoints() {
    const QFont desktop = QApplication::font();
    const double points =
        desktop.pointSizeF() > 0 ? desktop.pointSizeF() : QFontInfo(desktop).pointSizeF();
    // The result is always positive, as setPointSizeF requires.
    return points > 0 ? points : TemplatePoints;
}

}  // namespace

QFont systemProportionalFont() {
    QFont font = QApplication::font();
    font.setPointSizeF(desktopPoints());
    return font;
}

QFont warpSansFont() {
    QFont font = QApplication::font();
    // A 12 point desktop gives 11; the floor of 1 keeps a tiny desktop font from reaching zero.
    font.setPointSizeF(std::max(1.0, desktopPoints() - 1));
    return font;
}

// Negative for a small desktop font: 9 points give -1.
double desktopFontShift() {
    return desktopPoints() - TemplatePoints;
}

ButtonColours lookColours(Look look) {
    switch (look) {
        case Look::Digit:
        case Look::Black:
            return {QColor(QRgb(0xffffff)), QColor(QRgb(0x000000))};
        case Look::Exe:
            return {QColor(QRgb(0xffffff)), QColor(QRgb(0x87bf9b))};
        case Look::Edit:
            return {QColor(QRgb(0xffffff)), QColor(QRgb(0xff7f00))};
        case Look::BackspaceIcon:
            return {QColor(QRgb(0x0000ac)), QColor(QRgb(0xcfcfcf))};
        case Look::Base:
            return {QColor(QRgb(0xdadada)), QColor(QRgb(0x0000e0))};
        case Look::Function:
        case Look::Icon:
            break;
    }
    return {QColor(QRgb(0x000000)), QColor(QRgb(0xcfcfcf))};
}

QFont lookFont(Look look) {
    return look == Look::Digit ? systemProportionalFont() : warpSansFont();
}

void applyLook(QAbstractButton* button, Look look) {
    button->setFont(lookFont(look));
    setButtonColours(button, lookColours(look));
}

ButtonColours buttonColours(const QWidget* button) {
    const QPalette& palette = button->palette();
    return {palette.color(QPalette::ButtonText), palette.color(QPalette::Button)};
}

void setButtonColours(QWidget* button, const ButtonColours& colours) {
    QPalette palette = button->palette();
    // Without a colour group, setColor covers active, inactive and disabled alike. The other roles
    // keep the button's own colours.
    palette.setColor(QPalette::ButtonText, colours.foreground);
    palette.setColor(QPalette::Button, colours.background);
    button->setPalette(palette);
}

// A second call restores the first state, so calls must be paired, as peekBase and endPeek do.
void swapButtonColours(QWidget* button) {
    ButtonColours colours = buttonColours(button);
    setButtonColours(button, {colours.background, colours.foreground});
}

void showValueColours(QWidget* line) {
    // Starts from the application's palette rather than the line's own, which drops the colours
    // showErrorColours set.
    QPalette palette = QApplication::palette(line);
    line->setPalette(palette);
}

void showErrorColours(QWidget* line) {
    QPalette palette = QApplication::palette(line);
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    palette.setColor(QPalette::Text, ErrorRed);
    line->setPalette(palette);
}
