/*
 * Plays the Options dialog of a running calculator with clicks and keys, and checks what it shows,
 * what it stores and how the window behaves afterwards. A test calls start() to store options and
 * open the window, gives openDialog() a function that plays on the open dialog, and calls finish()
 * to close down as a user's exit would. Options, expected controls and steps are short strings, so
 * most cases are table rows. The options, profile, clipboard, history and decimal separator live
 * outside the test object, which makes order matter: state is prepared before the window opens,
 * and what the exit writes is read after finish().
 */
#include <QAccessible>
#include <QClipboard>
#include <QCursor>
#include <QGroupBox>
#include <QScreen>
#include <QTextDocument>
#include <QtTest>
#include <functional>

#include "app/profile_records.h"
#include "storage/profile.h"
#include "app/profile_records.h"
#include "support/files.h"
#include "support/window_test.h"
#include "ui/help.h"
#include "ui/help_pages.h"
#include "ui/qt_startup.h"

// Six 32-bit flags take 24 bytes and leave 4 for the two 16-bit numbers, 28 in all. recordOf()
// compares the struct's raw bytes with the stored record, so padding would bring bytes into the
// comparison that belong to no field.
static_assert(sizeof(Options) == 28, "the record is the fields back to back");

namespace {

// Options written as "standard initialWindow flags", the flags as six digits in field order:
// dynamic EXE, copy to clipboard, force ISO, num lock, animation, persistent history.
Options parseOptions(const QString& text) {
    // The text must have three parts and the last one six digits, as nothing here checks the
    // lengths. For example "1412 1421 100000" gives standard 1412, initial window 1421 and dynamic
    // EXE on.
    const QStringList parts = text.split(' ');
    Options o;
    o.standard = std::uint16_t(parts[0].toUInt());
    o.initialWindow = std::uint16_t(parts[1].toUInt());
    // Pointers to members let the digit's position choose the field. The order must stay that of
    // describe(), or a text would not come back the same after parsing and describing.
    std::uint32_t Options::*flags[] = {
        &Options::dynamicExe,         &Options::copyResultToClipboard,
        &Options::forceIsoCompliance, &Options::numLockSensitivity,
        &Options::buttonAnimation,    &Options::persistentInputHistory,
    };
    // A digit other than '1' counts as off.
    for (int i = 0; i < 6; ++i) o.*flags[i] = parts[2][i] == '1' ? 1 : 0;
    return o;
}

// The inverse of parseOptions(), so a failed comparison prints readable text instead of bytes.
// Flags are printed as stored: one that held 2 would show as 2 and fail against the expected 0 or
// 1.
QString describe(const Options& o) {
    return QString("%1 %2 %3%4%5%6%7%8")
        .arg(o.standard)
        .arg(o.initialWindow)
        .arg(o.dynamicExe)
        .arg(o.copyResultToClipboard)
        .arg(o.forceIsoCompliance)
        .arg(o.numLockSensitivity)
        .arg(o.buttonAnimation)
        .arg(o.persistentInputHistory);
}

// The record as the host lays the fields out: little-endian, no padding.
QByteArray recordOf(const Options& o) {
    // The byte array takes its own copy, so the argument may be a temporary, as it is in
    // dialogSteps().
    return QByteArray(reinterpret_cast<const char*>(&o), sizeof o);
}

// The ids of the controls among these that are checked (or disabled), in this order.
QString controlIds(const QDialog& dialog, const std::function<bool(QAbstractButton*)>& test) {
    // Expected strings in the tables must list ids in this order, which is not numerical: 1412
    // comes before 1411, and 1433 before 1432. Group boxes and push buttons are not reported.
    static const int ids[] = {1412, 1411, 1413, 1421, 1422, 1423,
                              1431, 1433, 1432, 1434, 1435, 1436};
    QStringList found;
    for (int id : ids) {
        // A control that is not found is left out, just like one that fails the test function.
        // That the controls exist at all is checked in controlsAreFoundByIdAndNamed().
        auto* control = dialog.findChild<QAbstractButton*>(QString::number(id));
        if (control && test(control)) found << QString::number(id);
    }
    return found.join(' ');
}

// The object name is the control's id as text, so it compares directly with the focus column.
// Without a focus widget the result is a readable word rather than a null dereference.
QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : "<none>";
}

// Where a user clicks a radio button or check box: on its indicator, which every style
// counts as the button (a label shorter than the control leaves its middle empty).
void clickControl(QWidget* control) {
    // The point is 6 pixels from the left edge at half height. playDialog() sends its clicks on
    // push buttons through here too, and for them that point is simply part of the button.
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
}

}  // namespace

// The Options dialog driven as a user drives it, through the window's command 1400, and
// what each option then does in the window; a real profile in a temporary home.
class OptionsDialogTest : public WindowTest {
    Q_OBJECT

  public:
    // The window is not wanted at init, because options, history file and decimal separator have
    // to be in place before it opens. start() creates the fixture instead.
    OptionsDialogTest() : WindowTest(FixtureAtInit::Later) {}

  private slots:
    void init();
    void cleanup();

    void opening_data();
    void opening();
    void dialogSteps_data();
    void dialogSteps();
    void controlsAreFoundByIdAndNamed();
    void screenReaderHearsEachControlsGroup();
    void helpButtonShowsTheOptionsPage();
    void helpTellsTheKeysAsTheyAre();
    void placement_data();
    void placement();
    void effects_data();
    void effects();
    void historyFileAtOk_data();
    void historyFileAtOk();
    void initialWindowAcrossRestart_data();
    void initialWindowAcrossRestart();

  private:
    // Called without options it opens the window on whatever the profile already holds, which is
    // how a restart is tested.
    void start(const QString& startOptions = {});
    void finish();
    // The play function must end the dialog itself, by OK, Cancel, Esc or the close button.
    void openDialog(const std::function<void(QDialog&)>& play);
    void playDialog(QDialog& dialog, const QString& steps);
    void playWindow(const QString& steps);
    std::optional<QByteArray> record() const;
    QString historyPath() const { return homeFile("tallypad.his"); }
};

// Qt Test calls this before each data row, not once per test function, so a row does not find the
// profile or history file that the row before it left behind.
void OptionsDialogTest::init() {
    useOwnHome();
}

// Runs after failed rows as well, where a check returned before finish() was reached. The
// separator is put back to a comma because effects() sets a point or an apostrophe for some rows,
// and the setting is not part of the fixture.
void OptionsDialogTest::cleanup() {
    WindowTest::cleanup();
    profile.close();
    setNationalDecimalSeparator(',');
}

// A run of the program up to its open window. Given options are stored first, so that the
// window reads them as a user's run would; without, the profile is read as it is.
void OptionsDialogTest::start(const QString& startOptions) {
    resetProcessObjects();
    // Arguments as main() would receive them: a writable program name and a null pointer at the
    // end, which the count of 1 leaves out.
    char program[] = "tallypad";
    char* arguments[] = {program, nullptr};
    QCOMPARE(startShell(1, arguments), 0);
    fixture = std::make_unique<WindowFixture>(false);
    // The order matters here: the shell is already started, so there is a profile to save to, and
    // the window is not open yet, so it meets the new values when it opens.
    if (!startOptions.isEmpty()) {
        options = parseOptions(startOptions);
        saveOptions();
    }
    fixture->open();
}

// The window closes before the shell shuts down. Tests that look at what an exit leaves behind,
// such as the history file, must call this first and read afterwards.
void OptionsDialogTest::finish() {
    fixture->close();
    finishShell();
}

// Reads the record through a Profile of its own rather than through the program's, so it sees what
// is really in the file. An empty result means that the file did not open or has no such entry,
// and it compares unequal to a record.
std::optional<QByteArray> OptionsDialogTest::record() const {
    Profile reader;
    if (!reader.openForReading(home->file("tallypad.ini"))) return std::nullopt;
    // The buffer is larger than the 28 bytes expected, so a record that is too long is not cut to
    // the right size. The size goes in as the room available and is afterwards taken as the
    // record's length.
    QByteArray bytes(64, '\0');
    std::size_t size = bytes.size();
    if (!reader.queryData(ProfileApplication, "OPTIONS", bytes.data(), size)) return std::nullopt;
    bytes.resize(int(size));
    return bytes;
}

// Opens the dialog as the menu item does and plays on it once it is active. A dialog that
// the play leaves open fails the test and is cancelled, so nothing hangs.
void OptionsDialogTest::openDialog(const std::function<void(QDialog&)>& play) {
    // The command below returns only when the dialog has ended, so the play cannot simply follow
    // it. A timer started beforehand fires inside the dialog's own event loop and plays from
    // there; the two flags carry the outcome back out.
    bool seen = false;
    bool leftOpen = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Until the dialog is up, the timer tries again every 10 milliseconds. The name check
        // keeps the play away from a different modal box that may be showing.
        if (!dialog || dialog->objectName() != "1400") return;
        // The timer must stop before the play, because waiting for the window runs the event loop
        // again. Another tick in there would start the play a second time on the same dialog.
        watch.stop();
        seen = true;
        // If the dialog does not become active the play is skipped, and the dialog, still visible,
        // is then cancelled and reported as left open.
        if (QTest::qWaitForWindowActive(dialog)) play(*dialog);
        // A failed check inside the play returns from the play alone, before the step that would
        // end the dialog. Without the reject() here the command would then wait for good.
        if (dialog->isVisible()) {
            leftOpen = true;
            dialog->reject();
        }
    });
    watch.start(10);
    fixture->window->command(1400);
    QVERIFY2(seen, "the Options dialog did not open");
    // When a check in the play has already failed, an open dialog is just its consequence, so it
    // is not reported as a second failure.
    QVERIFY2(!leftOpen || QTest::currentTestFailed(), "the Options dialog was left open");
    // The desktop gives the window back the keys; the offscreen platform leaves that to us.
    fixture->window->activateWindow();
    // Keys played after this go to the window, so it has to be active before the caller continues.
    QVERIFY(QTest::qWaitForWindowActive(fixture->window.get()));
}

// Steps separated by blanks: "#id" clicks a control, "#help" the Help button, "<Key>" goes
// to the focus widget, "close" is the title bar's close button.
void OptionsDialogTest::playDialog(QDialog& dialog, const QString& steps) {
    // "Enter" is the Return key of the main block, not the keypad's. Shift+Tab needs its own key
    // code, Key_Backtab, and the Shift modifier that is added when the key is sent.
    static const QHash<QString, Qt::Key> keys = {
        {"<Tab>", Qt::Key_Tab},    {"<Backtab>", Qt::Key_Backtab}, {"<Space>", Qt::Key_Space},
        {"<Up>", Qt::Key_Up},      {"<Down>", Qt::Key_Down},       {"<Enter>", Qt::Key_Return},
        {"<Esc>", Qt::Key_Escape},
    };
    // An empty string gives no steps at all. dialogSteps() relies on this when a row's one step is
    // the one that ends the dialog.
    for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
        if (step == "close") {
            dialog.close();
        } else if (step.startsWith('#')) {
            // Without its '#' the step is the object name, so "#1411" finds the button 1411 and
            // "#help" the Help button.
            auto* control = dialog.findChild<QWidget*>(step.mid(1));
            QVERIFY2(control, qPrintable("no control " + step));
            clickControl(control);
        } else {
            QVERIFY2(keys.contains(step), qPrintable("no key " + step));
            // The focus is looked up again at each step, since a Tab, an arrow or a greyed control
            // may have moved it in the step before.
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : &dialog, keys[step],
                            step == "<Backtab>" ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }
}

// The window's steps: "#id" clicks a keypad button, "<Key>" presses a key (pad keys carry
// the keypad flag; "Down"/"Up" suffixes hold and release), anything else is typed.
void OptionsDialogTest::playWindow(const QString& steps) {
    // The keypad flag is what tells a pad key from its twin: "Up" and "PadUp" are the same key
    // code and differ in the flag alone, which the Num Lock option looks at.
    static const QHash<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> keys = {
        {"<Enter>", {Qt::Key_Return, Qt::NoModifier}},
        {"<Esc>", {Qt::Key_Escape, Qt::NoModifier}},
        {"<Up>", {Qt::Key_Up, Qt::NoModifier}},
        {"<PadUp>", {Qt::Key_Up, Qt::KeypadModifier}},  // pad 8 with Num Lock off
        {"<PadPlus>", {Qt::Key_Plus, Qt::KeypadModifier}},
        {"<Pad5Down>", {Qt::Key_5, Qt::KeypadModifier}},
        {"<Pad5Up>", {Qt::Key_5, Qt::KeypadModifier}},
    };
    // Blanks separate the steps, so text to be typed cannot contain one.
    for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
        if (step.startsWith('#')) {
            fixture->click(step.mid(1).toInt());
        } else if (keys.contains(step)) {
            const auto [key, modifiers] = keys[step];
            // The release is recognised by the ending "5Up>", not "Up>", so that the arrow keys Up
            // and PadUp remain full presses. A new step whose name ends in "Down>" would be held
            // without being released.
            if (step.endsWith("Down>"))
                QTest::keyPress(fixture->keyTarget(), key, modifiers);
            else if (step.endsWith("5Up>"))
                QTest::keyRelease(fixture->keyTarget(), key, modifiers);
            else
                fixture->key(key, modifiers);
        } else {
            // Text goes in as one step, "Ans*2" for example, and is typed without a closing Enter.
            fixture->type(step);
        }
    }
}

void OptionsDialogTest::opening_data() {
    // The start text is in the form parseOptions() reads; the checked and disabled columns are
    // lists in the order of controlIds(), where an empty string means none.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("disabled");
    QTest::addColumn<QString>("focus");

    QTest::newRow("defaults") << "1412 1421 000000"
                              << "1412 1421"
                              << ""
                              << "1412";
    QTest::newRow("ISO, last position") << "1411 1422 000000"
                                        << "1411 1422"
                                        << ""
                                        << "1411";
    QTest::newRow("ASCII, saved position") << "1413 1423 000000"
                                           << "1413 1423"
                                           << ""
                                           << "1413";
    // From here on, one flag at a time is set, which ties each digit to its box: 1431, 1433, 1432,
    // 1434, 1435 and 1436 for the digits from left to right. Digits swapped in the record or in
    // the dialog would check a different box.
    QTest::newRow("dynamic EXE") << "1412 1421 100000"
                                 << "1412 1421 1431"
                                 << ""
                                 << "1412";
    QTest::newRow("copy result") << "1412 1421 010000"
                                 << "1412 1421 1433"
                                 << ""
                                 << "1412";
    // Forcing ISO leaves one standard to choose, so the other two are greyed while 1411 stays
    // enabled and checked.
    QTest::newRow("force ISO greys PM and ASCII") << "1411 1421 001000"
                                                  << "1411 1421 1432"
                                                  << "1412 1413"
                                                  << "1411";
    // Opening only disables: a stored PM stays the checked one.
    QTest::newRow("force ISO with a stored PM") << "1412 1421 001000"
                                                << "1412 1421 1432"
                                                << "1412 1413"
                                                << "1421";
    QTest::newRow("num lock") << "1412 1421 000100"
                              << "1412 1421 1434"
                              << ""
                              << "1412";
    QTest::newRow("animation") << "1412 1421 000010"
                               << "1412 1421 1435"
                               << ""
                               << "1412";
    QTest::newRow("persistent history") << "1412 1421 000001"
                                        << "1412 1421 1436"
                                        << ""
                                        << "1412";
    // A stored number that fits no radio button must not be turned into a default on opening. The
    // group then has no checked button, and the focus goes to its first, 1412.
    QTest::newRow("unknown standard checks none") << "1500 1422 000000"
                                                  << "1422"
                                                  << ""
                                                  << "1412";
    // The same for the second group: 7 is no button's id, so the list holds just the standard, and
    // the focus is where it would be anyway.
    QTest::newRow("unknown initial window checks none") << "1413 7 000000"
                                                        << "1413"
                                                        << ""
                                                        << "1413";
}

void OptionsDialogTest::opening() {
    QFETCH(QString, start);
    QFETCH(QString, checked);
    QFETCH(QString, disabled);
    QFETCH(QString, focus);
    // The fetched column hides the method of the same name, so the call needs "this".
    this->start(start);
    openDialog([&](QDialog& dialog) {
        // The checks run inside the play, while the dialog still exists; its widgets cannot be
        // counted on once the command has returned.
        QCOMPARE(controlIds(dialog, [](QAbstractButton* b) { return b->isChecked(); }), checked);
        QCOMPARE(controlIds(dialog, [](QAbstractButton* b) { return !b->isEnabled(); }), disabled);
        QCOMPARE(focusName(), focus);
        QCOMPARE(dialog.windowTitle(), "Options");
        // Esc ends the dialog, without which openDialog() would report it as left open.
        playDialog(dialog, "<Esc>");
    });
    finish();
}

void OptionsDialogTest::dialogSteps_data() {
    QTest::addColumn<QString>("start");
    // The checked, disabled and focus columns describe the dialog just before that last step. The
    // last column is the options afterwards, in the form of the start column.
    QTest::addColumn<QString>("steps");  // the last one ends the dialog
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("disabled");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("after");

    const QString defaults = "1412 1421 000000";
    QTest::newRow("OK unchanged") << defaults << "#1"
                                  << "1412 1421"
                                  << ""
                                  << "1412" << true << defaults;
    // The focus stays on 1412 although 1411 was clicked, because these controls take the focus
    // from the keyboard and not from a click. The other mouse rows count on the same rule.
    QTest::newRow("ISO by mouse") << defaults << "#1411 #1"
                                  << "1411 1421"
                                  << ""
                                  << "1412" << true << "1411 1421 000000";
    QTest::newRow("ASCII by mouse") << defaults << "#1413 #1"
                                    << "1413 1421"
                                    << ""
                                    << "1412" << true << "1413 1421 000000";
    QTest::newRow("last position") << defaults << "#1422 #1"
                                   << "1412 1422"
                                   << ""
                                   << "1412" << true << "1412 1422 000000";
    QTest::newRow("saved position") << defaults << "#1423 #1"
                                    << "1412 1423"
                                    << ""
                                    << "1412" << true << "1412 1423 000000";
    QTest::newRow("dynamic EXE") << defaults << "#1431 #1"
                                 << "1412 1421 1431"
                                 << ""
                                 << "1412" << true << "1412 1421 100000";
    QTest::newRow("copy result") << defaults << "#1433 #1"
                                 << "1412 1421 1433"
                                 << ""
                                 << "1412" << true << "1412 1421 010000";
    QTest::newRow("num lock") << defaults << "#1434 #1"
                              << "1412 1421 1434"
                              << ""
                              << "1412" << true << "1412 1421 000100";
    QTest::newRow("animation") << defaults << "#1435 #1"
                               << "1412 1421 1435"
                               << ""
                               << "1412" << true << "1412 1421 000010";
    QTest::newRow("persistent history") << defaults << "#1436 #1"
                                        << "1412 1421 1436"
                                        << ""
                                        << "1412" << true << "1412 1421 000001";
    // Five boxes start checked and are clicked off again, which shows that OK stores a cleared
    // flag as well as a set one. Force ISO is not among them because it would change the standard
    // too.
    QTest::newRow("clearing every box") << "1412 1421 110111"
                                        << "#1431 #1433 #1434 #1435 #1436 #1"
                                        << "1412 1421"
                                        << ""
                                        << "1412" << true << defaults;
    // The focus leaves PM for ISO when PM is greyed out.
    QTest::newRow("force ISO selects ISO") << defaults << "#1432 #1"
                                           << "1411 1421 1432"
                                           << "1412 1413"
                                           << "1411" << true << "1411 1421 001000";
    // The first click on 1432 moves the choice from PM to ISO and greys the others. The second
    // enables them again but does not bring PM back, so 1411 is what OK stores.
    QTest::newRow("force ISO off keeps ISO") << defaults << "#1432 #1432 #1"
                                             << "1411 1421"
                                             << ""
                                             << "1411" << true << "1411 1421 000000";
    // The focus begins on 1413, which the first click greys, and it moves on to 1421. It stays
    // there when 1413 is enabled and chosen again.
    QTest::newRow("force ISO off from ASCII") << "1413 1421 000000"
                                              << "#1432 #1432 #1413 #1"
                                              << "1413 1421"
                                              << ""
                                              << "1421" << true << "1413 1421 000000";
    QTest::newRow("greyed PM ignores a click") << "1411 1421 001000"
                                               << "#1412 #1"
                                               << "1411 1421 1432"
                                               << "1412 1413"
                                               << "1411" << true << "1411 1421 001000";
    // The choice moves to ISO when the box is clicked, not because the flag is set. OK on an
    // untouched dialog therefore stores the unusual pair of PM and forced ISO as it was.
    QTest::newRow("stored PM under force ISO stays") << "1412 1421 001000"
                                                     << "#1"
                                                     << "1412 1421 1432"
                                                     << "1412 1413"
                                                     << "1421" << true << "1412 1421 001000";
    // With no radio button checked there is no new value to take, so OK must leave the stored 1500
    // alone instead of writing a zero or a default.
    QTest::newRow("unknown standard kept") << "1500 1421 000000"
                                           << "#1"
                                           << "1421"
                                           << ""
                                           << "1412" << true << "1500 1421 000000";
    QTest::newRow("unknown standard replaced") << "1500 1421 000000"
                                               << "#1413 #1"
                                               << "1413 1421"
                                               << ""
                                               << "1412" << true << "1413 1421 000000";
    QTest::newRow("Help leaves the dialog open") << defaults << "#1431 #help #1"
                                                 << "1412 1421 1431"
                                                 << ""
                                                 << "1412" << true << "1412 1421 100000";

    // Nothing is kept without OK.
    const QString everything = "#1413 #1423 #1431 #1433 #1434 #1435 #1436 #1432";
    // The three ways out without OK must act alike. Force ISO is clicked last, since it greys 1413
    // and moves the choice to 1411; that is why the checked list has 1411 although 1413 was
    // clicked.
    for (const char* end : {"#2", "<Esc>", "close"}) {
        QTest::addRow("every control changed, then %s", end)
            << defaults << everything + " " + end << "1411 1423 1431 1433 1432 1434 1435 1436"
            << "1412 1413"
            << "1411" << false << defaults;
    }

    // By keyboard alone: the checked radio of a group, then each box, then the buttons.
    QTest::newRow("keys: Down picks ISO, Enter is OK") << defaults << "<Down> <Enter>"
                                                       << "1411 1421"
                                                       << ""
                                                       << "1411" << true << "1411 1421 000000";
    // The arrows follow the order 1412, 1411, 1413, so two steps down from PM reach ASCII.
    QTest::newRow("keys: Down twice picks ASCII") << defaults << "<Down> <Down> <Enter>"
                                                  << "1413 1421"
                                                  << ""
                                                  << "1413" << true << "1413 1421 000000";
    QTest::newRow("keys: Up goes back") << defaults << "<Down> <Down> <Up> <Enter>"
                                        << "1411 1421"
                                        << ""
                                        << "1411" << true << "1411 1421 000000";
    // A radio group is one Tab stop, so a single Tab goes from 1412 to 1421, and two steps down
    // then reach 1423.
    QTest::newRow("keys: initial window group") << defaults << "<Tab> <Down> <Down> <Enter>"
                                                << "1412 1423"
                                                << ""
                                                << "1423" << true << "1412 1423 000000";
    QTest::newRow("keys: Space on dynamic EXE") << defaults << "<Tab> <Tab> <Space> <Enter>"
                                                << "1412 1421 1431"
                                                << ""
                                                << "1431" << true << "1412 1421 100000";
    // Four Tabs go 1421, 1431, 1433, 1432. The focus was not on PM when it is greyed, so it stays
    // on the box, unlike in the mouse row.
    QTest::newRow("keys: Space on force ISO")
        << defaults << "<Tab> <Tab> <Tab> <Tab> <Space> <Enter>"
        << "1411 1421 1432"
        << "1412 1413"
        << "1432" << true << "1411 1421 001000";
    // Going backwards from 1412 the order wraps round: Help, Cancel, OK and then the last box,
    // 1436.
    QTest::newRow("keys: Space on persistent history")
        << defaults << "<Backtab> <Backtab> <Backtab> <Backtab> <Space> <Enter>"
        << "1412 1421 1436"
        << ""
        << "1436" << true << "1412 1421 000001";
    // The click on 1435 comes first so that there is a change for Cancel to drop; without it the
    // row would pass even if Cancel stored the options.
    QTest::newRow("keys: Space on Cancel") << defaults << "#1435 <Backtab> <Backtab> <Space>"
                                           << "1412 1421 1435"
                                           << ""
                                           << "2" << false << defaults;
    QTest::newRow("keys: Space on OK") << defaults << "#1435 <Backtab> <Backtab> <Backtab> <Space>"
                                       << "1412 1421 1435"
                                       << ""
                                       << "1" << true << "1412 1421 000010";
}

void OptionsDialogTest::dialogSteps() {
    QFETCH(QString, start);
    QFETCH(QString, steps);
    QFETCH(QString, checked);
    QFETCH(QString, disabled);
    QFETCH(QString, focus);
    QFETCH(bool, accepted);
    QFETCH(QString, after);
    this->start(start);
    // The last step is split off so that the open dialog can be examined between the changes and
    // the end. For the single step "#1" nothing is left to play before the checks.
    QStringList play = steps.split(' ');
    const QString end = play.takeLast();
    openDialog([&](QDialog& dialog) {
        playDialog(dialog, play.join(' '));
        QCOMPARE(controlIds(dialog, [](QAbstractButton* b) { return b->isChecked(); }), checked);
        QCOMPARE(controlIds(dialog, [](QAbstractButton* b) { return !b->isEnabled(); }), disabled);
        QCOMPARE(focusName(), focus);
        // Nothing reaches the options before the dialog ends.
        QCOMPARE(describe(options), start);
        // The spy has to exist before the step that ends the dialog. It must count exactly one
        // signal, whose argument is the dialog's result: 1 for OK, another number for the ways out
        // that keep nothing.
        QSignalSpy finished(&dialog, &QDialog::finished);
        playDialog(dialog, end);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toInt() == 1, accepted);
    });
    // If a check failed in the play, the dialog was cancelled from outside, so comparing the
    // options would just add misleading failures.
    if (QTest::currentTestFailed()) return;
    QCOMPARE(describe(options), after);
    // Read while the program is still running, so OK must have written the record already and not
    // leave it to the exit. After a cancelled dialog the file must still hold what start() saved.
    QCOMPARE(record(), recordOf(accepted ? parseOptions(after) : parseOptions(start)));
    finish();
}

void OptionsDialogTest::controlsAreFoundByIdAndNamed() {
    start("1412 1421 000000");
    openDialog([&](QDialog& dialog) {
        const struct {
            int id;
            const char* kind;
        } controls[] = {
            {1410, "QGroupBox"},    {1412, "QRadioButton"}, {1411, "QRadioButton"},
            {1413, "QRadioButton"}, {1420, "QGroupBox"},    {1421, "QRadioButton"},
            {1422, "QRadioButton"}, {1423, "QRadioButton"}, {1431, "QCheckBox"},
            {1433, "QCheckBox"},    {1432, "QCheckBox"},    {1434, "QCheckBox"},
            {1435, "QCheckBox"},    {1436, "QCheckBox"},    {1, "QPushButton"},
            {2, "QPushButton"},
        };
        for (const auto& control : controls) {
            QWidget* widget = dialog.findChild<QWidget*>(QString::number(control.id));
            QVERIFY2(widget, qPrintable(QString::number(control.id)));
            // The class name is compared exactly, so a control of a derived class with its own
            // meta-object would not pass as its base class.
            QCOMPARE(widget->metaObject()->className(), control.kind);
            QVERIFY(widget->isVisible());
        }
        // Every control is named for a screen reader, and a click never moves the focus.
        const auto widgets = dialog.findChildren<QWidget*>();
        for (QWidget* widget : widgets) {
            // Labels and other helper widgets are passed over; the two rules below are for buttons
            // and group boxes.
            if (!qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QGroupBox*>(widget))
                continue;
            // This property holds a name that was set on purpose. A button's visible text does not
            // fill it, so a control with a caption can still fail here.
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
            // The mask also catches the stronger policies that include focus by click. The focus
            // column in dialogSteps_data() depends on this rule.
            QVERIFY2(!(widget->focusPolicy() & Qt::ClickFocus), qPrintable(widget->objectName()));
        }
        // Buttons never overlap, and each radio button and check box sits in a group box.
        const auto buttons = dialog.findChildren<QAbstractButton*>();
        const auto groups = dialog.findChildren<QGroupBox*>();
        auto inDialog = [&](const QWidget* widget) {
            // A widget's own position is relative to its parent, which may be a group box. Mapping
            // to the dialog puts all rectangles in one coordinate system, so they can be compared.
            return QRect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
        };
        for (QAbstractButton* button : buttons) {
            const QRect place = inDialog(button);
            QVERIFY2(dialog.rect().contains(place), qPrintable(button->objectName()));
            // The loop meets the button itself too, and a rectangle intersects itself, hence the
            // exception for it.
            for (QAbstractButton* other : buttons)
                QVERIFY2(other == button || !inDialog(other).intersects(place),
                         qPrintable(button->objectName() + " and " + other->objectName()));
            // OK, Cancel and Help are excused from the group box rule, but they have passed the
            // checks on overlap and on lying inside the dialog.
            if (qobject_cast<QPushButton*>(button)) continue;
            QVERIFY2(std::any_of(groups.begin(), groups.end(),
                                 [&](QGroupBox* g) { return inDialog(g).contains(place); }),
                     qPrintable(button->objectName()));
        }
        auto* ok = dialog.findChild<QPushButton*>("1");
        QVERIFY(ok->isDefault());
        QVERIFY(dialog.findChild<QPushButton*>("help"));
        playDialog(dialog, "#2");
    });
    finish();
}

// Each radio button and check box as an assistive tool meets it: inside a grouping named
// after its group box, and described by that name; the push buttons belong to no group.
void OptionsDialogTest::screenReaderHearsEachControlsGroup() {
    // An empty group means that the control must have neither a grouping as its parent nor a
    // description.
    const struct {
        int id;
        const char* group;
    } controls[] = {
        {1412, "Standard"},
        {1411, "Standard"},
        {1413, "Standard"},
        {1421, "Initial window"},
        {1422, "Initial window"},
        {1423, "Initial window"},
        {1431, "Power options"},
        {1433, "Power options"},
        {1432, "Power options"},
        {1434, "Input options"},
        {1435, "Input options"},
        {1436, "Input options"},
        {1, ""},
        {2, ""},
    };
    start("1412 1421 000000");
    openDialog([&](QDialog& dialog) {
        for (const auto& control : controls) {
            const QString id = QString::number(control.id);
            auto* widget = dialog.findChild<QWidget*>(id);
            QVERIFY2(widget, qPrintable(id));
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            QAccessibleInterface* parent = face->parent();
            // A parent that is no grouping counts as an empty name. That is right for the push
            // buttons, and it makes a radio button or box outside its group fail with a readable
            // difference.
            const bool grouped = parent->role() == QAccessible::Grouping;
            QCOMPARE(grouped ? parent->text(QAccessible::Name) : QString(), control.group);
            QCOMPARE(face->text(QAccessible::Description), control.group);
            QVERIFY2(!face->text(QAccessible::Name).isEmpty(), qPrintable(id));
        }
        playDialog(dialog, "#2");
    });
    finish();
}

// The Help button shows the dialog's own page and leaves the dialog open.
void OptionsDialogTest::helpButtonShowsTheOptionsPage() {
    start("1412 1421 000000");
    openDialog([&](QDialog& dialog) {
        playDialog(dialog, "#help");
        // The same number fetches the page's text in helpTellsTheKeysAsTheyAre().
        QCOMPARE(shownHelpPanel(), 4100);
        QVERIFY(dialog.isVisible());
        playDialog(dialog, "#2");
    });
    finish();
}

// Tab as the page says it goes: each radio group once, at its chosen button, then every check
// box and every push button, round to the start; Enter is the default OK.
void OptionsDialogTest::helpTellsTheKeysAsTheyAre() {
    // Both groups start on a button that is not their first. Tab must then stop at 1411 and 1423;
    // with the defaults, stopping at the chosen button and at the first one would look the same.
    start("1411 1423 000000");
    QStringList stops;
    openDialog([&](QDialog& dialog) {
        QWidget* first = QApplication::focusWidget();
        // Each name is noted before Tab leaves it, and the round ends on return to the first
        // control. Eleven stops are expected; the limit of 20 ends the loop if the focus gets
        // caught somewhere and does not come back.
        do {
            stops << focusName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } while (QApplication::focusWidget() != first && stops.size() < 20);
        QVERIFY(dialog.findChild<QPushButton*>("1")->isDefault());
        playDialog(dialog, "#2");
    });
    finish();
    // The list is the real order, and the page's sentences below are compared with the same facts,
    // so a change to the keys should change the help text too.
    QCOMPARE(stops.join(' '), "1411 1423 1431 1433 1432 1434 1435 1436 1 2 help");
    QTextDocument page;
    page.setHtml(QString::fromUtf8(findHelpPage(4100)->text));
    // simplified() turns line breaks and runs of blanks into single blanks, so a sentence is found
    // however the page's source is wrapped.
    const QString text = page.toPlainText().simplified();
    for (const char* claim :
         {"Tab moves to each group of round buttons at its chosen button, to each check box and to "
          "the buttons;",
          "the arrow keys change the choice within a group of round buttons", "Enter presses OK."})
        QVERIFY2(text.contains(claim), claim);
}

void OptionsDialogTest::placement_data() {
    QTest::addColumn<QPoint>("ownerPosition");
    // The first row leaves room on both sides; the other two push the centred position towards the
    // left and the right limit.
    QTest::newRow("owner in the middle") << QPoint(250, 200);
    QTest::newRow("owner at the left edge") << QPoint(0, 40);
    QTest::newRow("owner past the right edge") << QPoint(2000, 100);
}

// Centred over the owner, at the screen's lower edge, and 8 pixels inside the screen.
void OptionsDialogTest::placement() {
    QFETCH(QPoint, ownerPosition);
    start("1412 1421 000000");
    fixture->window->move(ownerPosition);
    // Taken before the dialog opens, after the move, so that the frame is measured where the owner
    // really ended up.
    const QRect owner = fixture->window->frameGeometry();
    const QRect screen = fixture->window->screen()->geometry();
    openDialog([&](QDialog& dialog) {
        const QRect frame = dialog.frameGeometry();
        // The clamp below keeps this within the margins. On a screen 800 pixels wide starting at
        // 0, with a frame 300 wide, the limits are 8 and 799 + 1 - 8 - 300 = 492. The 1 is needed
        // because right() and bottom() of a QRect are the last pixel inside it.
        const int centred = owner.x() + (owner.width() - frame.width()) / 2;
        QCOMPARE(frame.x(),
                 std::clamp(centred, screen.x() + 8, screen.right() + 1 - 8 - frame.width()));
        QCOMPARE(frame.bottom() + 1, screen.bottom() + 1 - 8);
        playDialog(dialog, "<Esc>");
    });
    finish();
}

// What each option does in the window once the dialog's OK has set it.
void OptionsDialogTest::effects_data() {
    QTest::addColumn<char>("national");
    QTest::addColumn<QString>("before");  // window steps before the dialog
    QTest::addColumn<QString>("dialog");  // dialog steps up to OK or Cancel
    QTest::addColumn<QString>("after");   // window steps after it
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");     // the result line; empty in input mode
    QTest::addColumn<QString>("captions");  // keys 83, 55 and 92
    QTest::addColumn<QString>("clipboard");

    // The captions of the decimal separator, times and divide keys in one string. They show which
    // standard is in force without a calculation.
    const QString ascii = ",*/";
    const QString iso = ",\u00b7/";
    const QString untouched = "untouched";
    // The answers are 3 and then 6, and #90 clicks EXE twice more. With dynamic EXE off the 6
    // stays; with it on, Ans*2 runs again each time and gives 12, then 24.
    const QString repeat = "3 <Enter> Ans*2 <Enter> #90 #90";
    QTest::newRow("dynamic EXE off: EXE on a result does nothing") << ',' << ""
                                                                   << "#1" << repeat << "Ans"
                                                                   << "6" << ascii << untouched;
    QTest::newRow("dynamic EXE on: EXE repeats the last input") << ',' << ""
                                                                << "#1431 #1" << repeat << "Ans"
                                                                << "24" << ascii << untouched;
    QTest::newRow("copy result off") << ',' << ""
                                     << "#1"
                                     << "1/4 <Enter>"
                                     << "Ans"
                                     << "0,25" << ascii << untouched;
    QTest::newRow("copy result on") << ',' << ""
                                    << "#1433 #1"
                                    << "1/4 <Enter>"
                                    << "Ans"
                                    << "0,25" << ascii << "0,25";
    // The answer is on show before the option is set, and there are no steps after the dialog. The
    // copy therefore comes from OK itself, which shows the answer again.
    QTest::newRow("copy result on copies the answer shown again") << ',' << "1/4 <Enter>"
                                                                  << "#1433 #1"
                                                                  << ""
                                                                  << "Ans"
                                                                  << "0,25" << ascii << "0,25";
    QTest::newRow("force ISO: typed * is the ISO sign") << ',' << ""
                                                        << "#1432 #1"
                                                        << "2*3"
                                                        << "2\u00b73"
                                                        << "" << iso << untouched;
    QTest::newRow("force ISO: the times key") << ',' << ""
                                              << "#1432 #1"
                                              << "2 #55 3 <Enter>"
                                              << "Ans"
                                              << "6" << iso << untouched;
    // The asterisk enters the history while the ASCII standard is in force and is recalled after
    // ISO is forced. Typing it then would give the ISO sign, so recalling is the way to bring a
    // real asterisk to the evaluation.
    QTest::newRow("force ISO: a recalled asterisk is refused") << ',' << "2*3 <Enter>"
                                                               << "#1432 #1"
                                                               << "<Esc> <Up> <Enter>"
                                                               << "2*3"
                                                               << "Bad Token" << iso << untouched;
    QTest::newRow("ISO alone: a recalled asterisk is accepted") << ',' << "2*3 <Enter>"
                                                                << "#1411 #1"
                                                                << "<Esc> <Up> <Enter>"
                                                                << "Ans"
                                                                << "6" << iso << untouched;
    // The same input as in the next row, so the pair shows that the refusal comes from forcing ISO
    // and not from the ISO standard.
    QTest::newRow("force ISO: a leading separator is refused")
        << ',' << ""
        << "#1432 #1"
        << ",5 <Enter>"
        << ",5"
        << "Invalid number" << iso << untouched;
    QTest::newRow("ISO alone: a leading separator is accepted") << ',' << ""
                                                                << "#1411 #1"
                                                                << ",5 <Enter>"
                                                                << "Ans"
                                                                << "0,5" << iso << untouched;
    // Esc clears the answer first, so the line holds nothing but what the pad key does: an 8 here,
    // or the recalled 7 in the next row.
    QTest::newRow("num lock off: pad 8 as Up is the 8 key") << ',' << ""
                                                            << "#1"
                                                            << "7 <Enter> <Esc> <PadUp>"
                                                            << "8"
                                                            << "" << ascii << untouched;
    QTest::newRow("num lock on: pad 8 as Up steps the history") << ',' << ""
                                                                << "#1434 #1"
                                                                << "7 <Enter> <Esc> <PadUp>"
                                                                << "7"
                                                                << "" << ascii << untouched;
    QTest::newRow("num lock on: pad plus still acts") << ',' << ""
                                                      << "#1434 #1"
                                                      << "<PadPlus>"
                                                      << "+"
                                                      << "" << ascii << untouched;
    QTest::newRow("animation off: key down types") << ',' << ""
                                                   << "#1"
                                                   << "<Pad5Down>"
                                                   << "5"
                                                   << "" << ascii << untouched;
    // The key is held and not released, so the line is still empty. The next row adds the release,
    // and the digit appears then.
    QTest::newRow("animation on: key down only presses") << ',' << ""
                                                         << "#1435 #1"
                                                         << "<Pad5Down>"
                                                         << ""
                                                         << "" << ascii << untouched;
    QTest::newRow("animation on: key up types") << ',' << ""
                                                << "#1435 #1"
                                                << "<Pad5Down> <Pad5Up>"
                                                << "5"
                                                << "" << ascii << untouched;
    // A separator that is neither comma nor point: ISO alone replaces it.
    QTest::newRow("standard: the answer is shown again") << '\'' << "1/4 <Enter>"
                                                         << "#1411 #1"
                                                         << ""
                                                         << "Ans"
                                                         << "0,25" << iso << untouched;
    // Only an answer is shown again in the new notation. An error text, and the message in the
    // next row, have no number to redraw and must survive OK.
    QTest::newRow("standard: an error stays") << '\'' << "1/0 <Enter>"
                                              << "#1411 #1"
                                              << ""
                                              << "1/0"
                                              << "Divide by Zero" << iso << untouched;
    QTest::newRow("standard: no more results stays") << '\'' << "1/4 <Enter> <Up>"
                                                     << "#1411 #1"
                                                     << ""
                                                     << "Ans"
                                                     << "<No More Results>" << iso << untouched;
    // A point as the national separator stays a point under PM, and the typed * and / still
    // calculate: 6*3/4 is 4.5.
    QTest::newRow("PM with a national point") << '.' << ""
                                              << "#1412 #1"
                                              << "6*3/4 <Enter>"
                                              << "Ans"
                                              << "4.5"
                                              << ".\u00d7\u00f7" << untouched;
    // Three controls are changed before Cancel, each with a visible effect if it were kept: the
    // separator in the answer, the captions and the clipboard.
    QTest::newRow("Cancel changes nothing") << '\'' << "1/4 <Enter>"
                                            << "#1411 #1432 #1433 #2"
                                            << ""
                                            << "Ans"
                                            << "0'25"
                                            << "'*/" << untouched;
}

void OptionsDialogTest::effects() {
    QFETCH(char, national);
    QFETCH(QString, before);
    QFETCH(QString, dialog);
    QFETCH(QString, after);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QFETCH(QString, captions);
    QFETCH(QString, clipboard);
    // Must come before start(), so that the window opens with this separator on its key and in its
    // answers.
    setNationalDecimalSeparator(national);
    // Rows begin with ASCII and all boxes clear, so one click on a box turns it on.
    start("1413 1421 000000");
    // A marker text shows that nothing was copied; an empty clipboard would not tell that apart
    // from a cleared one.
    QGuiApplication::clipboard()->setText("untouched");
    playWindow(before);
    openDialog([&](QDialog& d) { playDialog(d, dialog); });
    playWindow(after);
    QCOMPARE(fixture->input(), input);
    // In input mode an empty string stands in for the result, matching the empty column.
    QCOMPARE(fixture->window->resultShown() ? fixture->result() : QString(), shown);
    QCOMPARE(
        fixture->button(83)->text() + fixture->button(55)->text() + fixture->button(92)->text(),
        captions);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    finish();
}

// OK loads the history file when the box is checked and the file has not been read in this
// run; OK with the box clear deletes it; Cancel leaves both alone.
void OptionsDialogTest::historyFileAtOk_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("fileAtOk");  // "<none>": no file
    QTest::addColumn<QString>("history");   // newest first
    QTest::addColumn<QString>("fileAtExit");

    // The entry m is made before the dialog, so the lines read at OK are older and go behind it:
    // m, b, a. OK leaves the file as it was, and m reaches it at the exit.
    QTest::newRow("switched on: the file's lines come in as older") << "1412 1421 000000"
                                                                    << "#1436 #1"
                                                                    << "b\na\n"
                                                                    << "m b a"
                                                                    << "m\nb\na\n";
    // The window read the file when it opened, with the option on. Reading it again at OK would
    // put b and a into the history twice.
    QTest::newRow("already on: read once only") << "1412 1421 000001"
                                                << "#1"
                                                << "b\na\n"
                                                << "m b a"
                                                << "m\nb\na\n";
    // Switching off deletes the file but not the history in memory, which still has the lines read
    // at the start.
    QTest::newRow("switched off: the file goes") << "1412 1421 000001"
                                                 << "#1436 #1"
                                                 << "<none>"
                                                 << "m b a"
                                                 << "<none>";
    // With the option off from the start the file is not read, so the history is m alone, yet OK
    // with the box clear deletes the file all the same.
    QTest::newRow("already off: the file goes too") << "1412 1421 000000"
                                                    << "#1"
                                                    << "<none>"
                                                    << "m"
                                                    << "<none>";
    // The first OK deletes the file, and the second finds the history already read in this run.
    // The exit writes the file anew from memory.
    QTest::newRow("off, then on again: nothing doubled") << "1412 1421 000001"
                                                         << "#1436 #1 #1436 #1"
                                                         << "<none>"
                                                         << "m b a"
                                                         << "m\nb\na\n";
    QTest::newRow("Cancel touches nothing") << "1412 1421 000000"
                                            << "#1436 #2"
                                            << "b\na\n"
                                            << "m"
                                            << "b\na\n";
}

void OptionsDialogTest::historyFileAtOk() {
    QFETCH(QString, start);
    QFETCH(QString, steps);
    QFETCH(QString, fileAtOk);
    QFETCH(QString, history);
    QFETCH(QString, fileAtExit);
    // Written before the window opens, because with the option already on the file is read at that
    // point.
    writeFile(historyPath().toStdString(), "b\na\n");
    this->start(start);
    playWindow("m <Enter>");
    // Each dialog run ends at its OK or Cancel.
    for (const QString& run : steps.split(QRegularExpression("(?<=#[12]) "))) {
        // The steps are cut at the blank after "#1" or "#2" alone; "#1436" does not match, as its
        // 1 is not followed by the blank. So "#1436 #1 #1436 #1" opens the dialog twice and plays
        // "#1436 #1" in each.
        openDialog([&](QDialog& dialog) { playDialog(dialog, run); });
        if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(fileText(historyPath()), fileAtOk);
    QStringList texts;
    // The list's tail is the newest entry, so walking backwards gives the same order as the file.
    for (auto* node = inputHistory.tail(); node; node = node->prev)
        texts << QString::fromStdString(node->value);
    QCOMPARE(texts.join(' '), history);
    // The file is compared on both sides of this call, which separates what OK did to it from what
    // the exit writes.
    finish();
    QCOMPARE(fileText(historyPath()), fileAtExit);
}

void OptionsDialogTest::initialWindowAcrossRestart_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("opensAt");  // pointer, saved (by Save settings) or last (at exit)

    // This row starts from 1422 because 1421 would already be checked in the others' start, and
    // the choice would then change nothing.
    QTest::newRow("at mouse pointer") << "1412 1422 000000"
                                      << "#1421"
                                      << "pointer";
    QTest::newRow("at last position") << "1412 1421 000000"
                                      << "#1422"
                                      << "last";
    QTest::newRow("at saved position") << "1412 1421 000000"
                                       << "#1423"
                                       << "saved";
}

// The same moves for every choice: Save settings at one place, exit at another, the pointer
// at a third when the window opens again.
void OptionsDialogTest::initialWindowAcrossRestart() {
    QFETCH(QString, start);
    QFETCH(QString, choice);
    QFETCH(QString, opensAt);
    // Three places far enough apart that a window opened by the wrong rule cannot pass for the
    // right one.
    const QPoint saved(120, 90);
    const QPoint last(200, 150);
    const QPoint pointer(420, 330);
    this->start(start);
    openDialog([&](QDialog& dialog) { playDialog(dialog, choice + " #1"); });
    fixture->window->move(saved);
    // Command 2001 is Save settings and records the present position, so it must come between the
    // two moves. The exit then happens at the second place.
    fixture->window->command(2001);
    fixture->window->move(last);
    finish();

    // The pointer is set before the window opens, since that is when the position is chosen.
    QCursor::setPos(pointer);
    // Without options nothing is stored first, so the choice must come back from the profile that
    // the first run wrote.
    this->start();
    // Without its '#' the click step is also the option's value: "#1422" must have been stored as
    // 1422.
    QCOMPARE(QString::number(options.initialWindow), choice.mid(1));
    // Centred on the pointer, give or take the frame the platform adds.
    if (opensAt == "pointer")
        QVERIFY((fixture->window->frameGeometry().center() - pointer).manhattanLength() <= 8);
    else
        QCOMPARE(fixture->window->pos(), opensAt == "saved" ? saved : last);
    finish();
}

// The macro supplies main() with a QApplication. The generated file is included after it because
// the class with its slots is declared in this source file and not in a header.
QTEST_MAIN(OptionsDialogTest)
#include "options_dialog_test.moc"
