/*
 * Keeps text that enters a one-line field free of line breaks and control characters.
 * cleanEnteredText filters a string character by character, while EnteredTextCleaner runs as the
 * field's validator: it compares the new text with the one it saw last, cleans only the part in
 * between and corrects the caret. The validator remembers that last text, so each field needs a
 * cleaner of its own.
 */
#include "ui/entered_text.h"

#include <algorithm>

namespace {

// A carriage return and a line feed each count as a break; cleanEnteredText merges a run of them,
// so a Windows line end makes one separator.
bool isLineBreak(QChar c) {
    switch (c.unicode()) {
        case '\n':
        case '\r':
        case 0x85:
        case 0x2028:
        case 0x2029:
            return true;
        default:
            return false;
    }
}

bool isBlank(QChar c) {
    return c == u'\t' || c == u'\v' || c == u'\f';
}

}  // namespace

// With Separate, "a\r\n\r\nb\n" becomes "a;b"; with End it becomes "a". An empty text, or one of
// line breaks alone, gives an empty string.
QString cleanEnteredText(const QString& text, LineBreaks breaks) {
    QString cleaned;
    cleaned.reserve(text.size());
    // Remembers a line break without writing anything yet. The ';' is added only when another kept
    // character follows, so breaks at the end leave no trace.
    bool separated = false;
    for (QChar c : text) {
        if (isLineBreak(c)) {
            // A break before the first kept character doesn't end the text: "\nx" still gives "x".
            if (breaks == LineBreaks::End && !cleaned.isEmpty()) break;
            separated = true;
            continue;
        }
        // Tabs, vertical tabs and form feeds are control characters themselves, so they have to
        // become spaces before the next line drops that category.
        if (isBlank(c)) c = u' ';
        if (c.category() == QChar::Other_Control) continue;
        if (separated && !cleaned.isEmpty()) cleaned += u';';
        separated = false;
        cleaned += c;
    }
    return cleaned;
}

// The change is what lies between the part it shares with the text seen last at the start
// and the part it shares at the end.
QValidator::State EnteredTextCleaner::validate(QString& input, int& pos) const {
    // With "1+2" seen last and "5\n" pasted after the plus sign, the input is "1+5\n2". The shared
    // start is "1+", the shared end is "2", and "5\n" is cleaned to "5", which gives "1+52" with
    // the caret moved from 4 to 3.
    const qsizetype shorter = std::min(input.size(), seen_.size());
    qsizetype prefix = 0;
    while (prefix < shorter && input[prefix] == seen_[prefix]) ++prefix;
    qsizetype suffix = 0;
    // The end may use only what the start has left over, so that the two don't overlap. When "aa"
    // grows to "aaa", the start takes 2 characters, the end 0, and the one new "a" is the change.
    while (suffix < shorter - prefix &&
           input[input.size() - 1 - suffix] == seen_[seen_.size() - 1 - suffix])
        ++suffix;
    const QString entered = input.mid(prefix, input.size() - prefix - suffix);
    const QString cleaned = cleanEnteredText(entered, breaks_);
    if (cleaned != entered) {
        // A caret behind the change moves back by the number of characters removed, one inside it
        // goes to the end of the cleaned part, and one before it stays. Cleaning never lengthens
        // the text, since a ';' stands for at least one dropped break.
        const qsizetype enteredEnd = input.size() - suffix;
        if (pos >= enteredEnd)
            pos -= int(entered.size() - cleaned.size());
        else if (pos > prefix)
            pos = int(prefix + cleaned.size());
        input = input.left(prefix) + cleaned + input.right(suffix);
    }
    // Set on each call, also when nothing was cleaned, because the next change is measured against
    // it.
    seen_ = input;
    // The input is corrected rather than refused, so the field accepts each change in its cleaned
    // form.
    return Acceptable;
}
