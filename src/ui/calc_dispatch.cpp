#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <cstdio>
#include <utility>

#include "app/process.h"
#include "app/qt_messages.h"
#include "app/qt_termination.h"
#include "storage/input_history.h"
#include "symbols/stored_symbols.h"
#include "ui/calc_window.h"
#include "ui/cp850_text.h"
#include "ui/menu_commands.h"

// The road of every command: dispatch by id, the common tail, EXE and the error state.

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
        if (choice && choice->row->menu == MenuName::System && choice->row->disabledOnError)
            action->setEnabled(on);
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
