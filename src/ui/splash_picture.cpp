/*
 * Paints a picture of a sky, a ruled grid and two curves, stretched to a target rectangle.
 * drawSplashPicture lays the three layers from back to front: background and curves use design
 * units under a scaled painter, while the grid uses target coordinates so that its lines can be
 * rounded to device pixels. splashPicture runs the same drawing into a pixmap for a given pixel
 * ratio.
 */
#include "ui/splash_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr double DesignWidth = SplashPictureSize.width();
constexpr double DesignHeight = SplashPictureSize.height();
constexpr double AxisY = 172;  // the curves' zero line, in design units

// The curve y = f(x) across the design, x in design units.
QPainterPath curve(const std::function<double(double)>& f) {
    // Straight pieces of 2 design units stand in for the curve.
    QPainterPath path;
    path.moveTo(0, f(0));
    for (double x = 2; x <= DesignWidth; x += 2) path.lineTo(x, f(x));
    return path;
}

// y grows downwards, so subtracting raises the curve. It crosses the axis at x = 40, where
// drawCurves puts the vertical axis, and its swing of 52 shrinks to about 19 at x = 320.
double dampedWave(double x) {
    return AxisY - 52 * std::exp(-x / 320) * std::sin((x - 40) / 26);
}

// Peaks 96 above the axis at x = 262; 46 units to either side it is down to about 35.
double bell(double x) {
    const double t = (x - 262) / 46;
    return AxisY - 96 * std::exp(-t * t);
}

void drawBackground(QPainter& painter) {
    QLinearGradient sky(0, 0, DesignWidth, DesignHeight);
    sky.setColorAt(0, QColor(92, 132, 194));
    sky.setColorAt(0.55, QColor(166, 190, 226));
    sky.setColorAt(1, QColor(222, 231, 245));
    painter.fillRect(QRectF(0, 0, DesignWidth, DesignHeight), sky);
    QRadialGradient glow(QPointF(268, 64), 170);
    glow.setColorAt(0, QColor(255, 255, 255, 96));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(QRectF(0, 0, DesignWidth, DesignHeight), glow);
}

// Grid lines fall on whole device pixels, so the paper looks ruled, not smeared, whatever
// the stretch and the device-pixel ratio.
void drawGrid(QPainter& painter, const QRect& target, qreal ratio) {
    const double sx = target.width() / DesignWidth;
    const double sy = target.height() / DesignHeight;
    // At ratio 1.5 a position of 10.2 is 15.3 device pixels, is rounded to 15 and comes back as
    // 10.
    auto snap = [ratio](double v) { return std::round(v * ratio) / ratio; };
    const double hairline = 1 / ratio;
    for (int i = 1; i < 40; ++i) {
        const bool major = i % 5 == 0;
        const QColor colour(255, 255, 255, major ? 92 : 38);
        // Every fifth line is at least one logical pixel wide, the others one device pixel: 1 and
        // 0.5 at ratio 2.
        const double width = major ? std::max(1.0, hairline) : hairline;
        const double x = snap(target.x() + i * 9.5 * sx);
        painter.fillRect(QRectF(x, target.y(), width, target.height()), colour);
        if (i < 30) {
            const double y = snap(target.y() + i * 9.5 * sy);
            painter.fillRect(QRectF(target.x(), y, target.width(), width), colour);
        }
    }
}

void drawCurves(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1.6));
    painter.drawLine(QPointF(0, AxisY), QPointF(DesignWidth, AxisY));
    painter.drawLine(QPointF(40, 0), QPointF(40, DesignHeight));

    QPainterPath hill = curve(bell);
    QPainterPath area = hill;
    // Runs back along the axis, so the fill covers just the space between hill and axis.
    area.lineTo(DesignWidth, AxisY);
    area.lineTo(0, AxisY);
    area.closeSubpath();
    QLinearGradient fill(0, AxisY - 96, 0, AxisY);
    fill.setColorAt(0, QColor(250, 176, 72, 110));
    fill.setColorAt(1, QColor(250, 176, 72, 0));
    painter.fillPath(area, fill);
    painter.strokePath(hill, QPen(QColor(226, 128, 36, 200), 2.4));

    painter.strokePath(curve(dampedWave), QPen(QColor(34, 66, 150, 150), 2.6, Qt::SolidLine,
                                               Qt::RoundCap, Qt::RoundJoin));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 220));
    // Dots sit where the sine is 1 or -1, half a period apart: about x = 80.8, 162.5 and so on.
    for (double x = 40 + 26 * std::numbers::pi / 2; x < DesignWidth; x += 26 * std::numbers::pi)
        painter.drawEllipse(QPointF(x, dampedWave(x)), 3.2, 3.2);
}

}  // namespace

void drawSplashPicture(QPainter& painter, const QRect& target) {
    painter.save();
    painter.setClipRect(target);
    painter.translate(target.topLeft());
    painter.scale(target.width() / DesignWidth, target.height() / DesignHeight);
    drawBackground(painter);
    painter.restore();

    painter.save();
    drawGrid(painter, target, painter.device()->devicePixelRatioF());
    painter.restore();

    painter.save();
    painter.setClipRect(target);
    painter.translate(target.topLeft());
    painter.scale(target.width() / DesignWidth, target.height() / DesignHeight);
    drawCurves(painter);
    painter.restore();
}

QPixmap splashPicture(const QSize& size, qreal devicePixelRatio) {
    // The pixmap is sized in device pixels, 600 x 400 for 300 x 200 at ratio 2. The ratio must be
    // set before the painter opens so that drawing stays in logical units.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's contents are undefined until filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawSplashPicture(painter, QRect(QPoint(0, 0), size));
    return pixmap;
}
