/*
 * Turns the dialog-unit rectangles of a template into pixel rectangles for a given font. The
 * constructor derives the size of one unit, width() and height() scale and round single distances,
 * and toPixels() puts each edge through them while it flips the vertical axis.
 */
#include "ui/dialog_units.h"

#include <QFontMetricsF>
#include <cmath>

DialogUnits::DialogUnits(const QFont& font) {
    QFontMetricsF metrics(font);
    // The unit sizes stay fractional, and rounding waits until a distance is converted. With an
    // average character width of 7 a unit is 1.75 pixels, so 3 units give 5 pixels and 4 give 7.
    unitWidth_ = metrics.averageCharWidth() / 4;
    unitHeight_ = metrics.height() / 8;
}

// Edges are rounded, not sizes, so that neighbouring controls share their edge exactly.
QRect DialogUnits::toPixels(const UnitRect& rect, int originX, int areaHeight) const {
    // Both horizontal edges are measured from originX before rounding. At 1.75 pixels a unit,
    // controls at x 0 and x 3, each 3 units wide, meet at pixel 5; the second ends at 11, so it is
    // 6 pixels wide against 5 for the first.
    int left = width(rect.x - originX);
    int right = width(rect.x - originX + rect.width);
    // Template y grows upwards and pixel y downwards, so the upper edge is the area's height less
    // the rectangle's far edge. In an area of 100 units, y 10 with height 12 runs from unit 78 to
    // unit 90 below the top.
    int top = height(areaHeight - rect.y - rect.height);
    int bottom = height(areaHeight - rect.y);
    // QRect takes a width and a height here, so the differences of the rounded edges are passed,
    // not the right and bottom edges themselves.
    return QRect(left, top, right - left, bottom - top);
}

int DialogUnits::width(int units) const {
    // lround rounds to the nearest pixel with halves away from zero, where a plain cast would cut
    // towards zero. Distances left of the origin are negative and are rounded by the same rule.
    return static_cast<int>(std::lround(units * unitWidth_));
}

int DialogUnits::height(int units) const {
    return static_cast<int>(std::lround(units * unitHeight_));
}
