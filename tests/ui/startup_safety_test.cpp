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

// Start-up that cannot go on as the user would expect: a profile that cannot be written,
// and a logout that arrives while a start-up message is open.
class StartupSafetyTest : public QObject {
    Q_OBJECT
  private slots:
    void unwritableProfileIsToldOnce();
    void terminationDuringAStartupMessageEndsTheRun();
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

QTEST_MAIN(StartupSafetyTest)
#include "startup_safety_test.moc"
