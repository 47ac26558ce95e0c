#include "ui/appearance.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPalette>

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

QFont lookFont(Look look, const QFont& systemFont) {
    QFont font = systemFont;
    font.setPointSizeF(look == Look::Digit ? 10 : 9);
    return font;
}

void applyLook(QAbstractButton* button, Look look, const QFont& systemFont) {
    button->setFont(lookFont(look, systemFont));
    setButtonColours(button, lookColours(look));
}

ButtonColours buttonColours(const QWidget* button) {
    const QPalette& palette = button->palette();
    return {palette.color(QPalette::ButtonText), palette.color(QPalette::Button)};
}

void setButtonColours(QWidget* button, const ButtonColours& colours) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, colours.foreground);
    palette.setColor(QPalette::Button, colours.background);
    button->setPalette(palette);
}

void swapButtonColours(QWidget* button) {
    ButtonColours colours = buttonColours(button);
    setButtonColours(button, {colours.background, colours.foreground});
}

void showValueColours(QWidget* line) {
    QPalette palette = QApplication::palette(line);
    line->setPalette(palette);
}

void showErrorColours(QWidget* line) {
    QPalette palette = QApplication::palette(line);
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    palette.setColor(QPalette::Text, ErrorRed);
    line->setPalette(palette);
}
