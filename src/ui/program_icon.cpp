#include "ui/program_icon.h"

#include <QPainter>
#include <QPixmap>

namespace {

// On a 16 x 16 grid: a dark case, a light display and a 3 x 3 keypad with a green key.
QPixmap drawCalculator(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x30, 0x30, 0x38));
    painter.drawRoundedRect(QRectF(2, 0.5, 12, 15), 1.5, 1.5);
    painter.setBrush(QColor(0xd8, 0xe8, 0xd0));
    painter.drawRect(QRectF(3.5, 2, 9, 3));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            bool exe = row == 2 && col == 2;
            painter.setBrush(exe ? QColor(0x87, 0xbf, 0x9b) : QColor(0xf0, 0xf0, 0xf0));
            painter.drawRect(QRectF(3.5 + col * 3.2, 6.5 + row * 2.9, 2.4, 2.1));
        }
    }
    return pixmap;
}

}  // namespace

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 32, 48}) icon.addPixmap(drawCalculator(size));
    return icon;
}
