#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "app/process.h"
#include "ui/calc_window.h"
#include "ui/dialog_units.h"
#include "ui/icons.h"
#include "ui/placement.h"
#include "ui/qt_messages.h"

// The window's geometry: the pane at the left, the foldable keypad, and the position
// record that the layout records keep.

namespace {

int screenHeight(const QWidget& widget) {
    QScreen* screen = widget.screen();
    return screen ? screen->geometry().height() : 0;
}

// A top edge measured from the screen's top to a lower edge measured from its bottom, and
// back: the same sum either way.
int flippedY(const QWidget& widget, int y, int height) {
    return screenHeight(widget) - y - height;
}

}  // namespace

// Every control where the template puts it at the zoom, in its font: the dialog units follow
// the font, so the whole template grows with it. The pane is closed and the keypad shown, and
// their quantities are measured afresh.
void CalcWindow::layOutTemplate() {
    const QFont systemFont = systemProportionalFont();
    const DialogUnits units(systemFont);
    surface_->resize(units.width(FrameWidthUnits - PaneLeftUnits), units.height(ClientHeightUnits));
    auto place = [&](QWidget* widget, const UnitRect& rect) {
        widget->setGeometry(units.toPixels(rect, PaneLeftUnits, ClientHeightUnits));
    };
    for (QLineEdit* line : {inputLine_, resultLine_}) {
        place(line, DisplayRect);
        line->setFont(systemFont);
    }
    for (const KeyDef& key : keypadKeys()) {
        QPushButton* keyButton = button(key.id);
        place(keyButton, key.rect);
        keyButton->setFont(lookFont(key.look));
        if (!key.icon) continue;
        // The icon buttons sit one pixel inside their cell on every side; their icons are
        // painted afresh at the zoomed size, never scaled from a smaller picture.
        keyButton->setGeometry(keyButton->geometry().adjusted(1, 1, -1, -1));
        const int side = style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, keyButton);
        keyButton->setIconSize(QSize(side, side) * zoomFactor());
    }
    menuBar_->setFont(zoomedDesktopFont());
    for (QMenu* menu : menuBar_->findChildren<QMenu*>()) menu->setFont(zoomedDesktopFont());

    const QRect backspace = button(BackspaceKey)->geometry();
    paneWidth_ = backspace.x() - button(HomeKey)->x();
    keypadHeight_ = surface_->height() - (backspace.top() - 1);
}

// The frame's size for the pane and the keypad as they are now, without the pixel that the
// layout record adds at start-up.
QSize CalcWindow::shownSize() const {
    const int width = surface_->width() - (paneOpen() ? 0 : paneWidth_);
    const int height =
        menuBar_->sizeHint().height() + surface_->height() - (keypadFolded() ? -keypadHeight_ : 0);
    return {width, height};
}

// Redraws what changed since the window last showed the view settings.
void CalcWindow::showView() {
    if (view.highContrast != shownView_.highContrast) showContrast(shownView_.highContrast);
    if (view.zoomPercent != shownView_.zoomPercent) showZoom();
    shownView_ = view;
    if (contrastItem_) contrastItem_->setChecked(view.highContrast);
}

// The template laid out again at the new zoom, with the pane and the keypad as they were and
// the pixels the frame had beyond them; the top and the right edge stay, as when the pane
// opens, and the frame is kept on its screen. Laying out leaves every key's visibility
// alone, and reopening the pane or refolding the keypad shows the keys in reach again.
void CalcWindow::showZoom() {
    const bool pane = paneOpen();
    const bool folded = keypadFolded();
    const QSize extra = size() - shownSize();
    layOutTemplate();
    if (pane) openExtendedPane();
    if (folded) markKeypadFolded();
    QRect frame = geometry();
    const QPoint topRight = frame.topRight();
    frame.setSize(shownSize() + extra);
    frame.moveTopRight(topRight);
    resizeFrame(frame);
    placeControls();
    if (isVisible()) keepOnScreen();
}

// A contrast change keeps what each key shows: its group's look or the selected base's, either
// swapped by a one-off view.
void CalcWindow::showContrast(bool before) {
    for (const KeyDef& key : keypadKeys()) {
        QPushButton* keyButton = button(key.id);
        const ButtonColours shown = buttonColours(keyButton);
        for (Look look : {key.look, Look::Exe}) {
            const ButtonColours was = lookColours(look, before);
            const ButtonColours now = lookColours(look);
            if (shown == was) setButtonColours(keyButton, now);
            if (shown == ButtonColours{was.background, was.foreground})
                setButtonColours(keyButton, {now.background, now.foreground});
        }
        if (key.icon) keyButton->setIcon(keypadIcon(key.icon, view.highContrast));
    }
    if (selectedBaseLook_) selectedBaseLook_ = lookColours(Look::Exe);
    if (errorShown_) showErrorColours(resultLine_);
}

// The controls keep their distance from the right and the top edge.
void CalcWindow::placeControls() {
    const int top = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), top);
    surface_->move(width() - surface_->width(), top);
}

void CalcWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeControls();
}

// The frame's margins are known only after the window has shown, where the host reports
// them at all; a window already inside is left exactly where it is.
void CalcWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!shownOnce_ && !event->spontaneous()) {
        shownOnce_ = true;
        QTimer::singleShot(0, this, &CalcWindow::keepOnScreen);
    }
}

void CalcWindow::resizeFrame(const QRect& frame) {
    setFixedSize(frame.size());
    setGeometry(frame);
}

// The pane grows the window to the left; the right edge stays.
void CalcWindow::toggleExtendedPane() {
    QRect frame = geometry();
    frame.setLeft(frame.left() - paneWidth_);
    resizeFrame(frame);
    openExtendedPane();
}

// Opens the pane, or closes it, once the window has its new width.
void CalcWindow::openExtendedPane() {
    for (QLineEdit* line : {inputLine_, resultLine_})
        line->setGeometry(line->geometry().adjusted(-paneWidth_, 0, 0, 0));
    paneWidth_ = -paneWidth_;
    showKeysInReach();
}

// Keys outside the window (a closed pane, a folded keypad) are hidden, not merely cut off,
// so that assistive tools do not offer them; mapped keys still press them.
void CalcWindow::showKeysInReach() {
    for (const KeyDef& key : keypadKeys())
        button(key.id)->setVisible(!keypadFolded() && (paneOpen() || key.rect.x >= 0));
}

// Folding the keypad leaves only the display; the top edge stays.
void CalcWindow::toggleKeypad() {
    QRect frame = geometry();
    frame.setBottom(frame.bottom() - keypadHeight_);
    resizeFrame(frame);
    markKeypadFolded();
}

void CalcWindow::markKeypadFolded() {
    keypadHeight_ = -keypadHeight_;
    showKeysInReach();
}

// Neither a pointer off every screen nor a record from another screen arrangement may leave
// the window out of reach.
void CalcWindow::keepOnScreen() {
    QList<QRect> areas;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect available = screen->availableGeometry();
        areas << (available.isEmpty() ? screen->geometry() : available);
    }
    const QRect frame = frameGeometry();
    const QRect kept = keptOnScreen(frame, areas, QCursor::pos());
    if (kept != frame) move(kept.topLeft());
}

namespace {

// The known area the frame overlaps most; none when it overlaps none.
const QRect* landingArea(const QRect& frame, const QList<QRect>& areas) {
    const QRect* landing = nullptr;
    qint64 landingOverlap = 0;
    for (const QRect& area : areas) {
        const QRect overlap = area.intersected(frame);
        const qint64 overlapSize = qint64(overlap.width()) * overlap.height();
        if (!area.isEmpty() && overlapSize > landingOverlap) {
            landing = &area;
            landingOverlap = overlapSize;
        }
    }
    return landing;
}

}  // namespace

QRect keptOnScreen(const QRect& frame, const QList<QRect>& areas, QPoint pointer) {
    QRect kept = frame;
    const QRect* landing = landingArea(frame, areas);
    if (!landing) {
        kept.moveCenter(pointer);
        landing = landingArea(kept, areas);
    }
    if (!landing) {
        const auto known = std::ranges::find_if(areas, [](const QRect& r) { return !r.isEmpty(); });
        if (known == areas.end()) return frame;
        landing = &*known;
    }
    kept.moveTo(keptInside(kept.x(), kept.width(), landing->x(), landing->width()),
                keptInside(kept.y(), kept.height(), landing->y(), landing->height()));
    return kept;
}

// x and y are the lower left corner: the frame's left edge, and its top edge plus the
// window's height, measured from the bottom of the screen. Reading it back gives the same
// place whatever the window manager's frame adds.
std::optional<WindowPosition> CalcWindow::queryPosition() const {
    WindowPosition position;
    position.cx = width();
    position.cy = height();
    position.x = pos().x();
    position.y = flippedY(*this, pos().y(), height());
    if (isVisible()) position.flags |= PositionShow;
    if (isMinimized()) position.flags |= PositionMinimized;
    return position;
}

void CalcWindow::setPosition(const WindowPosition& position, bool move) {
    setFixedSize(position.cx, position.cy);
    if (!move) return;
    QWidget::move(position.x, flippedY(*this, position.y, position.cy));
    if (position.flags & PositionMinimized) setWindowState(Qt::WindowMinimized);
}

WindowRect CalcWindow::restoreRect() const {
    QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    return {pos().x(), flippedY(*this, pos().y(), normal.height()), normal.width(),
            normal.height()};
}

// The desktop's window lists name a window by its icon text. The stage word is fixed here,
// whatever the version number says.
void CalcWindow::addSwitchEntry() {
    setWindowIconText(QStringLiteral("TallyPad - Alpha"));
}

int CalcWindow::showMessage(int messageId) {
    return ::showMessage(messageId);
}
