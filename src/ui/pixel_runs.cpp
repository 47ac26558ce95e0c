/*
 * Paints each stretch between neighbouring points as a filled rectangle, turned from bottom-up to
 * the painter's top-down rows, so no pen setting affects which pixels are covered.
 */
#include "ui/pixel_runs.h"

#include <QPainter>
#include <algorithm>

namespace {

// One horizontal or vertical run from (x1, y1) to (x2, y2), as a rectangle of the painter's.
QRect pixelRun(int height, int x1, int y1, int x2, int y2) {
    // QRect takes both corners as inside: with height 10, the run from (2, 3) to (2, 7) covers
    // rows 2 to 6, one pixel wide.
    return QRect(QPoint(std::min(x1, x2), height - 1 - std::max(y1, y2)),
                 QPoint(std::max(x1, x2), height - 1 - std::min(y1, y2)));
}

}  // namespace

void drawPolyline(QPainter& painter, int height, const QColor& colour,
                  std::initializer_list<QPoint> points) {
    // The first point only starts the path, so fewer than two points draw nothing.
    const QPoint* previous = nullptr;
    for (const QPoint& point : points) {
        if (previous)
            painter.fillRect(pixelRun(height, previous->x(), previous->y(), point.x(), point.y()),
                             colour);
        previous = &point;
    }
}

void drawOutline(QPainter& painter, int height, const QColor& colour, int x1, int y1, int x2,
                 int y2) {
    drawPolyline(painter, height, colour, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}});
}
