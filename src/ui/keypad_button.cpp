/*
 * Paints a keypad key entirely by itself, from the outside in: face and outline, then the bevel,
 * then the icon or caption. The face colour is settled first, and the bevel's shades are mixed
 * from it, so they follow a pressed key's changed face.
 */
#include "ui/keypad_button.h"

#include <QPainter>

#include "ui/appearance.h"

namespace {

bool isDark(const QColor& colour) {
    // Weighted brightness on the 0 to 255 scale: pure green gives about 182 and counts as light,
    // pure blue about 18 and counts as dark.
    return 0.2126 * colour.red() + 0.7152 * colour.green() + 0.0722 * colour.blue() < 128;
}

}  // namespace

QColor pressedFace(const QColor& face) {
    return mixedColour(face, isDark(face) ? Qt::white : Qt::black, 0.25);
}

// A dark outline, a one-pixel bevel that turns over when pressed, and the caption or icon
// one pixel lower right while the key is down.
void KeypadButton::paintEvent(QPaintEvent*) {
    const bool pressed = isDown() || isChecked();
    const QColor base = palette().color(QPalette::Button);
    const QColor face = pressed ? pressedFace(base) : base;
    QPainter painter(this);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size, so
    // it is shrunk to stay inside the widget.
    QRect outline = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), face);
    painter.setPen(mixedColour(base, Qt::black, 0.6));
    painter.drawRect(outline);

    const QColor light = mixedColour(face, Qt::white, 0.5);
    const QColor dark = mixedColour(face, Qt::black, 0.5);
    const QRect bevel = outline.adjusted(1, 1, -1, -1);
    painter.setPen(pressed ? dark : light);
    painter.drawLine(bevel.topLeft(), bevel.topRight());
    painter.drawLine(bevel.topLeft(), bevel.bottomLeft());
    painter.setPen(pressed ? light : dark);
    painter.drawLine(bevel.bottomLeft(), bevel.bottomRight());
    painter.drawLine(bevel.topRight(), bevel.bottomRight());

    QRect content = rect().adjusted(2, 2, -2, -2);
    if (pressed) content.translate(1, 1);
    if (!icon().isNull()) {
        const QPixmap pixmap = icon().pixmap(iconSize(), devicePixelRatio());
        // Centring needs the logical size; at ratio 2 the pixmap holds twice as many pixels each
        // way.
        const QSize size = pixmap.deviceIndependentSize().toSize();
        QRect target(QPoint(), size);
        target.moveCenter(content.center());
        painter.drawPixmap(target, pixmap);
        return;
    }
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(content, Qt::AlignCenter, text());
}
