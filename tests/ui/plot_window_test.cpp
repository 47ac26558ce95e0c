/*
 * Drives the plot window through keys, wheel and mouse as a user would, and checks the visible
 * range, the exported pictures, the legend and the table of values. Each test gets a calculator
 * window with an open profile from init(), reaches the plot through openPlot() and fills its
 * fields with type(). Expected positions follow from the default range of -10 to 10, where a
 * fraction of the view's width maps linearly to x. The first test also confirms that plotting
 * leaves the calculator's answer, results and symbols alone.
 */
#include <QFile>
#include <QLabel>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <cmath>
#include <numbers>

#include "storage/profile.h"
#include "support/window_test.h"
#include "ui/plot_window.h"

class PlotWindowTest : public WindowTest {
    Q_OBJECT

  public:
    // init() builds the fixture itself, after the temporary home is in place.
    PlotWindowTest() : WindowTest(FixtureAtInit::Later) {}

  private slots:
    void init();
    void cleanup();
    void openTypePanZoomAndExport();
    void tanShowsNoLineThroughItsPoles();
    void failuresAreShadedNamedAndListed();
    void valuesListTheTicks();
    void sizeAndExpressionsComeBack();
    void everyControlHasAName();

  private:
    PlotWindow* openPlot();
    void type(QWidget* field, const QString& text);
    int symbolCount() const;
};

void PlotWindowTest::init() {
    WindowTest::init();
    useOwnHome();
    fixture = std::make_unique<WindowFixture>();
    // Opened before the window, so that whatever the window reads from the profile comes from this
    // test's home.
    QVERIFY(profile.open(home->file("tallypad.ini")));
    fixture->open();
}

void PlotWindowTest::cleanup() {
    WindowTest::cleanup();
    profile.close();
}

// Ctrl+G in the calculator, as a user opens it.
PlotWindow* PlotWindowTest::openPlot() {
    fixture->key(Qt::Key_G, Qt::ControlModifier);
    auto* plot = fixture->window->findChild<PlotWindow*>();
    if (plot && QTest::qWaitForWindowExposed(plot)) return plot;
    return nullptr;
}

// The national separator of the fixture is ',', and so the result line's decimal.
void PlotWindowTest::type(QWidget* field, const QString& text) {
    field->setFocus();
    // Selecting everything first makes the typed text replace the old content, and Return then
    // commits it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

int PlotWindowTest::symbolCount() const {
    int count = 0;
    symbolTable.forEachSymbol([&](const Symbol&) { ++count; });
    return count;
}

void PlotWindowTest::openTypePanZoomAndExport() {
    fixture->type("2*3");
    fixture->key(Qt::Key_Return);
    // Taken after 2*3, so the comparisons at the end show the effect of plotting alone.
    const double answer = lastAnswer;
    const int results = resultHistory.count();
    const int symbols = symbolCount();

    PlotWindow* plot = openPlot();
    QVERIFY(plot);
    QVERIFY(!plot->isModal());
    type(plot->expressionField(0), "x*sin(x)");
    PlotView* view = plot->view();
    QCOMPARE(view->xMin(), -10.0);
    QCOMPARE(view->xMax(), 10.0);

    view->setFocus();
    QTest::keyClick(view, Qt::Key_Right);
    // One key press moves the view by 2, a tenth of its span of 20. The readout then stands at the
    // new centre, x = 2, where 2 * sin(2) = 1.8185..., shown with a decimal comma.
    QCOMPARE(view->xMin(), -8.0);
    QCOMPARE(view->xMax(), 12.0);
    QVERIFY(plot->readout()->text().startsWith("x = 2; f1(x) = 1,81859485365"));
    QTest::keyClick(view, Qt::Key_Plus);
    // One step narrows the span from 20 to 16 and keeps the centre at 2.
    QCOMPARE(view->xMax() - view->xMin(), 16.0);
    QCOMPARE((view->xMin() + view->xMax()) / 2, 2.0);
    QTest::keyClick(view, Qt::Key_0);
    QCOMPARE(view->xMin(), -10.0);

    // The wheel zooms about the pointer: the x under it stays where it was.
    const QPointF at(view->width() / 4.0, view->height() / 2.0);
    // A quarter of the way across -10 to 10 is x = -5. With the span at 16 the left edge has to be
    // -9, as -9 + 16 / 4 = -5.
    const double before = view->xMin() + at.x() / view->width() * (view->xMax() - view->xMin());
    QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    QCOMPARE(view->xMax() - view->xMin(), 16.0);
    const double after = view->xMin() + at.x() / view->width() * (view->xMax() - view->xMin());
    QVERIFY(std::fabs(after - before) < 1e-12);

    // Dragging by a quarter of the width moves the view by a quarter of its span.
    QTest::keyClick(view, Qt::Key_0);
    const QPoint start(view->width() / 2, view->height() / 2);
    QTest::mousePress(view, Qt::LeftButton, {}, start);
    // Built by hand because QTest::mouseMove takes no button, and because a quarter of the width
    // need not be a whole pixel. The exact fraction gives a shift of 20 / 4 = 5, from -10 to -15,
    // within the narrow tolerance below.
    QMouseEvent move(QEvent::MouseMove, QPointF(start.x() + view->width() / 4.0, start.y()),
                     view->mapToGlobal(QPointF(start.x() + view->width() / 4.0, start.y())),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, {}, start + QPoint(view->width() / 4, 0));
    QVERIFY(std::fabs(view->xMin() - -15.0) < 1e-9);

    const QString png = homeFile("plot.png");
    const QString svg = homeFile("plot.svg");
    QVERIFY(plot->exportPng(png));
    QVERIFY(plot->exportSvg(svg));
    QImage image(png);
    QCOMPARE(image.size(), view->size());
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            blue += image.pixelColor(x, y) == PlotView::Colours[0];
    // Only pixels of exactly the curve's colour count, so blended edge pixels do not; more than
    // one for every two columns shows that a curve was drawn.
    QVERIFY2(blue > image.width() / 2, qPrintable(QString::number(blue)));
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), view->size()));
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    QVERIFY(svgFile.readAll().contains(PlotView::Colours[0].name().toLatin1()));

    // Nothing of the calculator moved.
    QCOMPARE(lastAnswer, answer);
    QCOMPARE(resultHistory.count(), results);
    QCOMPARE(symbolCount(), symbols);
    // The plot's variable must not remain behind as a symbol of the calculator.
    QVERIFY(!symbolTable.find("x"));
    QCOMPARE(fixture->result(), QString("6"));
}

// A vertical line through a pole would colour the column of the pole from top to bottom.
void PlotWindowTest::tanShowsNoLineThroughItsPoles() {
    PlotWindow* plot = openPlot();
    QVERIFY(plot);
    type(plot->expressionField(0), "tan x");
    PlotView* view = plot->view();
    const QString png = homeFile("tan.png");
    QVERIFY(plot->exportPng(png));
    QImage image(png);
    // Some poles fail at their nearest double ("Domain error (tan)"), others only jump.
    for (int k : {-5, -3, -1, 1, 3, 5}) {
        const double pole = k * std::numbers::pi / 2;
        // Maps x to a pixel column: for k = 1, (1.571 + 10) / 20 puts the pole at about 0.58 of
        // the width. The neighbouring columns are searched too, to allow for rounding.
        const int column =
            int(std::lround((pole - view->xMin()) / (view->xMax() - view->xMin()) * image.width()));
        int coloured = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = column - 1; x <= column + 1; ++x)
                coloured += image.pixelColor(x, y) == PlotView::Colours[0];
        // The branches may colour some pixels beside a pole, but a line through it would colour
        // about the full height.
        QVERIFY2(coloured < image.height() / 3, qPrintable(QString::number(coloured)));
    }
}

void PlotWindowTest::failuresAreShadedNamedAndListed() {
    PlotWindow* plot = openPlot();
    QVERIFY(plot);
    type(plot->expressionField(0), "sqrt(x)");
    type(plot->expressionField(1), "ln x");
    type(plot->expressionField(2), "1/x");
    const QString legend = plot->legend()->text();
    QVERIFY2(legend.contains("f1: -10 to 0: Domain error (sqrt)"), qPrintable(legend));
    QVERIFY2(legend.contains("f2: -10 to 0: Domain error (ln)"), qPrintable(legend));
    // ln fails differently at 0 than below it, so the legend needs a separate entry for the single
    // point.
    QVERIFY2(legend.contains("f2: at 0: Singularity (ln)"), qPrintable(legend));
    QVERIFY2(legend.contains("f3: at 0: Divide by Zero"), qPrintable(legend));
    PlotView* view = plot->view();
    // A quarter of the width is x = -5, where sqrt and ln fail but 1/x does not; three quarters is
    // x = 5, where all three have values.
    const QStringList left = view->failuresAt(QPointF(view->width() / 4.0, 10));
    QCOMPARE(left, QStringList({"f1: Domain error (sqrt)", "f2: Domain error (ln)"}));
    QVERIFY(view->failuresAt(QPointF(view->width() * 0.75, 10)).isEmpty());
    // Uses contains() because ln fails at x = 0 as well.
    QVERIFY(view->failuresAt(QPointF(view->width() / 2.0, 10)).contains("f3: Divide by Zero"));
}

void PlotWindowTest::valuesListTheTicks() {
    PlotWindow* plot = openPlot();
    QVERIFY(plot);
    type(plot->expressionField(1), "1/x");
    QTableWidget* table = plot->valuesTable();
    // One column for x and one for the single expression. The header keeps the field's number, f2,
    // although f1 is empty.
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QString("f2(x)"));
    QVERIFY(table->rowCount() >= 3);
    bool zeroSeen = false;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0)->text() == "0") {
            zeroSeen = true;
            QCOMPARE(table->item(row, 1)->text(), QString("Divide by Zero"));
        }
        if (table->item(row, 0)->text() == "-10")
            QCOMPARE(table->item(row, 1)->text(), QString("-0,1"));
    }
    // Without this the loop would pass even if the table had no row for 0.
    QVERIFY(zeroSeen);
}

void PlotWindowTest::sizeAndExpressionsComeBack() {
    PlotWindow* plot = openPlot();
    QVERIFY(plot);
    type(plot->expressionField(3), "f");
    type(plot->fromField(), "-pi");
    type(plot->toField(), "2");
    plot->resize(700, 610);
    QCOMPARE(plot->view()->xMin(), -std::numbers::pi);
    plot->close();
    // The calculator window is closed and reopened too, while the profile stays open, so the
    // values must survive both windows.
    fixture->close();
    fixture->open();
    plot = openPlot();
    QVERIFY(plot);
    QCOMPARE(plot->expressionField(3)->text(), QString("f"));
    QCOMPARE(plot->size(), QSize(700, 610));
    QCOMPARE(plot->view()->xMin(), -std::numbers::pi);
    QCOMPARE(plot->view()->xMax(), 2.0);
}

void PlotWindowTest::everyControlHasAName() {
    PlotWindow* plot = openPlot();
    QVERIFY(plot);
    int controls = 0;
    for (QWidget* widget : plot->findChildren<QWidget*>()) {
        if (widget->focusPolicy() == Qt::NoFocus || qobject_cast<QTabBar*>(widget)) continue;
        // The table of values is let through even when hidden, so that it is checked whichever tab
        // is in front.
        if (!widget->isVisibleTo(plot) && widget != plot->valuesTable()) continue;
        ++controls;
        // A button without an accessible name may rely on its text; any other control needs the
        // name itself.
        const QString name = widget->accessibleName().isEmpty()
                                 ? qobject_cast<QAbstractButton*>(widget)
                                       ? static_cast<QAbstractButton*>(widget)->text()
                                       : QString()
                                 : widget->accessibleName();
        QVERIFY2(!name.isEmpty(), qPrintable(widget->metaObject()->className() + QString(" ") +
                                             widget->objectName()));
    }
    // Guards against a pass in which the filters above skipped nearly everything.
    QVERIFY(controls >= 9);
}

QTEST_MAIN(PlotWindowTest)
#include "plot_window_test.moc"
