#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

#include "app/process.h"
#include "app/startup_sequence.h"
#include "symbols/symbol_names.h"
#include "ui/calc_window.h"
#include "ui/cp850_text.h"
#include "ui/line_editing.h"
#include "ui/popup_menu.h"

namespace {

std::optional<DisplayMode> displayModeOfItem(int id) {
    switch (id) {
        case 2101:
            return DisplayMode::Normal;
        case 2102:
            return DisplayMode::Scientific;
        case 2103:
            return DisplayMode::FixedPoint;
        case 2104:
            return DisplayMode::Engineering;
        case 2105:
            return DisplayMode::Sexagesimal;
        case 2110:
            return DisplayMode::Base;
        default:
            return std::nullopt;
    }
}

// The leading name of a slot's text; empty when it holds no valid name (a damaged stored
// record), so that the slot gets no item.
QString menuName(const std::string* text) {
    if (!text) return {};
    std::optional<ScannedName> scanned = scanSymbolName(*text);
    return scanned ? fromCp850(scanned->name) : QString();
}

}  // namespace

// Commands of the popup menu 2100: display mode, base, angle unit, precision, clipboard.
CalcWindow::Outcome CalcWindow::menuCommand(int id) {
    if (std::optional<DisplayMode> mode = displayModeOfItem(id)) {
        calcMode.displayMode = *mode;
        if (*mode == DisplayMode::Base)
            markBaseButton(baseButton_, 0);
        else if (baseButton_)
            markBaseButton(0, baseButton_);
    } else if (id >= 2111 && id <= 2114) {
        const int newButton = BinKey + (id - 2111);
        selectBase(baseOfKey(newButton));
        markBaseButton(newButton, baseButton_);
        baseButton_ = newButton;
    } else if (id == 2115) {
        calcMode.setAngleUnit(AngleUnit::Degrees);
    } else if (id == 2116) {
        calcMode.setAngleUnit(AngleUnit::Radians);
    } else if (id == 2117) {
        calcMode.setAngleUnit(AngleUnit::Grads);
    } else if (id >= 2121 && id <= 2135) {
        calcMode.precision = id - 2120;
    } else if (id == 2401) {
        visibleLine()->cut();
    } else if (id == 2402) {
        if (visibleLine()->hasSelectedText())
            visibleLine()->copy();
        else
            copyToClipboard(visibleLine()->text());
    } else if (id == 2403) {
        visibleLine()->paste();
    } else {
        return Outcome::Nothing;
    }
    return Outcome::Settle;
}

// A name from the Variables (2201...) or Functions (2301...) submenu; a function name is
// followed by a space, ready for its argument.
CalcWindow::Outcome CalcWindow::symbolCommand(int id) {
    const bool function = id >= 2301;
    QLineEdit* line = inputLine_;
    if (resultShown_ && !function) {
        line->setText(menuItemText_);
    } else if (resultShown_) {
        pressKey(line, Qt::Key_Home);
        typeText(line, menuItemText_);
        typeChar(line, ' ');
        pressKey(line, Qt::Key_End);
    } else {
        typeText(line, menuItemText_);
        if (function) typeChar(line, ' ');
    }
    symbolInserted_ = true;
    return Outcome::Settle;
}

std::unique_ptr<QMenu> CalcWindow::popupMenu(int context) const {
    PopupState state;
    state.context = context;
    state.resultShown = resultShown_;
    state.displayMode = calcMode.displayMode;
    state.parseBase = mainExpr.base();
    state.angleUnit = calcMode.angleUnit;
    state.precision = calcMode.precision;
    for (int slot = 0; slot < UserSymbolSlots::SlotCount; ++slot) {
        state.variableNames << menuName(variableList.slot(slot));
        state.functionNames << menuName(functionList.slot(slot));
    }
    return createPopupMenu(state);
}

void CalcWindow::openPopupMenu(QPoint globalPos, int context) {
    if (errorShown_) {
        QApplication::beep();
        return;
    }
    popupContext_ = context;
    std::unique_ptr<QMenu> menu = popupMenu(popupContext_);
    popupOpen_ = true;
    QAction* chosen = menu->exec(globalPos);
    popupOpen_ = false;
    popupContext_ = 0;
    if (chosen && !chosen->menu()) menuChoice(chosen->data().toInt(), chosen->text());
}

// Over a line the menu is that line's; from the keyboard or the keypad surface it is the
// general one.
void CalcWindow::contextMenuEvent(QContextMenuEvent* event) {
    QWidget* under = event->reason() == QContextMenuEvent::Mouse ? childAt(event->pos()) : nullptr;
    int context = under == inputLine_    ? InputLineContext
                  : under == resultLine_ ? ResultLineContext
                                         : popupContext_;
    openPopupMenu(event->globalPos(), context);
}
