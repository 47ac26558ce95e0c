/*
 * Draws the curves of several expressions over one x interval, with axes, failure bands and a
 * crosshair, and lets keys, wheel and mouse pan and zoom them. A new expression or view goes
 * through changed(), which marks the samples stale and tells listeners; sampleIfNeeded() computes
 * them again when a painting or a question about range, curves or ticks next needs them. The
 * samples, the y range and the ticks come from one sampling and belong to one pixel size. The
 * readout uses none of them: it evaluates the expressions at the crosshair itself.
 */
#include "ui/plot_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/answers.h"
#include "app/process.h"
#include "plot/plot_function.h"
#include "ui/cp850_text.h"

// Matched to the expressions by index; a curve and its failure bands share the colour.
const std::array<QColor, PlotView::CurveCount> PlotView::Colours = {
    QColor(0x1f, 0x4e, 0xb4), QColor(0xc0, 0x30, 0x20), QColor(0x20, 0x80, 0x30),
    QColor(0x80, 0x30, 0xa0)};

namespace {

constexpr int XTickSpacing = 90;  // pixels between x labels at the least
constexpr int YTickSpacing = 50;
constexpr double PanStep = 0.1;  // of the view, a key press
constexpr double ZoomStep = 1.25;
constexpr int FailureAlpha = 45;
constexpr int AxisBandAlpha = 150;
constexpr double FarOff = 10;  // rows beyond this many heights off the view are held there

// A widget pixel and a value, both ways.
struct Mapping {
    double xMin, xMax, yLow, yHigh, width, height;
    double px(double x) const { return (x - xMin) / (xMax - xMin) * width; }
    // Rows count downwards, so yHigh lands on row 0 and yLow on row height. With height 100 a
    // value far off the view stops at row -1000 or 1100, which keeps huge coordinates from the
    // painter.
    double py(double y) const {
        const double row = height - (y - yLow) / (yHigh - yLow) * height;
        return std::clamp(row, -FarOff * height, (FarOff + 1) * height);
    }
};

QString numberText(double value) {
    return fromCp850(resultText(value));
}

void drawFailures(QPainter& painter, const Mapping& map, const Curve& curve, QColor colour,
                  double axisRow) {
    for (const FailingInterval& failure : curve.failures) {
        const double left = map.px(failure.first);
        // A failure at a single x still gets one pixel here, and the band adds one on either side,
        // so it is at least 3 pixels wide.
        const double right = std::max(map.px(failure.last), left + 1);
        const QRectF band(left - 1, 0, right - left + 2, map.height);
        QColor shade = colour;
        shade.setAlpha(FailureAlpha);
        painter.fillRect(band, shade);
        // A stronger strip, 6 pixels high, marks the same stretch on the x-axis.
        shade.setAlpha(AxisBandAlpha);
        painter.fillRect(QRectF(band.left(), axisRow - 3, band.width(), 6), shade);
    }
}

void drawCurve(QPainter& painter, const Mapping& map, const Curve& curve, QColor colour) {
    QPen pen(colour, 2);
    // A cosmetic pen stays 2 wide under whatever scaling the painter carries.
    pen.setCosmetic(true);
    painter.setPen(pen);
    QPolygonF points;
    for (const Polyline& line : curve.polylines) {
        points.clear();
        for (const PlotPoint& p : line) points.append(QPointF(map.px(p.x), map.py(p.y)));
        // A lone point has no line to draw; a second one half a pixel to the right makes it show
        // as a dot.
        if (line.size() == 1) points.append(points.front() + QPointF(0.5, 0));
        painter.drawPolyline(points);
    }
}

}  // namespace

PlotView::PlotView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Moves arrive without a pressed button too, which the crosshair needs to follow the pointer.
    setMouseTracking(true);
    setMinimumSize(200, 150);
    setAccessibleName(tr("Plot"));
    setAccessibleDescription(
        tr("Arrows pan, plus and minus zoom, 0 resets; the readout names the values at the "
           "crosshair"));
}

void PlotView::setExpressions(const std::array<std::string, CurveCount>& expressions) {
    if (expressions == expressions_) return;
    expressions_ = expressions;
    changed();
}

// The interval is kept apart from the visible xMin_ and xMax_, so that resetView() can return to
// it after panning and zooming.
void PlotView::setInterval(double from, double to) {
    from_ = from;
    to_ = to;
    resetView();
}

void PlotView::resetView() {
    xMin_ = from_;
    xMax_ = to_;
    // With no fixed range, the next sampling chooses the y range from the curves again.
    fixedY_.reset();
    changed();
}

// The fractions are of the visible spans: 0.1 moves a view of 0 to 10 on to 1 to 11. Even a purely
// horizontal pan fixes the y range, which then no longer adapts to the curves until resetView().
void PlotView::pan(double xFraction, double yFraction) {
    const YRange y = yRange();
    const double dx = (xMax_ - xMin_) * xFraction;
    const double dy = (y.high - y.low) * yFraction;
    xMin_ += dx;
    xMax_ += dx;
    fixedY_ = YRange{y.low + dy, y.high + dy};
    changed();
}

// The value under the given pixel stays under it. Zooming 0 to 10 by 1.25 about 2.5 gives 0.5 to
// 8.5, where 2.5 is still a quarter of the way across.
void PlotView::zoom(double factor, QPointF about) {
    const YRange y = yRange();
    const double ax = toX(about.x(), width());
    const double ay = y.high - about.y() / std::max(height(), 1) * (y.high - y.low);
    // Worked out in locals first, so that a refused zoom leaves the view untouched and emits
    // nothing.
    const double newMin = ax - (ax - xMin_) / factor;
    const double newMax = ax + (xMax_ - ax) / factor;
    // Not so far in that neighbouring pixels round to one double, nor out beyond the doubles.
    if (!(newMax - newMin > std::fabs(ax) * 1e-12 * width()) || !std::isfinite(newMax - newMin))
        return;
    xMin_ = newMin;
    xMax_ = newMax;
    fixedY_ = YRange{ay - (ay - y.low) / factor, ay + (y.high - ay) / factor};
    changed();
}

// The samples are marked stale before the signals go out, so a listener that asks for curves or
// ticks at once gets the new ones. The readout is sent again because the expressions may have
// changed under a crosshair that stayed.
void PlotView::changed() {
    dirty_ = true;
    update();
    emit plotChanged();
    if (crosshair_) emit readoutChanged(readout());
}

double PlotView::toX(double px, double width) const {
    return xMin_ + px / std::max(width, 1.0) * (xMax_ - xMin_);
}

// Every curve is sampled over one grid of the device's pixels before the automatic range is
// chosen from all of them together.
void PlotView::sampleIfNeeded(QSize size) {
    // One size is cached at a time: rendering at another size samples anew, and so does the next
    // question at the widget's own size.
    if (!dirty_ && size == sampledSize_) return;
    const PlotFrame frame{xMin_, xMax_, std::max(size.width(), 1), std::max(size.height(), 1)};
    std::vector<std::unique_ptr<PlotFunction>> functions;
    std::vector<std::vector<PlotSample>> grids;
    for (const std::string& text : expressions_) {
        if (text.find_first_not_of(' ') == std::string::npos) {
            // A blank expression keeps its place with a null function and an empty grid, so that
            // the indexes still match the colours and the f1, f2 numbering.
            functions.push_back(nullptr);
            grids.emplace_back();
            continue;
        }
        functions.push_back(std::make_unique<PlotFunction>(text, symbolTable));
        grids.push_back(sampleGrid(*functions.back(), frame));
    }
    // The refinement below takes the y range, so the range has to be settled from the coarse grids
    // first.
    y_ = fixedY_ ? *fixedY_ : automaticYRange(grids);
    curves_.clear();
    for (std::size_t i = 0; i < functions.size(); ++i)
        curves_.push_back(functions[i] ? refineCurve(*functions[i], grids[i], frame, y_) : Curve{});
    xTicks_ = chooseTicks(xMin_, xMax_, size.width(), XTickSpacing);
    yTicks_ = chooseTicks(y_.low, y_.high, size.height(), YTickSpacing);
    sampledSize_ = size;
    dirty_ = false;
}

// Samples at the widget's size if needed; the other accessors call it for that effect alone.
YRange PlotView::yRange() {
    sampleIfNeeded(size());
    return y_;
}

// The reference is to the member that the next sampling clears and refills, so a caller should not
// hold it across a change of view or size.
const std::vector<Curve>& PlotView::curves() {
    yRange();
    return curves_;
}

const AxisTicks& PlotView::xTicks() {
    yRange();
    return xTicks_;
}

// Paints from back to front: failure bands, grid, axes, labels, curves, crosshair. The size may
// differ from the widget's own.
void PlotView::render(QPainter& painter, QSize size) {
    sampleIfNeeded(size);
    const double w = size.width();
    const double h = size.height();
    const Mapping map{xMin_, xMax_, y_.low, y_.high, w, h};
    painter.fillRect(QRectF(0, 0, w, h), palette().color(QPalette::Base));

    // An axis whose zero is out of view is held at the nearer edge: for y from 5 to 10 and height
    // 100, zero maps to row 200 and is drawn on row 99.
    const double axisRow = std::clamp(map.py(0), 0.0, h - 1);
    const double axisColumn = std::clamp(map.px(0), 0.0, w - 1);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (std::size_t i = 0; i < curves_.size(); ++i)
        drawFailures(painter, map, curves_[i], Colours[i], axisRow);

    const QColor text = palette().color(QPalette::Text);
    QColor grid = text;
    grid.setAlpha(35);
    painter.setPen(QPen(grid, 0));
    for (double x : xTicks_.values) painter.drawLine(QPointF(map.px(x), 0), QPointF(map.px(x), h));
    for (double y : yTicks_.values) painter.drawLine(QPointF(0, map.py(y)), QPointF(w, map.py(y)));
    painter.setPen(QPen(text, 0));
    painter.drawLine(QPointF(0, axisRow), QPointF(w, axisRow));
    painter.drawLine(QPointF(axisColumn, 0), QPointF(axisColumn, h));

    const QFontMetricsF metrics(painter.font());
    for (double x : xTicks_.values) {
        const QString label = fromCp850(tickLabel(xTicks_, x, calcMode));
        // Labels stand 3 pixels right of their grid line and are pushed back in at the right edge.
        const double left = std::clamp(map.px(x) + 3, 0.0, w - metrics.horizontalAdvance(label));
        // The label goes below the axis, or above it where the view's lower edge would cut it.
        const double base =
            axisRow + metrics.ascent() + 2 > h ? axisRow - 3 : axisRow + metrics.ascent() + 2;
        painter.drawText(QPointF(left, base), label);
    }
    for (double y : yTicks_.values) {
        if (y == 0) continue;  // the x-axis's own 0 says it
        const QString label = fromCp850(tickLabel(yTicks_, y, calcMode));
        const double labelWidth = metrics.horizontalAdvance(label);
        // Likewise right of the y-axis, or left of it where the label would pass the right edge.
        const double left =
            axisColumn + 3 + labelWidth > w ? axisColumn - 3 - labelWidth : axisColumn + 3;
        painter.drawText(QPointF(left, map.py(y) - 2), label);
    }

    painter.setRenderHint(QPainter::Antialiasing, true);
    for (std::size_t i = 0; i < curves_.size(); ++i)
        drawCurve(painter, map, curves_[i], Colours[i]);

    // The crosshair belongs to the widget's own picture; a rendering at another size leaves it
    // out.
    if (crosshair_ && size == this->size()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(text, 0, Qt::DashLine));
        painter.drawLine(QPointF(map.px(*crosshair_), 0), QPointF(map.px(*crosshair_), h));
    }
}

void PlotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    render(painter, size());
}

// The grid follows the pixel size, so an automatic y range and the ticks may change with it; hence
// the signal.
void PlotView::resizeEvent(QResizeEvent*) {
    dirty_ = true;
    emit plotChanged();
}

// Any outcome besides the two named here is a failure that the function puts into words.
QString PlotView::valueText(PlotFunction& function, double x) {
    const PlotFunction::Value v = function.evaluate(x);
    if (v.outcome == PlotFunction::Finite) return numberText(v.y);
    if (v.outcome == PlotFunction::NotFinite) return tr("no value");
    return fromCp850(function.failureText(v.outcome));
}

// Evaluates at the exact crosshair x, not at the nearest sample. Blank expressions are skipped but
// keep their number, so the first and third alone read f1 and f3; without a crosshair the text is
// empty.
QString PlotView::readout() const {
    if (!crosshair_) return {};
    const double x = *crosshair_;
    QStringList lines{tr("x = %1").arg(numberText(x))};
    for (std::size_t i = 0; i < expressions_.size(); ++i) {
        if (expressions_[i].find_first_not_of(' ') == std::string::npos) continue;
        PlotFunction function(expressions_[i], symbolTable);
        lines << tr("f%1(x) = %2").arg(i + 1).arg(valueText(function, x));
    }
    return lines.join(QStringLiteral("; "));
}

QStringList PlotView::failuresAt(QPointF at) {
    const std::vector<Curve>& all = curves();
    // The tolerance of two pixels on either side makes narrow failures easy to hit: at 500 pixels
    // for 0 to 10, a pixel is 0.02 and the reach 0.04.
    const double pixel = (xMax_ - xMin_) / std::max(width(), 1);
    const double x = toX(at.x(), width());
    QStringList texts;
    for (std::size_t i = 0; i < all.size(); ++i)
        for (const FailingInterval& failure : all[i].failures)
            if (x >= failure.first - 2 * pixel && x <= failure.last + 2 * pixel)
                texts << tr("f%1: %2").arg(i + 1).arg(fromCp850(failure.text));
    return texts;
}

// Repaints without marking the samples stale, since the curves do not depend on the crosshair.
void PlotView::moveCrosshair(double x) {
    crosshair_ = x;
    update();
    emit readoutChanged(readout());
}

void PlotView::keyPressEvent(QKeyEvent* event) {
    const QPointF centre(width() / 2.0, height() / 2.0);
    switch (event->key()) {
        case Qt::Key_Left:
            pan(-PanStep, 0);
            break;
        case Qt::Key_Right:
            pan(PanStep, 0);
            break;
        case Qt::Key_Up:
            pan(0, PanStep);
            break;
        case Qt::Key_Down:
            pan(0, -PanStep);
            break;
        case Qt::Key_Plus:
        // On many keyboards plus is the shifted equals key, so it works without Shift.
        case Qt::Key_Equal:
            zoom(ZoomStep, centre);
            break;
        case Qt::Key_Minus:
            zoom(1 / ZoomStep, centre);
            break;
        case Qt::Key_0:
            resetView();
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    // After a handled key the crosshair goes to the middle of the new view; other keys have
    // returned before this.
    moveCrosshair((xMin_ + xMax_) / 2);
}

void PlotView::wheelEvent(QWheelEvent* event) {
    // A usual wheel notch is 120, a finer device sends less: 60 gives half a step, a factor of
    // about 1.12. A purely horizontal turn gives 0 and does not zoom.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0) zoom(std::pow(ZoomStep, steps), event->position());
    event->accept();
}

void PlotView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragFrom_ = event->position();
    setFocus(Qt::MouseFocusReason);
}

void PlotView::mouseMoveEvent(QMouseEvent* event) {
    if (dragFrom_ && (event->buttons() & Qt::LeftButton)) {
        const QPointF moved = event->position() - *dragFrom_;
        // The start moves along with the pointer, so each event pans only by the distance since
        // the last one.
        dragFrom_ = event->position();
        // The view moves against the pointer, so the curves follow it: 50 pixels to the right in
        // 500 pan by -0.1. The y sign is the opposite because rows count downwards.
        pan(-moved.x() / std::max(width(), 1), moved.y() / std::max(height(), 1));
    }
    // Comes after the pan, so that the pixel is converted with the new limits.
    moveCrosshair(toX(event->position().x(), width()));
}

// The release of whichever button ends the drag.
void PlotView::mouseReleaseEvent(QMouseEvent*) {
    dragFrom_.reset();
}

bool PlotView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Where nothing fails under the pointer, a tip still showing from elsewhere is hidden.
        const QStringList texts = failuresAt(help->pos());
        if (texts.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), texts.join('\n'), this);
        return true;
    }
    return QWidget::event(event);
}
