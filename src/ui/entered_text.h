#pragma once

#include <QValidator>

// Text that enters the input line by any road (typed, pasted, dropped, recalled) holds no
// line break and no control character: an entry is one line, in the history file too.

// Line breaks and tabs (the cell separators of a copied table) are separators: a run of them
// between text becomes one ';', at the start or the end it is dropped. Every other control
// character is dropped.
QString cleanEnteredText(const QString& text);

// Cleans only what a change brought in, so that a pasted value's trailing line break is
// dropped wherever the caret stood.
class EnteredTextCleaner : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;

  private:
    mutable QString seen_;
};
