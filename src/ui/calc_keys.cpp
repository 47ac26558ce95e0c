/*
 * Carries out the keypad keys: editing, history and mode keys in keyCommand, text keys in textKey.
 * Most branches depend on resultShown_, because the same key edits the input line or acts on the
 * displayed result. The returned Outcome tells command what follows: Settle leaves result mode or
 * redraws the answer and drops the inverse and hyperbolic states, NoSettle skips that, and Nothing
 * also skips finishCommand. peekBase and endPeek share peekButton_ to mark the button of a
 * temporary base view.
 */
#include <QLineEdit>
#include <QPushButton>

#include "app/process.h"
#include "storage/input_history.h"
#include "ui/calc_window.h"
#include "ui/cp850_text.h"
#include "ui/line_editing.h"

// The buttons that do more than type a text, by id; the rest type as their row says.
CalcWindow::Outcome CalcWindow::keyCommand(const KeyDef& key) {
    QLineEdit* line = inputLine_;
    switch (key.id) {
        case BackspaceKey:
            if (resultShown_)
                editAfterError(line, fromCp850(mainExpr.text()),
                               errorShown_ ? mainExpr.errorPosition() : -1);
            else
                pressKey(line, Qt::Key_Backspace);
            // Must follow the edit above, which still reads errorShown_ to choose between the
            // error position and -1.
            if (errorShown_) leaveErrorState();
            return Outcome::Settle;
        case AcKey:
            if (errorShown_) leaveErrorState();
            line->clear();
            moveInputCursorPastNewest();
            return Outcome::Settle;
        case DelKey:
            // The history is told whether the whole text is selected, as showHistoryEntry leaves a
            // recalled entry; an empty line counts too. If it returns no view, Del is an ordinary
            // Delete in the line.
            if (resultShown_) {
                deleteResult();
            } else if (auto view = deleteInputHistoryEntry(line->selectedText().size() ==
                                                           line->text().size())) {
                showHistoryEntry(view->text, view->entry);
            } else {
                pressKey(line, Qt::Key_Delete);
            }
            return Outcome::Settle;
        case OlderKey:
        case NewerKey:
            if (resultShown_) {
                stepResults(key.id);
            } else {
                HistoryView view =
                    stepInputHistory(key.id == OlderKey ? HistoryStep::Older : HistoryStep::Newer,
                                     line->text().isEmpty());
                showHistoryEntry(view.text, view.entry);
            }
            return Outcome::Settle;
        case LeftKey:
        case RightKey:
            if (!resultShown_) {
                pressKey(line, key.id == LeftKey ? Qt::Key_Left : Qt::Key_Right);
                return Outcome::Settle;
            }
            // Recalls the expression just evaluated; after an empty EXE there is none and
            // the line keeps "Ans".
            if (inputCursor.valid()) line->setText(fromCp850(inputCursor.current()));
            // Left starts editing at the end of the text, Right at its beginning.
            pressKey(line, key.id == LeftKey ? Qt::Key_End : Qt::Key_Home);
            return Outcome::Settle;
        case HomeKey:
        case EndKey:
            if (resultShown_) return Outcome::Nothing;
            pressKey(line, key.id == HomeKey ? Qt::Key_Home : Qt::Key_End);
            return Outcome::Settle;
        case WordLeftKey:
        case WordRightKey:
            if (resultShown_) return Outcome::Nothing;
            moveCaretWords(line, key.id == WordLeftKey ? -1 : 1);
            return Outcome::Settle;
        case InverseKey:
            // Settling would switch the state off again at once.
            setInverse(!inverseOn_);
            return Outcome::NoSettle;
        case HyperbolicKey:
            setHyperbolic(!hyperbolicOn_);
            return Outcome::NoSettle;
        case ExeKey:
            evaluateInput();
            // Settling could replace the result just shown with the input line.
            return Outcome::NoSettle;
        case BinKey:
        case OctKey:
        case DecKey:
        case HexKey:
            peekBase(key.id);
            // finishCommand would call endPeek and take off the mark peekBase has just set.
            return Outcome::Nothing;
        default:
            return textKey(key);
    }
}

void CalcWindow::showHistoryEntry(const std::string& text, bool entry) {
    inputLine_->setText(fromCp850(text));
    if (entry) inputLine_->selectAll();
}

CalcWindow::Outcome CalcWindow::textKey(const KeyDef& key) {
    // A key without an inverse action keeps its normal text and action even while inverse is on.
    const bool inverse = inverseOn_ && key.inverseAction != KeyAction::None;
    KeyAction action = inverse ? key.inverseAction : key.action;
    const char* raw = inverse ? key.inverseText : key.text;
    // Captions of the convention keys change with the standard: take the button's own.
    QString text = raw ? fromCp850(raw) : button(key.id)->text();
    if (action == KeyAction::Trig) {
        // Trig keys build their inverse from a prefix: "sin" becomes "asinh " with both states on
        // and "sin " with neither.
        text = (inverseOn_ ? "a" : "") + text + (hyperbolicOn_ ? "h " : " ");
        action = KeyAction::Wrap;
    }
    QLineEdit* line = inputLine_;
    if (!resultShown_) {
        typeText(line, text);
        // Counted in words; a shift of 0 leaves the caret after the typed text.
        if (int shift = inverse ? key.inverseCaretShift : key.caretShift)
            moveCaretWords(line, shift);
        return Outcome::Settle;
    }
    // Only result mode gets here: the action decides how the text combines with what the hidden
    // input line holds.
    switch (action) {
        case KeyAction::Literal:
            line->setText(text);
            break;
        case KeyAction::Operator:
            typeText(line, text);
            break;
        case KeyAction::Wrap:
            // Puts the text in front: "sin " and a line holding "Ans" give "sin Ans", with the
            // caret at the end.
            pressKey(line, Qt::Key_Home);
            typeText(line, text);
            pressKey(line, Qt::Key_End);
            break;
        case KeyAction::InputOnly:
        case KeyAction::Trig:
        case KeyAction::Special:
        case KeyAction::None:
            // The answer stays on display. Trig does not arrive here, having become Wrap above.
            return Outcome::Nothing;
    }
    return Outcome::Settle;
}

// Shows the value once in the button's base; the calculator mode stays as it was.
void CalcWindow::peekBase(int id) {
    const DisplayMode mode = calcMode.displayMode;
    const int base = calcMode.base;
    calcMode.displayMode = DisplayMode::Base;
    calcMode.base = baseOfKey(id);
    // Ends an earlier view first, so pressing the same button twice leaves it marked instead of
    // swapping it back.
    endPeek();
    // "<No More Results>" has no value to show in another base; the marker stays.
    if (!resultShown_)
        command(ExeKey);
    else if (!noMoreResults_)
        redisplayAnswer();
    // Marked only after the redraw, because command ends in endPeek, which would remove the mark.
    if (id != baseButton_) {
        peekButton_ = id;
        swapButtonColours(button(id));
    }
    // Restored only now, as the evaluation or redraw above has to run with the temporary base.
    calcMode.displayMode = mode;
    calcMode.base = base;
}

// The button of a one-off view gets its own look back.
void CalcWindow::endPeek() {
    if (peekButton_) {
        swapButtonColours(button(peekButton_));
        // Zero means no button is marked; without the reset, a second call would swap the colours
        // again.
        peekButton_ = 0;
    }
}
