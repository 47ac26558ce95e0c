#include "ui/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace {

// Shapes on a 16 x 16 grid.
QPolygonF leftTriangle(double x) {
    return QPolygonF({{x + 5, 3}, {x + 5, 13}, {x, 8}});
}
QPolygonF rightTriangle(double x) {
    return QPolygonF({{x, 3}, {x, 13}, {x + 5, 8}});
}
QPolygonF bar(double x) {
    return QPolygonF({{x, 3}, {x + 2, 3}, {x + 2, 13}, {x, 13}});
}

QPainterPath iconPath(int id) {
    QPainterPath path;
    auto add = [&](const QPolygonF& shape) { path.addPolygon(shape), path.closeSubpath(); };
    switch (id) {
        case 101:  // backspace: a left-pointing arrow
            add(QPolygonF({{2, 8}, {7, 3}, {7, 6}, {14, 6}, {14, 10}, {7, 10}, {7, 13}}));
            break;
        case 102:
            add(leftTriangle(5));
            break;
        case 103:
            add(rightTriangle(6));
            break;
        case 104:
            add(QPolygonF({{3, 10}, {13, 10}, {8, 5}}));
            break;
        case 105:
            add(QPolygonF({{3, 6}, {13, 6}, {8, 11}}));
            break;
        case 106:
            add(bar(3));
            add(leftTriangle(7));
            break;
        case 107:
            add(leftTriangle(3));
            add(leftTriangle(8));
            break;
        case 108:
            add(rightTriangle(3));
            add(rightTriangle(8));
            break;
        case 109:
            add(rightTriangle(4));
            add(bar(11));
            break;
        default:
            break;
    }
    return path;
}

QPixmap drawIcon(const QPainterPath& path, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    painter.setPen(QPen(QColor(0xf4, 0xf4, 0xf4), 1.0));
    painter.setBrush(QColor(0x80, 0x80, 0x80));
    painter.drawPath(path);
    return pixmap;
}

}  // namespace

QIcon keypadIcon(int id) {
    QPainterPath path = iconPath(id);
    if (path.isEmpty()) return {};
    QIcon icon;
    icon.addPixmap(drawIcon(path, 16));
    icon.addPixmap(drawIcon(path, 20));
    return icon;
}
