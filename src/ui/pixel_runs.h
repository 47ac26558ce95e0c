#pragma once

#include <QColor>
#include <QPoint>
#include <initializer_list>

class QPainter;

// Lines drawn as the template's platform draws them: runs of whole pixels between points
// given with the origin at the lower left of an area height pixels high, y upwards, both
// ends included.

void drawPolyline(QPainter& painter, int height, const QColor& colour,
                  std::initializer_list<QPoint> points);
// The rectangle with corners (x1, y1) and (x2, y2).
void drawOutline(QPainter& painter, int height, const QColor& colour, int x1, int y1, int x2,
                 int y2);
