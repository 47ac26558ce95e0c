/*
 * Derives the fonts and colours of the keys and display lines from the desktop's font and palette
 * and from the zoom and contrast in the shared view settings. Fonts start at the application
 * font's size and are multiplied by the zoom factor. Key colours come from a fixed table and are
 * kept in each button's own palette, from where they are read back and swapped. The error text
 * colour is found by mixing the red toward black or white until its measured contrast suffices.
 */
#include "ui/appearance.h"

#include <QApplication>
#include <QFontInfo>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "app/process.h"

namespace {

constexpr double TemplatePoints = 10;

// A desktop font given in pixels has a point size too, once resolved.
double desktopPoints() {
    // pointSizeF() is -1 for a font set in pixels, so QFontInfo supplies the size then.
    const QFont desktop = QApplication::font();
    const double points =
        desktop.pointSizeF() > 0 ? desktop.pointSizeF() : QFontInfo(desktop).pointSizeF();
    return points > 0 ? points : TemplatePoints;
}

}  // namespace

QFont systemProportionalFont() {
    QFont font = QApplication::font();
    font.setPointSizeF(desktopPoints() * zoomFactor());
    return font;
}

QFont warpSansFont() {
    QFont font = QApplication::font();
    // The floor of 1 applies before the zoom, since a point size must be positive: 10 points at
    // 150% give (10 - 1) * 1.5 = 13.5.
    font.setPointSizeF(std::max(1.0, desktopPoints() - 1) * zoomFactor());
    return font;
}

double zoomFactor() {
    return view.zoomPercent / 100.0;
}

QFont zoomedFont(QFont font) {
    // Only the unit the font was set in is scaled, as setting one size discards the other. Pixel
    // sizes are whole: 13 at 150% is 19.5, rounded to 20.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * zoomFactor());
    else if (font.pixelSize() > 0)
        font.setPixelSize(int(std::lround(font.pixelSize() * zoomFactor())));
    return font;
}

QFont zoomedDesktopFont() {
    return zoomedFont(QApplication::font());
}

double desktopFontShift() {
    return desktopPoints() - TemplatePoints;
}

// Black captions on the light faces keep the faces exactly as they are, hue and all.
ButtonColours lookColours(Look look, bool highContrast) {
    struct LookColours {
        Look look;
        QRgb foreground;
        QRgb background;
        QRgb contrastForeground;
    };
    static constexpr LookColours table[] = {
        {Look::Digit, 0xffffff, 0x000000, 0xffffff},
        {Look::Black, 0xffffff, 0x000000, 0xffffff},
        {Look::Exe, 0xffffff, 0x87bf9b, 0x000000},
        {Look::Edit, 0xffffff, 0xff7f00, 0x000000},
        {Look::Function, 0x000000, 0xcfcfcf, 0x000000},
        {Look::Icon, 0x000000, 0xcfcfcf, 0x000000},
        {Look::BackspaceIcon, 0x0000ac, 0xcfcfcf, 0x0000ac},
        {Look::Base, 0xdadada, 0x0000e0, 0xdadada},
    };
    for (const LookColours& row : table)
        if (row.look == look)
            return {QColor(highContrast ? row.contrastForeground : row.foreground),
                    QColor(row.background)};
    // A look without a row gets two invalid colours.
    return {};
}

ButtonColours lookColours(Look look) {
    return lookColours(look, view.highContrast);
}

QFont lookFont(Look look) {
    return look == Look::Digit ? systemProportionalFont() : warpSansFont();
}

ButtonColours buttonColours(const QWidget* button) {
    const QPalette& palette = button->palette();
    return {palette.color(QPalette::ButtonText), palette.color(QPalette::Button)};
}

void setButtonColours(QWidget* button, const ButtonColours& colours) {
    // Setting a role without naming a colour group writes it for active, inactive and disabled
    // alike, so buttonColours reads the same pair in whichever state the button is.
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, colours.foreground);
    palette.setColor(QPalette::Button, colours.background);
    button->setPalette(palette);
}

void swapButtonColours(QWidget* button) {
    // The pair is a copy, so both colours survive the first write; a second swap restores the
    // button.
    ButtonColours colours = buttonColours(button);
    setButtonColours(button, {colours.background, colours.foreground});
}

void showValueColours(QWidget* line) {
    // Starts from the application's palette, not the line's own, which drops colours left by
    // showErrorColours.
    QPalette palette = QApplication::palette(line);
    line->setPalette(palette);
}

void showErrorColours(QWidget* line) {
    QPalette palette = QApplication::palette(line);
    const QColor background = palette.color(QPalette::Window);
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, errorTextColour(background, view.highContrast));
    line->setPalette(palette);
}

QColor mixedColour(const QColor& from, const QColor& toward, double share) {
    // Adding 0.5 before the cut rounds to nearest: 225 halfway to 255 is 240.5, cut to 240.
    auto channel = [&](int a, int b) { return int(a + (b - a) * share + 0.5); };
    return QColor(channel(from.red(), toward.red()), channel(from.green(), toward.green()),
                  channel(from.blue(), toward.blue()));
}

double contrastRatio(const QColor& a, const QColor& b) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    auto luminance = [&](const QColor& c) {
        return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
    };
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// Moved toward black or white, whichever the line lets stand out more, in small steps until
// the text reads; the red's hue stays.
QColor errorTextColour(const QColor& background, bool highContrast) {
    const bool dark = contrastRatio(background, Qt::white) > contrastRatio(background, Qt::black);
    if (!highContrast && !dark) return ErrorRed;
    const QColor toward = dark ? Qt::white : Qt::black;
    constexpr int Steps = 32;
    QColor colour = ErrorRed;
    // Each step mixes from ErrorRed afresh, so rounding does not add up. The last step is pure
    // black or white, whose better contrast is at least about 4.58 on any background, so the
    // minimum is reached.
    for (int step = 1; step <= Steps && contrastRatio(colour, background) < MinimumContrast; ++step)
        colour = mixedColour(ErrorRed, toward, double(step) / Steps);
    return colour;
}
