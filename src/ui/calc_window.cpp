#include "ui/calc_window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "app/input_history.h"
#include "app/process.h"
#include "app/profile_records.h"
#include "app/startup_sequence.h"
#include "format/number_conventions.h"
#include "functions/math_error.h"
#include "symbols/stored_symbols.h"
#include "symbols/symbol_transfer.h"
#include "ui/cp850_text.h"
#include "ui/dialog_units.h"
#include "ui/entered_text.h"
#include "ui/help.h"
#include "ui/icons.h"
#include "ui/keyboard_filter.h"
#include "ui/keypad_button.h"
#include "ui/line_editing.h"
#include "ui/menu_commands.h"
#include "ui/popup_menu.h"
#include "ui/program_icon.h"
#include "ui/qt_messages.h"
#include "ui/qt_termination.h"
#include "ui/result_line.h"
#include "ui/splash.h"
#include "ui/translations.h"
#include "ui/window_ids.h"

namespace {

bool isIconButton(const KeyDef& key) {
    return key.icon != 0;
}

QString keyDescription(const KeyDef& key) {
    QString description =
        key.keyboard
            ? QCoreApplication::translate("Keys", "Keyboard: %1").arg(fromCp850(key.keyboard))
            : QCoreApplication::translate("Keys", "No keyboard key");
    if (key.inverseName)
        description += QCoreApplication::translate("Keys", "; with Inverse: %1")
                           .arg(translated("Keys", key.inverseName));
    return description;
}

// The inv and hyp buttons show the window's modifier state; a click only asks for the
// command, which an error shown refuses, so the button must not toggle itself.
class ModifierButton : public KeypadButton {
  public:
    using KeypadButton::KeypadButton;

  protected:
    void nextCheckState() override {}
};

}  // namespace

CalcWindow::CalcWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("TallyPad"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setObjectName(QString::number(CalculatorWindowId));
    buildSystemMenu();
    buildTemplate();
}

// A window destroyed without closing (a test's, say) still saves; a failure then has no
// window left to be told in.
CalcWindow::~CalcWindow() {
    if (keyboardFilter_) qApp->removeEventFilter(keyboardFilter_);
    saveAtExit();
}

void CalcWindow::done(int result) {
    saveAtExit();
    tellIfNotSaved(true);
    QDialog::done(result);
}

// The history and the layout are saved only by a window that read them; saveLayout itself
// also refuses while start-up has not finished. The answer goes with them, so that its
// failure is told too.
void CalcWindow::saveAtExit() {
    if (!initialized_ || std::exchange(exitSaved_, true)) return;
    if (historyTimer_) historyTimer_->stop();
    // The marker's NaN answer is only what the line shows; the next start goes on from the
    // answer that Ans still holds.
    if (noMoreResults_) {
        const Symbol* answer = symbolTable.find("Ans");
        if (answer && answer->kind == SymbolKind::Variable) lastAnswer = answer->value;
    }
    saveInputHistory();
    if (options.initialWindow != AtSavedPosition) saveLayout(*this);
    saveAnswer();
}

void CalcWindow::buildTemplate() {
    surface_ = new QWidget(this);
    inputLine_ = new QLineEdit(surface_);
    resultLine_ = new ResultLine(surface_);
    for (QLineEdit* line : {inputLine_, resultLine_}) line->setContextMenuPolicy(Qt::NoContextMenu);
    inputLine_->setAccessibleName(QCoreApplication::translate("Window", "Input"));
    resultLine_->setAccessibleName(QCoreApplication::translate("Window", "Result"));
    inputLine_->setObjectName(QString::number(InputLineId));
    inputLine_->setMaxLength(InputLineLimit);
    inputLine_->setValidator(new EnteredTextCleaner(LineBreaks::Separate, inputLine_));
    resultLine_->setObjectName(QString::number(ResultLineId));
    resultLine_->setReadOnly(true);
    resultLine_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resultLine_->hide();

    for (const KeyDef& key : keypadKeys()) {
        const bool modifier = key.id == InverseKey || key.id == HyperbolicKey;
        auto* button = modifier ? new ModifierButton(fromCp850(key.caption), surface_)
                                : new KeypadButton(fromCp850(key.caption), surface_);
        button->setObjectName(QString::number(key.id));
        if (isIconButton(key)) button->setIcon(keypadIcon(key.icon, view.highContrast));
        setButtonColours(button, lookColours(key.look));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        button->setCheckable(modifier);
        button->setAccessibleName(translated("Keys", key.name));
        button->setAccessibleDescription(keyDescription(key));
        button->setToolTip(button->accessibleName() + '\n' + button->accessibleDescription());
        connect(button, &QPushButton::clicked, this, [this, id = key.id] { command(id); });
        buttons_.insert(key.id, button);
    }
    buttons_.value(ExeKey)->setDefault(true);

    layOutTemplate();
    shownView_ = view;
    setFixedSize(shownSize());
    placeControls();
    showKeysInReach();
}

// The menu bar's first menu stands for the system menu: the window commands a dialog frame
// keeps enabled, then the calculator's own items.
void CalcWindow::buildSystemMenu() {
    menuBar_ = new QMenuBar(this);
    QMenu* menu = menuBar_->addMenu(QStringLiteral("&TallyPad"));
    menu->setObjectName(QStringLiteral("systemMenu"));
    for (const MenuRow& row : menuRows()) {
        if (row.menu != MenuName::System) continue;
        QAction* action = addMenuRow(*menu, row);
        if (row.command == MenuCommand::HighContrast) contrastItem_ = action;
        if (row.kind == MenuKind::Item)
            connect(action, &QAction::triggered, this, [this, id = row.id] { command(id); });
    }
    buildBarMenus();
}

// Reading the settings may decline (a newer profile the user does not want to touch); the
// window then never ran and writes nothing back.
bool CalcWindow::initialize() {
    if (!checkProfileVersion(*this)) return false;
    loadOptions();
    baseButton_ = loadMode();
    loadView();
    showView();
    placeAtPointer();
    loadLayout(*this);
    keepOnScreen();
    applyConventionsAndSyntax();
    showConventionCaptions();
    markBaseButton(baseButton_, 0);
    markBarChoices();
    keyboardFilter_ = new KeyboardFilter(*this);
    qApp->installEventFilter(keyboardFilter_);
    installHelpKey();
    if (showIcon) setWindowIcon(programIcon());
    showSplashText(QT_TRANSLATE_NOOP("Splash", "Loading user symbols..."));
    if (!loadSymbols()) return false;
    loadInputHistory();
    moveInputCursorPastNewest();
    historyTimer_ = new QTimer(this);
    historyTimer_->setObjectName(QStringLiteral("historyTimer"));
    connect(historyTimer_, &QTimer::timeout, this, &CalcWindow::saveHistoryIfChanged);
    historyTimer_->start(7000);
    closeSplash();
    // A logout during start-up ends it as a No to a start-up question would: nothing saved.
    if (terminationRequested()) return false;
    startingUp = false;
    addSwitchEntry();
    initialized_ = true;
    inputLine_->setFocus();
    return true;
}

// The stored symbols, then the "/import" file. A floating-point exception on the way (a
// damaged profile can cause one) asks whether to go on with what was loaded.
bool CalcWindow::loadSymbols() {
    try {
        loadUserSymbols();
        if (!importFileName.empty()) {
            TransferOutcome outcome = importSymbols(importFileName);
            if (!outcome.succeeded())
                ::showMessage(outcome.message, {outcome.argument}, outcome.detail);
        }
    } catch (const FloatingPointException& e) {
        return ::showMessage(FloatingPointQuestion, {unsigned(e.code), iniFileName}) == ReplyYes;
    }
    return true;
}

void CalcWindow::saveHistoryIfChanged() {
    if (inputHistoryModified) saveInputHistory();
    tellIfNotSaved();
}

// The frame opens centred on the mouse pointer; keepOnScreen brings it inside the screen once
// the layout has its size.
void CalcWindow::placeAtPointer() {
    QRect frame(QPoint(), frameGeometry().size());
    frame.moveCenter(QCursor::pos());
    move(frame.topLeft());
}

// The keys of the decimal separator, the multiplication and the division sign show the signs
// of the number standard.
void CalcWindow::showConventionCaptions() {
    buttons_.value(DecimalKey)->setText(fromCp850(displaySigns.decimal));
    buttons_.value(MultiplyKey)->setText(fromCp850(displaySigns.times));
    buttons_.value(DivideKey)->setText(fromCp850(displaySigns.divide));
}

void CalcWindow::markBaseButton(int newId, int oldId) {
    if (!selectedBaseLook_) {
        selectedBaseLook_ = buttonColours(button(ExeKey));
        normalBaseLook_ = buttonColours(button(BinKey));
    }
    if (newId == oldId) return;
    if (oldId) setButtonColours(button(oldId), *normalBaseLook_);
    if (newId) setButtonColours(button(newId), *selectedBaseLook_);
    // A one-off view's swap is overwritten here; swapping it back would invert the new look.
    if (peekButton_ && (peekButton_ == newId || peekButton_ == oldId)) peekButton_ = 0;
}

void CalcWindow::keyPressEvent(QKeyEvent* event) {
    // The desktop's key for the menu bar: its first menu opens.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        menuBar_->setActiveAction(menuBar_->actions().value(0));
        return;
    }
    switch (event->key()) {
        case Qt::Key_F11:
            toggleExtendedPane();
            return;
        case Qt::Key_F12:
            toggleKeypad();
            return;
        case Qt::Key_Escape:
            command(AcKey);
            return;
        // The default button, pressed at once (the dialog's own handling would press it
        // only after a short animation).
        case Qt::Key_Return:
        case Qt::Key_Enter:
            button(ExeKey)->click();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

// A free spot of the surface moves the window; a double click opens or closes the pane.
void CalcWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !minimized_ && windowHandle())
        windowHandle()->startSystemMove();
    QDialog::mousePressEvent(event);
}

void CalcWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !minimized_) toggleExtendedPane();
    QDialog::mouseDoubleClickEvent(event);
}

// The window has no maximized state; a minimized one hides its line.
void CalcWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        setUpdatesEnabled(false);
        if (windowState() & Qt::WindowMaximized)
            setWindowState(windowState() & ~Qt::WindowMaximized);
        minimized_ = windowState() & Qt::WindowMinimized;
        visibleLine()->setVisible(!minimized_);
        setUpdatesEnabled(true);
    }
    QDialog::changeEvent(event);
}
