#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <functional>
#include <vector>

#include "../storage/lock_holder.h"
#include "app/home_directory.h"
#include "app/input_history.h"
#include "app/process.h"
#include "storage/file_lock.h"
#include "app/input_history.h"
#include "support/window_fixture.h"
#include "ui/calc_window.h"
#include "ui/qt_startup.h"
#include "ui/symbol_file_commands.h"

// Start-up that cannot go on as the user would expect: a profile that cannot be written,
// and a logout that arrives while a start-up message is open.
class StartupSafetyTest : public QObject {
    Q_OBJECT
  private slots:
    void unwritableProfileIsToldOnce();
    void terminationDuringAStartupMessageEndsTheRun();
    void failedWritesAreToldOncePerRun();
    void failedWritesAtClosingAreToldBeforeTheWindowGoes();
    void aHeldLockIsWaitedForOnlySoLong();
    void theStartingDirectoryStaysCurrent();
    void anUnusableSettingsFolderIsTold();
};

namespace {

// Replies to every message box with OK, keeping what each said.
struct BoxRecorder {
    BoxRecorder() {
        QObject::connect(&watch, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            texts << box->text();
            if (whileShown) shown << whileShown->isVisible();
            if (onBox)
                onBox(box);
            else
                box->button(QMessageBox::Ok)->click();
        });
        watch.start(20);
    }
    QTimer watch;
    QStringList texts;
    std::function<void(QMessageBox*)> onBox;
    // Whether this widget was still on the screen at each box.
    QWidget* whileShown = nullptr;
    QList<bool> shown;
};

int start(std::vector<const char*> arguments, int (*run)(int, char**)) {
    resetProcessObjects();
    arguments.insert(arguments.begin(), "tallypad");
    return run(int(arguments.size()), const_cast<char**>(arguments.data()));
}

}  // namespace

// Root may write anywhere, so the unwritable place is made by a directory where the
// profile's lock file belongs.
void StartupSafetyTest::unwritableProfileIsToldOnce() {
    const QString home = qEnvironmentVariable("TALLYPAD_HOME");
    std::filesystem::create_directory((home + "/blocked.ini.lock").toStdString());
    BoxRecorder boxes;
    QCOMPARE(start({"/ini", "blocked.ini"}, startShell), 0);
    finishShell();
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].contains(home), qPrintable(boxes.texts[0]));
    QVERIFY(boxes.texts[0].contains("cannot be saved"));

    boxes.texts.clear();
    QCOMPARE(start({"/ini", "writable.ini"}, startShell), 0);
    finishShell();
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
}

// The box closes at the signal; the window must not then start and wait for a second one.
void StartupSafetyTest::terminationDuringAStartupMessageEndsTheRun() {
    BoxRecorder boxes;
    boxes.onBox = [](QMessageBox*) { std::raise(SIGTERM); };
    bool windowRan = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        windowRan = true;
        QApplication::closeAllWindows();
    });
    guard.start(5000);
    QCOMPARE(start({"/nosplash", "/import", "no-such-file.txt"}, runCalculator), 0);
    QVERIFY(!boxes.texts.isEmpty());
    QVERIFY(!windowRan);
}

// Root may write anywhere: a directory where a file's lock belongs makes its writes fail.
void blockWrites(const std::string& path) {
    std::filesystem::remove(lockPathOf(path));
    std::filesystem::create_directory(lockPathOf(path));
}

// Settings and the history that could not be written while the window runs: told once a run
// each, naming the file; the run goes on.
void StartupSafetyTest::failedWritesAreToldOncePerRun() {
    const QString home = qEnvironmentVariable("TALLYPAD_HOME");
    for (const char* file : {"/failing.ini", "/tallypad.his"})
        std::filesystem::remove_all(lockPathOf((home + file).toStdString()));
    BoxRecorder boxes;
    QCOMPARE(start({"/nosplash", "/ini", "failing.ini"}, startShell), 0);
    options.persistentInputHistory = 1;
    WindowFixture fixture(false);
    fixture.open();
    fixture.type("1+1");
    fixture.key(Qt::Key_Return);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));

    blockWrites(profile.path());
    blockWrites(inputHistoryPath());
    fixture.window->command(2001);
    fixture.window->command(2001);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].contains(QString::fromStdString(profile.path())),
             qPrintable(boxes.texts[0]));

    auto* timer = fixture.window->findChild<QTimer*>("historyTimer");
    QVERIFY(timer);
    timer->start(10);
    QTRY_COMPARE(boxes.texts.size(), 2);
    QVERIFY2(boxes.texts[1].contains(QString::fromStdString(inputHistoryPath())),
             qPrintable(boxes.texts[1]));
    fixture.type("2+2");
    fixture.key(Qt::Key_Return);
    QTest::qWait(100);
    QCOMPARE(boxes.texts.size(), 2);
    timer->stop();
    fixture.close();
    finishShell();
    std::filesystem::remove_all(lockPathOf(profile.path()));
    std::filesystem::remove_all(lockPathOf(inputHistoryPath()));
}

// A disk that fills up between two saves: the writes as the window closes fail, and each is
// told, naming its file, while the window is still there; the closing waits for the OK.
void StartupSafetyTest::failedWritesAtClosingAreToldBeforeTheWindowGoes() {
    const QString home = qEnvironmentVariable("TALLYPAD_HOME");
    for (const char* file : {"/closing.ini", "/tallypad.his"})
        std::filesystem::remove_all(lockPathOf((home + file).toStdString()));
    BoxRecorder boxes;
    QCOMPARE(start({"/nosplash", "/ini", "closing.ini"}, startShell), 0);
    options.persistentInputHistory = 1;
    // Not the fixture: its guard would close the boxes this test waits for.
    auto window = std::make_unique<CalcWindow>();
    QVERIFY(window->initialize());
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    boxes.whileShown = window.get();
    for (const char* line : {"1+1", "2+2"}) {
        QTest::keyClicks(QApplication::focusWidget(), line);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    blockWrites(profile.path());
    blockWrites(inputHistoryPath());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!window->isVisible());
    QCOMPARE(boxes.texts.size(), 2);
    QVERIFY2(boxes.texts[0].contains(QString::fromStdString(profile.path())),
             qPrintable(boxes.texts[0]));
    QVERIFY2(boxes.texts[1].contains(QString::fromStdString(inputHistoryPath())),
             qPrintable(boxes.texts[1]));
    QCOMPARE(boxes.shown, (QList<bool>{true, true}));
    window.reset();
    finishShell();
    QCOMPARE(boxes.texts.size(), 2);
    std::filesystem::remove_all(lockPathOf(profile.path()));
    std::filesystem::remove_all(lockPathOf(inputHistoryPath()));
}

// Another program holds the profile's lock: the window comes up after a bounded wait, says
// that settings cannot be saved now, and a store once the lock is free succeeds.
void StartupSafetyTest::aHeldLockIsWaitedForOnlySoLong() {
    const std::string path = qEnvironmentVariable("TALLYPAD_HOME").toStdString() + "/held.ini";
    std::filesystem::remove(path);
    LockHolder holder(path);
    QVERIFY(holder.held());
    BoxRecorder boxes;
    QCOMPARE(start({"/nosplash", "/ini", "held.ini"}, startShell), 0);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].contains("holds the lock"), qPrintable(boxes.texts[0]));
    QVERIFY2(boxes.texts[0].contains(QString::fromStdString(path)), qPrintable(boxes.texts[0]));

    holder.release();
    WindowFixture fixture(false);
    fixture.open();
    fixture.window->command(2001);  // Save settings
    QCOMPARE(boxes.texts.size(), 1);
    Profile reader;
    QVERIFY(reader.openForReading(path));
    QVERIFY(reader.querySize(ProfileApplication, "MODE"));
    fixture.close();
    finishShell();
}

// Relative names are the user's: the directory the program was started from stays current,
// and the file dialogs open there.
void StartupSafetyTest::theStartingDirectoryStaysCurrent() {
    const QString started = QDir(qEnvironmentVariable("TALLYPAD_HOME")).filePath("started");
    QVERIFY(QDir().mkpath(started));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(started));
    QCOMPARE(start({"/nosplash"}, startShell), 0);
    const QString current = QDir::currentPath();
    WindowFixture fixture(false);
    fixture.open();
    QString dialogFolder;
    QTimer::singleShot(100, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        dialogFolder = dialog->directory().absolutePath();
        dialog->reject();
    });
    runSymbolFileDialog(*fixture.window, SymbolFileDialog::Import, QStringLiteral("symbols.txt"));
    fixture.close();
    finishShell();
    QDir::setCurrent(before);
    QCOMPARE(current, started);
    QCOMPARE(dialogFolder, started);
}

// XDG_CONFIG_HOME names a regular file: the start-up box names the variable and the path,
// HOME keeps the settings, and its profile is marked as standing in.
void StartupSafetyTest::anUnusableSettingsFolderIsTold() {
    const QString scratch = QDir(qEnvironmentVariable("TALLYPAD_HOME")).filePath("unusable");
    QDir(scratch).removeRecursively();
    QVERIFY(QDir().mkpath(scratch + "/home"));
    const QString file = scratch + "/config-file";
    QVERIFY(QFile(file).open(QIODevice::WriteOnly));
    const QByteArray tallypadHome = qgetenv("TALLYPAD_HOME");
    const QByteArray userHome = qgetenv("HOME");
    qunsetenv("TALLYPAD_HOME");
    qputenv("HOME", (scratch + "/home").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", file.toLocal8Bit());
    BoxRecorder boxes;
    const int code = start({"/nosplash"}, startShell);
    const std::string place = homeDirectory;
    const bool marked = profile.querySize(ProfileApplication, "FALLBACK").has_value();
    finishShell();
    qputenv("TALLYPAD_HOME", tallypadHome);
    qputenv("HOME", userHome);
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(code, 0);
    QCOMPARE(QString::fromStdString(place), scratch + "/home");
    QVERIFY(marked);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].contains("XDG_CONFIG_HOME") && boxes.texts[0].contains(file),
             qPrintable(boxes.texts[0]));
}

QTEST_MAIN(StartupSafetyTest)
#include "startup_safety_test.moc"
