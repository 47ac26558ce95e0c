#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <cmath>
#include <cstdio>
#include <utility>

#include "app/answers.h"
#include "app/input_history.h"
#include "app/process.h"
#include "symbols/stored_symbols.h"
#include "ui/calc_window.h"
#include "ui/cp850_text.h"
#include "ui/line_editing.h"
#include "ui/menu_commands.h"
#include "ui/qt_messages.h"
#include "ui/qt_termination.h"

// The road of every command, in the order a key takes it: dispatch by id, the keypad's
// buttons, EXE and the answer it shows, the result history, then the common tail and the
// error state.

namespace {

constexpr int ErrorTextLimit = 31;

// At closing the line on standard error outlives the window; a closing that a logout or a
// signal asked for has no one to wait for, so it does not hold the end up with a box.
void tellNotSaved(Unsaved what, const std::string& place, bool closing) {
    if (!closing) return showNotSaved(what, place);
    std::fprintf(stderr, "tallypad: %s could not be saved in %s; %s are lost\n",
                 what == Unsaved::Settings ? "the settings" : "the input history", place.c_str(),
                 what == Unsaved::Settings
                     ? "the layout, the window's position and the answer of this run"
                     : "the lines entered in this run");
    std::fflush(stderr);
    if (!terminationRequested()) showNotSaved(what, place, UnsavedMoment::Closing);
}

}  // namespace

QLineEdit* CalcWindow::visibleLine() const {
    return resultShown_ ? resultLine_ : inputLine_;
}

// System-menu commands come first and leave the window's state alone; while an error shows
// only AC and Backspace act.
void CalcWindow::command(int id) {
    const std::optional<MenuChoice> choice = findMenuChoice(id);
    if (choice && choice->row->menu == MenuName::System) {
        menuCommand(*choice);
        tellIfNotSaved();
        return;
    }
    if (errorShown_ && id != AcKey && id != BackspaceKey) {
        popupChoice_ = false;
        return;
    }
    switch (dispatch(id)) {
        case Outcome::Nothing:
            return;
        case Outcome::Settle:
            settleAfterCommand();
            break;
        case Outcome::NoSettle:
            break;
    }
    finishCommand();
    tellIfNotSaved();
}

// A write that failed while the program runs is told once a run for the settings and once
// for the history, naming the file; the run goes on. Another window's symbols that a store
// had no room for are told by name, each once.
void CalcWindow::tellIfNotSaved(bool closing) {
    if (profile.takeWriteFailure() && !settingsLossTold) {
        settingsLossTold = true;
        tellNotSaved(Unsaved::Settings, profile.path(), closing);
    }
    if (std::exchange(inputHistorySaveFailed, false) && !historyLossTold) {
        historyLossTold = true;
        tellNotSaved(Unsaved::History, inputHistoryPath(), closing);
    }
    for (auto [kind, what] : {std::pair(UserSymbolKind::Variable, Unsaved::Variables),
                              std::pair(UserSymbolKind::Function, Unsaved::Functions)}) {
        std::vector<std::string> names = takeUnkeptSymbols(kind);
        if (!names.empty() && !(closing && terminationRequested()))
            showNotSaved(what, profile.path(), UnsavedMoment::Running, names);
    }
}

void CalcWindow::menuChoice(int id, const QString& itemText) {
    popupChoice_ = true;
    menuItemText_ = itemText.left(40);
    command(id);
}

// A popup item by its key redraws the answer in place as a choice from the popup does. While
// an error shows the popup does not open, so its keys are left to the line (a selection made
// with the mouse still copies).
bool CalcWindow::chooseByShortcut(const MenuRow& row) {
    if (row.menu == MenuName::System) {
        command(row.id);
        return true;
    }
    if (errorShown_) return false;
    if (row.offer == MenuOffer::SomethingToCopy && !somethingToCopy()) return false;
    menuChoice(row.id, QString::fromLatin1(row.text));
    return true;
}

bool CalcWindow::somethingToCopy() const {
    return resultShown_ || inputLine_->hasSelectedText();
}

CalcWindow::Outcome CalcWindow::dispatch(int id) {
    if (const KeyDef* key = findKey(id)) return keyCommand(*key);
    if (std::optional<MenuChoice> choice = findMenuChoice(id)) return menuCommand(*choice);
    return Outcome::Nothing;
}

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
            if (errorShown_) leaveErrorState();
            return Outcome::Settle;
        case AcKey:
            if (errorShown_) leaveErrorState();
            line->clear();
            moveInputCursorPastNewest();
            return Outcome::Settle;
        case DelKey:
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
            setInverse(!inverseOn_);
            return Outcome::NoSettle;
        case HyperbolicKey:
            setHyperbolic(!hyperbolicOn_);
            return Outcome::NoSettle;
        case ExeKey:
            evaluateInput();
            return Outcome::NoSettle;
        case BinKey:
        case OctKey:
        case DecKey:
        case HexKey:
            peekBase(key.id);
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
    const bool inverse = inverseOn_ && key.inverseAction != KeyAction::None;
    KeyAction action = inverse ? key.inverseAction : key.action;
    const char* raw = inverse ? key.inverseText : key.text;
    // Captions of the convention keys change with the standard: take the button's own.
    QString text = raw ? fromCp850(raw) : button(key.id)->text();
    if (action == KeyAction::Trig) {
        text = (inverseOn_ ? "a" : "") + text + (hyperbolicOn_ ? "h " : " ");
        action = KeyAction::Wrap;
    }
    QLineEdit* line = inputLine_;
    if (!resultShown_) {
        typeText(line, text);
        if (int shift = inverse ? key.inverseCaretShift : key.caretShift)
            moveCaretWords(line, shift);
        return Outcome::Settle;
    }
    switch (action) {
        case KeyAction::Literal:
            line->setText(text);
            break;
        case KeyAction::Operator:
            typeText(line, text);
            break;
        case KeyAction::Wrap:
            pressKey(line, Qt::Key_Home);
            typeText(line, text);
            pressKey(line, Qt::Key_End);
            break;
        case KeyAction::InputOnly:
        case KeyAction::Trig:
        case KeyAction::Special:
        case KeyAction::None:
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
    endPeek();
    // "<No More Results>" has no value to show in another base; the marker stays.
    if (!resultShown_)
        command(ExeKey);
    else if (!noMoreResults_)
        redisplayAnswer();
    if (id != baseButton_) {
        peekButton_ = id;
        swapButtonColours(button(id));
    }
    calcMode.displayMode = mode;
    calcMode.base = base;
}

// The button of a one-off view gets its own look back.
void CalcWindow::endPeek() {
    if (peekButton_) {
        swapButtonColours(button(peekButton_));
        peekButton_ = 0;
    }
}

// Keypad keys leave result mode; menu commands that change how the answer looks redraw it.
void CalcWindow::settleAfterCommand() {
    if (resultShown_) {
        if (answerPending_ || (popupChoice_ && !symbolInserted_)) {
            if (noMoreResults_)
                answerPending_ = false;
            else
                redisplayAnswer();
        } else {
            showInputLine();
        }
    }
    symbolInserted_ = false;
    if (inverseOn_) setInverse(false);
    if (hyperbolicOn_) setHyperbolic(false);
}

void CalcWindow::finishCommand() {
    endPeek();
    popupChoice_ = false;
    markBarChoices();
}

void CalcWindow::setInverse(bool on) {
    inverseOn_ = on;
    button(InverseKey)->setChecked(on);
}

void CalcWindow::setHyperbolic(bool on) {
    hyperbolicOn_ = on;
    button(HyperbolicKey)->setChecked(on);
}

// EXE: in result mode it repeats the last text only with "Dynamic EXE button".
void CalcWindow::evaluateInput() {
    std::string text;
    if (!resultShown_) {
        text = toCp850(inputLine_->text());
        addInput(text);
    } else if (options.dynamicExe) {
        text = mainExpr.text();
    } else {
        return;
    }
    EvaluationOutcome outcome = evaluateInputText(text, *this);
    switch (outcome.end) {
        case EvaluationEnd::MathError:
        case EvaluationEnd::FloatingPoint:
        case EvaluationEnd::Unexpected:
            showErrorText(fromCp850(outcome.errorText));
            break;
        case EvaluationEnd::Completed:
        case EvaluationEnd::EngineError:
            break;
    }
}

// The evaluation has made the value the answer and recorded it; the window shows it and
// leaves "Ans" in the input line, so that an operator key continues from it.
void CalcWindow::showValue(double, std::string_view text) {
    answerPending_ = true;
    showResult(fromCp850(text));
    inputLine_->setText(QStringLiteral("Ans"));
    noMoreResults_ = false;
}

void CalcWindow::showError(const std::string& text, int) {
    showErrorText(fromCp850(text));
}

// The whole formatted text is shown, even past the line's nominal 31 characters: a cut
// number would be a wrong number.
void CalcWindow::showResult(const QString& text) {
    resultLine_->setText(text);
    showValueColours(resultLine_);
    showResultLine();
    if (options.copyResultToClipboard) copyToClipboard(text);
    answerPending_ = false;
}

void CalcWindow::redisplayAnswer() {
    showResult(fromCp850(resultText(lastAnswer)));
}

void CalcWindow::showNoMoreResults() {
    noMoreResults_ = true;
    setAnswer(std::nan(""));
    answerPending_ = true;
    resultLine_->setText(QStringLiteral("<No More Results>"));
}

// From either end the walk passes "<No More Results>" once and then wraps around.
void CalcWindow::stepResults(int id) {
    const bool older = id == OlderKey;
    if (resultCursor.valid()) {
        if (older)
            resultCursor.previous();
        else
            resultCursor.next();
    }
    if (!resultCursor.valid() && noMoreResults_) {
        if (older)
            resultCursor.last();
        else
            resultCursor.first();
    }
    if (resultCursor.valid()) {
        noMoreResults_ = false;
        setAnswer(resultCursor.current());
        answerPending_ = true;
    } else {
        showNoMoreResults();
    }
}

void CalcWindow::deleteResult() {
    if (resultCursor.valid()) {
        resultCursor.remove();
        if (resultCursor.valid()) {
            setAnswer(resultCursor.current());
            answerPending_ = true;
        }
    }
    if (!resultCursor.valid()) showNoMoreResults();
}

void CalcWindow::copyToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text.left(InputLineLimit));
}

// Only a math error with a very long function name can exceed the line's 31 characters.
void CalcWindow::showErrorText(const QString& text) {
    enterErrorState();
    showErrorColours(resultLine_);
    resultLine_->setText(text.left(ErrorTextLimit));
    showResultLine();
}

void CalcWindow::enterErrorState() {
    errorShown_ = true;
    enableErrorStateItems(false);
}

void CalcWindow::leaveErrorState() {
    errorShown_ = false;
    enableErrorStateItems(true);
}

void CalcWindow::enableErrorStateItems(bool on) {
    for (QAction* action : menuBar_->findChildren<QAction*>()) {
        std::optional<MenuChoice> choice = findMenuChoice(action->data().toInt());
        if (choice && unavailableInError(*choice->row)) action->setEnabled(on);
    }
}

// The line to show takes the focus before the other hides: a hidden focus widget would pass
// the focus on as if by Tab, which selects the whole text.
void CalcWindow::showInputLine() {
    inputLine_->setVisible(!minimized_);
    inputLine_->setFocus();
    resultLine_->hide();
    resultShown_ = false;
}

void CalcWindow::showResultLine() {
    resultLine_->setVisible(!minimized_);
    if (inputLine_->hasFocus()) resultLine_->setFocus();
    inputLine_->hide();
    resultShown_ = true;
}
