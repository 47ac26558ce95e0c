#pragma once

#include <QObject>
#include <QPointer>

class CalcWindow;
struct MenuRow;
class QKeyEvent;
class QPushButton;

// The keypad button a key presses: the number pad by key and keypad modifier, the pad's
// digits only while Num Lock is on when numLockSensitive. 0 when the key presses none.
int padButtonForKey(const QKeyEvent& key, bool numLockSensitive);
// The window command of an arrow, Tab or Delete key going down; 0 when none.
int commandForKey(const QKeyEvent& key, bool resultShown);
// The menu item whose shortcut the key is; nullptr when none.
const MenuRow* menuRowForKey(const QKeyEvent& key);
// Shift+F10, the popup menu's key on keyboards without a Menu key.
bool isPopupMenuKey(const QKeyEvent& key);

// The application-wide hook on spontaneous key events: number-pad keys press keypad
// buttons, arrows and Tab become window commands, menu shortcuts choose their items,
// Shift+F10 opens the popup menu, typing after a result starts a new input, and '*' and '/'
// become the signs of the number standard. While a popup or a menu
// is open every key is left to it. The calculator and the symbol editor take no input
// method, so a dead '^' reaches the hook and is typed at once.
class KeyboardFilter : public QObject {
  public:
    explicit KeyboardFilter(CalcWindow& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool filterCalculatorKey(QObject* watched, QKeyEvent* key);
    bool pressButton(int id, QKeyEvent* key);
    void requestPopupMenu(QObject* watched);
    bool deliverChar(QObject* receiver, QKeyEvent* key, bool forward);

    CalcWindow& window_;
};
