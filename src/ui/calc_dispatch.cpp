#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "app/process.h"
#include "storage/input_history.h"
#include "storage/profile_records.h"
#include "ui/calc_window.h"
#include "ui/cp850_text.h"
#include "ui/dialogs.h"
#include "ui/help.h"
#include "ui/symbol_file_commands.h"

// The road of every command: dispatch by id, the common tail, EXE and the error state.

namespace {

constexpr int ErrorTextLimit = 31;

}  // namespace

QLineEdit* CalcWindow::visibleLine() const {
    return resultShown_ ? resultLine_ : inputLine_;
}

// System-menu and dialog commands come first and leave the window's state alone; while an
// error shows only AC and Backspace act.
void CalcWindow::command(int id) {
    switch (id) {
        case SaveSettingsId:
            saveMode();
            saveLayout(*this);
            return;
        case 1200:
            runProductInformation(*this);
            return;
        case 1400:
            if (runOptionsDialog(*this)) optionsChanged();
            return;
        case 2002:
            showHelpPanel(this, 1001);
            return;
        case 2003:
            showHelpContents(this);
            return;
        case 2010:
            importSymbolsCommand(*this);
            return;
        case 2011:
            exportSymbolsCommand(*this);
            return;
        default:
            break;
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
}

void CalcWindow::menuChoice(int id, const QString& itemText) {
    popupChoice_ = true;
    menuItemText_ = itemText.left(40);
    command(id);
}

CalcWindow::Outcome CalcWindow::dispatch(int id) {
    if (const KeyDef* key = findKey(id)) return keyCommand(*key);
    if ((id >= 2101 && id <= 2135) || (id >= 2401 && id <= 2403)) return menuCommand(id);
    if (id == 2141 || id == 2142) {
        runSymbolEditor(*this, id == 2141 ? UserSymbolKind::Variable : UserSymbolKind::Function);
        return Outcome::Settle;
    }
    if ((id >= 2201 && id <= 2264) || (id >= 2301 && id <= 2364)) return symbolCommand(id);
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
    enableSaveSettings(false);
}

void CalcWindow::leaveErrorState() {
    errorShown_ = false;
    enableSaveSettings(true);
}

void CalcWindow::enableSaveSettings(bool on) {
    for (QAction* action : menuBar_->findChildren<QAction*>())
        if (action->data().toInt() == SaveSettingsId || action->data().toInt() == 1400)
            action->setEnabled(on);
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
