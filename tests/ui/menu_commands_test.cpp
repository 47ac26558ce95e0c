#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "support/window_fixture.h"
#include "ui/appearance.h"
#include "ui/popup_menu.h"

// What each mode, base, angle and precision item does to the calculator mode, chosen through
// the window, and which system-menu items an error shown takes away.

namespace {

// The mode fields the items change, and the base key that shows the selected look (0: none).
struct ModeState {
    DisplayMode displayMode = DisplayMode::Normal;
    int parseBase = 10;
    int displayBase = 10;
    AngleUnit angleUnit = AngleUnit::Radians;
    int precision = 12;
    int baseButton = 0;
    int markedKey = 0;
};

// Two starts that differ in every field, so that an item that does nothing, or does another
// item's work, shows from at least one of them.
struct Start {
    const char* name;
    int baseItem;
    ModeState state;
};

const Start starts[] = {
    {"from decimal normal",
     2113,
     {DisplayMode::Normal, 10, 10, AngleUnit::Radians, 12, 1542, 1542}},
    {"from hex sexagesimal",
     2114,
     {DisplayMode::Sexagesimal, 16, 16, AngleUnit::Degrees, 3, 1543, 1543}},
};

}  // namespace

Q_DECLARE_METATYPE(ModeState)

class MenuCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void modeItemsSelectTheirMode_data();
    void modeItemsSelectTheirMode();
    void errorStateDisablesTheSettingsItems_data();
    void errorStateDisablesTheSettingsItems();
    void systemMenuAppendsTheAdditionsInOrder();

  private:
    void addRow(const char* what, int id, const QString& text,
                const std::function<void(ModeState&)>& effect);
};

void MenuCommandsTest::addRow(const char* what, int id, const QString& text,
                              const std::function<void(ModeState&)>& effect) {
    for (const Start& start : starts) {
        ModeState expected = start.state;
        effect(expected);
        QTest::addRow("%s %s", what, start.name)
            << start.baseItem << start.state << id << text << expected;
    }
}

void MenuCommandsTest::modeItemsSelectTheirMode_data() {
    QTest::addColumn<int>("startBaseItem");
    QTest::addColumn<ModeState>("start");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<ModeState>("expected");

    const struct {
        int id;
        const char* text;
        DisplayMode mode;
    } modes[] = {
        {2101, "Normal", DisplayMode::Normal},
        {2102, "Scientific", DisplayMode::Scientific},
        {2104, "Engineering", DisplayMode::Engineering},
        {2103, "Fixed point", DisplayMode::FixedPoint},
        {2105, "Sexagesimal", DisplayMode::Sexagesimal},
        {2110, "Base", DisplayMode::Base},
    };
    for (const auto& item : modes)
        addRow(item.text, item.id, item.text, [&](ModeState& state) {
            state.displayMode = item.mode;
            // Only the Base display shows the selected base key; the key itself stays.
            state.markedKey = item.mode == DisplayMode::Base ? state.baseButton : 0;
        });

    const struct {
        int id;
        const char* text;
        int radix;
        int key;
    } bases[] = {
        {2111, "Binary", 2, 1540},
        {2112, "Octal", 8, 1541},
        {2113, "Decimal", 10, 1542},
        {2114, "Hexadecimal", 16, 1543},
    };
    for (const auto& item : bases)
        addRow(item.text, item.id, item.text, [&](ModeState& state) {
            state.displayMode = DisplayMode::Base;
            state.parseBase = item.radix;
            state.displayBase = item.radix;
            state.baseButton = item.key;
            state.markedKey = item.key;
        });

    const struct {
        int id;
        const char* text;
        AngleUnit unit;
    } angles[] = {
        {2116, "Radians (rad)", AngleUnit::Radians},
        {2115, "Degrees (deg)", AngleUnit::Degrees},
        {2117, "Grads (gon)", AngleUnit::Grads},
    };
    for (const auto& item : angles)
        addRow(item.text, item.id, item.text,
               [&](ModeState& state) { state.angleUnit = item.unit; });

    for (int precision = 1; precision <= 15; ++precision) {
        const QByteArray name = "precision " + QByteArray::number(precision);
        addRow(name.constData(), 2120 + precision, QString::number(precision),
               [&](ModeState& state) { state.precision = precision; });
    }
}

// The start's base comes through its menu item, the other fields are set directly, so that
// each row starts from a known state that differs from what the item selects.
void MenuCommandsTest::modeItemsSelectTheirMode() {
    QFETCH(int, startBaseItem);
    QFETCH(ModeState, start);
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(ModeState, expected);
    WindowFixture fixture;
    fixture.open();
    CalcWindow& window = *fixture.window;
    window.command(startBaseItem);
    calcMode.displayMode = start.displayMode;
    calcMode.setAngleUnit(start.angleUnit);
    calcMode.precision = start.precision;

    window.menuChoice(id, text);

    QCOMPARE(calcMode.displayMode, expected.displayMode);
    QCOMPARE(mainExpr.base(), expected.parseBase);
    QCOMPARE(calcMode.base, expected.displayBase);
    QCOMPARE(calcMode.angleUnit, expected.angleUnit);
    QCOMPARE(calcMode.precision, expected.precision);
    QCOMPARE(window.baseButton(), expected.baseButton);
    const QColor selected = buttonColours(window.button(ExeKey)).background;
    for (int key : {1540, 1541, 1542, 1543})
        QVERIFY2((buttonColours(window.button(key)).background == selected) ==
                     (key == expected.markedKey),
                 qPrintable(QString("base key %1").arg(key)));
    // The check marks read the same rows: the next menu marks what was chosen.
    auto menu = window.popupMenu(ElsewhereContext);
    for (QAction* action : menu->findChildren<QAction*>())
        if (action->data().toInt() == id) QVERIFY(action->isChecked());
    fixture.close();
    fixture.checkNoUnexpectedBox();
}

void MenuCommandsTest::errorStateDisablesTheSettingsItems_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("disabledInError");
    QTest::newRow("save settings") << 2001 << "&Save settings" << true;
    QTest::newRow("import symbols") << 2010 << "&Import symbols..." << false;
    QTest::newRow("export symbols") << 2011 << "&Export symbols..." << false;
    QTest::newRow("options") << 1400 << "&Options..." << true;
    QTest::newRow("introduction") << 2002 << "Intro&duction" << false;
    QTest::newRow("help contents") << 2003 << "&Help contents" << false;
    QTest::newRow("product information") << 1200 << "&Product information" << false;
}

void MenuCommandsTest::errorStateDisablesTheSettingsItems() {
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(bool, disabledInError);
    WindowFixture fixture;
    fixture.open();
    QAction* item = nullptr;
    for (QAction* action : fixture.window->systemMenuBar()->findChildren<QAction*>())
        if (action->data().toInt() == id && !action->isSeparator()) item = action;
    QVERIFY(item);
    QCOMPARE(item->text(), text);
    QVERIFY(item->isEnabled());
    fixture.type("1/0");
    fixture.key(Qt::Key_Return);
    QVERIFY(fixture.window->errorShown());
    QCOMPARE(item->isEnabled(), !disabledInError);
    fixture.key(Qt::Key_Escape);
    QVERIFY(!fixture.window->errorShown());
    QVERIFY(item->isEnabled());
    // Backspace leaves the error as well, and gives the items back the same way.
    fixture.type("1/0");
    fixture.key(Qt::Key_Return);
    QCOMPARE(item->isEnabled(), !disabledInError);
    fixture.key(Qt::Key_Backspace);
    QVERIFY(!fixture.window->errorShown());
    QVERIFY(item->isEnabled());
    fixture.close();
    fixture.checkNoUnexpectedBox();
}

// After the window commands that the frame keeps, separators (id 0) group the additions.
void MenuCommandsTest::systemMenuAppendsTheAdditionsInOrder() {
    WindowFixture fixture;
    fixture.open();
    auto* menu = fixture.window->systemMenuBar()->findChild<QMenu*>("systemMenu");
    QVERIFY(menu);
    QList<int> ids;
    for (QAction* action : menu->actions().mid(2)) ids << action->data().toInt();
    QCOMPARE(ids, QList<int>({0, 2001, 0, 2010, 2011, 0, 2020, 0, 1400, 0, 2021, 2022, 2023, 2024,
                              0, 2002, 2003, 1200}));
    fixture.close();
    fixture.checkNoUnexpectedBox();
}

QTEST_MAIN(MenuCommandsTest)
#include "menu_commands_test.moc"
