#include "ui/keyboard_filter.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "app/process.h"
#include "ui/calc_template.h"
#include "ui/calc_window.h"
#include "ui/menu_commands.h"
#include "ui/popup_menu.h"
#include "ui/window_ids.h"

namespace {

// The number pad: its key with Num Lock on, with Num Lock off, and the button it presses
// (the ids are the keys' PC scan codes).
struct PadKey {
    int numLockKey;
    int cursorKey;
    int button;
};

constexpr PadKey padDigits[] = {
    {Qt::Key_7, Qt::Key_Home, 71},        {Qt::Key_8, Qt::Key_Up, 72},
    {Qt::Key_9, Qt::Key_PageUp, 73},      {Qt::Key_4, Qt::Key_Left, 75},
    {Qt::Key_5, Qt::Key_Clear, 76},       {Qt::Key_6, Qt::Key_Right, 77},
    {Qt::Key_1, Qt::Key_End, 79},         {Qt::Key_2, Qt::Key_Down, 80},
    {Qt::Key_3, Qt::Key_PageDown, 81},    {Qt::Key_0, Qt::Key_Insert, 82},
    {Qt::Key_Period, Qt::Key_Delete, 83}, {Qt::Key_Comma, Qt::Key_Delete, 83},
};

// These act whatever the Num Lock state.
constexpr PadKey padOperators[] = {
    {Qt::Key_Asterisk, 0, 55}, {Qt::Key_Minus, 0, 74}, {Qt::Key_Plus, 0, 78},
    {Qt::Key_Slash, 0, 92},    {Qt::Key_Enter, 0, 90},
};

struct KeyCommand {
    int key;
    int command;
    bool resultModeOnly;
};

constexpr KeyCommand keyCommands[] = {
    {Qt::Key_Left, LeftKey, true},      {Qt::Key_Right, RightKey, true},
    {Qt::Key_Up, OlderKey, false},      {Qt::Key_Down, NewerKey, false},
    {Qt::Key_Tab, WordRightKey, false}, {Qt::Key_Backtab, WordLeftKey, false},
    {Qt::Key_Delete, DelKey, false},
};

// The X keycode of the key left of "1" (its PC scan code 0x29, plus 8).
constexpr quint32 PowerKeyCode = 0x29 + 8;

// The key left of "1", whatever the layout puts on it; where the host gives no key codes,
// the characters it carries on the common layouts: '`' (US) and a dead '^' (German).
bool isPowerKey(const QKeyEvent& key) {
    if (key.modifiers() & Qt::ShiftModifier) return false;
    if (key.nativeScanCode() != 0) return key.nativeScanCode() == PowerKeyCode;
    return key.key() == Qt::Key_QuoteLeft || key.key() == Qt::Key_Dead_Circumflex;
}

// A popup or a menu in keyboard mode walks its items with the very keys the calculator maps.
bool menuOpen() {
    return QApplication::activePopupWidget() ||
           qobject_cast<QMenuBar*>(QApplication::focusWidget());
}

bool servesWindow(const QWidget* window, const CalcWindow& calculator) {
    return window &&
           (window == &calculator || window->objectName() == QString::number(SymbolEditorId));
}

// An input method would hold a dead key back and compose it with the next one ('^' then
// '3' gives a superscript): the widgets of these windows answer that they take none, and
// every key reaches them as it comes.
bool refuseInputMethod(QWidget* widget, QInputMethodQueryEvent* query) {
    const Qt::InputMethodQueries queries = query->queries();
    for (int bit = 0; bit < 32; ++bit) {
        const auto asked = Qt::InputMethodQuery(queries.toInt() & (1u << bit));
        if (asked)
            query->setValue(
                asked, asked == Qt::ImEnabled ? QVariant(false) : widget->inputMethodQuery(asked));
    }
    query->accept();
    return true;
}

// A dead '^' is taken at once: the character, not the start of a composed one.
QString typedText(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Dead_Circumflex) return QStringLiteral("^");
    return key.text();
}

int typedKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Dead_Circumflex ? Qt::Key_AsciiCircum : key.key();
}

}  // namespace

int padButtonForKey(const QKeyEvent& key, bool numLockSensitive) {
    if (!(key.modifiers() & Qt::KeypadModifier)) return 0;
    for (const PadKey& pad : padOperators)
        if (key.key() == pad.numLockKey) return pad.button;
    for (const PadKey& pad : padDigits) {
        if (key.key() == pad.numLockKey) return pad.button;
        if (key.key() == pad.cursorKey) return numLockSensitive ? 0 : pad.button;
    }
    return 0;
}

int commandForKey(const QKeyEvent& key, bool resultShown) {
    if (key.key() == Qt::Key_Delete && (key.modifiers() & Qt::ShiftModifier)) return 0;
    for (const KeyCommand& entry : keyCommands)
        if (key.key() == entry.key && (resultShown || !entry.resultModeOnly)) return entry.command;
    return 0;
}

// A sign that needs Shift ("+" on many layouts) arrives with Shift held; the shortcut names
// the sign alone.
const MenuRow* menuRowForKey(const QKeyEvent& key) {
    const QKeySequence pressed(key.keyCombination());
    const bool shiftedSign = (key.modifiers() & Qt::ShiftModifier) && key.key() < Qt::Key_A;
    const QKeySequence unshifted(
        QKeyCombination(key.modifiers() & ~Qt::ShiftModifier, Qt::Key(key.key())));
    for (const MenuRow& row : menuRows()) {
        const QList<QKeySequence> keys = menuShortcuts(row);
        if (keys.contains(pressed) || (shiftedSign && keys.contains(unshifted))) return &row;
    }
    return nullptr;
}

bool isPopupMenuKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier;
}

KeyboardFilter::KeyboardFilter(CalcWindow& window) : QObject(&window), window_(window) {}

bool KeyboardFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::InputMethodQuery) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && servesWindow(widget->window(), window_))
            return refuseInputMethod(widget, static_cast<QInputMethodQueryEvent*>(event));
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    if (!event->spontaneous() || menuOpen()) return false;
    // A key travels up the parents while nobody takes it; act only at its first receiver.
    QWidget* focus = QApplication::focusWidget();
    QWidget* active = QApplication::activeWindow();
    if (watched != (focus ? focus : active)) return false;

    auto* key = static_cast<QKeyEvent*>(event);
    if (active == &window_) return filterCalculatorKey(watched, key);
    if (servesWindow(active, window_)) return deliverChar(watched, key, false);
    return false;
}

bool KeyboardFilter::filterCalculatorKey(QObject* watched, QKeyEvent* key) {
    bool forward = watched != window_.inputLine() && !(key->modifiers() & Qt::ControlModifier);
    bool down = key->type() == QEvent::KeyPress;

    if (int id = padButtonForKey(*key, options.numLockSensitivity != 0)) {
        if (pressButton(id, key)) return true;
    } else if (key->key() == Qt::Key_Backspace && window_.resultShown()) {
        if (pressButton(BackspaceKey, key)) return true;
    } else if (isPowerKey(*key)) {
        if (down) {
            window_.command(PowerKey);
            return true;
        }
    }
    if (!down) return false;

    if (int id = commandForKey(*key, window_.resultShown())) {
        window_.command(id);
        return true;
    }
    if (const MenuRow* row = menuRowForKey(*key))
        if (window_.chooseByShortcut(*row)) return true;
    if (isPopupMenuKey(*key)) {
        requestPopupMenu(watched);
        return true;
    }
    const QString text = typedText(*key);
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    if (window_.resultShown() && !window_.errorShown()) {
        QChar c = text.at(0);
        if (c.unicode() < 128 && c.isLetterOrNumber()) window_.inputLine()->clear();
        window_.showInputLine();
    }
    return deliverChar(watched, key, forward && !window_.resultShown());
}

// The request the host makes for the Menu key: from the keyboard, at the caret of the line
// that has the focus.
void KeyboardFilter::requestPopupMenu(QObject* watched) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return;
    const QPoint at = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &request);
}

// Returns whether the key was consumed.
bool KeyboardFilter::pressButton(int id, QKeyEvent* key) {
    QPushButton* button = window_.button(id);
    if (!button) return false;
    bool down = key->type() == QEvent::KeyPress;
    if (!options.buttonAnimation) {
        if (down) button->click();
        return down;
    }
    // Shown pressed while the key is held; the release issues the command once.
    if (key->isAutoRepeat()) return true;
    if (down) {
        button->setDown(true);
        return true;
    }
    if (button->isDown()) {
        button->setDown(false);
        button->click();
    }
    return false;
}

// Types the key's character with the signs of the number standard, into the input line
// when forward is set; false when the key can go on unchanged.
bool KeyboardFilter::deliverChar(QObject* receiver, QKeyEvent* key, bool forward) {
    if (key->type() != QEvent::KeyPress) return false;
    const QString text = typedText(*key);
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    QString converted = text;
    if (text == QLatin1String("*")) converted = window_.button(MultiplyKey)->text();
    if (text == QLatin1String("/")) converted = window_.button(DivideKey)->text();
    if (converted == key->text() && !forward) return false;
    QObject* target = forward ? window_.inputLine() : receiver;
    QKeyEvent retyped(QEvent::KeyPress, typedKey(*key), key->modifiers(), converted);
    QCoreApplication::sendEvent(target, &retyped);
    return true;
}
