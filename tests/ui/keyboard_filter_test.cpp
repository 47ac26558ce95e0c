#include <QClipboard>
#include <QtTest>

#include "ui/keyboard_filter.h"
#include "window_fixture.h"

// The key-to-button and key-to-command tables, and what the filter does to keys that reach
// the real window.
class KeyboardFilterTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { fixture = std::make_unique<WindowFixture>(); }
    void cleanup() {
        QString modal = fixture->unexpectedModal;
        fixture.reset();
        QVERIFY2(modal.isEmpty(), qPrintable("unexpected message box: " + modal));
    }

    void padButtons_data();
    void padButtons();
    void keyCommands_data();
    void keyCommands();
    void numLockSensitivityLeavesCursorKeys();
    void animationPressesOnReleaseOnly();
    void withoutAnimationKeyDownTypes();
    void tabMovesByWordsAndKeepsFocus();
    void shiftDeleteCutsDeleteIsDel();
    void powerKeyTypesCaretAtOnce();
    void backspaceAfterResultRecallsInput();

  private:
    std::unique_ptr<WindowFixture> fixture;
};

void KeyboardFilterTest::padButtons_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<bool>("sensitive");
    QTest::addColumn<int>("button");
    QTest::newRow("pad 8, num lock on") << int(Qt::Key_8) << true << true << 72;
    QTest::newRow("pad 8 as Up, insensitive") << int(Qt::Key_Up) << true << false << 72;
    QTest::newRow("pad 8 as Up, sensitive") << int(Qt::Key_Up) << true << true << 0;
    QTest::newRow("pad 5 as Clear") << int(Qt::Key_Clear) << true << false << 76;
    QTest::newRow("pad 0 as Insert") << int(Qt::Key_Insert) << true << false << 82;
    QTest::newRow("pad decimal, comma layout") << int(Qt::Key_Comma) << true << true << 83;
    QTest::newRow("pad decimal as Delete") << int(Qt::Key_Delete) << true << false << 83;
    QTest::newRow("pad plus always") << int(Qt::Key_Plus) << true << true << 78;
    QTest::newRow("pad times") << int(Qt::Key_Asterisk) << true << true << 55;
    QTest::newRow("pad slash") << int(Qt::Key_Slash) << true << false << 92;
    QTest::newRow("pad minus") << int(Qt::Key_Minus) << true << true << 74;
    QTest::newRow("pad Enter") << int(Qt::Key_Enter) << true << true << 90;
    QTest::newRow("main 8 presses nothing") << int(Qt::Key_8) << false << false << 0;
    QTest::newRow("main Up presses nothing") << int(Qt::Key_Up) << false << false << 0;
}

void KeyboardFilterTest::padButtons() {
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(bool, sensitive);
    QFETCH(int, button);
    QKeyEvent event(QEvent::KeyPress, key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(padButtonForKey(event, sensitive), button);
}

void KeyboardFilterTest::keyCommands_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("resultShown");
    QTest::addColumn<int>("command");
    QTest::newRow("Left in input mode") << int(Qt::Key_Left) << 0 << false << 0;
    QTest::newRow("Left in result mode") << int(Qt::Key_Left) << 0 << true << 1053;
    QTest::newRow("Right in result mode") << int(Qt::Key_Right) << 0 << true << 1052;
    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << false << 1051;
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << true << 1050;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << false << 1512;
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << false << 1513;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << false << 1032;
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << false << 0;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << true << 0;
}

void KeyboardFilterTest::keyCommands() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, resultShown);
    QFETCH(int, command);
    QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(commandForKey(event, resultShown), command);
}

void KeyboardFilterTest::numLockSensitivityLeavesCursorKeys() {
    options.numLockSensitivity = 1;
    fixture->open();
    fixture->type("12");
    fixture->key(Qt::Key_Home, Qt::KeypadModifier);  // pad 7 with Num Lock off
    QCOMPARE(fixture->input(), "12");
    QCOMPARE(fixture->window->inputLine()->cursorPosition(), 0);
    fixture->key(Qt::Key_7, Qt::KeypadModifier);
    QCOMPARE(fixture->input(), "712");
}

void KeyboardFilterTest::animationPressesOnReleaseOnly() {
    options.buttonAnimation = 1;
    fixture->open();
    QWidget* target = fixture->keyTarget();
    QTest::keyPress(target, Qt::Key_5, Qt::KeypadModifier);
    QVERIFY(fixture->button(76)->isDown());
    QCOMPARE(fixture->input(), "");
    QTest::keyRelease(target, Qt::Key_5, Qt::KeypadModifier);
    QVERIFY(!fixture->button(76)->isDown());
    QCOMPARE(fixture->input(), "5");
}

void KeyboardFilterTest::withoutAnimationKeyDownTypes() {
    fixture->open();
    QTest::keyPress(fixture->keyTarget(), Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(fixture->input(), "5");
    QVERIFY(!fixture->button(76)->isDown());
    QTest::keyRelease(fixture->keyTarget(), Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(fixture->input(), "5");
}

void KeyboardFilterTest::tabMovesByWordsAndKeepsFocus() {
    fixture->open();
    fixture->type("abc def");
    QLineEdit* line = fixture->window->inputLine();
    QList<int> carets;
    for (Qt::Key key : {Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Tab, Qt::Key_Tab,
                        Qt::Key_Tab}) {
        fixture->key(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        carets << line->cursorPosition();
        QVERIFY(line->hasFocus());
    }
    QCOMPARE(carets, QList<int>({3, 0, 0, 4, 7, 7}));
}

void KeyboardFilterTest::shiftDeleteCutsDeleteIsDel() {
    fixture->open();
    fixture->type("12345");
    fixture->key(Qt::Key_Home);
    fixture->key(Qt::Key_Delete);
    QCOMPARE(fixture->input(), "2345");
    fixture->key(Qt::Key_End, Qt::ShiftModifier);
    fixture->key(Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(fixture->input(), "");
    QCOMPARE(QGuiApplication::clipboard()->text(), "2345");
}

void KeyboardFilterTest::powerKeyTypesCaretAtOnce() {
    fixture->open();
    fixture->type("2");
    fixture->key(Qt::Key_QuoteLeft);
    fixture->type("3");
    // Where the key is a dead '^' it arrives without a character of its own.
    QTest::sendKeyEvent(QTest::Click, fixture->keyTarget(), Qt::Key_Dead_Circumflex, QString(),
                        Qt::NoModifier);
    fixture->type("2");
    QCOMPARE(fixture->input(), "2^3^2");
}

void KeyboardFilterTest::backspaceAfterResultRecallsInput() {
    fixture->open();
    fixture->type("2+3");
    fixture->key(Qt::Key_Return);
    QCOMPARE(fixture->result(), "5");
    fixture->key(Qt::Key_Backspace);
    QVERIFY(!fixture->window->resultShown());
    QCOMPARE(fixture->input(), "2+3");
}

QTEST_MAIN(KeyboardFilterTest)
#include "keyboard_filter_test.moc"
