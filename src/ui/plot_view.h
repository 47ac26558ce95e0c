#pragma once

#include <QColor>
#include <QPointF>
#include <QSize>
#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "plot/axis_ticks.h"
#include "plot/curve_sampler.h"

class PlotFunction;
class QPainter;

// The drawing of up to four curves over a grid with labelled axes, failing intervals shaded
// in their curve's colour. It pans and zooms by keys (arrows, + and -, 0 resets), by the
// wheel about the pointer and by dragging; the crosshair follows the pointer, or sits at the
// centre after a key.
class PlotView : public QWidget {
    Q_OBJECT
  public:
    static constexpr int CurveCount = 4;
    static const std::array<QColor, CurveCount> Colours;

    explicit PlotView(QWidget* parent = nullptr);

    // Code page 850 texts in user form; an empty one draws nothing.
    void setExpressions(const std::array<std::string, CurveCount>& expressions);
    // A new interval also resets the view to it.
    void setInterval(double from, double to);
    void resetView();
    void pan(double xFraction, double yFraction);
    // factor > 1 zooms in; about is a point of the widget.
    void zoom(double factor, QPointF about);

    double xMin() const { return xMin_; }
    double xMax() const { return xMax_; }
    YRange yRange();
    const std::vector<Curve>& curves();
    const AxisTicks& xTicks();

    // A curve's value at x as the readout and the values table show it: the result line's
    // number, "no value", or the text the evaluation failed with.
    static QString valueText(PlotFunction& function, double x);
    // What the readout says for the crosshair's x, one line a curve.
    QString readout() const;
    // The error texts of the failing intervals under a point of the widget.
    QStringList failuresAt(QPointF at);
    // Draws the whole plot into a device of this size (the widget's own, an image, an SVG).
    void render(QPainter& painter, QSize size);

  signals:
    // The curves or the view changed: the legend and the values follow.
    void plotChanged();
    void readoutChanged(const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void changed();
    void sampleIfNeeded(QSize size);
    void moveCrosshair(double x);
    double toX(double px, double width) const;

    std::array<std::string, CurveCount> expressions_;
    double from_ = -10;
    double to_ = 10;
    double xMin_ = -10;
    double xMax_ = 10;
    std::optional<YRange> fixedY_;  // set once the user pans or zooms
    YRange y_{-1, 1};
    std::vector<Curve> curves_;
    AxisTicks xTicks_;
    AxisTicks yTicks_;
    QSize sampledSize_;
    bool dirty_ = true;
    std::optional<double> crosshair_;
    std::optional<QPointF> dragFrom_;
};
