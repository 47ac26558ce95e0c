/*
 * Checks the popup menu at two levels. Some tests fill a PopupState by hand and read the menu that
 * createPopupMenu makes from it; others drive a WindowFixture and look at the menu the live window
 * builds or pops up. An item is recognised by the integer in its action's data, a submenu by such
 * a number as its object name. Where a menu really opens, a timer armed beforehand works it,
 * because the call that opens it does not return until the menu is gone.
 */
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "support/window_fixture.h"
#include "ui/popup_menu.h"

// Which items the popup menu offers per context and mode, and where the check marks go.
class PopupMenuTest : public QObject {
    Q_OBJECT

  private slots:
    void itemsPerContext_data();
    void itemsPerContext();
    void precisionListsFifteenFirstAndChecksCurrent();
    void symbolSubmenusTakeSlotIds();
    void checksFollowTheMode();
    void symbolItemsShowLeadingNames();
    void windowMenusFollowItsState();
    void rightClickOnResultLineOffersModesInPlace();
    void popupIsWorkedByKeyboard_data();
    void popupIsWorkedByKeyboard();
};

namespace {

// Walks the menu's own actions, so a submenu counts as one entry and its items are left out. An
// action without data reads as 0, so an unnumbered entry shows up in the comparison.
QList<int> topLevelIds(const QMenu& menu) {
    QList<int> ids;
    for (QAction* action : menu.actions()) ids << action->data().toInt();
    return ids;
}

// Searches the submenus too, since findChildren is recursive. The order found follows the object
// tree rather than the numbers, hence the sort: expected lists are written in ascending order.
QList<int> checkedIds(const QMenu& menu) {
    QList<int> ids;
    for (QAction* action : menu.findChildren<QAction*>())
        if (action->isChecked()) ids << action->data().toInt();
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace

void PopupMenuTest::itemsPerContext_data() {
    QTest::addColumn<int>("context");
    QTest::addColumn<bool>("resultShown");
    QTest::addColumn<QList<int>>("ids");
    // The lists are compared in menu order, which is not numeric: 2104 stands before 2103, and
    // 2116 before 2115.
    const QList<int> modes = {2101, 2102, 2104, 2103, 2105, 2110};
    const QList<int> bases = {2111, 2112, 2113, 2114};
    const QList<int> angles = {2116, 2115, 2117};
    QTest::newRow("input line") << 1 << false
                                << QList<int>() + bases + QList<int>{2502} + angles +
                                       QList<int>{2504, 2200, 2300, 2505, 2401, 2402, 2403};
    QTest::newRow("result line") << 2 << true
                                 << QList<int>() + modes + QList<int>{2502, 2120, 2504, 2200, 2300,
                                                                      2505, 2401, 2402, 2403};
    QTest::newRow("elsewhere, input mode")
        << 0 << false
        << QList<int>() + modes + QList<int>{2501} + bases + QList<int>{2502} + angles +
               QList<int>{2503, 2120, 2504, 2141, 2142, 2401};
    // Five entries fewer than in input mode: 2501 and the four bases are gone, leaving 16 ids
    // instead of 21.
    QTest::newRow("elsewhere, result mode") << 0 << true
                                            << QList<int>() + modes + QList<int>{2502} + angles +
                                                   QList<int>{2503, 2120, 2504, 2141, 2142, 2401};
}

void PopupMenuTest::itemsPerContext() {
    QFETCH(int, context);
    QFETCH(bool, resultShown);
    QFETCH(QList<int>, ids);
    PopupState state;
    state.context = context;
    state.resultShown = resultShown;
    QCOMPARE(topLevelIds(*createPopupMenu(state)), ids);
}

void PopupMenuTest::precisionListsFifteenFirstAndChecksCurrent() {
    PopupState state;
    state.context = ResultLineContext;
    state.precision = 7;
    auto menu = createPopupMenu(state);
    QMenu* precision = menu->findChild<QMenu*>("2120");
    QVERIFY(precision);
    QStringList texts;
    for (QAction* action : precision->actions()) texts << action->text();
    QCOMPARE(texts.first(), "15");
    QCOMPARE(texts.last(), "1");
    QCOMPARE(texts.size(), 15);
    // A precision's id is 2120 plus its value, so 7 is marked at 2127.
    QVERIFY(checkedIds(*precision) == QList<int>{2127});
}

void PopupMenuTest::symbolSubmenusTakeSlotIds() {
    PopupState state;
    state.context = InputLineContext;
    // An id comes from the slot's position, not from its rank among the filled slots: index 0
    // gives 2201 and index 5 gives 2206, and the empty names between yield nothing.
    state.variableNames = QStringList{"x", "", "", "", "", "rate"};
    state.functionNames.resize(64);
    // The last of 64 slots: 2301 + 63 = 2364.
    state.functionNames[63] = "f";
    auto menu = createPopupMenu(state);
    QCOMPARE(menuItemIds(*menu->findChild<QMenu*>("2200")), QList<int>({2201, 2206}));
    QCOMPARE(menuItemIds(*menu->findChild<QMenu*>("2300")), QList<int>({2364}));
}

// A stored record is taken as it is; only a valid leading name becomes an item.
void PopupMenuTest::symbolItemsShowLeadingNames() {
    WindowFixture fixture;
    fixture.open();
    // Of these four names, 2x is dropped for its leading digit and the run of 40 letters for its
    // length, while 39 letters still pass. The function's declaration is cut before its parameters
    // and shows as f.
    variableList.takeStoredName("rate");
    variableList.takeStoredName("2x");
    variableList.takeStoredName(std::string(40, 'a'));
    variableList.takeStoredName(std::string(39, 'b'));
    functionList.takeStoredDeclaration("f (x;y)");
    auto menu = fixture.window->popupMenu(InputLineContext);
    QStringList variables, functions;
    for (QAction* action : menu->findChild<QMenu*>("2200")->actions()) variables << action->text();
    for (QAction* action : menu->findChild<QMenu*>("2300")->actions()) functions << action->text();
    QCOMPARE(variables, QStringList({"rate", QString(39, 'b')}));
    QCOMPARE(functions, QStringList({"f"}));
    variableList.clear();
    functionList.clear();
    fixture.close();
    fixture.checkNoUnexpectedBox();
}

void PopupMenuTest::checksFollowTheMode() {
    PopupState state;
    state.context = ElsewhereContext;
    state.displayMode = DisplayMode::Engineering;
    state.parseBase = 16;
    state.angleUnit = AngleUnit::Grads;
    state.precision = 3;
    auto menu = createPopupMenu(state);
    QCOMPARE(checkedIds(*menu), QList<int>({2104, 2114, 2117, 2123}));
    // The other items carry no mark at all, not even an empty box.
    int checkable = 0;
    for (QAction* action : menu->findChildren<QAction*>()) checkable += action->isCheckable();
    // Equal to the number of marks above, so even the unselected members of a group are not
    // checkable.
    QCOMPARE(checkable, 4);
}

// The window's own state reaches the menu; an error disables the settings item.
void PopupMenuTest::windowMenusFollowItsState() {
    WindowFixture fixture;
    fixture.open();
    fixture.window->menuChoice(2102, "Scientific");
    fixture.window->menuChoice(2115, "Degrees (deg)");
    // 2102 and 2115 were just chosen. 2113 and 2132 were not: they come from the base and
    // precision the window already had, 2132 being precision 12.
    QCOMPARE(checkedIds(*fixture.window->popupMenu(ElsewhereContext)),
             QList<int>({2102, 2113, 2115, 2132}));
    fixture.type("1/0");
    fixture.key(Qt::Key_Return);
    QVERIFY(fixture.window->errorShown());
    QList<QAction*> disabled;
    for (QAction* action : fixture.window->systemMenuBar()->findChildren<QAction*>())
        if (action->data().toInt() == 2001 && !action->isEnabled()) disabled << action;
    QCOMPARE(disabled.size(), 1);
    fixture.close();
    fixture.checkNoUnexpectedBox();
}

// The real opening: a context-menu request over the result line, answered by choosing
// "Scientific" from the menu that pops up.
void PopupMenuTest::rightClickOnResultLineOffersModesInPlace() {
    WindowFixture fixture;
    fixture.open();
    fixture.type("1234");
    fixture.key(Qt::Key_Return);
    QList<int> offered;
    // Armed before the event is sent, because sendEvent stays inside the menu's own loop until the
    // menu closes; a key sent after it would come too late.
    QTimer::singleShot(50, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Without a popup the list stays empty, and the check for 2102 after the event fails
        // instead of a null pointer being used.
        if (!menu) return;
        offered = topLevelIds(*menu);
        for (QAction* action : menu->actions())
            if (action->data().toInt() == 2102) menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QLineEdit* line = fixture.window->resultLine();
    QContextMenuEvent request(QContextMenuEvent::Mouse, line->rect().center(),
                              line->mapToGlobal(line->rect().center()));
    QApplication::sendEvent(line, &request);
    QVERIFY(offered.contains(2102));
    QVERIFY(!offered.contains(2111));
    // Choosing a mode must leave the result on show and rewrite it in place; the E is the exponent
    // of the new form.
    QVERIFY(fixture.window->resultShown());
    QCOMPARE(calcMode.displayMode, DisplayMode::Scientific);
    QVERIFY(fixture.result().contains('E'));
    fixture.close();
    fixture.checkNoUnexpectedBox();
}

void PopupMenuTest::popupIsWorkedByKeyboard_data() {
    QTest::addColumn<bool>("resultMode");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("displayMode");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("shown");  // the result line, in result mode
    // The first Down lands on the first item, so two presses reach the second.
    const QList<int> walk = {Qt::Key_Down, Qt::Key_Down};
    QTest::newRow("result mode: the second item, Scientific")
        << true << walk + QList<int>{Qt::Key_Return} << int(DisplayMode::Scientific) << 10
        << "7,00000000000E+00";
    // The six modes come first, then 2501 and 2111. The seventh step already reaches Binary, so
    // 2501 takes no step of its own.
    QTest::newRow("input mode: seven steps to Binary")
        << false << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                               Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Enter}
        << int(DisplayMode::Base) << 2 << "";
    QTest::newRow("result mode: every mapped key stays in the menu, Escape closes it")
        << true << QList<int>{Qt::Key_Up,    Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Left,
                              Qt::Key_Right, Qt::Key_Tab, Qt::Key_Delete, Qt::Key_Escape}
        << int(DisplayMode::Normal) << 10 << "7";
    QTest::newRow("input mode: every mapped key stays in the menu, Escape closes it")
        << false
        << QList<int>{Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Delete, Qt::Key_Escape}
        << int(DisplayMode::Normal) << 10 << "";
}

// The Menu key asks for the general menu; the keys then go where the host sends them while
// a popup is open: to the popup.
void PopupMenuTest::popupIsWorkedByKeyboard() {
    QFETCH(bool, resultMode);
    QFETCH(QList<int>, keys);
    QFETCH(int, displayMode);
    QFETCH(int, base);
    QFETCH(QString, shown);
    WindowFixture fixture;
    fixture.open();
    // Two evaluated entries leave 7 as the last answer and a result on show; typing 12 then
    // switches to input mode.
    fixture.type("5\r7\r");
    if (!resultMode) fixture.type("12");
    const QString input = fixture.input();
    const int caret = fixture.window->inputLine()->cursorPosition();
    bool opened = false;
    QTimer::singleShot(50, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        opened = popup != nullptr;
        // The popup is looked up again for each key, since a key can close it or open a submenu
        // that takes over. Once none is open, the remaining keys are dropped.
        for (int key : keys)
            if (QWidget* open = QApplication::activePopupWidget())
                QTest::keyClick(open, Qt::Key(key));
        if (QWidget* left = QApplication::activePopupWidget()) left->close();
    });
    QWidget* focus = QApplication::focusWidget();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5),
                              focus->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(focus, &menuKey);
    QVERIFY(opened);
    QCOMPARE(int(calcMode.displayMode), displayMode);
    QCOMPARE(mainExpr.base(), base);
    QCOMPARE(fixture.window->resultShown(), resultMode);
    // Input and caret must be as before: a Delete or an arrow that slipped through to the window
    // could change them.
    QCOMPARE(fixture.input(), input);
    QCOMPARE(fixture.window->inputLine()->cursorPosition(), caret);
    if (resultMode) {
        QCOMPARE(fixture.result(), shown);
        QCOMPARE(lastAnswer, 7.0);
    }
    fixture.close();
    fixture.checkNoUnexpectedBox();
}

QTEST_MAIN(PopupMenuTest)
#include "popup_menu_test.moc"
