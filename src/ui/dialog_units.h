#pragma once

#include <QFont>
#include <QRect>

// A rectangle of a dialog template: dialog units, origin at the lower left.
struct UnitRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Dialog units as the template's platform derives them from the dialog font: a horizontal
// unit is a quarter of the average character width, a vertical one an eighth of the height.
class DialogUnits {
  public:
    explicit DialogUnits(const QFont& font);
    DialogUnits(double unitWidth, double unitHeight)
        : unitWidth_(unitWidth), unitHeight_(unitHeight) {}

    // Pixels with the origin at the upper left of an area of areaHeight units whose left edge
    // is at the template's x = originX.
    QRect toPixels(const UnitRect& rect, int originX, int areaHeight) const;
    int width(int units) const;
    int height(int units) const;
    // The same units stretched sideways: a template laid out for a narrow font keeps its
    // proportions where the desktop's letters are wider.
    DialogUnits widened(double factor) const { return {unitWidth_ * factor, unitHeight_}; }

  private:
    double unitWidth_;
    double unitHeight_;
};
