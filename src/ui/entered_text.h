#pragma once

#include <QValidator>

// Text that enters a one-line field by any road (typed, pasted, dropped, recalled) holds no
// line break and no control character: an entry is one line, in the history file too.

// What a line break in entered text becomes: in the input line a statement separator, in a
// field that holds one declaration or definition the end of what was entered.
enum class LineBreaks { Separate, End };

// Tabs, vertical tabs and form feeds are blanks, as the tokenizer reads them, and become
// spaces. Line breaks at the start are dropped; after text, a run of them becomes one ';'
// (Separate, dropped at the end) or ends the text (End). Every other control character is
// dropped.
QString cleanEnteredText(const QString& text, LineBreaks breaks = LineBreaks::Separate);

// Cleans only what a change brought in, so that a pasted value's trailing line break is
// dropped wherever the caret stood.
class EnteredTextCleaner : public QValidator {
  public:
    EnteredTextCleaner(LineBreaks breaks, QObject* parent) : QValidator(parent), breaks_(breaks) {}
    State validate(QString& input, int& pos) const override;

  private:
    LineBreaks breaks_;
    mutable QString seen_;
};
