/*
 * Follows the splash through a real start. Each test runs startShell while a SplashWatch,
 * listening to the whole application, notes when the box appears, which progress texts it shows
 * and how far start-up had come at each. The first test goes on to open the main window through
 * the fixture, because the last text appears once that window exists.
 */
#include <QLabel>
#include <QScreen>
#include <QtTest>
#include <memory>
#include <vector>

#include "storage/profile.h"
#include "support/window_test.h"
#include "ui/product_info.h"
#include "ui/qt_startup.h"
#include "ui/splash.h"

// The splash during the real start-up sequence: when it comes up, which progress texts it
// shows at which point of start-up, and that it is gone once the window is ready.
class SplashTest : public WindowTest {
    Q_OBJECT

  public:
    SplashTest() : WindowTest(FixtureAtInit::Later) {}

  private slots:
    void init();
    void cleanup();
    void progressTextsInStartUpOrder_data();
    void progressTextsInStartUpOrder();
    void splashGoesWhenTheProfileCannotBeOpened();
};

namespace {

// How far start-up had come when a text was shown.
enum Stage { BeforeProfile, ProfileOpen, SymbolsDefined, WindowMade };

// Looks for the signs of progress from the earliest on, so the first one missing decides: an open
// profile, then pi in the symbol table, then a top-level widget named 1000.
Stage currentStage() {
    if (!profile.isOpen()) return BeforeProfile;
    if (!symbolTable.find("pi")) return ProfileOpen;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "1000") return WindowMade;
    return SymbolsDefined;
}

// Sees every splash that is shown, and what its progress line says each time it changes.
class SplashWatch : public QObject {
  public:
    SplashWatch() { qApp->installEventFilter(this); }
    ~SplashWatch() override { qApp->removeEventFilter(this); }

    int shown = 0;
    // These starting values are the opposite of what the test expects, so a splash that was missed
    // cannot pass.
    Stage shownAt = WindowMade;
    bool centred = false;
    bool okShown = true;
    QStringList texts;
    QList<int> stages;

  protected:
    // Returns false on every path, so events are seen but still reach their receivers.
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* splash = qobject_cast<ProductInfoDialog*>(object);
        if (event->type() != QEvent::Show || !splash || !splash->isSplash()) return false;
        ++shown;
        shownAt = currentStage();
        const QRect screen = splash->screen()->geometry();
        centred = splash->pos() == QPoint((screen.width() - splash->width()) / 2,
                                          (screen.height() - splash->height()) / 2);
        okShown = splash->findChild<QWidget*>("1")->isVisibleTo(splash);
        // Text and stage are taken while the signal is delivered; read later, they would show the
        // final state. Passing this as context ends the connection with the watch.
        connect(splash, &ProductInfoDialog::progressShown, this, [this, splash] {
            texts << splash->findChild<QLabel*>(QString::number(ProgressLineId))->text();
            stages << currentStage();
        });
        return false;
    }
};

int startWith(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "tallypad");
    return startShell(int(arguments.size()), const_cast<char**>(arguments.data()));
}

}  // namespace

void SplashTest::init() {
    useOwnHome();
    resetProcessObjects();
}

// Runs after a failed row too; a profile left open would keep currentStage from reporting
// BeforeProfile.
void SplashTest::cleanup() {
    closeSplash();
    profile.close();
}

void SplashTest::progressTextsInStartUpOrder_data() {
    QTest::addColumn<std::vector<const char*>>("arguments");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("stages");
    QTest::newRow("splash") << std::vector<const char*>{}
                            << QStringList{"Initializing...", "Creating main window...",
                                           "Loading user symbols..."}
                            << QList<int>{ProfileOpen, SymbolsDefined, WindowMade};
    QTest::newRow("/nosplash") << std::vector<const char*>{"/nosplash"} << QStringList{}
                               << QList<int>{};
    // Neither the option's position nor its letter case matters.
    QTest::newRow("/nosplash among others")
        << std::vector<const char*>{"/noicon", "/NoSplash", "/ini", "other.ini"} << QStringList{}
        << QList<int>{};
}

void SplashTest::progressTextsInStartUpOrder() {
    QFETCH(std::vector<const char*>, arguments);
    QFETCH(QStringList, texts);
    const bool splash = !texts.isEmpty();
    // In place before the start, since the splash comes up inside startWith.
    SplashWatch watch;
    QCOMPARE(startWith(arguments), 0);
    WindowFixture fixture(false);
    fixture.open();

    QCOMPARE(watch.shown, splash ? 1 : 0);
    if (splash) {
        QCOMPARE(watch.shownAt, BeforeProfile);
        QVERIFY(watch.centred);
        QVERIFY(!watch.okShown);
    }
    QCOMPARE(watch.texts, texts);
    QTEST(watch.stages, "stages");
    QVERIFY(!splashWindow());
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY2(widget->objectName() != "1200" || !widget->isVisible(), "a splash stayed up");
    QVERIFY(!startingUp);
    fixture.checkNoUnexpectedBox();
    fixture.close();
    finishShell();
}

void SplashTest::splashGoesWhenTheProfileCannotBeOpened() {
    SplashWatch watch;
    QCOMPARE(startWith({"/ini", "missing/dir/tallypad.ini"}), 3);
    QCOMPARE(watch.shown, 1);
    // The first text comes with the profile already open, so a start that fails at the profile
    // shows none.
    QVERIFY(watch.texts.isEmpty());
    QVERIFY(!splashWindow());
}

QTEST_MAIN(SplashTest)
#include "splash_test.moc"
