#pragma once

#include <QString>
#include <Qt>

class QLineEdit;

// How commands write into an entry field: as typed characters and pressed keys, sent to
// the field itself, so its own rules apply (caret, selection, text limit) and the keyboard
// filter, which watches spontaneous keys only, never sees them.

void typeChar(QLineEdit* line, QChar c);
void typeText(QLineEdit* line, const QString& text);
void pressKey(QLineEdit* line, Qt::Key key);
// A negative end places the caret at start without a selection.
void setSelection(QLineEdit* line, int start, int end);
// A step of +1 or -1 moves one word; any other step moves the caret by that many characters.
void moveCaretWords(QLineEdit* line, int step);
// The character at the left edge of the field's view, as it was last painted.
int firstVisibleChar(QLineEdit* line);
// Puts the failed text back with the caret at the error (errorPosition < 0: no error),
// scrolled so that a few characters before the error show.
void editAfterError(QLineEdit* line, const QString& text, int errorPosition);

bool isWordChar(QChar c);
