#pragma once

#include <QPixmap>
#include <QSize>

class QPainter;
class QRect;

// The picture behind the product-information box and the splash: graph paper with a few
// curves, designed at 380 x 285 and drawn at the size it is shown, so it stays sharp at any
// device-pixel ratio instead of being scaled up from a fixed bitmap.

inline constexpr QSize SplashPictureSize{380, 285};

// Draws the picture stretched into target (logical pixels).
void drawSplashPicture(QPainter& painter, const QRect& target);
// The picture as a pixmap of size (logical pixels) at the given device-pixel ratio.
QPixmap splashPicture(const QSize& size, qreal devicePixelRatio);
