/*
 * Plays whole program runs one after another in a single process and compares what one run leaves
 * on disk with what the next one shows. A run is start(), then openWindow(), then finish();
 * options set after start() and stored by saveOptions() reach the next run through the profile.
 * Single profile records are read back through a separate reader and the history file as text, so
 * writing and loading are checked apart. The runs share globals such as options, view and
 * calcMode, which is why start() begins with a reset. Two tests take their cases from data tables:
 * the answer kept at exit and the first window placement.
 */
#include <QCursor>
#include <QMenu>
#include <QScreen>
#include <QtTest>
#include <csignal>
#include <cstring>

#include "app/profile_records.h"
#include "storage/profile.h"
#include "app/profile_records.h"
#include "support/files.h"
#include "support/window_test.h"
#include "ui/popup_menu.h"
#include "ui/qt_startup.h"
#include "ui/qt_termination.h"

// What a run leaves in its home directory, and what the next run makes of it: the start-up
// and shut-down of the real program around the real window, in a temporary home.
class PersistenceTest : public WindowTest {
    Q_OBJECT

  public:
    // No fixture exists until start() makes one: it has to follow startShell(), and a test with
    // several runs needs a new one for each.
    PersistenceTest() : WindowTest(FixtureAtInit::Later) {}

  private slots:
    void init();
    void cleanup();
    void recordsWrittenAtExitComeBack();
    void answerAfterTheEndMarkerIsTheLastReal_data();
    void answerAfterTheEndMarkerIsTheLastReal();
    void modeIsSavedOnlyBySaveSettings();
    void timerSavesAChangedHistory();
    void savedPositionChangesOnlyBySaveSettings();
    void firstPlacementIsOnScreen_data();
    void firstPlacementIsOnScreen();
    void newerProfileRefusedWritesOnlyTheAnswer();
    void importedSymbolsAreStoredAndOffered();
    void missingImportFileIsReported();
    void unreadableProfileEndsWithCodeThree();
    void terminationSignalEndsTheRunAsCloseDoes();
    void zoomAndContrastComeBack();

  private:
    void start(std::vector<const char*> arguments = {});
    void openWindow();
    void finish();
    std::optional<QByteArray> record(const char* key) const;
    QString profilePath() const { return homeFile("tallypad.ini"); }
    QString historyPath() const { return homeFile("tallypad.his"); }
};

// Does not call the base init(); only the temporary home is prepared, so a test can put files
// there before its first start().
void PersistenceTest::init() {
    useOwnHome();
}

// Also runs after a failed check, which leaves the test before finish(). The profile may then
// still be open, so it is closed here before the next test moves to another home.
void PersistenceTest::cleanup() {
    WindowTest::cleanup();
    profile.close();
}

// Performs a program start up to, but not including, the window. The arguments are those after the
// program name, which is put in front here, so {"/import", file} gives a count of 3. The start
// must report 0; a test that expects another code calls startShell() itself.
void PersistenceTest::start(std::vector<const char*> arguments) {
    // Comes first because earlier runs used the same process: a value left in memory could pass
    // for one read from disk.
    resetProcessObjects();
    arguments.insert(arguments.begin(), "tallypad");
    QCOMPARE(startShell(int(arguments.size()), const_cast<char**>(arguments.data())), 0);
    fixture = std::make_unique<WindowFixture>(false);
}

void PersistenceTest::openWindow() {
    fixture->open();
}

// The window closes before the shell shuts down. What a run writes on exit can be checked only
// after this call.
void PersistenceTest::finish() {
    fixture->close();
    finishShell();
}

// Reads through a Profile of its own, so it works during a run as well as between runs and shows
// the file rather than the program's variables. A profile that cannot be opened and a missing key
// both give nullopt, so an empty result does not tell the two apart.
std::optional<QByteArray> PersistenceTest::record(const char* key) const {
    Profile reader;
    if (!reader.open(profilePath().toStdString())) return std::nullopt;
    QByteArray bytes(64, '\0');
    // Goes in as the room in the buffer and comes out as the length of the record; the resize
    // below cuts off the rest so that comparisons see the exact bytes.
    std::size_t size = bytes.size();
    if (!reader.queryData(ProfileApplication, key, bytes.data(), size)) return std::nullopt;
    bytes.resize(int(size));
    return bytes;
}

// Copies the double's memory as it stands, so an ANSWER check is exact to the last bit and expects
// the host's byte order in the file.
QByteArray doubleBytes(double value) {
    QByteArray bytes(8, '\0');
    std::memcpy(bytes.data(), &value, 8);
    return bytes;
}

void PersistenceTest::recordsWrittenAtExitComeBack() {
    start();
    options.persistentInputHistory = 1;
    options.initialWindow = AtLastPosition;
    // The second run sets no options of its own and must find the history and position settings in
    // the profile.
    saveOptions();
    openWindow();
    fixture->type("6+36");
    fixture->key(Qt::Key_Return);
    fixture->key(Qt::Key_F11);
    fixture->key(Qt::Key_F12);
    fixture->window->move(120, 90);
    const QRect geometry = fixture->window->geometry();
    finish();

    // F11 and F12 account for one flag each: 03 has the two lowest bits set, and the next run must
    // show both the open pane and the folded keypad.
    QCOMPARE(record("LAYOUT"), QByteArray::fromHex("03000000"));
    QCOMPARE(record("ANSWER"), doubleBytes(42));
    QCOMPARE(record("VERSION"), QByteArray::fromHex("08020102"));
    QVERIFY(record("WINDOW").has_value());
    // Command 2001 was not given in this run, and exit by itself stores no MODE.
    QVERIFY(!record("MODE").has_value());
    QCOMPARE(fileText(historyPath()), "6+36\n");

    start();
    openWindow();
    QVERIFY(fixture->window->paneOpen());
    QVERIFY(fixture->window->keypadFolded());
    QCOMPARE(fixture->window->geometry(), geometry);
    fixture->key(Qt::Key_Up);
    QCOMPARE(fixture->input(), "6+36");
    // Nothing has been calculated in this run yet, so 42 + 1 = 43 can only come from the stored
    // ANSWER.
    fixture->window->inputLine()->setText("Ans+1");
    fixture->key(Qt::Key_Return);
    QCOMPARE(fixture->result(), "43");
    finish();
}

// The record is written as the view changes, and the next run opens at it; a run before the
// record existed, and one that stored an unknown percent, open at 100 %.
void PersistenceTest::zoomAndContrastComeBack() {
    start();
    openWindow();
    const QSize actualSize = fixture->window->size();
    finish();
    // An untouched view leaves no record, which gives the next run the case of a profile without
    // VIEW.
    QVERIFY(!record("VIEW").has_value());

    start();
    openWindow();
    QCOMPARE(fixture->window->size(), actualSize);
    fixture->key(Qt::Key_Equal, Qt::ControlModifier);
    fixture->key(Qt::Key_Equal, Qt::ControlModifier);
    fixture->window->command(2024);
    const QSize zoomedSize = fixture->window->size();
    // Read before finish(), so the change itself wrote the record and not the exit. With the low
    // byte first, 96 00 is 150 and 01 00 is the contrast switched on.
    QCOMPARE(record("VIEW"), QByteArray::fromHex("96000100"));
    finish();

    start();
    // The stored 150 is not in effect yet: the record is applied when the window opens, as the
    // check after openWindow() shows.
    QCOMPARE(view.zoomPercent, 100);
    openWindow();
    QCOMPARE(view, (ViewSettings{150, true}));
    QCOMPARE(fixture->window->size(), zoomedSize);
    QCOMPARE(fixture->button(90)->palette().color(QPalette::ButtonText), QColor(Qt::black));
    finish();

    Profile writer;
    QVERIFY(writer.open(profilePath().toStdString()));
    // 6f is 111, a percentage the program does not know, so the view must fall back to its
    // default.
    QVERIFY(writer.writeData(ProfileApplication, "VIEW", "\x6f\x00\x00\x00", 4));
    writer.close();
    start();
    openWindow();
    QCOMPARE(view, ViewSettings{});
    QCOMPARE(fixture->window->size(), actualSize);
    finish();
}

void PersistenceTest::answerAfterTheEndMarkerIsTheLastReal_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<double>("answer");
    // The results are 2 and 3, and stepping past either end reaches the marker. Down from 3 lands
    // on it and keeps 3; Up twice goes from 3 over 2 to the marker and keeps 2; a second Down
    // leaves the marker for the oldest result, 2.
    QTest::newRow("newer from the newest") << QList<int>{Qt::Key_Down} << 3.0;
    QTest::newRow("older past the oldest") << QList<int>{Qt::Key_Up, Qt::Key_Up} << 2.0;
    QTest::newRow("the last result deleted") << QList<int>{Qt::Key_Delete, Qt::Key_Delete} << 2.0;
    QTest::newRow("the marker left for the oldest")
        << QList<int>{Qt::Key_Down, Qt::Key_Down} << 2.0;
}

// Results 2 and 3, then keys in result mode; the next start reads the answer back as Ans.
void PersistenceTest::answerAfterTheEndMarkerIsTheLastReal() {
    QFETCH(QList<int>, keys);
    QFETCH(double, answer);
    start();
    openWindow();
    fixture->type("2\r3\r");
    for (int key : keys) fixture->key(Qt::Key(key));
    finish();
    QCOMPARE(record("ANSWER"), doubleBytes(answer));
    start();
    openWindow();
    fixture->type("Ans\r");
    QCOMPARE(fixture->result(), QString::number(answer));
    finish();
}

// The history-saving timer (7 s in use, shortened here) writes the file while the window runs.
void PersistenceTest::timerSavesAChangedHistory() {
    start();
    options.persistentInputHistory = 1;
    saveOptions();
    openWindow();
    fixture->type("1+1");
    fixture->key(Qt::Key_Return);
    auto* timer = fixture->window->findChild<QTimer*>("historyTimer");
    QVERIFY(timer && timer->isActive());
    // Checked before the restart below, because start(5) replaces the interval.
    QCOMPARE(timer->interval(), 7000);
    timer->start(5);
    // Awaited while the run goes on, so the save at exit cannot be what wrote the file.
    // QTRY_COMPARE keeps the event loop turning, without which the timer would not fire.
    QTRY_COMPARE(fileText(historyPath()), "1+1\n");
    QVERIFY(!inputHistoryModified);
    finish();
}

void PersistenceTest::modeIsSavedOnlyBySaveSettings() {
    start();
    openWindow();
    fixture->window->menuChoice(2102, "Scientific");
    fixture->window->menuChoice(2114, "Hexadecimal");
    finish();
    QVERIFY(!record("MODE").has_value());

    start();
    openWindow();
    QCOMPARE(calcMode.displayMode, DisplayMode::Normal);
    fixture->window->menuChoice(2115, "Degrees (deg)");
    fixture->window->menuChoice(2114, "Hexadecimal");
    fixture->window->command(2001);
    finish();
    // Degrees, precision 12, Base display, base 16, check byte.
    QCOMPARE(record("MODE"), QByteArray::fromHex("020c051023"));

    start();
    openWindow();
    QCOMPARE(calcMode.displayMode, DisplayMode::Base);
    QCOMPARE(mainExpr.base(), 16);
    QCOMPARE(fixture->window->baseButton(), 1543);
    QCOMPARE(buttonColours(fixture->button(1543)).background, lookColours(Look::Exe).background);
    finish();
}

void PersistenceTest::savedPositionChangesOnlyBySaveSettings() {
    start();
    options.initialWindow = AtSavedPosition;
    saveOptions();
    openWindow();
    fixture->window->move(200, 150);
    fixture->window->command(2001);
    const auto saved = record("WINDOW");
    QVERIFY(saved.has_value());
    // A move after saving must not reach the record, which keeps (200, 150). With AtLastPosition,
    // by contrast, exit alone writes WINDOW.
    fixture->window->move(10, 20);
    finish();
    QCOMPARE(record("WINDOW"), saved);

    start();
    openWindow();
    QCOMPARE(fixture->window->pos(), QPoint(200, 150));
    finish();
}

// False in keepX, keepY or centred means that the property is not checked, not that it must fail;
// every row still requires the whole frame on the screen. The rows suit a primary screen whose
// lower right corner is near (795, 795); on another size the rows named for an edge would test
// something else.
void PersistenceTest::firstPlacementIsOnScreen_data() {
    QTest::addColumn<int>("initialWindow");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<std::optional<QPoint>>("stored");
    QTest::addColumn<bool>("keepX");
    QTest::addColumn<bool>("keepY");
    QTest::addColumn<bool>("centred");  // on the pointer
    const QPoint offScreen(-5000, -4000);
    const auto none = std::optional<QPoint>();
    QTest::newRow("pointer, on the screen")
        << int(AtMousePointer) << QPoint(400, 400) << none << false << false << true;
    QTest::newRow("pointer, in the corner")
        << int(AtMousePointer) << QPoint(795, 795) << none << false << false << false;
    QTest::newRow("pointer, off every screen")
        << int(AtMousePointer) << offScreen << none << false << false << false;
    QTest::newRow("pointer, a record is not used")
        << int(AtMousePointer) << offScreen << std::optional(QPoint(120, 90)) << false << false
        << false;
    QTest::newRow("last position, on the screen")
        << int(AtLastPosition) << offScreen << std::optional(QPoint(120, 90)) << true << true
        << false;
    QTest::newRow("last position, off the screen: at the pointer")
        << int(AtLastPosition) << QPoint(400, 400) << std::optional(QPoint(-2000, 5000)) << false
        << false << true;
    QTest::newRow("last position, a larger monitor's record: at the pointer")
        << int(AtLastPosition) << QPoint(300, 350) << std::optional(QPoint(2500, 100)) << false
        << false << true;
    QTest::newRow("last position, a damaged record: at the pointer")
        << int(AtLastPosition) << QPoint(400, 400) << std::optional(QPoint(-31073, -30240)) << false
        << false << true;
    QTest::newRow("last position, no record: at the pointer")
        << int(AtLastPosition) << offScreen << none << false << false << false;
    QTest::newRow("saved position, far past the right edge: at the pointer")
        << int(AtSavedPosition) << QPoint(400, 400) << std::optional(QPoint(5000, 300)) << false
        << false << true;
    // Only the axis that sticks out is corrected: x = 700 has to give way, while y = 300 is kept.
    QTest::newRow("saved position, partly past the right edge")
        << int(AtSavedPosition) << offScreen << std::optional(QPoint(700, 300)) << false << true
        << false;
    QTest::newRow("saved position, partly below the bottom")
        << int(AtSavedPosition) << offScreen << std::optional(QPoint(150, 700)) << true << false
        << false;
    QTest::newRow("saved position, at the very edge: 8 pixels in")
        << int(AtSavedPosition) << offScreen << std::optional(QPoint(0, 0)) << false << false
        << false;
}

// A stored WINDOW record comes from "Save settings" in an earlier run; the pointer is where
// the host says it is at the next start.
void PersistenceTest::firstPlacementIsOnScreen() {
    QFETCH(int, initialWindow);
    QFETCH(QPoint, pointer);
    QFETCH(std::optional<QPoint>, stored);
    QFETCH(bool, keepX);
    QFETCH(bool, keepY);
    QFETCH(bool, centred);
    const QPoint hostPointer = QCursor::pos();
    start();
    options.initialWindow = InitialWindowId(initialWindow);
    saveOptions();
    if (stored) {
        openWindow();
        fixture->window->move(*stored);
        fixture->window->command(2001);
        finish();
        // This start finds both the option and the position in the profile. Without a stored
        // position, the run begun above is the one tested.
        start();
    }
    QCursor::setPos(pointer);
    openWindow();
    const QRect frame = fixture->window->frameGeometry();
    // Put back before the first check, since a failing check returns at once and would leave the
    // host's pointer displaced.
    QCursor::setPos(hostPointer);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Shrinking the screen by 8 on each side demands the margin too: a window stored at (0, 0) has
    // to open at least 8 pixels in from the left and the top.
    QVERIFY2(screen.adjusted(8, 8, -8, -8).contains(frame),
             qPrintable(QString("frame at %1,%2 size %3x%4")
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())));
    // Rows that set keepX or keepY have a stored position, so the optional can be read here.
    if (keepX) QCOMPARE(frame.x(), stored->x());
    if (keepY) QCOMPARE(frame.y(), stored->y());
    // Centred on the pointer up to the frame's margins and the pixel the layout adds.
    if (centred)
        QVERIFY2(
            (frame.center() - pointer).manhattanLength() <= 8,
            qPrintable(QString("centre at %1,%2").arg(frame.center().x()).arg(frame.center().y())));
    finish();
}

void PersistenceTest::newerProfileRefusedWritesOnlyTheAnswer() {
    {
        Profile writer;
        QVERIFY(writer.open(profilePath().toStdString()));
        // Read with the low byte first this is hex 02020000, above the 02010208 that a normal run
        // writes.
        const QByteArray newer = QByteArray::fromHex("00000202");
        writer.writeData(ProfileApplication, "VERSION", newer.data(), newer.size());
    }
    writeFile(historyPath().toStdString(), "kept\n");
    start();
    lastAnswer = 5;  // as if read from the profile
    // Arranged before initialize(), which asks the question and returns false on No.
    fixture->expect(QMessageBox::No);
    {
        CalcWindow window;
        QVERIFY(!window.initialize());
    }
    QCOMPARE(fixture->seenTitle, "Message");
    QVERIFY(fixture->seenText.startsWith("The INI file is either newer"));
    // Called without finish(), because the fixture's own window was not opened in this run.
    finishShell();
    QCOMPARE(record("VERSION"), QByteArray::fromHex("00000202"));
    QVERIFY(!record("LAYOUT").has_value());
    QCOMPARE(record("ANSWER"), doubleBytes(5));
    QCOMPARE(fileText(historyPath()), "kept\n");
}

// "/import" at start-up declares the file's symbols and stores them; the next run loads them
// from the profile alone, and the popup menu offers their names.
void PersistenceTest::importedSymbolsAreStoredAndOffered() {
    const QString file = homeFile("symbols.txt");
    writeFile(file.toStdString(), "rate= 3\nsq(x)= x*x\n");
    start({"/import", qPrintable(file)});
    openWindow();
    finish();

    start();
    openWindow();
    fixture->type("sq(rate)");
    fixture->key(Qt::Key_Return);
    QCOMPARE(fixture->result(), "9");
    auto menu = fixture->window->popupMenu(ResultLineContext);
    // Submenu 2200 holds the one variable, rate, and 2300 the functions; both are found by their
    // number as object name.
    QCOMPARE(menuItemIds(*menu->findChild<QMenu*>("2200")), QList<int>({2201}));
    QCOMPARE(menu->findChild<QMenu*>("2300")->actions().value(0)->text(), "sq");
    // A function name goes in front of the answer, ready for its argument.
    fixture->window->menuChoice(2301, "sq");
    QCOMPARE(fixture->input(), "sq Ans");
    finish();
}

void PersistenceTest::missingImportFileIsReported() {
    start({"/import", "no-such-file.txt"});
    // start() succeeds even though the file is missing. The message comes as the window opens, so
    // the reply has to be arranged between the two.
    fixture->expect(QMessageBox::Ok);
    openWindow();
    QCOMPARE(fixture->seenTitle, "Error Message");
    QCOMPARE(fixture->seenText, "Symbol file 'no-such-file.txt' could not be opened for import.");
    finish();
}

// Calls startShell() directly because start() insists on 0. The run ends there, with no window and
// no finish().
void PersistenceTest::unreadableProfileEndsWithCodeThree() {
    resetProcessObjects();
    std::vector<const char*> arguments = {"tallypad", "/ini", "missing/dir/tallypad.ini"};
    QCOMPARE(startShell(int(arguments.size()), const_cast<char**>(arguments.data())), 3);
}

// A logout sends SIGTERM: the window closes as by its Close command, so the usual shut-down
// runs afterwards instead of the process dying with unsaved history.
void PersistenceTest::terminationSignalEndsTheRunAsCloseDoes() {
    start();
    options.persistentInputHistory = 1;
    saveOptions();
    openWindow();
    // Must exist before the signal is raised: the default action of SIGTERM would end the test
    // process itself.
    TerminationWatch watch;
    fixture->type("40+2");
    fixture->key(Qt::Key_Return);
    std::raise(SIGTERM);
    // The window closes from the event loop, not inside raise(), so the test waits for it before
    // finish().
    QTRY_VERIFY(!fixture->window->isVisible());
    finish();
    QCOMPARE(record("ANSWER"), doubleBytes(42));
    QCOMPARE(fileText(historyPath()), "40+2\n");
}

QTEST_MAIN(PersistenceTest)
#include "persistence_test.moc"
