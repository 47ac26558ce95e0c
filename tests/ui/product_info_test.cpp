/*
 * Exercises the box partly off screen and partly as a real window. The drawing tests render it
 * into an image and probe single pixels or rows of ink; a colour depth of 8 bits leaves the
 * picture out, which gives them a flat pale grey ground. The closing, dragging and menu tests show
 * the box, send it input and wait for the window system where needed. The last test covers the
 * parsing of font names on its own.
 */
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QtTest>
#include <optional>

#include "support/window_fixture.h"
#include "ui/presentation_font.h"
#include "ui/product_info.h"
#include "ui/splash_picture.h"

Q_DECLARE_METATYPE(QColor)

// The product-information box in both of its roles: its controls, its face at device-pixel
// ratios 1 and 2, and how it is closed and moved.
class ProductInfoTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void roleDecidesButtonAndWord_data();
    void roleDecidesButtonAndWord();
    void faceIsCrispAtEachPixelRatio_data();
    void faceIsCrispAtEachPixelRatio();
    void productNameIsDrawnWhole_data();
    void productNameIsDrawnWhole();
    void pictureNeedsMoreThan256Colours_data();
    void pictureNeedsMoreThan256Colours();
    void keyboardAndOkClose_data();
    void keyboardAndOkClose();
    void draggingAnywhereMovesTheBox();
    void menuItemOpensTheBoxOverTheWindow();
    void presentationFontNames_data();
    void presentationFontNames();
};

namespace {

const QColor PaleGrey(204, 204, 204);
const QColor DarkGrey(128, 128, 128);

BoxRole roleWhen(bool starting) {
    return starting ? BoxRole::Splash : BoxRole::ProductInformation;
}

// Paints the box, shown or not, into a pixmap with ratio times as many pixels each way. The
// magenta ground makes a spot left unpainted stand out as a colour no test expects. The returned
// image is indexed in device pixels, not logical ones.
QImage renderAt(ProductInfoDialog& box, qreal ratio) {
    QPixmap pixmap(box.size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::magenta);
    box.render(&pixmap);
    return pixmap.toImage();
}

// Controls carry their number as object name. An unknown id gives null, so pass an id the box
// really has.
QLabel* control(const QWidget& box, int id) {
    return box.findChild<QLabel*>(QString::number(id));
}

// Whether a white pixel shows inside the etched frame, away from the OK button: only the
// splash's diagonal word is white there.
bool whiteInsideFrame(ProductInfoDialog& box) {
    const QImage image = renderAt(box, 1);
    // The button exists in both roles, hidden in the splash. It is grown by two pixels so that its
    // edge is skipped as well.
    const QRect ok = box.findChild<QWidget*>("1")->geometry().adjusted(-2, -2, 2, 2);
    // Starting 14 pixels in clears the white lines of the etched frame, which lie at 11 from the
    // left and top, -11 from the right and -12 from the bottom.
    for (int y = 14; y < image.height() - 14; ++y)
        for (int x = 14; x < image.width() - 14; ++x)
            if (!ok.contains(x, y) && image.pixelColor(x, y) == Qt::white) return true;
    return false;
}

}  // namespace

// Runs before each data row as well as each plain test, so no row inherits the start-up flag from
// an earlier one.
void ProductInfoTest::init() {
    resetProcessObjects();
    startingUp = false;
}

void ProductInfoTest::roleDecidesButtonAndWord_data() {
    QTest::addColumn<bool>("starting");
    QTest::addColumn<bool>("okShown");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("whiteWord");
    QTest::newRow("splash") << true << false << "Starting..." << true;
    QTest::newRow("product information") << false << true << "Alpha" << false;
}

void ProductInfoTest::roleDecidesButtonAndWord() {
    QFETCH(bool, starting);
    ProductInfoDialog box(roleWhen(starting), nullptr, 8);
    QCOMPARE(box.objectName(), "1200");
    QCOMPARE(box.isSplash(), starting);
    // The box is not shown here; isVisibleTo asks whether the button would appear if it were.
    QTEST(box.findChild<QWidget*>("1")->isVisibleTo(&box), "okShown");
    QTEST(box.diagonalWord(), "word");
    QTEST(whiteInsideFrame(box), "whiteWord");
    QCOMPARE(control(box, 1204)->text(), "Version 2.1A8");
    QCOMPARE(control(box, 1206)->text(), "TallyPad");
    QVERIFY(control(box, 1203)->text().isEmpty());
    QVERIFY(!box.accessibleName().isEmpty());
}

// Points of the border and the etched frame; a negative coordinate counts from the right or
// the bottom edge (-1 is the last pixel). Both roles share them.
void ProductInfoTest::faceIsCrispAtEachPixelRatio_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("colour");
    const int midX = 40;
    const int midY = 30;
    QTest::newRow("outer left") << 0 << midY << DarkGrey;
    QTest::newRow("inner left") << 1 << midY << QColor(Qt::white);
    QTest::newRow("outer top") << midX << 0 << DarkGrey;
    QTest::newRow("inner top") << midX << 1 << QColor(Qt::white);
    QTest::newRow("outer right") << -1 << midY << QColor(Qt::black);
    QTest::newRow("inner right") << -2 << midY << DarkGrey;
    QTest::newRow("outer bottom") << midX << -1 << QColor(Qt::black);
    QTest::newRow("inner bottom") << midX << -2 << DarkGrey;
    // Corners tell which line wins. The left and right lines run the full height: here dark grey
    // covers the black bottom line, and at the upper right black covers the dark grey top line.
    QTest::newRow("lower left corner") << 0 << -1 << DarkGrey;
    QTest::newRow("upper right corner") << -1 << 0 << QColor(Qt::black);
    QTest::newRow("interior") << 5 << 5 << PaleGrey;
    // On all four sides dark comes before light, going right or down, so the far sides are not
    // mirrored: at the right, dark is at -12 and light at -11.
    QTest::newRow("etched left, dark") << 10 << midY << DarkGrey;
    QTest::newRow("etched left, light") << 11 << midY << QColor(Qt::white);
    QTest::newRow("etched right, dark") << -12 << midY << DarkGrey;
    QTest::newRow("etched right, light") << -11 << midY << QColor(Qt::white);
    QTest::newRow("etched top, dark") << midX << 10 << DarkGrey;
    QTest::newRow("etched top, light") << midX << 11 << QColor(Qt::white);
    // One pixel further in than the pair at the right.
    QTest::newRow("etched bottom, dark") << midX << -13 << DarkGrey;
    QTest::newRow("etched bottom, light") << midX << -12 << QColor(Qt::white);
}

// At ratio 2 each logical pixel is a 2 x 2 block of one colour: lines are not smeared.
void ProductInfoTest::faceIsCrispAtEachPixelRatio() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QColor, colour);
    for (bool starting : {true, false}) {
        ProductInfoDialog box(roleWhen(starting), nullptr, 8);
        const QPoint point(x < 0 ? box.width() + x : x, y < 0 ? box.height() + y : y);
        for (int ratio : {1, 2}) {
            const QImage image = renderAt(box, ratio);
            // At ratio 2 the logical point (10, 30) covers device columns 20 and 21 and rows 60
            // and 61; all four pixels must have the colour.
            for (int dy = 0; dy < ratio; ++dy)
                for (int dx = 0; dx < ratio; ++dx) {
                    const QColor seen =
                        image.pixelColor(point.x() * ratio + dx, point.y() * ratio + dy);
                    QVERIFY2(seen == colour, qPrintable(QStringLiteral("ratio %1: %2 at %3,%4")
                                                            .arg(ratio)
                                                            .arg(seen.name())
                                                            .arg(point.x())
                                                            .arg(point.y())));
                }
        }
    }
}

// The name's ink rows in the box, against the same text drawn alone with room all round: a
// descender cut off by the control's rectangle leaves fewer rows ("TallvPad").
namespace {

// Greys, white and black have equal channels and fail. On the pale grey ground a half-covered edge
// pixel is about (102, 102, 230): blue leads by 128 and passes, while a pixel covered less than
// about a quarter does not count.
bool blueInk(QColor c) {
    return c.blue() - c.red() > 60 && c.blue() - c.green() > 60;
}

// First and last image rows that hold blue ink within the columns [left, right).
std::pair<int, int> inkRows(const QImage& image, int left, int right) {
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = std::max(0, left); x < std::min(image.width(), right); ++x)
            if (blueInk(image.pixelColor(x, y))) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

}  // namespace

void ProductInfoTest::productNameIsDrawnWhole_data() {
    QTest::addColumn<bool>("starting");
    QTest::addColumn<int>("ratio");
    for (bool starting : {true, false})
        for (int ratio : {1, 2})
            QTest::addRow("%s, ratio %d", starting ? "splash" : "product information", ratio)
                << starting << ratio;
}

void ProductInfoTest::productNameIsDrawnWhole() {
    QFETCH(bool, starting);
    QFETCH(int, ratio);
    ProductInfoDialog box(roleWhen(starting), nullptr, 8);
    const QLabel* name = control(box, 1206);
    const QRect place = name->geometry();
    const QImage image = renderAt(box, ratio);
    // The crop keeps nearly one label height below the label, so ink running past its lower edge
    // would still count, while the rest of the box is left out. QRect::right() is the last column
    // inside, hence + 1 for the exclusive bound.
    const auto [top, bottom] =
        inkRows(image.copy(0, 0, image.width(), (place.bottom() + place.height()) * ratio),
                place.left() * ratio, (place.right() + 1) * ratio);

    // The pixmap is three line heights tall and the baseline lies one ascent into the second, so
    // neither the top nor the descenders of the name can be cut.
    const QFontMetrics metrics(name->font());
    QPixmap alone(QSize(metrics.horizontalAdvance(name->text()) + 20, metrics.height() * 3) *
                  ratio);
    alone.setDevicePixelRatio(ratio);
    // The same ground as the box has without its picture, so edge pixels blend alike and blueInk
    // judges both images equally.
    alone.fill(PaleGrey);
    {
        QPainter painter(&alone);
        painter.setFont(name->font());
        painter.setPen(QColor(0, 0, 255));
        painter.drawText(QPoint(10, metrics.height() + metrics.ascent()), name->text());
    }
    const QImage reference = alone.toImage();
    const auto [refTop, refBottom] = inkRows(reference, 0, reference.width());
    // Needed before the comparison: with no ink in either image both differences would be 0 and
    // the test would pass.
    QVERIFY(refTop >= 0 && top >= 0);
    // Extents are compared, not positions, because the name lies at different heights in the two
    // images. The message adds 1 to turn a distance between rows into a count.
    QVERIFY2(bottom - top == refBottom - refTop,
             qPrintable(QStringLiteral("%1 ink rows drawn, %2 in the whole name")
                            .arg(bottom - top + 1)
                            .arg(refBottom - refTop + 1)));
}

void ProductInfoTest::pictureNeedsMoreThan256Colours_data() {
    QTest::addColumn<int>("colourBits");
    QTest::addColumn<bool>("picture");
    QTest::newRow("2 colours") << 1 << false;
    QTest::newRow("256 colours") << 8 << false;
    QTest::newRow("65536 colours") << 16 << true;
    QTest::newRow("true colour") << 24 << true;
}

// Without the picture the interior is pale grey all round the etched frame; with it, the
// picture shows there.
void ProductInfoTest::pictureNeedsMoreThan256Colours() {
    QFETCH(int, colourBits);
    QFETCH(bool, picture);
    ProductInfoDialog box(BoxRole::ProductInformation, nullptr, colourBits);
    QCOMPARE(box.hasPicture(), picture);
    const QImage image = renderAt(box, 1);
    const int w = box.width();
    const int h = box.height();
    // Five points between the two-pixel border and the etched frame, which begins 10 pixels in; w
    // - 6 and h - 6 mirror the 5 on the near sides.
    const QPoint margin[] = {{5, 5}, {w / 2, 5}, {w - 6, h / 2}, {w / 3, h - 6}, {5, h - 6}};
    int paleGrey = 0;
    for (QPoint point : margin) paleGrey += image.pixelColor(point) == PaleGrey;
    // Without the picture all five must be grey; with it one other colour is enough, since a
    // picture may contain that grey too.
    QCOMPARE(paleGrey == int(std::size(margin)), !picture);
    // The picture fills the inside of the border, w - 4 by h - 4 placed at (2, 2), so pixel (5, 5)
    // of the box is its pixel (3, 3).
    if (picture)
        QCOMPARE(image.pixelColor(5, 5),
                 splashPicture(QSize(w - 4, h - 4), 1).toImage().pixelColor(3, 3));
}

void ProductInfoTest::keyboardAndOkClose_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 1;
    // Key 0 means that no key is sent and the button is clicked instead. The results are QDialog's
    // codes, 0 for rejected and 1 for accepted.
    QTest::newRow("OK clicked") << 0 << 1;
}

void ProductInfoTest::keyboardAndOkClose() {
    QFETCH(int, key);
    QFETCH(int, result);
    ProductInfoDialog box;
    box.setResult(-1);
    box.open();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    if (key) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &box;
        QTest::keyClick(target, Qt::Key(key));
    } else {
        QTest::mouseClick(box.findChild<QPushButton*>("1"), Qt::LeftButton);
    }
    QTRY_VERIFY(!box.isVisible());
    QCOMPARE(box.result(), result);
}

// Pressed over a text (which the box draws itself) as well as over the bare picture. The
// pointer's positions are given in the box as it stands at each event: where the box has
// followed the pointer, the button comes up over the point it went down on.
void ProductInfoTest::draggingAnywhereMovesTheBox() {
    ProductInfoDialog box;
    box.move(100, 100);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QPoint start = box.pos();
    QWindow* window = box.windowHandle();
    auto drag = [window](QPoint from, QPoint by) {
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::mouseMove(window, from + by);
        QTest::mouseRelease(window, Qt::LeftButton, {}, from);
    };
    drag(control(box, 1203)->geometry().center(), QPoint(30, 15));
    QTRY_COMPARE(box.pos(), start + QPoint(30, 15));
    // This drag ends at (-14, 16), outside the box, which must still follow. It adds to the first:
    // 30 - 20 = 10 and 15 + 10 = 25.
    drag(QPoint(6, 6), QPoint(-20, 10));
    QTRY_COMPARE(box.pos(), start + QPoint(10, 25));
}

// The window's menu item opens the box modally, centred over the window, and Escape closes it.
void ProductInfoTest::menuItemOpensTheBoxOverTheWindow() {
    WindowFixture fixture;
    fixture.open();
    fixture.window->move(150, 80);
    QTRY_COMPARE(fixture.window->pos(), QPoint(150, 80));
    std::optional<QRect> seen;
    bool okShown = false;
    // Queued before the item is triggered, because trigger() does not return while the modal box
    // is open.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        // A failure here leaves just this lambda, with any box still open; the rescue timer then
        // closes it, and seen stays empty.
        QVERIFY(box && box->objectName() == "1200");
        seen = box->frameGeometry();
        okShown = box->findChild<QWidget*>("1")->isVisible();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    // A box that stays open would hang the test; close it and fail instead.
    QTimer rescue;
    rescue.setSingleShot(true);
    connect(&rescue, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    rescue.start(5000);
    QAction* item = nullptr;
    for (QAction* action : fixture.window->findChild<QMenu*>("systemMenu")->actions())
        if (action->data().toInt() == 1200) item = action;
    QVERIFY(item);
    item->trigger();
    // A single-shot timer turns inactive when it fires, so one that is still active shows that the
    // rescue was not what closed the box.
    QVERIFY2(rescue.isActive(), "the box did not close on Escape");
    QVERIFY(seen.has_value());
    QVERIFY(okShown);
    const QPoint owner = fixture.window->frameGeometry().center();
    QVERIFY2(std::abs(seen->center().x() - owner.x()) <= 1 &&
                 std::abs(seen->center().y() - owner.y()) <= 2,
             qPrintable(QStringLiteral("box centre %1,%2, window centre %3,%4")
                            .arg(seen->center().x())
                            .arg(seen->center().y())
                            .arg(owner.x())
                            .arg(owner.y())));
    fixture.checkNoUnexpectedBox();
}

void ProductInfoTest::presentationFontNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("serif");
    QTest::newRow("sans-serif") << "10.Helv" << true << 10 << false << false;
    QTest::newRow("bold serif") << "18.Times New Roman Bold" << true << 18 << true << true;
    QTest::newRow("large serif") << "44.Tms Rmn Bold" << true << 44 << true << true;
    // For names that are not accepted the test returns before the last three columns are read;
    // their values just fill the row.
    QTest::newRow("no period") << "Helv" << false << 0 << false << false;
    QTest::newRow("unknown face") << "10.Comic Relief" << false << 0 << false << false;
    QTest::newRow("no size") << ".Helv" << false << 0 << false << false;
}

void ProductInfoTest::presentationFontNames() {
    QFETCH(QString, name);
    QFETCH(bool, found);
    QFont base;
    // The base is monospace, so a serif family in first place must have come from the name.
    base.setFamilies({QStringLiteral("monospace")});
    const std::optional<QFont> font = presentationFont(name.toStdString(), base);
    QCOMPARE(font.has_value(), found);
    if (!found) return;
    QTEST(font->pointSize(), "points");
    QTEST(font->bold(), "bold");
    QTEST(font->families().value(0) == "serif", "serif");
}

QTEST_MAIN(ProductInfoTest)
#include "product_info_test.moc"
