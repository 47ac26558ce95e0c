#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/home_directory.h"
#include "app/process.h"
#include "app/qt_startup.h"
#include "storage/file_lock.h"
#include "storage/input_history.h"
#include "support/window_fixture.h"

// Start-up that cannot go on as the user would expect: a profile that cannot be written,
// and a logout that arrives while a start-up message is open.
class StartupSafetyTest : public QObject {
    Q_OBJECT
  private slots:
    void unwritableProfileIsToldOnce();
    void terminationDuringAStartupMessageEndsTheRun();
    void failedWritesAreToldOncePerRun();
};

namespace {

// Replies to every message box with OK, keeping what each said.
struct BoxRecorder {
    BoxRecorder() {
        QObject::connect(&watch, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            texts << box->text();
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

QTEST_MAIN(StartupSafetyTest)
#include "startup_safety_test.moc"
