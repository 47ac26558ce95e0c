/*
 * Drives a calculator window with simulated clicks, key presses and menu choices, then compares
 * its widgets and the engine's state with expected values. Most tests feed a string of steps to
 * run(), which passes each one to the inherited fixture, and then read the input and result lines
 * back through that fixture. Table-driven tests take their rows from the matching _data slot. The
 * window shares options, calcMode, symbolTable and the two histories with the tests, so an option
 * has to be set before the steps that depend on it, and expected history counts assume that a row
 * starts with empty histories. The last pair of tests checks keptOnScreen() on plain rectangles,
 * without the window.
 */
#include <QClipboard>
#include <QtTest>

#include "app/answers.h"
#include "engine/error_codes.h"
#include "functions/math_error.h"
#include "support/window_test.h"
#include "ui/calc_template.h"
#include "ui/cp850_text.h"
#include "ui/line_editing.h"
#include "ui/result_line.h"

// Key and click sequences through the real window: what the input line, the result line,
// the error state and the result history hold afterwards.
class CalcWindowTest : public WindowTest {
    Q_OBJECT

  public:
    // Opened has the window ready when a test begins, which the tests rely on: they use
    // fixture->window and its buttons at once. Only the test that changes the standard calls
    // open() again.
    CalcWindowTest() : WindowTest(FixtureAtInit::Opened) {}

  private slots:
    // Qt Test runs the private slots as tests and pairs them by name: a slot ending in _data fills
    // the table first, then its namesake runs once for each row. Renaming one of a pair without
    // the other leaves the test with no rows to fetch from.
    void everyKeyByPlaceCaptionAndEffect_data();
    void everyKeyByPlaceCaptionAndEffect();
    void sequences_data();
    void sequences();
    void errorBackspaceReturnsCaretToError_data();
    void errorBackspaceReturnsCaretToError();
    void resultHistoryWalksAndWraps();
    void inputHistoryStepsDeletesAndRecalls();
    void deletingResults();
    void dynamicExeRepeatsLastText();
    void modifiersSurviveExeButNotTheNextKey();
    void popupModeRedrawsAnswerInPlace();
    void oneOffBaseView();
    void conventionsSetCaptionsAndKeyboardSigns();
    void copyResultToClipboard();
    void copyTakesAtMost1023Characters_data();
    void copyTakesAtMost1023Characters();
    void paneAndKeypadToggleKeepEdges();
    void longValueIsShownWhole();
    void errorTextIsCutAtTheLinesLimit();
    void cutResultIsMarkedAndWholeInTooltip_data();
    void cutResultIsMarkedAndWholeInTooltip();
    void maximizeIsRefused();
    void titleAndSwitchEntry();
    void frameIsKeptOnAScreen_data();
    void frameIsKeptOnAScreen();

  private:
    void run(const QString& steps);
};

// Steps separated by blanks: "#71" clicks button 71, "m2102" chooses popup item 2102,
// "<Name>" presses a key, anything else is typed.
void CalcWindowTest::run(const QString& steps) {
    // The angle brackets are part of the name looked up. KeypadModifier is what tells the number
    // pad's 5 from a typed 5, and the pad's Enter is Key_Enter where the main one is Key_Return. A
    // name missing here is not reported: its characters are typed into the window instead.
    static const QHash<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> keys = {
        {"<Enter>", {Qt::Key_Return, Qt::NoModifier}},
        {"<Back>", {Qt::Key_Backspace, Qt::NoModifier}},
        {"<Esc>", {Qt::Key_Escape, Qt::NoModifier}},
        {"<Up>", {Qt::Key_Up, Qt::NoModifier}},
        {"<Down>", {Qt::Key_Down, Qt::NoModifier}},
        {"<Left>", {Qt::Key_Left, Qt::NoModifier}},
        {"<Del>", {Qt::Key_Delete, Qt::NoModifier}},
        {"<Tab>", {Qt::Key_Tab, Qt::NoModifier}},
        {"<Pad5>", {Qt::Key_5, Qt::KeypadModifier}},
        {"<PadPlus>", {Qt::Key_Plus, Qt::KeypadModifier}},
        {"<PadEnter>", {Qt::Key_Enter, Qt::KeypadModifier}},
    };
    // Blanks only separate steps, so a step can't type one; the space key is reached by clicking
    // 1507. "12 <Enter> #81" gives three steps: type 12, press Return, click button 81.
    for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
        // The order decides what a step means. An "m" counts as a menu choice only when a digit
        // follows, so a name such as "mod" is still typed, and the size test keeps a lone "m" from
        // reading past its end.
        if (step.startsWith('#'))
            fixture->click(step.mid(1).toInt());
        else if (step.startsWith('m') && step.size() > 1 && step[1].isDigit())
            fixture->window->menuChoice(step.mid(1).toInt(), {});
        else if (keys.contains(step))
            fixture->key(keys[step].first, keys[step].second);
        else
            fixture->type(step);
    }
}

// Every keypad key: its cell in dialog units (origin at the lower left, the pane at negative
// x), its caption under the ASCII standard, and what a click does to the input line "78" with
// the caret between the digits: the line and its caret afterwards, or the result it shows. The
// history keys find no history to step through.
void CalcWindowTest::everyKeyByPlaceCaptionAndEffect_data() {
    // The rows must stream their values in the order and with the types of these columns; QFETCH
    // and QTEST later find them by name.
    QTest::addColumn<int>("id");
    QTest::addColumn<QRect>("cell");  // x, y, width, height in units
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("result");  // empty: the input line stays
    // A plain aggregate keeps one key to a line in the table below; the loop after it turns the
    // four numbers into a QRect and the texts into QString.
    struct Row {
        int id;
        int x, y, width, height;
        const char* caption;
        const char* input;
        int caret;
        const char* result;
    };
    // The caret shows where typing would go on: "mod(;)" leaves it at 5, just after the opening
    // bracket in "7mod(;)8", ready for the first argument. Keys that evaluate leave "Ans" with the
    // caret at 3 and show 78 in their base: 1001110, 116, 78 or 4E (4 * 16 + 14). For "inv" and
    // "hyp" the text and the caret at 1 stay as they were.
    const Row rows[] = {
        {14, 0, 96, 21, 10, "", "8", 0, ""},
        {1053, 21, 96, 21, 10, "", "78", 0, ""},
        {1052, 42, 96, 21, 10, "", "78", 2, ""},
        {1051, 63, 96, 21, 10, "", "", 0, ""},
        {1050, 84, 96, 21, 10, "", "", 0, ""},
        {1047, 0, 82, 21, 12, "(-)", "7-8", 2, ""},
        {1046, 21, 82, 21, 12, "pi", "7pi8", 3, ""},
        {1043, 42, 82, 21, 12, "n!", "7!8", 2, ""},
        {1044, 63, 82, 21, 12, "lg", "7lg 8", 4, ""},
        {1045, 84, 82, 21, 12, "ln", "7ln 8", 4, ""},
        {1038, 0, 70, 21, 12, "inv", "78", 1, ""},
        {1039, 21, 70, 21, 12, "hyp", "78", 1, ""},
        {1040, 42, 70, 21, 12, "sin", "7sin 8", 5, ""},
        {1041, 63, 70, 21, 12, "cos", "7cos 8", 5, ""},
        {1042, 84, 70, 21, 12, "tan", "7tan 8", 5, ""},
        {1015, 0, 58, 21, 12, "(", "7(8", 2, ""},
        {1016, 21, 58, 21, 12, ")", "7)8", 2, ""},
        {1035, 42, 58, 21, 12, "x^2", "7\u00b28", 2, ""},
        {1036, 63, 58, 21, 12, "x^3", "7\u00b38", 2, ""},
        {1037, 84, 58, 21, 12, "x^y", "7^8", 2, ""},
        {71, 0, 42, 21, 14, "7", "778", 2, ""},
        {72, 21, 42, 21, 14, "8", "788", 2, ""},
        {73, 42, 42, 21, 14, "9", "798", 2, ""},
        {1032, 63, 42, 21, 14, "DEL", "7", 1, ""},
        {1031, 84, 42, 21, 14, "AC", "", 0, ""},
        {75, 0, 28, 21, 14, "4", "748", 2, ""},
        {76, 21, 28, 21, 14, "5", "758", 2, ""},
        {77, 42, 28, 21, 14, "6", "768", 2, ""},
        {55, 63, 28, 21, 14, "*", "7*8", 2, ""},
        {92, 84, 28, 21, 14, "/", "7/8", 2, ""},
        {79, 0, 14, 21, 14, "1", "718", 2, ""},
        {80, 21, 14, 21, 14, "2", "728", 2, ""},
        {81, 42, 14, 21, 14, "3", "738", 2, ""},
        {78, 63, 14, 21, 14, "+", "7+8", 2, ""},
        {74, 84, 14, 21, 14, "-", "7-8", 2, ""},
        {82, 0, 0, 21, 14, "0", "708", 2, ""},
        {83, 21, 0, 21, 14, ",", "7,8", 2, ""},
        {1020, 42, 0, 21, 14, "EXP", "7e8", 2, ""},
        {1033, 63, 0, 21, 14, "ANS", "7Ans8", 4, ""},
        {90, 84, 0, 21, 14, "EXE", "Ans", 3, "78"},
        {1510, -84, 96, 21, 10, "", "78", 0, ""},
        {1513, -63, 96, 21, 10, "", "78", 0, ""},
        {1512, -42, 96, 21, 10, "", "78", 2, ""},
        {1511, -21, 96, 21, 10, "", "78", 2, ""},
        {1556, -84, 82, 28, 12, "rand", "7rand8", 5, ""},
        {1553, -56, 82, 28, 12, "mod", "7mod(;)8", 5, ""},
        {1555, -28, 82, 28, 12, "lb", "7lb 8", 4, ""},
        {1552, -84, 70, 28, 12, "frac", "7frac 8", 6, ""},
        {1557, -56, 70, 28, 12, "hist", "7hist 8", 6, ""},
        {1554, -28, 70, 28, 12, "atan2", "7atan2(;)8", 7, ""},
        {1551, -84, 58, 21, 12, "int", "7int 8", 5, ""},
        {1550, -63, 58, 21, 12, "abs", "7abs 8", 5, ""},
        {1507, -42, 58, 21, 12, "[ ]", "7 8", 2, ""},
        {1503, -21, 58, 21, 12, "=", "7= 8", 3, ""},
        {1540, -84, 42, 21, 14, "bin", "Ans", 3, "1001110"},
        {1530, -63, 42, 21, 14, "b", "70b8", 3, ""},
        {1520, -42, 42, 21, 14, "A", "7A8", 2, ""},
        {1521, -21, 42, 21, 14, "B", "7B8", 2, ""},
        {1541, -84, 28, 21, 14, "oct", "Ans", 3, "116"},
        {1531, -63, 28, 21, 14, "o", "70o8", 3, ""},
        {1522, -42, 28, 21, 14, "C", "7C8", 2, ""},
        {1523, -21, 28, 21, 14, "D", "7D8", 2, ""},
        {1542, -84, 14, 21, 14, "dec", "Ans", 3, "78"},
        {1532, -63, 14, 21, 14, "d", "70d8", 3, ""},
        {1524, -42, 14, 21, 14, "E", "7E8", 2, ""},
        {1525, -21, 14, 21, 14, "F", "7F8", 2, ""},
        {1543, -84, 0, 21, 14, "hex", "Ans", 3, "4E"},
        {1533, -63, 0, 21, 14, "h", "70h8", 3, ""},
        {1501, -42, 0, 21, 14, ";", "7; 8", 3, ""},
        {1505, -21, 0, 21, 14, ":", "7:8", 2, ""},
    };
    // The id in the row name keeps names distinct for the keys whose caption is empty.
    for (const Row& row : rows)
        QTest::addRow("%d %s", row.id, row.caption)
            << row.id << QRect(row.x, row.y, row.width, row.height) << row.caption
            << QString::fromUtf8(row.input) << row.caret << row.result;
    // Ties the table to the keypad: a key added to keypadKeys() without a row here makes the
    // counts differ and fails the test. Both sides are cast because QCOMPARE wants equal types.
    QCOMPARE(int(std::size(rows)), int(keypadKeys().size()));
}

// Places are measured against the "0" key's cell and the grid's pitch, to within the pixel
// by which the icon keys sit inside their cells.
void CalcWindowTest::everyKeyByPlaceCaptionAndEffect() {
    QFETCH(int, id);
    QFETCH(QRect, cell);
    // F11 comes before any geometry is read, so that the reference keys and the key under test are
    // measured in the same layout.
    fixture->key(Qt::Key_F11);
    const QRect zero = fixture->button(82)->geometry();
    // By the table, EXE starts 84 units to the right of "0", and "7" lies 42 units above it. All
    // three keys are 14 units high or share a row, so the differences of their left and top edges
    // give the pitch directly. If "0" and EXE were 168 pixels apart, a unit would be 2 pixels
    // wide.
    const double unitWidth = (fixture->button(90)->x() - zero.x()) / 84.0;
    const double unitHeight = (zero.y() - fixture->button(71)->y()) / 42.0;
    // The edge just past the last pixel row, y + height; QRect::bottom() would be one less.
    const double bottom = zero.y() + zero.height();
    QPushButton* key = fixture->button(id);
    QVERIFY(key);
    // Cells count upwards from the bottom while Qt's y grows downwards, so a key's top edge is the
    // bottom minus the cell's y and height together. For "7" that is 42 + 14 = 56 units above the
    // bottom.
    const QRect expected(qRound(zero.x() + cell.x() * unitWidth),
                         qRound(bottom - (cell.y() + cell.height()) * unitHeight),
                         qRound(cell.width() * unitWidth), qRound(cell.height() * unitHeight));
    const QRect seen = key->geometry();
    // A pixel of inset moves an edge by 1 and takes 2 off a size; one more pixel is left for
    // rounding, hence 2 for positions and 3 for sizes.
    QVERIFY2(std::abs(seen.x() - expected.x()) <= 2 && std::abs(seen.y() - expected.y()) <= 2 &&
                 std::abs(seen.width() - expected.width()) <= 3 &&
                 std::abs(seen.height() - expected.height()) <= 3,
             qPrintable(QStringLiteral("at %1,%2 %3x%4, expected %5,%6 %7x%8")
                            .arg(seen.x())
                            .arg(seen.y())
                            .arg(seen.width())
                            .arg(seen.height())
                            .arg(expected.x())
                            .arg(expected.y())
                            .arg(expected.width())
                            .arg(expected.height())));
    QTEST(key->text(), "caption");
    // Typing 78 and stepping left puts the caret at 1, the starting point of each expected text
    // and caret.
    fixture->type("78");
    fixture->key(Qt::Key_Left);
    fixture->click(id);
    QTEST(fixture->input(), "input");
    QTEST(fixture->window->inputLine()->cursorPosition(), "caret");
    // The result counts only while the window says that it shows one; in input mode an empty
    // string takes its place, which is what the table's empty entries stand for.
    QTEST(fixture->window->resultShown() ? fixture->result() : QString(), "result");
}

// After a result the input line holds "Ans", and the next key decides its fate. Operators and
// postfix signs continue it ("Ans+", "Ans!"), prefix functions go in front ("ln Ans"), digits and
// base prefixes replace it, and keys that need two arguments, such as mod, leave the result alone.
void CalcWindowTest::sequences_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");  // the result line's text; empty in input mode
    QTest::addColumn<bool>("error");
    QTest::addColumn<int>("results");

    QTest::newRow("keypad sum") << "#79 #78 #80 #90"
                                << "Ans"
                                << "3" << false << 1;
    QTest::newRow("typed sum and Enter") << "1+2 <Enter>"
                                         << "Ans"
                                         << "3" << false << 1;
    QTest::newRow("number pad Enter") << "7 <PadEnter>"
                                      << "Ans"
                                      << "7" << false << 1;
    // Statements are split at ";" and each one records its own result, so the count is 3 while
    // only the last value is shown.
    QTest::newRow("three statements") << "1;2;3 <Enter>"
                                      << "Ans"
                                      << "3" << false << 3;
    QTest::newRow("operator continues the answer") << "12 <Enter> #78 #81"
                                                   << "Ans+3"
                                                   << "" << false << 1;
    QTest::newRow("digit starts anew") << "12 <Enter> #81"
                                       << "3"
                                       << "" << false << 1;
    QTest::newRow("typed digit starts anew") << "12 <Enter> 2"
                                             << "2"
                                             << "" << false << 1;
    QTest::newRow("typed plus continues") << "12 <Enter> +"
                                          << "Ans+"
                                          << "" << false << 1;
    QTest::newRow("square after result") << "12 <Enter> #1035"
                                         << "Ans\u00b2"
                                         << "" << false << 1;
    // With "inv" on, the square key gives sqrt, which goes before its argument. It therefore wraps
    // the answer, where the plain square key follows it.
    QTest::newRow("inverse square wraps") << "12 <Enter> #1038 #1035"
                                          << "sqrt Ans"
                                          << "" << false << 1;
    QTest::newRow("inverse power after result does nothing") << "12 <Enter> #1038 #1037"
                                                             << "Ans"
                                                             << "12" << false << 1;
    QTest::newRow("inv hyp tan") << "#1038 #1039 #1042"
                                 << "atanh "
                                 << "" << false << 0;
    QTest::newRow("function wraps the answer") << "4 <Enter> #1045"
                                               << "ln Ans"
                                               << "" << false << 1;
    QTest::newRow("negate wraps") << "4 <Enter> #1047"
                                  << "-Ans"
                                  << "" << false << 1;
    QTest::newRow("factorial follows") << "4 <Enter> #1043"
                                       << "Ans!"
                                       << "" << false << 1;
    QTest::newRow("base prefix") << "#1530"
                                 << "0b"
                                 << "" << false << 0;
    QTest::newRow("base prefix replaces answer") << "4 <Enter> #1530"
                                                 << "0b"
                                                 << "" << false << 1;
    QTest::newRow("mod after result does nothing") << "4 <Enter> #1553"
                                                   << "Ans"
                                                   << "4" << false << 1;
    QTest::newRow("space key") << "1 #1507 2"
                               << "1 2"
                               << "" << false << 0;
    QTest::newRow("backspace button") << "123 #14"
                                      << "12"
                                      << "" << false << 0;
    QTest::newRow("AC clears") << "123 #1031"
                               << ""
                               << "" << false << 0;
    QTest::newRow("Esc clears") << "123 <Esc>"
                                << ""
                                << "" << false << 0;
    QTest::newRow("number pad presses its button") << "<Pad5> <PadPlus> <Pad5>"
                                                   << "5+5"
                                                   << "" << false << 0;
    QTest::newRow("error shows in red") << "1/0 <Enter>"
                                        << "1/0" << errorText(DivideByZero) << true << 0;
    // The error state refuses digits, operators, EXE and the popup's mode choice alike: text,
    // message and history count are the same as before these steps.
    QTest::newRow("digits do nothing after an error")
        << "1/0 <Enter> #79 #78 #90 m2102"
        << "1/0" << errorText(DivideByZero) << true << 0;
    QTest::newRow("AC ends the error") << "1/0 <Enter> #1031"
                                       << ""
                                       << "" << false << 0;
    QTest::newRow("Esc ends the error") << "1/0 <Enter> <Esc>"
                                        << ""
                                        << "" << false << 0;
    QTest::newRow("math error") << "asin(2) <Enter>"
                                << "asin(2)"
                                << "Domain error (asin)" << true << 0;
    // The 5 is recorded before 1/0 fails, so one result remains and the input line reads "Ans".
    // When the first statement fails, as in the rows above, the typed text stays instead.
    QTest::newRow("earlier statements stay recorded")
        << "5;1/0 <Enter>"
        << "Ans" << errorText(DivideByZero) << true << 1;
    // The counterpart with options.dynamicExe set is dynamicExeRepeatsLastText(), where the same
    // key evaluates again.
    QTest::newRow("result mode EXE does nothing without dynamic EXE") << "2 <Enter> #90 #90"
                                                                      << "Ans"
                                                                      << "2" << false << 1;
    // Even without inserting any text the choice leaves result mode: "Ans" is gone and no result
    // is shown, but the recorded 2 stays in the history.
    QTest::newRow("symbol from the menu after a result") << "2 <Enter> m2201"
                                                         << ""
                                                         << "" << false << 1;
}

void CalcWindowTest::sequences() {
    QFETCH(QString, steps);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QFETCH(bool, error);
    QFETCH(int, results);
    run(steps);
    QCOMPARE(fixture->input(), input);
    // Read only in result mode, so a row with an empty "shown" also demands that the window has
    // gone back to input.
    QCOMPARE(fixture->window->resultShown() ? fixture->result() : QString(), shown);
    QCOMPARE(fixture->window->errorShown(), error);
    QCOMPARE(resultHistory.count(), results);
    if (error) {
        QCOMPARE(fixture->window->resultLine()->palette().color(QPalette::Text), ErrorRed);
    } else if (fixture->window->resultShown()) {
        // Catches an error colour that would remain on the line when an ordinary result is shown.
        QVERIFY(fixture->window->resultLine()->palette().color(QPalette::Text) != ErrorRed);
    }
}

// The caret belongs where evaluation stopped. In "2*foo+1" that is 5, the end of "foo"; in
// "1+0X1F" it is 3, after the 0 and before the X that can't follow it.
void CalcWindowTest::errorBackspaceReturnsCaretToError_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("firstShown");  // the first character in view
    QTest::newRow("undefined symbol") << "2*foo+1" << 5 << 0;
    QTest::newRow("invalid number") << "1+0X1F" << 3 << 0;
    QTest::newRow("divide by zero") << "1/0" << 3 << 0;
    // Left of the view at the end of the text: brought in with 8 characters before it, or
    // from the start when it is among the first 16.
    const QString ones = QString("1+").repeated(30);
    // The repeated "1+" fills 60 characters, so "foo" ends at 63, and 8 characters of context put
    // 55 first in view. In the next row the caret is 5, within the first 16, so the view starts at
    // 0.
    QTest::newRow("far left of the view") << ones + "foo+" + ones + "1" << 63 << 55;
    QTest::newRow("left of the view, near the start") << "1+foo+" + ones + "1" << 5 << 0;
    // Here the error lies at 63, which is also the length of the text, so the end is already in
    // view and nothing has to scroll.
    QTest::newRow("in view at the end") << ones + "1/0" << 63 << -1;
}

void CalcWindowTest::errorBackspaceReturnsCaretToError() {
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, firstShown);
    fixture->type(text);
    fixture->key(Qt::Key_Return);
    QVERIFY(fixture->window->errorShown());
    // The first Backspace only ends the error and deletes nothing: the text compared below is
    // still complete.
    fixture->key(Qt::Key_Backspace);
    QVERIFY(!fixture->window->errorShown());
    QVERIFY(!fixture->window->resultShown());
    QCOMPARE(fixture->input(), text);
    QLineEdit* line = fixture->window->inputLine();
    QCOMPARE(line->cursorPosition(), caret);
    QVERIFY(line->hasFocus());
    // Painting settles the view; -1: the view that showed the end stays.
    line->repaint();
    // A point at the right edge maps to the text's length only if the end of the text is in view
    // there. Half the height keeps the point on the text line.
    if (firstShown < 0)
        QCOMPARE(line->cursorPositionAt({line->contentsRect().right(), line->height() / 2}),
                 text.size());
    else
        QCOMPARE(firstVisibleChar(line), firstShown);
}

void CalcWindowTest::resultHistoryWalksAndWraps() {
    run("1;2;3 <Enter>");
    QStringList seen;
    // The comma operator keeps the click and the reading in one loop body, so each entry is the
    // text after that click.
    for (int i = 0; i < 4; ++i) run("#1051"), seen << fixture->result();
    // The history is a ring with one marker position between the oldest and the newest result.
    // From 3 the walk goes to 2, 1, the marker and round to 3 again.
    QCOMPARE(seen, QStringList({"2", "1", "<No More Results>", "3"}));
    seen.clear();
    for (int i = 0; i < 2; ++i) run("#1050"), seen << fixture->result();
    // The other direction starts from that 3, so it meets the marker first and then the oldest
    // result, 1.
    QCOMPARE(seen, QStringList({"<No More Results>", "1"}));
    // The answer follows the history: "+" and EXE continue from the result shown.
    run("+ 1 <Enter>");
    // The 1 shown last is the answer, so "+" and 1 give 2; with the newest result, 3, it would
    // have been 4.
    QCOMPARE(fixture->result(), "2");
}

void CalcWindowTest::inputHistoryStepsDeletesAndRecalls() {
    // A digit typed after a result starts a new line, so these are four separate entries, the last
    // two alike. Esc then leaves an empty line to step from.
    run("1 <Enter> 2 <Enter> 3 <Enter> 3 <Enter> <Esc>");
    QCOMPARE(inputHistory.count(), 3);  // the repeated text is stored once
    QStringList seen;
    for (int i = 0; i < 5; ++i) run("<Up>"), seen << fixture->input();
    // The ring has an empty line between the oldest entry and the newest, as the result history
    // has its marker.
    QCOMPARE(seen, QStringList({"3", "2", "1", "", "3"}));
    QCOMPARE(fixture->window->inputLine()->selectedText(), "3");
    // From "3" the way down passes the empty line first and then reaches the oldest entry, "1".
    run("<Down> <Down>");
    QCOMPARE(fixture->input(), "1");
    run("<Down> #1032");  // DEL on the recalled, wholly selected "2" removes it
    // The entry after the removed one takes its place: with 2 gone from 1, 2, 3, the line shows 3.
    QCOMPARE(fixture->input(), "3");
    QCOMPARE(inputHistory.count(), 2);
    // DEL with a partial selection deletes characters instead.
    run("<Up> #1053 #1032");
    QCOMPARE(inputHistory.count(), 2);
    // An empty EXE stores nothing; in result mode the arrows recall the last expression.
    run("<Esc> 4+4 <Enter> #1053");
    // In result mode the arrow button brings back the expression instead of moving in "Ans", with
    // the caret at its end.
    QCOMPARE(fixture->input(), "4+4");
    QCOMPARE(fixture->window->inputLine()->cursorPosition(), 3);
    run("<Esc> <Enter>");
    // The remaining 1 and 3 and the new 4+4 make three; the empty line has added none.
    QCOMPARE(inputHistory.count(), 3);
}

void CalcWindowTest::deletingResults() {
    run("1;2;3 <Enter> #1051");
    QCOMPARE(fixture->result(), "2");
    run("#1032");
    // Deleting 2 shows the next newer result, 3. Deleting 3, the newest, goes round to 1 and skips
    // the marker, which appears only once nothing is left.
    QCOMPARE(fixture->result(), "3");
    run("#1032");
    QCOMPARE(fixture->result(), "1");
    run("<Del>");
    QCOMPARE(fixture->result(), "<No More Results>");
    QCOMPARE(resultHistory.count(), 0);
    // The marker stays when the display mode changes, and under a one-off base view.
    run("m2102");
    QCOMPARE(fixture->result(), "<No More Results>");
    run("#1543");
    QCOMPARE(fixture->result(), "<No More Results>");
}

void CalcWindowTest::dynamicExeRepeatsLastText() {
    // Set before the steps, since it decides what EXE does while a result is shown.
    options.dynamicExe = 1;
    run("3 <Enter> Ans*2 <Enter>");
    QCOMPARE(fixture->result(), "6");
    run("#90 #90");
    // "Ans*2" is evaluated again with each new answer: 6, 12, 24. With the first 3 this makes four
    // recorded results.
    QCOMPARE(fixture->result(), "24");
    QCOMPARE(resultHistory.count(), 4);
}

void CalcWindowTest::modifiersSurviveExeButNotTheNextKey() {
    run("1 #1038 #90");
    // The window's state and the button's checked look are compared separately, because a
    // checkable Qt button flips itself on a click and the two can drift apart.
    QVERIFY(fixture->window->inverseOn());
    QVERIFY(fixture->button(1038)->isChecked());
    run("#1040");
    // The function key uses the modifier and switches it off, so the sine key gives "asin" once.
    QCOMPARE(fixture->input(), "asin Ans");
    QVERIFY(!fixture->window->inverseOn());
    QVERIFY(!fixture->button(1038)->isChecked());
    // While an error shows the click is refused, and the button keeps showing the state.
    run("<Esc> 1/0 <Enter> #1038 #1039");
    // Qt has already toggled the buttons when the window refuses the clicks, so the window has to
    // set them back; otherwise they would look pressed while both modifiers are off.
    QVERIFY(!fixture->window->inverseOn() && !fixture->window->hyperbolicOn());
    QVERIFY(!fixture->button(1038)->isChecked() && !fixture->button(1039)->isChecked());
}

void CalcWindowTest::popupModeRedrawsAnswerInPlace() {
    run("1234,5 <Enter> m2102");
    QVERIFY(fixture->window->resultShown());
    // The expected text is formatted by the same engine function, so it has to be asked for after
    // the mode change. The test for an E below makes sure that the mode really changed, which
    // equal texts alone would not show.
    QCOMPARE(fixture->result(), fromCp850(resultText(1234.5)));
    QVERIFY(fixture->result().contains('E'));
    run("m2101");
    // The full value comes back after the exponent form, so the redraw works from the number and
    // not from the text on show.
    QCOMPARE(fixture->result(), "1234,5");
}

void CalcWindowTest::oneOffBaseView() {
    run("255 <Enter> #1543");
    QCOMPARE(fixture->result(), "FF");
    // The view belongs to this one result: 255 reads FF while the stored display mode is still
    // Normal. The button marks it by swapping its colours, so its background is the base look's
    // foreground.
    QCOMPARE(calcMode.displayMode, DisplayMode::Normal);
    QCOMPARE(fixture->window->peekButton(), 1543);
    QCOMPARE(buttonColours(fixture->button(1543)).background, lookColours(Look::Base).foreground);
    run("#1540");  // hex then bin leaves only bin swapped
    QCOMPARE(fixture->window->peekButton(), 1540);
    QCOMPARE(buttonColours(fixture->button(1543)).background, lookColours(Look::Base).background);
    run("#78");
    // Zero means that no base view is on. Any key that leaves the result has to end the view and
    // restore the button's colours; here it is "+".
    QCOMPARE(fixture->window->peekButton(), 0);
    QCOMPARE(buttonColours(fixture->button(1540)).background, lookColours(Look::Base).background);
    QCOMPARE(fixture->input(), "Ans+");
    // Selecting the base of the swapped button gives it the selected look, not its inverse.
    run("<Esc> 255 <Enter> #1543 m2114");
    // Choosing the base in the popup makes it the lasting mode, so the button now has to match
    // EXE's colours in both foreground and background.
    QCOMPARE(fixture->window->baseButton(), 1543);
    QCOMPARE(buttonColours(fixture->button(1543)).background,
             buttonColours(fixture->button(90)).background);
    QCOMPARE(buttonColours(fixture->button(1543)).foreground,
             buttonColours(fixture->button(90)).foreground);
}

void CalcWindowTest::conventionsSetCaptionsAndKeyboardSigns() {
    options.standard = StandardPm;
    // The window opened at the start still has the captions of the previous standard; opening it
    // again applies the new one.
    fixture->open();
    // PM with a national comma: the times and division signs.
    QCOMPARE(fixture->button(83)->text(), ",");
    QCOMPARE(fixture->button(55)->text(), "\u00d7");
    QCOMPARE(fixture->button(92)->text(), "\u00f7");
    run("6*3/2");
    // Typed "*" and "/" take the same signs as the buttons, and the result below, 6 * 3 / 2 = 9,
    // shows that the evaluator accepts them.
    QCOMPARE(fixture->input(), "6\u00d73\u00f72");
    run("<Enter>");
    QCOMPARE(fixture->result(), "9");
}

void CalcWindowTest::copyResultToClipboard() {
    options.copyResultToClipboard = 1;
    run("1/4 <Enter>");
    // Nothing has asked for a copy yet, so the text comes from the option alone, with the decimal
    // comma as shown.
    QCOMPARE(QGuiApplication::clipboard()->text(), "0,25");
    run("m2402");  // Copy without a selection copies the whole visible line
    QCOMPARE(QGuiApplication::clipboard()->text(), "0,25");
}

void CalcWindowTest::copyTakesAtMost1023Characters_data() {
    QTest::addColumn<int>("pasted");
    QTest::addColumn<int>("copied");
    QTest::newRow("one short of the limit") << 1022 << 1022;
    QTest::newRow("at the limit") << 1023 << 1023;
    QTest::newRow("past the limit") << 1100 << 1023;
}

// The popup's Copy without a selection takes the whole line, which holds at most 1023
// characters, and puts at most that many on the clipboard.
void CalcWindowTest::copyTakesAtMost1023Characters() {
    QFETCH(int, pasted);
    QFETCH(int, copied);
    QString digits;
    // The digits run 0 to 9 over and over, so a copy that starts at the wrong place differs from
    // the expected text even when its length is right.
    for (int i = 0; i < pasted; ++i) digits += QChar(u'0' + i % 10);
    QGuiApplication::clipboard()->setText(digits);
    fixture->key(Qt::Key_V, Qt::ControlModifier);
    // Checks that pasting itself stops at the limit: of 1100 characters 1023 arrive. The later
    // copy is then measured against a line that is already full.
    QCOMPARE(fixture->input().size(), copied);
    // Without this the pasted digits would still be on the clipboard, and the two shorter rows
    // would pass even if Copy did nothing.
    QGuiApplication::clipboard()->clear();
    run("m2402");
    QCOMPARE(QGuiApplication::clipboard()->text(), digits.left(copied));
}

void CalcWindowTest::paneAndKeypadToggleKeepEdges() {
    CalcWindow& window = *fixture->window;
    const QRect start = window.geometry();
    window.toggleExtendedPane();
    QVERIFY(window.paneOpen());
    // The pane opens to the left: the window grows while its right edge stays, so the main keys
    // don't move on the screen.
    QCOMPARE(window.geometry().right(), start.right());
    QVERIFY(window.geometry().width() > start.width());
    QVERIFY(fixture->button(1511)->isVisible());
    // The input line has to widen with the window and not stay over the main keypad alone.
    QVERIFY(window.inputLine()->width() > start.width() - 10);
    window.toggleExtendedPane();
    QCOMPARE(window.geometry(), start);
    QVERIFY(!fixture->button(1511)->isVisible());

    fixture->key(Qt::Key_F12);
    QVERIFY(window.keypadFolded());
    // Folding takes the keypad away from below: the top edge stays, and less than a third of the
    // height remains. The second F12 must bring back exactly the first geometry.
    QCOMPARE(window.geometry().top(), start.top());
    QVERIFY(window.geometry().height() < start.height() / 3);
    fixture->key(Qt::Key_F12);
    QCOMPARE(window.geometry(), start);
}

// 32 binary digits of a negative number exceed the line's nominal 31 characters.
void CalcWindowTest::longValueIsShownWhole() {
    run("m2111 -1 <Enter>");
    QCOMPARE(fixture->result(), fromCp850(resultText(-1)));
    // Guards the case itself: should the text ever get shorter, the comparison above would no
    // longer cover a value beyond the nominal length.
    QVERIFY(fixture->result().size() > 31);
}

// An error text has 31 characters at most; only a math error naming a long function can
// have more. Built-ins that report such errors stand for it, one each side of the limit.
void CalcWindowTest::errorTextIsCutAtTheLinesLimit() {
    // "Domain error (" has 14 characters; with the 16 letters of the name and the closing bracket
    // the text comes to exactly 31.
    symbolTable.defineBuiltin(
        "fits",
        [](const double*) -> double {
            throw MathErr{"Domain error (%s)", "abcdefghijklmnop"};
        },
        1);
    // One letter more makes 32, so the closing bracket is what gets cut off.
    symbolTable.defineBuiltin(
        "over",
        [](const double*) -> double {
            throw MathErr{"Domain error (%s)", "abcdefghijklmnopq"};
        },
        1);
    run("fits(1) <Enter>");
    QCOMPARE(fixture->result(), QStringLiteral("Domain error (abcdefghijklmnop)"));
    QCOMPARE(fixture->result().size(), 31);
    // The first error has to be ended with AC, because typing is refused while it shows.
    run("#1031 over(1) <Enter>");
    QVERIFY(fixture->window->errorShown());
    QCOMPARE(fixture->result(), QStringLiteral("Domain error (abcdefghijklmnopq"));
}

void CalcWindowTest::cutResultIsMarkedAndWholeInTooltip_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("cut");
    // The number is even and lies between 2^53 and 2^54, where doubles are 2 apart, so it is held
    // exactly and its last digit stays 8.
    QTest::newRow("fixed point 15 of a 16-digit number")
        << "m2103 m2135 9999999999999998 <Enter>" << true;
    // A short value after a cut one has to clear both the ellipsis and the tooltip; the same line
    // shows the two in turn.
    QTest::newRow("then a short one") << "m2103 m2135 9999999999999998 <Enter> 5 <Enter>" << false;
    QTest::newRow("short") << "5 <Enter>" << false;
}

// The right end shows after an ellipsis at the left edge, where the cut is; the tooltip
// holds the whole value.
void CalcWindowTest::cutResultIsMarkedAndWholeInTooltip() {
    QFETCH(QString, steps);
    QFETCH(bool, cut);
    run(steps);
    // The plain line edit can't tell what is drawn. ResultLine gives both: text() is the whole
    // value and shownText() the part that fits.
    auto* line = qobject_cast<ResultLine*>(fixture->window->resultLine());
    QVERIFY(line);
    const QString text = line->text();
    const QString shown = line->shownText();
    if (!cut) {
        QCOMPARE(shown, text);
        QVERIFY(line->toolTip().isEmpty());
        return;
    }
    // 16 digits, the comma and 14 decimals: the text itself is complete, and only its display is
    // shortened.
    QCOMPARE(text, "9999999999999998,00000000000000");
    QVERIFY2(shown.startsWith(QChar(0x2026)) && shown.size() < text.size(), qPrintable(shown));
    // The ellipsis is a single character, so mid(1) is the visible part without it, and that part
    // has to be the tail of the value.
    QVERIFY(text.endsWith(shown.mid(1)));
    QCOMPARE(line->toolTip(), text);
}

void CalcWindowTest::maximizeIsRefused() {
    fixture->window->showMaximized();
    // windowState() is a set of flags, so only the maximized bit is tested.
    QVERIFY(!(fixture->window->windowState() & Qt::WindowMaximized));
    fixture->window->showMinimized();
    // Qt goes on counting the children of a minimized window as visible, so a false here comes
    // from the window's own handling, which must be undone when it is restored.
    QVERIFY(!fixture->window->inputLine()->isVisible());
    fixture->window->showNormal();
    QVERIFY(fixture->window->inputLine()->isVisible());
}

void CalcWindowTest::titleAndSwitchEntry() {
    QCOMPARE(fixture->window->windowTitle(), "TallyPad");
    // The icon text is a property of its own in Qt; it carries the longer form while the title
    // stays short.
    QCOMPARE(fixture->window->windowIconText(), "TallyPad - Alpha");
}

// A kept frame stays 8 pixels inside its screen. Past the right edge of an 800 by 600 screen, a
// frame 200 wide moves to 800 - 200 - 8 = 592; below the bottom, one 150 high moves to 600 - 150 -
// 8 = 442.
void CalcWindowTest::frameIsKeptOnAScreen_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QList<QRect>>("areas");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QRect>("kept");
    const QRect primary(0, 0, 800, 600);
    const QRect right(800, 0, 1024, 768);
    const QPoint middle(400, 300);
    QTest::newRow("inside stays") << QRect(100, 100, 200, 150) << QList{primary} << middle
                                  << QRect(100, 100, 200, 150);
    QTest::newRow("8 pixels from the edges stays")
        << QRect(8, 8, 200, 150) << QList{primary} << middle << QRect(8, 8, 200, 150);
    QTest::newRow("past the right edge")
        << QRect(700, 100, 200, 150) << QList{primary} << middle << QRect(592, 100, 200, 150);
    QTest::newRow("flush with the right edge")
        << QRect(600, 100, 200, 150) << QList{primary} << middle << QRect(592, 100, 200, 150);
    QTest::newRow("above and left")
        << QRect(-50, -30, 200, 150) << QList{primary} << middle << QRect(8, 8, 200, 150);
    QTest::newRow("below the bottom")
        << QRect(300, 590, 200, 150) << QList{primary} << middle << QRect(300, 442, 200, 150);
    // A QRect's centre is taken from its inclusive edges, so a width of 200 puts it 99 pixels from
    // the left and a height of 150 puts it 74 from the top: 1300 - 99 = 1201 and 400 - 74 = 326.
    QTest::newRow("off every screen: centred on the pointer")
        << QRect(5000, 5000, 200, 150) << QList{primary, right} << QPoint(1300, 400)
        << QRect(1201, 326, 200, 150);
    QTest::newRow("off every screen, pointer at an edge: inside its screen")
        << QRect(2500, 100, 200, 150) << QList{primary, right} << QPoint(1820, 760)
        << QRect(1616, 610, 200, 150);
    // The frame's own position is dropped here: clamping it would give y = 8. Centring on the
    // pointer gives y = 8926, which is then held at 442 on the primary screen.
    QTest::newRow("damaged record, pointer off every screen: the primary")
        << QRect(-31073, -30240, 200, 150) << QList{primary, right} << QPoint(-9000, 9000)
        << QRect(8, 442, 200, 150);
    // The frame still touches the second screen, so the pointer on the primary has no say; the
    // frame only moves in to 1824 - 200 - 8 = 1616 and 768 - 150 - 8 = 610.
    QTest::newRow("beyond the second screen") << QRect(1700, 700, 200, 150) << QList{primary, right}
                                              << middle << QRect(1616, 610, 200, 150);
    // The larger overlap picks the screen: from 750 on, 50 pixels of the width lie on the primary
    // and 150 on the second. The next row has it the other way round.
    QTest::newRow("mostly on the second screen")
        << QRect(750, 10, 200, 150) << QList{primary, right} << middle << QRect(808, 10, 200, 150);
    QTest::newRow("mostly on the primary")
        << QRect(650, 10, 200, 150) << QList{primary, right} << middle << QRect(592, 10, 200, 150);
    // Both margins can't hold for a frame wider than the screen. The left and top ones win, so the
    // title bar stays within reach.
    QTest::newRow("larger than the screen: top left shows")
        << QRect(100, 100, 900, 700) << QList{primary} << middle << QRect(8, 8, 900, 700);
    // An empty rectangle is no candidate even as the first in the list, so the next area takes the
    // primary's part and the frame lands at 800 + 8.
    QTest::newRow("unknown area is skipped") << QRect(-5000, 0, 200, 150) << QList{QRect(), right}
                                             << QPoint(-9000, 0) << QRect(808, 8, 200, 150);
    QTest::newRow("no screen known: stays")
        << QRect(-5000, 9000, 200, 150) << QList<QRect>{} << middle << QRect(-5000, 9000, 200, 150);
}

void CalcWindowTest::frameIsKeptOnAScreen() {
    QFETCH(QRect, frame);
    QFETCH(QList<QRect>, areas);
    QFETCH(QPoint, pointer);
    QFETCH(QRect, kept);
    // keptOnScreen() gets the screens and the pointer as arguments, so these cases don't depend on
    // the displays of the machine that runs them.
    QCOMPARE(keptOnScreen(frame, areas, pointer), kept);
}

// The class is declared in a source file and not in a header, so its meta-object code has to be
// included after it; without that the test would not link.
QTEST_MAIN(CalcWindowTest)
#include "calc_window_test.moc"
