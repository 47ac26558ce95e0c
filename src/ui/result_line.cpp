/*
 * Shortens a text that is too wide and paints it in place of the entry field. Painting and tooltip
 * both rest on shownText, and the tooltip is renewed whenever text, size, font or style changes,
 * since each can alter what fits.
 */
#include "ui/result_line.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// The entry field's own gap between its contents rectangle and the text.
constexpr int HorizontalGap = 2;
constexpr int VerticalGap = 1;

}  // namespace

ResultLine::ResultLine(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &ResultLine::updateToolTip);
}

// Starts from the style's contents rectangle, so the shortened text keeps clear of the frame and
// the margins.
QRect ResultLine::textRect() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    QRect rect = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    return rect.marginsRemoved(textMargins())
        .adjusted(HorizontalGap, VerticalGap, -HorizontalGap, -VerticalGap);
}

QString ResultLine::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideLeft, textRect().width());
}

void ResultLine::updateToolTip() {
    // An empty string removes the tooltip when nothing is cut.
    setToolTip(shownText() == text() ? QString() : text());
}

void ResultLine::paintEvent(QPaintEvent* event) {
    const QString shown = shownText();
    if (shown == text() || hasSelectedText()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    // The base class does not paint in this case, so the field's panel has to be drawn here before
    // the text.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(textRect(), int(alignment()), shown);
}

void ResultLine::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    updateToolTip();
}

void ResultLine::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateToolTip();
}
