#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

#include "app/input_history.h"
#include "app/process.h"
#include "app/profile_records.h"
#include "app/startup_sequence.h"
#include "lists/symbol_names.h"
#include "ui/calc_window.h"
#include "ui/cp850_text.h"
#include "ui/dialogs.h"
#include "ui/help.h"
#include "ui/line_editing.h"
#include "ui/menu_commands.h"
#include "ui/plot_window.h"
#include "ui/popup_menu.h"
#include "ui/symbol_file_commands.h"
#include "ui/window_ids.h"

namespace {

// The base key whose radix the base item selects: the keypad's mapping read backwards.
int baseKey(int radix) {
    // The look is tested too because baseOfKey answers 10 for every id that is not bin, oct or
    // hex: without that test, radix 10 would give the table's first key, 14, instead of 1542.
    for (const KeyDef& key : keypadKeys())
        if (key.look == Look::Base && baseOfKey(key.id) == radix) return key.id;
    return 0;
}

// The leading name of a slot's text; empty when it holds no valid name (a damaged stored
// record), so that the slot gets no item.
QString menuName(const std::string* text) {
    if (!text) return {};
    std::optional<ScannedName> scanned = scanSymbolName(*text);
    return scanned ? fromCp850(scanned->name) : QString();
}

}  // namespace

// One case per command of the menu table. The system-menu commands act and return at once:
// no tail, and popupChoice stays as it was.
CalcWindow::Outcome CalcWindow::menuCommand(const MenuChoice& choice) {
    const int value = choice.value;
    switch (choice.row->command) {
        case MenuCommand::DisplayModeChoice:
            calcMode.displayMode = DisplayMode(value);
            if (calcMode.displayMode == DisplayMode::Base)
                markBaseButton(baseButton_, 0);
            else if (baseButton_)
                markBaseButton(0, baseButton_);
            break;
        case MenuCommand::BaseChoice: {
            const int newButton = baseKey(value);
            selectBase(value);
            markBaseButton(newButton, baseButton_);
            baseButton_ = newButton;
            break;
        }
        case MenuCommand::AngleChoice:
            calcMode.setAngleUnit(AngleUnit(value));
            break;
        case MenuCommand::PrecisionChoice:
            calcMode.precision = value;
            break;
        case MenuCommand::VariablesEditor:
            runSymbolEditor(*this, UserSymbolKind::Variable);
            break;
        case MenuCommand::FunctionsEditor:
            runSymbolEditor(*this, UserSymbolKind::Function);
            break;
        case MenuCommand::InsertVariable:
            insertSymbolName(false);
            break;
        case MenuCommand::InsertFunction:
            insertSymbolName(true);
            break;
        case MenuCommand::Cut:
            visibleLine()->cut();
            break;
        case MenuCommand::Copy:
            if (visibleLine()->hasSelectedText())
                visibleLine()->copy();
            else
                copyToClipboard(visibleLine()->text());
            break;
        case MenuCommand::Paste:
            visibleLine()->paste();
            break;
        case MenuCommand::SaveSettings:
            saveMode();
            saveLayout(*this);
            return Outcome::Nothing;
        case MenuCommand::ImportSymbols:
            importSymbolsCommand(*this);
            return Outcome::Nothing;
        case MenuCommand::ExportSymbols:
            exportSymbolsCommand(*this);
            return Outcome::Nothing;
        case MenuCommand::Options:
            if (runOptionsDialog(*this)) optionsChanged();
            return Outcome::Nothing;
        case MenuCommand::Introduction:
            showHelpPanel(this, IntroductionPanel);
            return Outcome::Nothing;
        case MenuCommand::HelpContents:
            showHelpContents(this);
            return Outcome::Nothing;
        case MenuCommand::ProductInformation:
            runProductInformation(*this);
            return Outcome::Nothing;
        case MenuCommand::Plot:
            showPlotWindow(*this);
            return Outcome::Nothing;
        case MenuCommand::Zoom:
            view.zoomPercent = value ? nextZoomStep(view.zoomPercent, value) : ZoomSteps[0];
            saveView();
            showView();
            return Outcome::Nothing;
        case MenuCommand::HighContrast:
            view.highContrast = !view.highContrast;
            saveView();
            showView();
            return Outcome::Nothing;
        case MenuCommand::Minimize:
            showMinimized();
            return Outcome::Nothing;
        case MenuCommand::Close:
            close();
            return Outcome::Nothing;
        case MenuCommand::None:
            return Outcome::Nothing;
    }
    return Outcome::Settle;
}

// After the Options dialog's OK: the record, the history file, the signs and the syntax, and
// the answer in its new signs.
void CalcWindow::optionsChanged() {
    saveOptions();
    // The file is read once a run: loading it again at a later OK would add its lines twice.
    // A file deleted by an earlier OK is missing then, and memory already holds its lines.
    if (!options.persistentInputHistory)
        deleteInputHistoryFile();
    else if (!inputHistoryLoaded)
        loadInputHistory();
    applyConventionsAndSyntax();
    showConventionCaptions();
    // An error text and "<No More Results>" have no answer to show again.
    if (resultShown_ && !errorShown_ && !noMoreResults_) {
        endPeek();
        redisplayAnswer();
    }
}

// A name from the Variables or Functions submenu; a function name is followed by a space,
// ready for its argument.
void CalcWindow::insertSymbolName(bool function) {
    QLineEdit* line = inputLine_;
    if (resultShown_ && !function) {
        // With a result on show a variable starts a new entry: setText replaces the old text and
        // leaves the cursor at its end.
        line->setText(menuItemText_);
    } else if (resultShown_) {
        // Home comes first so that the name lands in front of what the line holds: "f" before
        // "2+3" gives "f 2+3". End then puts the cursor behind it all.
        pressKey(line, Qt::Key_Home);
        typeText(line, menuItemText_);
        typeChar(line, ' ');
        pressKey(line, Qt::Key_End);
    } else {
        typeText(line, menuItemText_);
        if (function) typeChar(line, ' ');
    }
    symbolInserted_ = true;
}

PopupState CalcWindow::popupState(int context, bool names) const {
    PopupState state;
    state.context = context;
    state.resultShown = resultShown_;
    state.displayMode = calcMode.displayMode;
    state.parseBase = mainExpr.base();
    state.angleUnit = calcMode.angleUnit;
    state.precision = calcMode.precision;
    state.somethingToCopy = somethingToCopy();
    for (int slot = 0; names && slot < UserSymbolSlots::SlotCount; ++slot) {
        state.variableNames << menuName(variableList.slot(slot));
        state.functionNames << menuName(functionList.slot(slot));
    }
    return state;
}

std::unique_ptr<QMenu> CalcWindow::popupMenu(int context) const {
    return createPopupMenu(popupState(context));
}

// The popup's commands in the menu bar: chosen there as from the popup, so a choice that only
// changes how the answer looks redraws it in place.
void CalcWindow::buildBarMenus() {
    for (const BarMenu& barMenu : barMenus()) {
        QMenu* menu = addBarMenu(*menuBar_, barMenu);
        barMenus_ << menu;
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            prepareBarMenu(*menu, popupState(ElsewhereContext), true);
            enableErrorStateItems(!errorShown_);
        });
        connect(menu, &QMenu::triggered, this, [this](QAction* action) {
            if (!action->menu()) menuChoice(action->data().toInt(), action->text());
        });
    }
}

// After every command, so that the marks tell the current choices even in a closed menu.
void CalcWindow::markBarChoices() {
    const PopupState state = popupState(ElsewhereContext, false);
    for (QMenu* menu : barMenus_) prepareBarMenu(*menu, state, false);
}

void CalcWindow::openPopupMenu(QPoint globalPos, int context) {
    if (errorShown_) {
        QApplication::beep();
        return;
    }
    popupContext_ = context;
    std::unique_ptr<QMenu> menu = popupMenu(popupContext_);
    menu->setFont(zoomedDesktopFont());
    popupOpen_ = true;
    QAction* chosen = menu->exec(globalPos);
    popupOpen_ = false;
    popupContext_ = 0;
    if (chosen && !chosen->menu()) menuChoice(chosen->data().toInt(), chosen->text());
}

// Over a line the menu is that line's; from the keyboard or the keypad surface it is the
// general one.
void CalcWindow::contextMenuEvent(QContextMenuEvent* event) {
    // Both lines share one rectangle and have their own context menus switched off, so the request
    // arrives here, and childAt, which skips hidden widgets, finds the one on show.
    QWidget* under = event->reason() == QContextMenuEvent::Mouse ? childAt(event->pos()) : nullptr;
    int context = under == inputLine_    ? InputLineContext
                  : under == resultLine_ ? ResultLineContext
                                         : popupContext_;
    openPopupMenu(event->globalPos(), context);
}
