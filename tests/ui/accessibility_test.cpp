/*
 * Checks the calculator window through Qt's accessibility interfaces and compares its layout under
 * different desktop fonts. The tests walk the key table from keypadKeys(), look up the button for
 * each id and compare its spoken texts, visibility or font with what the table and the keyboard
 * filter imply. The font tests set the application font first and open the window afterwards,
 * since the sizes are compared between one opening and the next. That font is shared by the whole
 * process, so cleanup puts it back after each row.
 */
#include <QAccessible>
#include <QFont>
#include <QMenu>
#include <QtTest>
#include <optional>

#include "support/window_test.h"
#include "ui/appearance.h"
#include "ui/calc_template.h"
#include "ui/keyboard_filter.h"

// What assistive tools read of the window, key by key from the template table, and how the
// window follows the desktop's font.

namespace {

// Qt creates the interface on demand and keeps ownership, so callers must not delete it. It is
// null for a widget that has none.
QAccessibleInterface* accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

}  // namespace

class AccessibilityTest : public WindowTest {
    Q_OBJECT

  public:
    // No window is open yet when a test starts; each test calls fixture->open() itself, which lets
    // the font tests choose the font beforehand.
    AccessibilityTest() : WindowTest(FixtureAtInit::Made) {}

  private slots:
    // Qt Test calls this after each test function and each data row. The default font is restored
    // here so that a size set by one row does not change the window of the next.
    void cleanup() {
        WindowTest::cleanup();
        QApplication::setFont(QFont());
    }

    void everyKeyIsNamedInWords();
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row.
    void namedKeys_data();
    void namedKeys();
    void describedKeysAreTheMappedOnes();
    void displayLinesAreNamed();
    void keysOutOfReachAreHidden_data();
    void keysOutOfReachAreHidden();
    void fontsFollowTheDesktop_data();
    void fontsFollowTheDesktop();
    void dialogsFollowTheDesktop_data();
    void dialogsFollowTheDesktop();
    void dialogsLargerThanTheScreenShowTheirTitleBar_data();
    void dialogsLargerThanTheScreenShowTheirTitleBar();

  private:
    std::optional<QRect> dialogFrameAt(int command, int points);
};

// The frame of the dialog the command opens in a window under a desktop font of that size.
std::optional<QRect> AccessibilityTest::dialogFrameAt(int command, int points) {
    QFont desktop = QApplication::font();
    desktop.setPointSize(points);
    QApplication::setFont(desktop);
    fixture->open();
    std::optional<QRect> seen;
    // Has to be armed before the command is sent: the call below returns only when the dialog is
    // closed, and the timer fires inside the dialog's own event loop to measure and close it.
    QTimer::singleShot(50, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            // The frame and not the bare widget, so that the title bar and borders count in the
            // size and position.
            seen = dialog->frameGeometry();
            dialog->close();
        }
    });
    fixture->window->command(command);
    return seen;
}

// A name, a description and a tooltip carrying both, for every key; no name reads a caption
// literally ("x^2") and no two keys share one.
void AccessibilityTest::everyKeyIsNamedInWords() {
    fixture->open();
    // Remembers which key took each name, so that a clash can be reported with both ids.
    QHash<QString, int> owners;
    for (const KeyDef& key : keypadKeys()) {
        const QString id = QString::number(key.id);
        QAccessibleInterface* face = accessible(fixture->button(key.id));
        QVERIFY2(face, qPrintable(id));
        const QString name = face->text(QAccessible::Name);
        const QString description = face->text(QAccessible::Description);
        QVERIFY2(!name.isEmpty(), qPrintable(id));
        QVERIFY2(!name.contains('^') && name.trimmed() == name, qPrintable(id + ": " + name));
        // Either a single character, such as a digit, or words made of one letter followed by
        // small letters and blanks. "x squared" passes; "x^2" and "AC" do not.
        QVERIFY2(name.size() == 1 || name.contains(QRegularExpression("^[A-Za-z][a-z ]+$")),
                 qPrintable(id + ": " + name));
        QVERIFY2(!owners.contains(name),
                 qPrintable(name + " names " + id + " and " + QString::number(owners[name])));
        owners.insert(name, key.id);
        // Three forms are allowed: the key to press, no key at all, or no key followed by a
        // semicolon and more text.
        QVERIFY2(description.startsWith("Keyboard: ") || description == "No keyboard key" ||
                     description.startsWith("No keyboard key;"),
                 qPrintable(id + ": " + description));
        const QString tip = fixture->button(key.id)->toolTip();
        QVERIFY2(tip.contains(name) && tip.contains(description), qPrintable(id + ": " + tip));
    }
}

// Fixes the exact texts for a selection of keys, where everyKeyIsNamedInWords checks only their
// form. The selection covers keys drawn as icons, captions with symbols in them, keys with a
// second function under Inverse, and keys that the keyboard cannot reach.
void AccessibilityTest::namedKeys_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("backspace icon") << 14 << "Backspace"
                                    << "Keyboard: Backspace";
    QTest::newRow("left icon") << 1053 << "Cursor left"
                               << "Keyboard: Left";
    QTest::newRow("up icon") << 1051 << "History back"
                             << "Keyboard: Up";
    QTest::newRow("down icon") << 1050 << "History forward"
                               << "Keyboard: Down";
    QTest::newRow("x^2") << 1035 << "x squared"
                         << "Keyboard: ^2; with Inverse: square root";
    QTest::newRow("x^y") << 1037 << "x to the power y"
                         << "Keyboard: ^; with Inverse: root";
    QTest::newRow("(-)") << 1047 << "Change sign"
                         << "Keyboard: -";
    QTest::newRow("inv") << 1038 << "Inverse"
                         << "No keyboard key";
    QTest::newRow("AC") << 1031 << "All clear"
                        << "Keyboard: Esc";
    QTest::newRow("EXE") << 90 << "Execute"
                         << "Keyboard: Enter";
    QTest::newRow("word left icon") << 1513 << "Word left"
                                    << "Keyboard: Shift+Tab";
    QTest::newRow("sin") << 1040 << "Sine"
                         << "Keyboard: sin; with Inverse: arc sine";
    QTest::newRow("hex") << 1543 << "Show in hexadecimal"
                         << "No keyboard key";
}

void AccessibilityTest::namedKeys() {
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(QString, description);
    fixture->open();
    QAccessibleInterface* face = accessible(fixture->button(id));
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->text(QAccessible::Description), description);
}

// A key whose description names a key that the keyboard filter maps to a command is that
// command's key, and each mapped key is named by the key it presses.
void AccessibilityTest::describedKeysAreTheMappedOnes() {
    fixture->open();
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still set, so
    // that entry needs both.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* described;
    } mapped[] = {
        {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Up, Qt::NoModifier, "Up"},
        {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    };
    for (const auto& entry : mapped) {
        // The command returned for a key press is also the id of the button, which links the
        // filter to the template. For Key_Left the button found this way must read "Keyboard:
        // Left", the text namedKeys expects of key 1053. A result of 0 means that the filter maps
        // nothing.
        const int id = commandForKey(QKeyEvent(QEvent::KeyPress, entry.key, entry.modifiers), true);
        QVERIFY2(id != 0, entry.described);
        QCOMPARE(accessible(fixture->button(id))->text(QAccessible::Description),
                 QStringLiteral("Keyboard: ") + entry.described);
    }
}

void AccessibilityTest::displayLinesAreNamed() {
    fixture->open();
    QCOMPARE(accessible(fixture->window->inputLine())->text(QAccessible::Name), "Input");
    QCOMPARE(accessible(fixture->window->resultLine())->text(QAccessible::Name), "Result");
}

// All four combinations are needed, because the two states act together: with the keypad folded,
// an open pane does not bring its keys back.
void AccessibilityTest::keysOutOfReachAreHidden_data() {
    QTest::addColumn<bool>("paneOpen");
    QTest::addColumn<bool>("keypadFolded");
    QTest::newRow("pane closed") << false << false;
    QTest::newRow("pane open") << true << false;
    QTest::newRow("pane closed, keypad folded") << false << true;
    QTest::newRow("pane open, keypad folded") << true << true;
}

// A key is shown exactly while it lies inside the window, and then it is wholly inside.
void AccessibilityTest::keysOutOfReachAreHidden() {
    QFETCH(bool, paneOpen);
    QFETCH(bool, keypadFolded);
    fixture->open();
    if (paneOpen) fixture->key(Qt::Key_F11);
    if (keypadFolded) fixture->key(Qt::Key_F12);
    // Confirms that F11 and F12 had their effect before any button is judged; otherwise a key
    // press that was lost would show up as wrong visibility.
    QCOMPARE(fixture->window->paneOpen(), paneOpen);
    QCOMPARE(fixture->window->keypadFolded(), keypadFolded);
    CalcWindow* window = fixture->window.get();
    for (const KeyDef& key : keypadKeys()) {
        QPushButton* button = fixture->button(key.id);
        // Keys of the pane have a negative x in the template, so they are in reach only while the
        // pane is open. Folding the keypad puts every key out of reach, whatever its x.
        const bool inReach = !keypadFolded && (paneOpen || key.rect.x >= 0);
        const QString id = QString::number(key.id);
        // The state told to assistive tools and the visibility of the widget are compared
        // separately, as both have to agree with the layout.
        QCOMPARE(accessible(button)->state().invisible, !inReach);
        QVERIFY2(button->isVisible() == inReach, qPrintable(id));
        if (inReach) {
            // The button's position is relative to its parent, so it is mapped to window
            // coordinates before it is compared with the window's own rectangle.
            const QRect onWindow(button->mapTo(window, QPoint()), button->size());
            QVERIFY2(window->rect().contains(onWindow), qPrintable(id));
        }
    }
    // Hidden keys still take their mapped keys: number-pad 7 with the keypad folded.
    QTest::keyClick(fixture->keyTarget(), Qt::Key_7, Qt::KeypadModifier);
    QCOMPARE(fixture->input(), "7");
}

void AccessibilityTest::fontsFollowTheDesktop_data() {
    QTest::addColumn<int>("points");
    QTest::newRow("8 points") << 8;
    QTest::newRow("10 points") << 10;
    QTest::newRow("16 points") << 16;
}

// The digits and the lines at the desktop's size, the other keys one point below, and the
// window's size in step with the font: twice the font, about twice the window.
void AccessibilityTest::fontsFollowTheDesktop() {
    QFETCH(int, points);
    QFont desktop = QApplication::font();
    // A first opening at 8 points gives the size that the row's own size is measured against. The
    // window is then closed and opened again, so that it is built under the new font.
    desktop.setPointSize(8);
    QApplication::setFont(desktop);
    fixture->open();
    const QSize small = fixture->window->size();
    fixture->close();
    desktop.setPointSize(points);
    QApplication::setFont(desktop);
    fixture->open();
    QCOMPARE(fixture->button(71)->font().pointSizeF(), points);
    QCOMPARE(fixture->button(83)->font().pointSizeF(), points);
    QCOMPARE(fixture->window->inputLine()->font().pointSizeF(), points);
    QCOMPARE(fixture->button(1040)->font().pointSizeF(), points - 1);
    QCOMPARE(fixture->button(90)->font().pointSizeF(), points - 1);
    // The width of a key in average characters of the proportional font, which should stay about
    // the same at any size: a key 60 pixels wide with characters of 12 gives 5, inside the allowed
    // range of 4 to 6.5.
    const double grown = double(fixture->window->button(90)->width()) /
                         QFontMetricsF(systemProportionalFont()).averageCharWidth();
    QVERIFY2(grown > 4 && grown < 6.5, qPrintable(QString::number(grown)));
    // The row with 8 points must reproduce the first size exactly. At 16 points the width must be
    // more than one and a half times as large, so 400 pixels would have to grow beyond 600. The
    // row with 10 points has no check of the window size.
    if (points == 8) QCOMPARE(fixture->window->size(), small);
    if (points == 16) QVERIFY(fixture->window->width() > small.width() * 3 / 2);
}

void AccessibilityTest::dialogsFollowTheDesktop_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("Options") << 1400;
    QTest::newRow("Variables editor") << 2141;
    QTest::newRow("Product information") << 1200;
}

// A dialog's size in pixels at 16 points and at 8.
void AccessibilityTest::dialogsFollowTheDesktop() {
    QFETCH(int, command);
    QList<QSize> sizes;
    for (int points : {8, 16}) {
        // A dialog that did not appear adds no size, which the count of 2 below turns into a
        // failure before the list is indexed. Closing the window each time makes the next size
        // start from a new one.
        if (auto frame = dialogFrameAt(command, points)) sizes << frame->size();
        fixture->close();
    }
    QCOMPARE(sizes.size(), 2);
    // Both directions must grow by more than half. A dialog 300 pixels wide at 8 points has to
    // exceed 450 at 16, which a layout in fixed pixels would not do.
    QVERIFY2(sizes[1].width() > sizes[0].width() * 3 / 2 &&
                 sizes[1].height() > sizes[0].height() * 3 / 2,
             qPrintable(QStringLiteral("%1x%2 at 8 points, %3x%4 at 16")
                            .arg(sizes[0].width())
                            .arg(sizes[0].height())
                            .arg(sizes[1].width())
                            .arg(sizes[1].height())));
}

void AccessibilityTest::dialogsLargerThanTheScreenShowTheirTitleBar_data() {
    // The same three dialogs; the rows are shared so that a command added there is tested here as
    // well.
    dialogsFollowTheDesktop_data();
}

// A desktop font so large that the dialog outgrows the screen: its frame's top left corner,
// with the title bar, still stands 8 pixels inside the screen.
void AccessibilityTest::dialogsLargerThanTheScreenShowTheirTitleBar() {
    QFETCH(int, command);
    const std::optional<QRect> seen = dialogFrameAt(command, 60);
    const QRect screen = fixture->window->screen()->geometry();
    QVERIFY(seen.has_value());
    // Checks the premise first: at 60 points the dialog must exceed the screen both ways, or the
    // position below would say nothing about oversized dialogs.
    QVERIFY2(seen->height() > screen.height() && seen->width() > screen.width(),
             qPrintable(QStringLiteral("%1x%2 on a %3x%4 screen")
                            .arg(seen->width())
                            .arg(seen->height())
                            .arg(screen.width())
                            .arg(screen.height())));
    // Counted from the screen's own corner, which need not be 0,0 when there are several screens;
    // with a corner at 0,0 the frame has to start at 8,8.
    QCOMPARE(seen->topLeft(), screen.topLeft() + QPoint(8, 8));
}

// Supplies main with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in this source and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
