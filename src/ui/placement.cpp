#include "ui/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

constexpr int ScreenMargin = 8;

// Without a screen (none attached yet) the primary one stands in; without any, an empty
// rectangle leaves the position as computed.
QRect screenRect(const QWidget& widget) {
    QScreen* screen = widget.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

}  // namespace

int keptInside(int position, int size, int start, int length) {
    return std::max(start + ScreenMargin, std::min(position, start + length - ScreenMargin - size));
}

// The vertical centre rounds as a bottom-up screen does: "+ 2" on the lower edge is "- 2"
// on the upper one measured downwards.
void placeNearOwner(QWidget& dialog, const QWidget& owner, int flags) {
    const QRect frame = owner.frameGeometry();
    QPoint position = dialog.pos();
    const QSize size = dialog.frameGeometry().size();
    if (flags & CenterHorizontally) position.setX(frame.x() + (frame.width() - size.width()) / 2);
    if (flags & CenterVertically) {
        const int bottom = frame.y() + frame.height();
        const int lowerEdgeFromOwnerBottom = (frame.height() - size.height() + 2) / 2;
        position.setY(bottom - lowerEdgeFromOwnerBottom - size.height());
    }
    const QRect screen = screenRect(owner);
    if (!screen.isEmpty()) {
        position.setX(keptInside(position.x(), size.width(), screen.x(), screen.width()));
        position.setY(keptInside(position.y(), size.height(), screen.y(), screen.height()));
    }
    dialog.move(position);
}

void centerOnScreen(QWidget& dialog) {
    const QRect screen = screenRect(dialog);
    const QSize size = dialog.frameGeometry().size();
    dialog.move(screen.x() + (screen.width() - size.width()) / 2,
                screen.y() + (screen.height() - size.height()) / 2);
}

void refreshControl(QWidget& parent, int controlId) {
    auto* control = parent.findChild<QWidget*>(QString::number(controlId));
    if (!control) return;
    const QRect rect(control->mapTo(&parent, QPoint(0, 0)), control->size());
    parent.update(rect);
}
