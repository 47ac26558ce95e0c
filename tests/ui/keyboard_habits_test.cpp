/*
 * Drives a real window by simulated keys and checks clipboard, popup, closing and shortcuts
 * against tables of rows. Most rows name a starting state, which prepare() reaches by typing; the
 * test then sends the key under test and compares what the window shows. Menu items are found by
 * the integer id in their action's data, so the checks do not depend on captions. The clipboard is
 * shared by the whole process and is reset before each row. The last two tests also ask the key
 * lookup functions directly, with key events that are never sent to the window.
 */
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "support/window_test.h"
#include "ui/keyboard_filter.h"
#include "ui/menu_commands.h"
#include "ui/popup_menu.h"

// The keys every desktop program has, through the real window: copying, the popup menu
// without a Menu key, closing, and the shortcuts the menus show.

namespace {

// Where the window stands when the key comes.
enum class Setup { Result, InputSelected, InputUnselected, Error };

// Reaches each state only through keys, starting from a freshly set up window. Return evaluates
// the line, so "1/4" ends with the result 0,25 and "1/0" ends with an error.
void prepare(WindowFixture& fixture, Setup setup) {
    switch (setup) {
        case Setup::Result:
            fixture.type("1/4");
            fixture.key(Qt::Key_Return);
            break;
        case Setup::InputSelected:
            fixture.type("12+34");
            // The cursor stands after the last digit, so two steps to the left select "34" of
            // "12+34". The Ctrl+C and Ctrl+X rows rely on exactly these two characters.
            fixture.key(Qt::Key_Left, Qt::ShiftModifier);
            fixture.key(Qt::Key_Left, Qt::ShiftModifier);
            break;
        case Setup::InputUnselected:
            fixture.type("12+34");
            break;
        case Setup::Error:
            fixture.type("1/0");
            fixture.key(Qt::Key_Return);
            break;
    }
}

// Lists only the menu's own entries and does not descend into submenus. Disabled items are listed
// too, and an action without data, such as a plain separator, adds 0.
QList<int> topLevelIds(const QMenu& menu) {
    QList<int> ids;
    for (QAction* action : menu.actions()) ids << action->data().toInt();
    return ids;
}

// Separators are skipped because one without data reads as id 0. Returns null when no action has
// the id, so callers check before use; the action stays owned by its menu.
QAction* findAction(const QList<QAction*>& actions, int id) {
    for (QAction* action : actions)
        if (action->data().toInt() == id && !action->isSeparator()) return action;
    return nullptr;
}

}  // namespace

// Lets Setup be stored in the test data table. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Setup)

class KeyboardHabitsTest : public WindowTest {
    Q_OBJECT

  public:
    KeyboardHabitsTest() : WindowTest(FixtureAtInit::Opened) {}

  private slots:
    // Runs before each data row. The known text "before" shows when a key copied nothing; without
    // it, "0,25" left by an earlier row could pass for a fresh copy.
    void init() {
        WindowTest::init();
        QGuiApplication::clipboard()->setText("before");
    }

    void clipboardKeys_data();
    void clipboardKeys();
    void shiftF10OpensTheGeneralPopup_data();
    void shiftF10OpensTheGeneralPopup();
    void copyChosenFromTheKeyboardPopup();
    void ctrlQClosesAsTheCloseItem_data();
    void ctrlQClosesAsTheCloseItem();
    void menusShowTheirShortcuts_data();
    void menusShowTheirShortcuts();
    void shortcutsTakeNoMappedKey();
};

void KeyboardHabitsTest::clipboardKeys_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("resultShown");
    QTest::newRow("Ctrl+C with a result copies it as shown and keeps it")
        << Setup::Result << int(Qt::Key_C) << "0,25"
        << "Ans" << true;
    QTest::newRow("Ctrl+C copies the input's selection")
        << Setup::InputSelected << int(Qt::Key_C) << "34"
        << "12+34" << false;
    QTest::newRow("Ctrl+C without a selection copies nothing")
        << Setup::InputUnselected << int(Qt::Key_C) << "before"
        << "12+34" << false;
    // An error counts as a shown result too, so resultShown is true here. The input keeps "1/0",
    // while a successful result leaves "Ans" in it.
    QTest::newRow("Ctrl+C with an error shown copies nothing")
        << Setup::Error << int(Qt::Key_C) << "before"
        << "1/0" << true;
    QTest::newRow("Ctrl+X cuts the input's selection")
        << Setup::InputSelected << int(Qt::Key_X) << "34"
        << "12+" << false;
}

void KeyboardHabitsTest::clipboardKeys() {
    QFETCH(Setup, setup);
    QFETCH(int, key);
    QFETCH(QString, clipboard);
    QFETCH(QString, input);
    QFETCH(bool, resultShown);
    prepare(*fixture, setup);
    // Taken before the key is sent, so that the comparison below proves the key left the result or
    // error text as it was.
    const QString shown = fixture->window->resultShown() ? fixture->result() : QString();
    fixture->key(Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    QCOMPARE(fixture->input(), input);
    QCOMPARE(fixture->window->resultShown(), resultShown);
    if (resultShown) QCOMPARE(fixture->result(), shown);
    QCOMPARE(fixture->window->errorShown(), setup == Setup::Error);
}

void KeyboardHabitsTest::shiftF10OpensTheGeneralPopup_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("offersCopy");
    QTest::newRow("result shown") << Setup::Result << true << true;
    QTest::newRow("input with a selection") << Setup::InputSelected << true << true;
    QTest::newRow("input without a selection") << Setup::InputUnselected << true << false;
    // The last value is never compared, since the test returns once it has seen that no menu
    // opened.
    QTest::newRow("error shown: no menu") << Setup::Error << false << false;
}

// The menu that opens is the general one, as for the Menu key: display modes or base items,
// no symbol submenus, no Paste.
void KeyboardHabitsTest::shiftF10OpensTheGeneralPopup() {
    QFETCH(Setup, setup);
    QFETCH(bool, opens);
    QFETCH(bool, offersCopy);
    prepare(*fixture, setup);
    bool opened = false;
    QList<int> offered;
    // Set before the key is sent, so that it fires even if the popup runs its own event loop and
    // holds up the key call. The lambda writes to locals by reference, so the function must
    // outlive the timer: the 100 ms wait below covers its 50 ms.
    QTimer::singleShot(50, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            opened = true;
            offered = topLevelIds(*menu);
            // Ends the popup, so that a blocked key call can return and no open menu is left for
            // the next row.
            menu->close();
        }
    });
    fixture->key(Qt::Key_F10, Qt::ShiftModifier);
    QTest::qWait(100);
    QCOMPARE(opened, opens);
    if (!opens) return;
    // Going by the shortcut rows further down, 2401 is Cut, 2402 Copy and 2403 Paste. Only
    // presence is checked here, not whether an item is enabled.
    QCOMPARE(offered.contains(2402), offersCopy);
    QVERIFY(offered.contains(2401));
    QVERIFY(!offered.contains(2403));
    QVERIFY(!offered.contains(VariablesMenu));
    QVERIFY(offered.contains(2141));
}

// Copy chosen from the general popup copies what Ctrl+C copies, and the answer stays shown.
void KeyboardHabitsTest::copyChosenFromTheKeyboardPopup() {
    prepare(*fixture, Setup::Result);
    QTimer::singleShot(50, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        // Return triggers the highlighted item, so Copy is made active first. If the menu or the
        // item is not there, the clipboard stays at "before" and the comparison below fails after
        // its timeout.
        if (QAction* copy = findAction(menu->actions(), 2402)) menu->setActiveAction(copy);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    fixture->key(Qt::Key_F10, Qt::ShiftModifier);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), "0,25");
    QVERIFY(fixture->window->resultShown());
    QCOMPARE(fixture->result(), "0,25");
}

void KeyboardHabitsTest::ctrlQClosesAsTheCloseItem_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<bool>("byKey");
    // Crosses two ways of closing with three states, giving six rows such as "Ctrl+Q while
    // typing".
    for (bool byKey : {true, false}) {
        const char* how = byKey ? "Ctrl+Q" : "the Close item";
        QTest::addRow("%s with a result", how) << Setup::Result << byKey;
        QTest::addRow("%s while typing", how) << Setup::InputUnselected << byKey;
        QTest::addRow("%s with an error shown", how) << Setup::Error << byKey;
    }
}

void KeyboardHabitsTest::ctrlQClosesAsTheCloseItem() {
    QFETCH(Setup, setup);
    QFETCH(bool, byKey);
    prepare(*fixture, setup);
    // Without this check, a window that was never visible would pass the final one.
    QVERIFY(fixture->window->isVisible());
    if (byKey) {
        fixture->key(Qt::Key_Q, Qt::ControlModifier);
    } else {
        // findChildren searches recursively, so it also reaches actions owned by the menus below
        // the bar, which the bar's own actions() would not list.
        QAction* close =
            findAction(fixture->window->systemMenuBar()->findChildren<QAction*>(), CloseCommand);
        QVERIFY(close);
        close->trigger();
    }
    QTRY_VERIFY(!fixture->window->isVisible());
}

void KeyboardHabitsTest::menusShowTheirShortcuts_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("systemMenu");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("Cut") << 2401 << false << QKeySequence(Qt::CTRL | Qt::Key_X);
    QTest::newRow("Copy") << 2402 << false << QKeySequence(Qt::CTRL | Qt::Key_C);
    QTest::newRow("Paste") << 2403 << false << QKeySequence(Qt::CTRL | Qt::Key_V);
    QTest::newRow("Close") << int(CloseCommand) << true << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Zoom in") << 2021 << true << QKeySequence(Qt::CTRL | Qt::Key_Plus);
    QTest::newRow("Zoom out") << 2022 << true << QKeySequence(Qt::CTRL | Qt::Key_Minus);
    QTest::newRow("Actual size") << 2023 << true << QKeySequence(Qt::CTRL | Qt::Key_0);
    QTest::newRow("Minimize has none") << int(MinimizeCommand) << true << QKeySequence();
    QTest::newRow("Options has none") << 1400 << true << QKeySequence();
}

// The popup over the input line holds every clipboard item.
void KeyboardHabitsTest::menusShowTheirShortcuts() {
    QFETCH(int, id);
    QFETCH(bool, systemMenu);
    QFETCH(QKeySequence, shortcut);
    // Built without being shown. The pointer has to live to the end of the test, because item may
    // point into this menu.
    std::unique_ptr<QMenu> popup = fixture->window->popupMenu(InputLineContext);
    QAction* item = systemMenu
                        ? findAction(fixture->window->systemMenuBar()->findChildren<QAction*>(), id)
                        : findAction(popup->actions(), id);
    QVERIFY(item);
    QCOMPARE(item->shortcut(), shortcut);
    // Qt can hide shortcuts in context menus, so having the right shortcut does not yet mean that
    // the popup displays it.
    if (!systemMenu) QVERIFY(item->isShortcutVisibleInContextMenu());
    const MenuRow* row = nullptr;
    // Checks the way back from key to item: a press of Ctrl+C must lead to the row with id 2402.
    // Rows with an empty shortcut have no key to look up.
    if (!shortcut.isEmpty()) {
        QKeyEvent press(QEvent::KeyPress, shortcut[0].key(), shortcut[0].keyboardModifiers());
        row = menuRowForKey(press);
        QVERIFY(row);
        QCOMPARE(row->id, id);
    }
}

// Every shortcut of the menus, and Shift+F10, is a key the keypad and the key commands leave
// alone, in either mode.
void KeyboardHabitsTest::shortcutsTakeNoMappedKey() {
    QList<QKeyCombination> keys = {Qt::SHIFT | Qt::Key_F10};
    for (const MenuRow& row : menuRows())
        for (const QKeySequence& shortcut : menuShortcuts(row)) keys << shortcut[0];
    // Shift+F10 alone makes one entry, so more than one proves that the menu table contributed
    // shortcuts and the loop is not nearly empty.
    QVERIFY(keys.size() > 1);
    for (QKeyCombination combination : keys) {
        QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
        const QString name = QKeySequence(combination).toString();
        QVERIFY2(padButtonForKey(press, false) == 0, qPrintable(name));
        QVERIFY2(commandForKey(press, false) == 0, qPrintable(name));
        QVERIFY2(commandForKey(press, true) == 0, qPrintable(name));
    }
    // The popup key needs Shift: F10 alone must be refused.
    QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    QVERIFY(!isPopupMenuKey(f10));
    QKeyEvent shiftF10(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(isPopupMenuKey(shiftF10));
}

// The Q_OBJECT class is defined in this source file, so its generated moc code is included at the
// end, after the class.
QTEST_MAIN(KeyboardHabitsTest)
#include "keyboard_habits_test.moc"
