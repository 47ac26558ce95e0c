#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "support/window_test.h"
#include "symbols/declarations.h"
#include "ui/menu_commands.h"
#include "ui/popup_menu.h"

// The popup's commands as a screen reader reaches them: through the menu bar's accessibility
// interface. Qt leaves a popup out of the tree that a screen reader walks from the window.

namespace {

QAccessibleInterface* face(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

using Items = QList<std::pair<QString, QAccessibleInterface*>>;

// Every menu item below the interface, each with its path of names ("Mode/Precision/15").
void walk(QAccessibleInterface* node, const QString& path, Items& items) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child) continue;
        QString childPath = path;
        if (child->role() == QAccessible::MenuItem) {
            childPath += (path.isEmpty() ? "" : "/") + child->text(QAccessible::Name);
            items.append({childPath, child});
        }
        walk(child, childPath, items);
    }
}

int idOf(QAccessibleInterface* item) {
    auto* action = qobject_cast<QAction*>(item->object());
    return action ? action->data().toInt() : 0;
}

}  // namespace

class MenuBarTest : public WindowTest {
    Q_OBJECT

  public:
    MenuBarTest() : WindowTest(FixtureAtInit::Opened) {}

  private slots:
    void everyPopupCommandHasAnItem_data();
    void everyPopupCommandHasAnItem();
    void everyPopupRowIsInTheBar();
    void pressingAnItemPerformsItsCommand_data();
    void pressingAnItemPerformsItsCommand();
    void marksFollowThePopupEitherWay();
    void errorDisablesThePopupCommands();
    void f10OpensTheFirstMenu();
    void menuBarStaysOneLine_data();
    void menuBarStaysOneLine();
    void cleanup() {
        WindowTest::cleanup();
        QApplication::setFont(QFont());
    }

  private:
    Items barItems();
    QAccessibleInterface* barItem(const QString& path);
    void showMenu(const QString& path);
};

// The tree as a screen reader walks it, with the Edit menu opened so that its symbol
// submenus hold the user's names.
Items MenuBarTest::barItems() {
    Items items;
    walk(face(fixture->window->systemMenuBar()), QString(), items);
    return items;
}

QAccessibleInterface* MenuBarTest::barItem(const QString& path) {
    for (const auto& [itemPath, item] : barItems())
        if (itemPath == path) return item;
    return nullptr;
}

void MenuBarTest::showMenu(const QString& path) {
    QAccessibleInterface* item = barItem(path);
    QVERIFY2(item, qPrintable(path));
    item->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(QApplication::activePopupWidget());
    QApplication::activePopupWidget()->close();
}

void MenuBarTest::everyPopupCommandHasAnItem_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("path");
    const std::pair<int, const char*> items[] = {
        {2101, "Mode/Normal"},       {2102, "Mode/Scientific"},     {2104, "Mode/Engineering"},
        {2103, "Mode/Fixed point"},  {2105, "Mode/Sexagesimal"},    {2110, "Mode/Base"},
        {2111, "Mode/Binary"},       {2112, "Mode/Octal"},          {2113, "Mode/Decimal"},
        {2114, "Mode/Hexadecimal"},  {2116, "Mode/Radians (rad)"},  {2115, "Mode/Degrees (deg)"},
        {2117, "Mode/Grads (gon)"},  {2121, "Mode/Precision/1"},    {2132, "Mode/Precision/12"},
        {2135, "Mode/Precision/15"}, {2141, "Edit/Variables..."},   {2142, "Edit/Functions..."},
        {2201, "Edit/Variables/r"},  {2264, "Edit/Variables/last"}, {2301, "Edit/Functions/f"},
        {2401, "Edit/Cut"},          {2402, "Edit/Copy"},           {2403, "Edit/Paste"},
    };
    for (const auto& [id, path] : items) QTest::newRow(path) << id << QString(path);
}

// Each by its name where the popup shows it, with its id, enabled; the symbol submenus hold
// the names at the slots' ids, the 64th included.
void MenuBarTest::everyPopupCommandHasAnItem() {
    QFETCH(int, id);
    QFETCH(QString, path);
    QVERIFY(declareVariable("r", "2"));
    for (int slot = 1; slot < UserSymbolSlots::SlotCount - 1; ++slot)
        QVERIFY(declareVariable("v" + std::to_string(slot), "1"));
    QVERIFY(declareVariable("last", "3"));
    QVERIFY(declareFunction("f(x)", "x+1"));
    showMenu("Edit");
    QAccessibleInterface* item = barItem(path);
    QVERIFY2(item, qPrintable(path));
    QCOMPARE(idOf(item), id);
    QVERIFY(!item->state().disabled);
    QVERIFY(
        item->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

// The rows the popup is built from, whatever a later row adds: each item and submenu once.
void MenuBarTest::everyPopupRowIsInTheBar() {
    QHash<int, int> seen;
    for (const auto& [path, item] : barItems()) ++seen[idOf(item)];
    for (const MenuRow& row : menuRows()) {
        if (row.menu != MenuName::Popup || row.kind == MenuKind::Separator) continue;
        QVERIFY2(seen.value(row.id) == 1, row.text);
        for (int filled = 1;
             row.command == MenuCommand::PrecisionChoice && filled <= row.filledItems; ++filled)
            QVERIFY2(seen.value(row.id + filled) == 1,
                     qPrintable(QString::number(row.id + filled)));
    }
}

void MenuBarTest::pressingAnItemPerformsItsCommand_data() {
    QTest::addColumn<QString>("before");  // typed first
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("after");  // typed after the choice
    QTest::addColumn<bool>("resultShown");
    QTest::addColumn<QString>("shown");  // the visible line
    QTest::newRow("Scientific redraws the answer in place") << "5\r7\r"
                                                            << "Mode/Scientific"
                                                            << "" << true << "7,00000000000E+00";
    QTest::newRow("Precision 3 redraws the answer in place") << "2/3\r"
                                                             << "Mode/Precision/3"
                                                             << "" << true << "0,667";
    QTest::newRow("Binary reads and shows binary") << ""
                                                   << "Mode/Binary"
                                                   << "101+1\r" << true << "110";
    QTest::newRow("Degrees takes the angles in degrees") << ""
                                                         << "Mode/Degrees (deg)"
                                                         << "asin(1)\r" << true << "90";
    QTest::newRow("a variable's name replaces the answer") << "5\r"
                                                           << "Edit/Variables/r"
                                                           << "" << false << "r";
    QTest::newRow("a function's name goes in front of the answer") << "5\r"
                                                                   << "Edit/Functions/f"
                                                                   << "" << false << "f Ans";
    QTest::newRow("a function's name is typed at the caret") << "1+"
                                                             << "Edit/Functions/f"
                                                             << "" << false << "1+f ";
    QTest::newRow("Paste types the clipboard") << "1+"
                                               << "Edit/Paste"
                                               << "" << false << "1+12";
}

// Pressed as a screen reader presses it, the item does what the popup's item does.
void MenuBarTest::pressingAnItemPerformsItsCommand() {
    QFETCH(QString, before);
    QFETCH(QString, path);
    QFETCH(QString, after);
    QFETCH(bool, resultShown);
    QFETCH(QString, shown);
    QVERIFY(declareVariable("r", "2"));
    QVERIFY(declareFunction("f(x)", "x+1"));
    QApplication::clipboard()->setText("12");
    fixture->type(before);
    showMenu("Edit");
    QAccessibleInterface* item = barItem(path);
    QVERIFY2(item, qPrintable(path));
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    fixture->type(after);
    QCOMPARE(fixture->window->resultShown(), resultShown);
    QCOMPARE(fixture->window->visibleLine()->text(), shown);
}

// A choice from either menu moves the marks of both, as a screen reader hears them.
void MenuBarTest::marksFollowThePopupEitherWay() {
    // The marked items below a menu, as a screen reader hears them.
    auto marks = [](QObject* menu) {
        Items items;
        walk(face(menu), QString(), items);
        QList<int> ids;
        for (const auto& [path, item] : items)
            if (item->state().checked) ids << idOf(item);
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    auto barMarks = [&] { return marks(fixture->window->systemMenuBar()); };
    auto popupMarks = [&] { return marks(fixture->window->popupMenu(ElsewhereContext).get()); };
    QCOMPARE(barMarks(), QList<int>({2101, 2113, 2116, 2132}));
    QCOMPARE(barMarks(), popupMarks());

    fixture->window->menuChoice(2102, "Scientific");
    fixture->window->menuChoice(2115, "Degrees (deg)");
    QCOMPARE(barMarks(), QList<int>({2102, 2113, 2115, 2132}));

    barItem("Mode/Octal")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    barItem("Mode/Precision/5")
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(popupMarks(), QList<int>({2110, 2112, 2115, 2125}));
    QCOMPARE(barMarks(), popupMarks());

    // A command that moves no mark changes no item, so a screen reader hears of none.
    int changes = 0;
    for (QAction* action : fixture->window->systemMenuBar()->findChildren<QAction*>())
        connect(action, &QAction::changed, [&changes] { ++changes; });
    fixture->click(MultiplyKey);
    QCOMPARE(changes, 0);
}

// The popup does not open while an error shows, so none of its commands is offered in the
// bar either; the system menu keeps all but the settings items.
void MenuBarTest::errorDisablesThePopupCommands() {
    QVERIFY(declareVariable("r", "2"));
    fixture->type("1/0\r");
    QVERIFY(fixture->window->errorShown());
    showMenu("Edit");
    QStringList offered;
    for (const auto& [path, item] : barItems()) {
        std::optional<MenuChoice> choice = findMenuChoice(idOf(item));
        if (choice && !item->state().disabled) offered << path;
    }
    QCOMPARE(offered,
             QStringList({"TallyPad/Minimize", "TallyPad/Close", "TallyPad/Import symbols...",
                          "TallyPad/Export symbols...", "TallyPad/Plot...", "TallyPad/Zoom in",
                          "TallyPad/Zoom out", "TallyPad/Actual size", "TallyPad/High contrast",
                          "TallyPad/Introduction", "TallyPad/Help contents",
                          "TallyPad/Product information"}));
    barItem("Mode/Scientific")
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(calcMode.displayMode, DisplayMode::Normal);
    fixture->key(Qt::Key_Escape);
    QVERIFY(!fixture->window->errorShown());
    QVERIFY(!barItem("Mode/Scientific")->state().disabled);
    QVERIFY(!barItem("Edit/Variables/r")->state().disabled);
}

// F10 drops the first menu down, in any mode, and the arrows walk on to the next menu;
// Shift+F10 stays the popup's key.
void MenuBarTest::f10OpensTheFirstMenu() {
    QMenuBar* bar = fixture->window->systemMenuBar();
    for (const QString& typed : {QString(), QString("7\r"), QString("1/0\r")}) {
        fixture->type(typed);
        fixture->key(Qt::Key_F10);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget(), bar->actions().value(0)->menu());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
        QTRY_COMPARE(QApplication::activePopupWidget()->objectName(), QString("2101"));
        // Escape closes the menu and then leaves the bar, for the line the keys went to.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::focusWidget(), bar);
        QTest::keyClick(bar, Qt::Key_Escape);
        QVERIFY(QApplication::focusWidget() != bar);
        fixture->key(Qt::Key_Escape);
        QVERIFY(!fixture->window->errorShown());
    }
    bool popup = false;
    QTimer::singleShot(50, [&] {
        QWidget* open = QApplication::activePopupWidget();
        popup = open && open->objectName() == QString::number(PopupMenuId);
        if (open) open->close();
    });
    fixture->key(Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(popup);
}

void MenuBarTest::menuBarStaysOneLine_data() {
    QTest::addColumn<int>("points");
    QTest::newRow("the default font") << 0;
    for (int points : {8, 10, 11, 12, 16})
        QTest::newRow(qPrintable(QString("%1 points").arg(points))) << points;
}

// More menus than fit would wrap the bar or hide some behind an extension button; the window's
// height counts one line. The window's width follows the desktop's font, and so do the
// captions.
void MenuBarTest::menuBarStaysOneLine() {
    QFETCH(int, points);
    if (points) {
        QFont desktop = QApplication::font();
        desktop.setPointSize(points);
        QApplication::setFont(desktop);
        fixture->open();
    }
    QMenuBar* bar = fixture->window->systemMenuBar();
    QCOMPARE(bar->width(), fixture->window->width());
    QCOMPARE(bar->actions().size(), 1 + int(barMenus().size()));
    const int top = bar->actionGeometry(bar->actions().value(0)).top();
    for (QAction* action : bar->actions()) {
        const QRect place = bar->actionGeometry(action);
        QVERIFY2(place.top() == top && place.right() < bar->width(), qPrintable(action->text()));
    }
    for (QWidget* child : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QMenu*>(child)) QVERIFY(!child->isVisible());
    QCOMPARE(bar->height(), bar->sizeHint().height());
}

QTEST_MAIN(MenuBarTest)
#include "menu_bar_test.moc"
