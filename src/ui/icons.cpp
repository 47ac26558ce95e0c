/*
 * Draws icons as vector shapes on a 16 x 16 grid and rasterises them anew for each request instead
 * of scaling a stored bitmap. An icon holds an engine, and the engine holds a painting callback;
 * every drawing request ends in pixmap(), which maps the grid onto the requested pixels and runs
 * that callback. The keypad's icons are one use of this: an id selects a path, and the callback
 * fills and outlines it.
 */
#include "ui/icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <utility>

namespace {

class GridIconEngine : public QIconEngine {
  public:
    GridIconEngine(GridPainting painting, QList<QSize> sizes)
        : painting_(std::move(painting)), sizes_(std::move(sizes)) {}

    // Painted into a pixmap at the target's own pixel density, then drawn without scaling.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // The size is multiplied into device pixels here, and the ratio set on the result makes it
        // cover rect again: a 16 x 16 rect at ratio 2 gets a 32 x 32 picture.
        QPixmap picture = scaledPixmap(rect.size() * ratio, mode, state, ratio);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), picture);
    }

    // size is in device pixels: QIcon::pixmap() has already multiplied in the ratio.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            // The grid keeps its square shape on the shorter side and is centred along the longer:
            // 24 x 16 gives side 16, an offset of 4 and a scale of 1.
            const int side = std::min(size.width(), size.height());
            painter.translate((size.width() - side) / 2.0, (size.height() - side) / 2.0);
            painter.scale(side / 16.0, side / 16.0);
            painting_(painter);
        }
        // The style and palette below belong to QApplication, so without one every mode gets the
        // plain picture.
        if (mode == QIcon::Normal || !qobject_cast<QApplication*>(QCoreApplication::instance()))
            return picture;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }

    // The ratio goes unused because size already counts device pixels.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
        return pixmap(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return sizes_; }
    QIconEngine* clone() const override { return new GridIconEngine(painting_, sizes_); }
    QString key() const override { return QStringLiteral("TallyPadGrid"); }

  private:
    GridPainting painting_;
    QList<QSize> sizes_;
};

// Shapes on the 16 x 16 grid.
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
    // addPolygon leaves the figure open; closing it gives the outline its last edge.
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
            // The two triangles span 3 to 8 and 8 to 13, so the second's tip touches the first's
            // base.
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
            // The path stays empty, which keypadIcon takes as an unknown id.
            break;
    }
    return path;
}

void paintKeypadShape(QPainter& painter, const QPainterPath& path, const QColor& fill) {
    // The width is in grid units and grows with the icon: two pixels at a side of 32.
    painter.setPen(QPen(QColor(0xf4, 0xf4, 0xf4), 1.0));
    painter.setBrush(fill);
    painter.drawPath(path);
}

}  // namespace

QIcon gridIcon(GridPainting painting, QList<QSize> sizes) {
    return QIcon(new GridIconEngine(std::move(painting), std::move(sizes)));
}

// The high-contrast grey stands 6.7:1 against the keys' cfcfcf, the normal one 2.5:1.
QIcon keypadIcon(int id, bool highContrast) {
    QPainterPath path = iconPath(id);
    if (path.isEmpty()) return {};
    const QColor fill = highContrast ? QColor(0x40, 0x40, 0x40) : QColor(0x80, 0x80, 0x80);
    // Path and fill are captured by value, since the icon paints long after this call returns.
    return gridIcon([path, fill](QPainter& painter) { paintKeypadShape(painter, path, fill); });
}
