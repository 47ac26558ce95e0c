#include "ui/line_editing.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>

#include "base/char_classes.h"
#include "ui/cp850_text.h"

void typeChar(QLineEdit* line, QChar c) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(line, &press);
}

void typeText(QLineEdit* line, const QString& text) {
    for (QChar c : text) typeChar(line, c);
}

void pressKey(QLineEdit* line, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(line, &press);
}

void setSelection(QLineEdit* line, int start, int end) {
    if (end < 0)
        line->setCursorPosition(start);
    else
        line->setSelection(start, end - start);
}

// The engine's name characters, with the colon of sexagesimal numbers.
bool isWordChar(QChar c) {
    static const QString wordCharacters = fromCp850(charclass::NameCharacters) + u':';
    return wordCharacters.contains(c);
}

namespace {

bool isBlank(QChar c) {
    return c == ' ' || (c.unicode() >= '\t' && c.unicode() <= '\r');
}

}  // namespace

void moveCaretWords(QLineEdit* line, int step) {
    bool selected = line->hasSelectedText();
    int start = selected ? line->selectionStart() : line->cursorPosition();
    int end = selected ? line->selectionEnd() : start;
    int p = selected && step > 0 ? end : start;
    if (step != 1 && step != -1) {
        line->setCursorPosition(p + step);
        return;
    }
    const QString text = line->text();
    const int length = static_cast<int>(text.size());
    if (!selected && ((step < 0 && p == 0) || (step > 0 && p == length))) return;

    int n = 0;
    int i = step < 0 ? p - 1 : p;
    while (i >= 0 && i < length && isWordChar(text[i])) i += step, ++n;
    while (i + step >= 0 && i >= 0 && i < length && isBlank(text[i])) i += step, ++n;

    Qt::Key arrow = step < 0 ? Qt::Key_Left : Qt::Key_Right;
    if (!selected && n == 0) {
        pressKey(line, arrow);
        return;
    }
    // The arrow key moves the caret the last character, as the field itself would.
    int moved = selected ? n : n - 1;
    line->setCursorPosition(p + step * moved);
    pressKey(line, arrow);
}

namespace {

// An entry field scrolls only while it paints, just far enough to bring the caret into view;
// a paint with the caret left of the view makes that character the first one shown.
void paintWithCaretAt(QLineEdit* line, int position) {
    line->setCursorPosition(position);
    QImage canvas(line->size(), QImage::Format_ARGB32_Premultiplied);
    line->render(&canvas);
}

}  // namespace

int firstVisibleChar(QLineEdit* line) {
    return line->cursorPositionAt(QPoint(line->contentsRect().left(), line->height() / 2));
}

void editAfterError(QLineEdit* line, const QString& text, int errorPosition) {
    line->setText(text);
    if (errorPosition < 0) return;
    // The view setText leaves: the end of the text.
    paintWithCaretAt(line, static_cast<int>(text.size()));
    if (errorPosition <= firstVisibleChar(line))
        paintWithCaretAt(line, errorPosition <= 16 ? 0 : errorPosition - 8);
    line->setCursorPosition(errorPosition);
}
