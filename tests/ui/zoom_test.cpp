#include <QDialog>
#include <QGroupBox>
#include <QMenuBar>
#include <QtTest>

#include "app/profile_records.h"
#include "support/window_test.h"
#include "ui/window_ids.h"

// The zoom keys and items: every step grows the window, its keys, their fonts and icons, and
// the dialogs the window opens; Ctrl+0 gives back the window of the template's own size,
// pixel for pixel.
class ZoomTest : public WindowTest {
    Q_OBJECT

  public:
    ZoomTest() : WindowTest(FixtureAtInit::Opened) {}

  private slots:
    void zoomKeysGrowTheWindowAndItsDialogsStepByStep();
    void actualSizeGivesBackTheWindowPixelForPixel_data();
    void actualSizeGivesBackTheWindowPixelForPixel();
    void zoomKeepsThePaneTheFoldAndTheRightEdge();
};

namespace {

// What grows with the zoom, each measure a number.
struct Measures {
    QSize window;
    QSize digitKey;
    qreal digitPoints = 0;
    qreal functionPoints = 0;
    QSize iconSize;
    QSize editor;
    QSize options;
    QSize productInfo;
    qreal editorGroupPoints = 0;
};

// The dialog the command opens, measured and closed again.
QSize dialogSize(CalcWindow& window, int command, qreal* groupPoints = nullptr) {
    QSize size;
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        size = dialog->size();
        if (groupPoints) *groupPoints = dialog->findChild<QGroupBox*>()->font().pointSizeF();
        dialog->reject();
    });
    window.command(command);
    return size;
}

Measures measure(CalcWindow& window) {
    Measures m;
    m.window = window.size();
    m.digitKey = window.button(71)->size();
    m.digitPoints = window.button(71)->font().pointSizeF();
    m.functionPoints = window.button(1040)->font().pointSizeF();
    m.iconSize = window.button(14)->iconSize();
    m.editor = dialogSize(window, 2141, &m.editorGroupPoints);
    m.options = dialogSize(window, OptionsDialogId);
    m.productInfo = dialogSize(window, ProductInfoId);
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) qWarning("the window is not active again");
    return m;
}

bool larger(QSize after, QSize before) {
    return after.width() > before.width() && after.height() > before.height();
}

QImage drawn(QWidget* widget) {
    return widget->grab().toImage();
}

}  // namespace

// Ctrl++ and Ctrl+= (Ctrl++ where "+" needs Shift) step up to 300 % and stop there; Ctrl+-
// steps back down.
void ZoomTest::zoomKeysGrowTheWindowAndItsDialogsStepByStep() {
    CalcWindow& window = *fixture->window;
    Measures before = measure(window);
    QCOMPARE(view.zoomPercent, 100);
    const std::pair<Qt::Key, Qt::KeyboardModifiers> zoomIn[] = {
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_Equal, Qt::ControlModifier},
    };
    for (std::size_t i = 1; i < std::size(ZoomSteps); ++i) {
        const std::uint16_t step = ZoomSteps[i];
        const auto [key, modifiers] = zoomIn[i % 2];
        fixture->key(key, modifiers);
        QCOMPARE(view.zoomPercent, step);
        const Measures after = measure(window);
        const QString at = QString::number(step) + " %";
        QVERIFY2(larger(after.window, before.window), qPrintable(at));
        QVERIFY2(larger(after.digitKey, before.digitKey), qPrintable(at));
        QVERIFY2(after.digitPoints > before.digitPoints, qPrintable(at));
        QVERIFY2(after.functionPoints > before.functionPoints, qPrintable(at));
        QVERIFY2(larger(after.iconSize, before.iconSize), qPrintable(at));
        QVERIFY2(larger(after.editor, before.editor), qPrintable(at));
        QVERIFY2(larger(after.options, before.options), qPrintable(at));
        QVERIFY2(larger(after.productInfo, before.productInfo), qPrintable(at));
        QVERIFY2(after.editorGroupPoints > before.editorGroupPoints, qPrintable(at));
        // The key's face grows with the font: the caption keeps its room.
        QCOMPARE(qRound(after.digitPoints / before.digitPoints * 100),
                 qRound(double(step) / ZoomSteps[i - 1] * 100));
        before = after;
    }
    fixture->key(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(view.zoomPercent, 300);
    QCOMPARE(window.size(), before.window);
    fixture->key(Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(view.zoomPercent, 250);
    QVERIFY(larger(before.window, window.size()));
}

void ZoomTest::actualSizeGivesBackTheWindowPixelForPixel_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("input") << "input";
    QTest::newRow("result and pane") << "pane";
    QTest::newRow("error, folded") << "folded";
}

// Grabs at 100 % before any zoom and after zooming to 300 % and back with Ctrl+0 are the
// same, whatever the window showed. (The place may differ: a frame too large for the screen
// was moved inside it.)
void ZoomTest::actualSizeGivesBackTheWindowPixelForPixel() {
    QFETCH(QString, state);
    CalcWindow& window = *fixture->window;
    if (state == "pane") {
        fixture->type("1+2");
        fixture->key(Qt::Key_Return);
        fixture->key(Qt::Key_F11);
    } else if (state == "folded") {
        fixture->type("1/0");
        fixture->key(Qt::Key_Return);
        fixture->key(Qt::Key_F12);
    }
    QTest::qWait(20);
    const QSize size = window.size();
    const QImage plain = drawn(&window);
    for (int i = 0; i < 5; ++i) fixture->key(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(view.zoomPercent, 300);
    fixture->key(Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(view.zoomPercent, 100);
    QTest::qWait(20);
    QCOMPARE(window.size(), size);
    QVERIFY(drawn(&window) == plain);
}

// The pane stays open and the keypad folded at every step, and the frame's right edge stays
// while the frame grows, as it does when the pane opens.
void ZoomTest::zoomKeepsThePaneTheFoldAndTheRightEdge() {
    CalcWindow& window = *fixture->window;
    window.move(600, 100);
    fixture->key(Qt::Key_F11);
    const QRect open = window.geometry();
    window.command(2021);
    QVERIFY(window.paneOpen());
    QCOMPARE(window.geometry().right(), open.right());
    QCOMPARE(window.geometry().top(), open.top());
    const QRect zoomed = window.geometry();
    fixture->key(Qt::Key_F11);
    QVERIFY(!window.paneOpen());
    QVERIFY(window.button(1511)->isHidden());
    QCOMPARE(window.geometry().right(), zoomed.right());
    fixture->key(Qt::Key_F12);
    window.command(2022);
    QVERIFY(window.keypadFolded());
    QVERIFY(window.button(71)->isHidden());
    fixture->key(Qt::Key_F12);
    fixture->key(Qt::Key_F11);
    QCOMPARE(window.geometry(), open);
}

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
