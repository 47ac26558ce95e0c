/*
 * Checks how key presses become keypad buttons, commands or text on the input line, first through
 * the two lookup functions alone and then in a real window. The table tests build a key event and
 * compare the number they get back, where 0 means that the filter has no button or command for the
 * key. The window tests set the options they need, open the fixture, send keys and read back the
 * text, the caret and the result. Options have to be set before open(), which is why the fixture
 * starts out closed.
 */
#include <QClipboard>
#include <QInputMethodQueryEvent>
#include <QMimeData>
#include <QSpontaneKeyEvent>
#include <QtTest>

#include "support/window_test.h"
#include "ui/keyboard_filter.h"

// The key-to-button and key-to-command tables, and what the filter does to keys that reach
// the real window.
class KeyboardFilterTest : public WindowTest {
    Q_OBJECT

  public:
    // The fixture is made but not opened, so that a test can change the options first; a test that
    // needs the window calls open() itself.
    KeyboardFilterTest() : WindowTest(FixtureAtInit::Made) {}

  private slots:
    void padButtons_data();
    void padButtons();
    void keyCommands_data();
    void keyCommands();
    void numLockSensitivityLeavesCursorKeys();
    void everyPadKeyInBothNumLockStates_data();
    void everyPadKeyInBothNumLockStates();
    void animationPressesOnReleaseOnly();
    void withoutAnimationKeyDownTypes();
    void tabMovesByWordsAndKeepsFocus();
    void wordsAreNamesAndSexagesimalNumbers_data();
    void wordsAreNamesAndSexagesimalNumbers();
    void shiftDeleteCutsDeleteIsDel();
    void powerKeyTypesCaretAtOnce();
    void deadCircumflexIsTakenAtOnce_data();
    void deadCircumflexIsTakenAtOnce();
    void inputLineTakesNoInputMethod();
    void enteredTextHoldsNoLineBreak_data();
    void enteredTextHoldsNoLineBreak();
    void droppedTextIsCleanedAsPasted();
    void backspaceAfterResultRecallsInput();
};

// With sensitive on, a pad key that arrives as a cursor key is no button: Up gives 72 when it is
// off and 0 when it is on. Digits and operators stay buttons when it is on.
void KeyboardFilterTest::padButtons_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<bool>("sensitive");
    QTest::addColumn<int>("button");
    QTest::newRow("pad 8, num lock on") << int(Qt::Key_8) << true << true << 72;
    QTest::newRow("pad 8 as Up, insensitive") << int(Qt::Key_Up) << true << false << 72;
    QTest::newRow("pad 8 as Up, sensitive") << int(Qt::Key_Up) << true << true << 0;
    // With Num Lock off the pad's 5 arrives as Clear, and it still has to press the button of the
    // 5.
    QTest::newRow("pad 5 as Clear") << int(Qt::Key_Clear) << true << false << 76;
    QTest::newRow("pad 0 as Insert") << int(Qt::Key_Insert) << true << false << 82;
    // The decimal key sends a point or a comma depending on the keyboard layout; the comma has to
    // reach button 83 as well.
    QTest::newRow("pad decimal, comma layout") << int(Qt::Key_Comma) << true << true << 83;
    QTest::newRow("pad decimal as Delete") << int(Qt::Key_Delete) << true << false << 83;
    QTest::newRow("pad plus always") << int(Qt::Key_Plus) << true << true << 78;
    QTest::newRow("pad times") << int(Qt::Key_Asterisk) << true << true << 55;
    QTest::newRow("pad slash") << int(Qt::Key_Slash) << true << false << 92;
    QTest::newRow("pad minus") << int(Qt::Key_Minus) << true << true << 74;
    QTest::newRow("pad Enter") << int(Qt::Key_Enter) << true << true << 90;
    // The same key codes without the keypad flag come from the main keyboard and must press no
    // button.
    QTest::newRow("main 8 presses nothing") << int(Qt::Key_8) << false << false << 0;
    QTest::newRow("main Up presses nothing") << int(Qt::Key_Up) << false << false << 0;
}

void KeyboardFilterTest::padButtons() {
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(bool, sensitive);
    QFETCH(int, button);
    // The keypad modifier is all that tells a pad key from the main key with the same code.
    QKeyEvent event(QEvent::KeyPress, key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(padButtonForKey(event, sensitive), button);
}

// Left has two meanings: with no result shown it gives 0 and stays with the line as a caret key,
// and with a result shown it is command 1053.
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
    // Qt reports Shift+Tab as Backtab with the Shift modifier, not as Tab.
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << false << 1513;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << false << 1032;
    // 0 leaves the key to the line edit, whose own Shift+Delete cuts the selection.
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << false << 0;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << true << 0;
}

void KeyboardFilterTest::keyCommands() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, resultShown);
    QFETCH(int, command);
    // The table holds the modifiers as a plain int, which is turned back into flags here.
    QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(commandForKey(event, resultShown), command);
}

void KeyboardFilterTest::numLockSensitivityLeavesCursorKeys() {
    // Set before open(), so that the window starts with the option on.
    options.numLockSensitivity = 1;
    fixture->open();
    fixture->type("12");
    // With the option off this key would press the 7 button; with it on the caret goes to the
    // start and the text stays.
    fixture->key(Qt::Key_Home, Qt::KeypadModifier);  // pad 7 with Num Lock off
    QCOMPARE(fixture->input(), "12");
    QCOMPARE(fixture->window->inputLine()->cursorPosition(), 0);
    fixture->key(Qt::Key_7, Qt::KeypadModifier);
    // The digit itself is still a button and types at the caret, which Home left at 0: "12"
    // becomes "712".
    QCOMPARE(fixture->input(), "712");
}

// Every number-pad key, sent to the window's input line "12" with the caret between the
// digits: the key it is with Num Lock on and with Num Lock off, what it types as a keypad
// button (the ASCII standard's signs), and what it does as a cursor key, which it is with Num
// Lock off while "Num lock sensitivity" is on (an operator key has no cursor form: 0).
void KeyboardFilterTest::everyPadKeyInBothNumLockStates_data() {
    QTest::addColumn<int>("numLockKey");
    QTest::addColumn<int>("cursorKey");
    QTest::addColumn<QString>("typed");  // the line after the button; "=" for EXE
    QTest::addColumn<QString>("asCursor");
    QTest::addColumn<int>("caretAsCursor");
    // clang-format off
    QTest::newRow("7 / Home")        << int(Qt::Key_7) << int(Qt::Key_Home) << "172" << "12" << 0;
    // As a cursor key Up is a command, not a caret move, and the line is expected to be empty
    // after it; Down behaves alike below.
    QTest::newRow("8 / Up")          << int(Qt::Key_8) << int(Qt::Key_Up) << "182" << "" << 0;
    // Page Up has no effect on the line, so the text stays and the caret remains at 1, where the
    // test put it.
    QTest::newRow("9 / Page Up")     << int(Qt::Key_9) << int(Qt::Key_PageUp) << "192" << "12" << 1;
    QTest::newRow("4 / Left")        << int(Qt::Key_4) << int(Qt::Key_Left) << "142" << "12" << 0;
    QTest::newRow("5 / Clear")       << int(Qt::Key_5) << int(Qt::Key_Clear) << "152" << "12" << 1;
    QTest::newRow("6 / Right")       << int(Qt::Key_6) << int(Qt::Key_Right) << "162" << "12" << 2;
    QTest::newRow("1 / End")         << int(Qt::Key_1) << int(Qt::Key_End) << "112" << "12" << 2;
    QTest::newRow("2 / Down")        << int(Qt::Key_2) << int(Qt::Key_Down) << "122" << "" << 0;
    QTest::newRow("3 / Page Down")   << int(Qt::Key_3) << int(Qt::Key_PageDown) << "132" << "12" << 1;
    QTest::newRow("0 / Insert")      << int(Qt::Key_0) << int(Qt::Key_Insert) << "102" << "12" << 1;
    // Point and comma both type the decimal comma: "1,2". As Delete the key removes the 2 behind
    // the caret, which leaves "1" with the caret at 1.
    QTest::newRow("point / Delete")  << int(Qt::Key_Period) << int(Qt::Key_Delete) << "1,2" << "1" << 1;
    QTest::newRow("comma / Delete")  << int(Qt::Key_Comma) << int(Qt::Key_Delete) << "1,2" << "1" << 1;
    // An operator has no cursor form, so both text columns hold the same line, and the caret is 2
    // after the inserted sign.
    QTest::newRow("*")               << int(Qt::Key_Asterisk) << 0 << "1*2" << "1*2" << 2;
    QTest::newRow("/")               << int(Qt::Key_Slash) << 0 << "1/2" << "1/2" << 2;
    QTest::newRow("-")               << int(Qt::Key_Minus) << 0 << "1-2" << "1-2" << 2;
    QTest::newRow("+")               << int(Qt::Key_Plus) << 0 << "1+2" << "1+2" << 2;
    // "=" is a mark for the test and not text on the line: the input is evaluated and the line
    // then reads "Ans", with the caret at 3 behind it.
    QTest::newRow("Enter")           << int(Qt::Key_Enter) << 0 << "=" << "=" << 3;
    // clang-format on
}

void KeyboardFilterTest::everyPadKeyInBothNumLockStates() {
    QFETCH(int, numLockKey);
    QFETCH(int, cursorKey);
    QFETCH(QString, typed);
    QFETCH(QString, asCursor);
    QFETCH(int, caretAsCursor);
    // All four combinations of Num Lock and the option run within one data row, so the messages
    // below carry the state to tell which one failed.
    const struct {
        bool numLock;
        bool sensitive;
    } runs[] = {{true, false}, {true, true}, {false, false}, {false, true}};
    for (const auto& run : runs) {
        const QString state = QStringLiteral("Num Lock %1, sensitivity %2")
                                  .arg(run.numLock ? "on" : "off", run.sensitive ? "on" : "off");
        // The window is closed before the option changes and opened again after it, so each run
        // starts afresh with its own setting.
        fixture->close();
        options.numLockSensitivity = run.sensitive;
        fixture->open();
        fixture->type("12");
        // Moves the caret from behind "12" to between the digits, position 1, from which the
        // expected texts and carets are counted.
        fixture->key(Qt::Key_Left);
        // Num Lock off changes the key code only where the key has a cursor form; an operator
        // sends the same code in both states.
        const int key = run.numLock || !cursorKey ? numLockKey : cursorKey;
        fixture->key(Qt::Key(key), Qt::KeypadModifier);
        // The key acts as a cursor key only with Num Lock off, the option on and a cursor form
        // present. The 8 then arrives as Up and the line is expected empty; with the option off
        // the same Up types "182".
        const bool button = run.numLock || !run.sensitive || !cursorKey;
        const QString expected = button ? typed : asCursor;
        // A button adds one character at position 1, so the caret ends at 2; after EXE it stands
        // at 3, behind "Ans".
        const int caret = button ? (typed == "=" ? 3 : 2) : caretAsCursor;
        const bool exe = expected == "=";
        QVERIFY2(fixture->window->resultShown() == exe, qPrintable(state));
        QVERIFY2(fixture->input() == (exe ? "Ans" : expected),
                 qPrintable(state + ": " + fixture->input()));
        // The line was "12", so evaluating it must give 12.
        QVERIFY2(!exe || fixture->result() == "12", qPrintable(state));
        QVERIFY2(fixture->window->inputLine()->cursorPosition() == caret, qPrintable(state));
    }
}

// With the animation on, the key press only pushes the button down, and the digit is typed on
// release. Press and release are sent separately to see the state between them.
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
    // Without the animation the button must not look pressed while the key is held.
    QVERIFY(!fixture->button(76)->isDown());
    QTest::keyRelease(fixture->keyTarget(), Qt::Key_5, Qt::KeypadModifier);
    // The release must not type a second time, so the line still holds a single 5.
    QCOMPARE(fixture->input(), "5");
}

// Tab would normally move the focus to the next widget, so the focus is checked after each press
// as well as the caret.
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
    // Leftwards a step also passes the blank before the word, from 7 to 3 and not to 4; rightwards
    // it passes the blank after the word, from 0 to 4. At either end a further press leaves the
    // caret where it is.
    QCOMPARE(carets, QList<int>({3, 0, 0, 4, 7, 7}));
}

// A word is a run of name characters and ':' (a sexagesimal number is one word), with the
// blanks after it; any other character is a step of its own. The carets after successive
// presses of Tab (right) or Shift+Tab (left) from the given start.
void KeyboardFilterTest::wordsAreNamesAndSexagesimalNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QList<int>>("carets");
    // From 9 the steps pass the 5 and the '+', then the whole of 1:30:00 at once; the second 0
    // checks that the start holds.
    QTest::newRow("a sexagesimal number, leftwards")
        << "1:30:00+5" << 9 << false << QList<int>{8, 7, 0, 0};
    // The number takes its blank along, from 0 to 5. The blank after the '+' is not part of a word
    // and is a step of its own, from 6 to 7.
    QTest::newRow("a sexagesimal number and its blanks, rightwards")
        << "1:30 + x" << 0 << true << QList<int>{5, 6, 7, 8, 8};
    QTest::newRow("a lone colon is a word") << "2*:30" << 2 << true << QList<int>{5};
    // The first word has seven characters, with the umlaut counted as one, the '*' is a step to 8,
    // and the last two letters end at 10.
    QTest::newRow("letters with umlauts, digits and underscores")
        << "\u00e4pfel_2*\u00c5b" << 0 << true << QList<int>{7, 8, 10};
    QTest::newRow("a decimal point is no name character")
        << "1.5" << 0 << true << QList<int>{1, 2, 3};
    QTest::newRow("a decimal comma neither") << "1,5" << 3 << false << QList<int>{2, 1, 0};
    // From 4 the step passes b and the blank before it to 2, then the semicolon to 1, then a to 0.
    QTest::newRow("a semicolon and its blank") << "a; b" << 4 << false << QList<int>{2, 1, 0};
}

void KeyboardFilterTest::wordsAreNamesAndSexagesimalNumbers() {
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(bool, right);
    QFETCH(QList<int>, carets);
    fixture->open();
    QLineEdit* line = fixture->window->inputLine();
    // The text is set directly, since some of its characters, such as the umlauts, need not have a
    // key; the caret is placed afterwards because setText() moves it to the end.
    line->setText(text);
    line->setCursorPosition(start);
    QList<int> seen;
    // One press is made for each listed caret; a repeated last number in a row tests a press at
    // the end of the text.
    for (qsizetype i = 0; i < carets.size(); ++i) {
        if (right)
            fixture->key(Qt::Key_Tab);
        else
            fixture->key(Qt::Key_Backtab, Qt::ShiftModifier);
        seen << line->cursorPosition();
    }
    QCOMPARE(seen, carets);
    QCOMPARE(fixture->input(), text);
}

void KeyboardFilterTest::shiftDeleteCutsDeleteIsDel() {
    fixture->open();
    fixture->type("12345");
    fixture->key(Qt::Key_Home);
    fixture->key(Qt::Key_Delete);
    QCOMPARE(fixture->input(), "2345");
    // Shift+End selects from the caret, at 0 after the Delete, to the end, so the cut takes the
    // whole "2345".
    fixture->key(Qt::Key_End, Qt::ShiftModifier);
    fixture->key(Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(fixture->input(), "");
    QCOMPARE(QGuiApplication::clipboard()->text(), "2345");
}

void KeyboardFilterTest::powerKeyTypesCaretAtOnce() {
    fixture->open();
    fixture->type("2");
    // The backquote key types '^' as well, without waiting for the next key.
    fixture->key(Qt::Key_QuoteLeft);
    fixture->type("3");
    // Where the key is a dead '^' it arrives without a character of its own.
    QTest::sendKeyEvent(QTest::Click, fixture->keyTarget(), Qt::Key_Dead_Circumflex, QString(),
                        Qt::NoModifier);
    fixture->type("2");
    QCOMPARE(fixture->input(), "2^3^2");
}

// As the host delivers a dead '^' once no input method holds it back: the key code of the
// dead key, no character, and the key's own scan code (0: a host without key codes).
void KeyboardFilterTest::deadCircumflexIsTakenAtOnce_data() {
    // The scan code tells where the key sits on the keyboard. Together with inv it decides between
    // the plain sign and the x^y key: code 49 with inv gives the root, code 34 with inv still
    // gives '^'.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("scanCode");
    QTest::addColumn<bool>("inverse");
    QTest::addColumn<QString>("input");
    QTest::newRow("left of 1 (German)") << 0 << 49 << false << "2^3";
    // The root is inserted as a template with the caret behind the semicolon, which is where the 3
    // typed afterwards lands.
    QTest::newRow("left of 1, with inv: the x^y key") << 0 << 49 << true << "2root( ;3 )";
    QTest::newRow("beside P (French), with inv: only the sign") << 0 << 34 << true << "2^3";
    QTest::newRow("with Shift, elsewhere") << int(Qt::ShiftModifier) << 21 << false << "2^3";
    QTest::newRow("with Shift, no key codes") << int(Qt::ShiftModifier) << 0 << false << "2^3";
}

void KeyboardFilterTest::deadCircumflexIsTakenAtOnce() {
    QFETCH(int, modifiers);
    QFETCH(int, scanCode);
    QFETCH(bool, inverse);
    QFETCH(QString, input);
    fixture->open();
    fixture->type("2");
    // Button 1038 is the inv key and has to be clicked before the dead key arrives.
    if (inverse) fixture->click(1038);
    const auto mods = Qt::KeyboardModifiers(modifiers);
    // Both halves of the key stroke are delivered, and the expected text allows for one sign only,
    // so the release must not add another.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent dead(type, Qt::Key_Dead_Circumflex, mods, quint32(scanCode), 0xfe52, 0,
                       QString());
        // An event built by the program does not count as spontaneous, so it is marked by hand to
        // look like one from the window system.
        QSpontaneKeyEvent::setSpontaneous(&dead);
        qApp->notify(fixture->keyTarget(), &dead);  // as the host delivers it: spontaneous
    }
    // The 3 shows that the dead key was dealt with at once: it arrives as a plain digit behind the
    // sign or inside the template.
    fixture->type("3");
    QCOMPARE(fixture->input(), input);
}

// An input method would swallow the dead key and compose it with the next one.
void KeyboardFilterTest::inputLineTakesNoInputMethod() {
    fixture->open();
    // Asked in both states, with the input and with a result shown, because the line must refuse
    // an input method in either.
    for (bool result : {false, true}) {
        if (result) fixture->type("2\r");
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(fixture->window->inputLine(), &query);
        QVERIFY(!query.value(Qt::ImEnabled).toBool());
    }
}

// Pasted into "1+|0" (caret after the '+'), by the keyboard and by the popup's Paste, then
// evaluated: a line break separates statements, a tab is a blank as the tokenizer reads it.
void KeyboardFilterTest::enteredTextHoldsNoLineBreak_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("result");
    // A break at the end separates nothing and is dropped: "1+", "2+3" and "0" join to 1+2+30,
    // which is 33, with the caret at 5 behind the pasted part.
    QTest::newRow("trailing line feed") << "2+3\n"
                                        << "1+2+30" << 5 << "33";
    QTest::newRow("trailing CR LF") << "2+3\r\n"
                                    << "1+2+30" << 5 << "33";
    // A break between two lines becomes one ';'. The line then holds two statements, and the
    // result is that of the last one, 40.
    QTest::newRow("interior line feed") << "2+3\n4"
                                        << "1+2+3;40" << 7 << "40";
    // CR LF counts as one break, so the three cells give "1;2;3" and no empty statements.
    QTest::newRow("spreadsheet column") << "1\r\n2\r\n3\r\n"
                                        << "1+1;2;30" << 7 << "30";
    QTest::newRow("tab between tokens") << "2\t+3"
                                        << "1+2 +30" << 6 << "33";
    // The tabs become blanks, and digits parted by blanks are read as one number: 1 2 30 is 1230,
    // and adding 1 gives 1231.
    QTest::newRow("spreadsheet row: tabs inside a number") << "1\t2\t3\n"
                                                           << "1+1 2 30" << 7 << "1231";
    QTest::newRow("vertical tab and form feed") << "2\v\f3"
                                                << "1+2  30" << 6 << "231";
    // A run of breaks makes a single ';'.
    QTest::newRow("blank lines between") << "4\n\n\n5"
                                         << "1+4;50" << 5 << "50";
    QTest::newRow("leading line break") << "\n7"
                                        << "1+70" << 3 << "71";
    // Control characters that are neither blank nor break are removed without a trace, so 8 and 9
    // join up: 1+890 is 891.
    QTest::newRow("NUL and controls")
        << QString("8") + QChar(0) + QChar(0x1b) + "9" + QChar(0x7f) << "1+890" << 4 << "891";
    // The Unicode line separator is treated like a line feed.
    QTest::newRow("unicode line separator") << QString("5") + QChar(0x2028) + "6"
                                            << "1+5;60" << 5 << "60";
    QTest::newRow("plain text unchanged") << "2*3"
                                          << "1+2*30" << 5 << "61";
}

void KeyboardFilterTest::enteredTextHoldsNoLineBreak() {
    QFETCH(QString, pasted);
    QFETCH(QString, input);
    QFETCH(int, caret);
    fixture->open();
    QLineEdit* line = fixture->window->inputLine();
    // The first pass pastes with Ctrl+V and the second through the menu; both must clean the text
    // in the same way.
    for (bool byMenu : {false, true}) {
        line->clear();
        fixture->type("1+0");
        // Puts the caret between the '+' and the 0, so that text is pasted into the middle and the
        // 0 behind it shows what the last pasted token joins up with.
        fixture->key(Qt::Key_Left);
        QGuiApplication::clipboard()->setText(pasted);
        if (byMenu)
            fixture->window->menuChoice(2403, "Paste");
        else
            fixture->key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(fixture->input(), input);
        QCOMPARE(line->cursorPosition(), caret);
    }
    // Evaluated and kept in the history as one entry.
    fixture->key(Qt::Key_Return);
    // QTEST fetches the column "result" itself, so there is no QFETCH for it above.
    QTEST(fixture->result(), "result");
    // Backspace on a result brings back the last entry. The whole line has to return, with its
    // semicolons, and not just its last statement.
    fixture->key(Qt::Key_Backspace);
    QCOMPARE(fixture->input(), input);
}

void KeyboardFilterTest::droppedTextIsCleanedAsPasted() {
    fixture->open();
    QLineEdit* line = fixture->window->inputLine();
    QMimeData data;
    data.setText("6\n7\n");
    const QPoint at = line->rect().center();
    // The enter event goes first, as in a real drag, where a widget has to accept the drag before
    // it is given the drop.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(line, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(line, &drop);
    // The same rules as for pasting: the break between the lines turns into ';' and the one at the
    // end is dropped.
    QCOMPARE(fixture->input(), "6;7");
}

void KeyboardFilterTest::backspaceAfterResultRecallsInput() {
    fixture->open();
    fixture->type("2+3");
    fixture->key(Qt::Key_Return);
    QCOMPARE(fixture->result(), "5");
    fixture->key(Qt::Key_Backspace);
    QVERIFY(!fixture->window->resultShown());
    // The full "2+3" returns: this Backspace recalls the input and deletes no character of it.
    QCOMPARE(fixture->input(), "2+3");
}

QTEST_MAIN(KeyboardFilterTest)
#include "keyboard_filter_test.moc"
