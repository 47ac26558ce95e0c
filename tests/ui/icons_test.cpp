#include <QPainter>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "support/window_fixture.h"
#include "ui/calc_template.h"
#include "ui/icons.h"
#include "ui/program_icon.h"

// The keypad icons and the program icon are painted at the size and device-pixel ratio asked
// for, and the SVG of the program icon holds the same shapes as the painted one. The program
// icon stands out on light and dark panels and its small sizes are drawn on whole pixels.
class IconsTest : public QObject {
    Q_OBJECT

  private slots:
    void paintedAtTheAskedRatio_data();
    void paintedAtTheAskedRatio();
    void otherModesKeepTheSizeAndLookDifferent();
    void unknownKeypadIconIsEmpty();
    void theWindowsIconsScale();
    void svgDrawsThePaintedShapes();
    void programIconStandsOutOnPanels_data();
    void programIconStandsOutOnPanels();
    void smallProgramIconsOnWholePixels_data();
    void smallProgramIconsOnWholePixels();
};

namespace {

constexpr int ProgramIconRow = 0;

QIcon iconOf(int id) {
    return id == ProgramIconRow ? programIcon() : keypadIcon(id);
}

// The smallest rectangle holding every pixel that is more than half opaque.
QRect opaqueBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 127) box |= QRect(x, y, 1, 1);
    return box;
}

// The pixels alone, whatever the ratio the picture is marked with.
QImage argb(const QPixmap& pixmap) {
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1.0);
    return image;
}

// WCAG's relative luminance and contrast ratio.
double luminance(QRgb rgb) {
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}
double contrast(QRgb a, QRgb b) {
    const double first = luminance(a), second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The opaque pixels at the icon's edge: those beside a pixel the panel shows through, or at the
// picture's border.
QList<QPoint> outerPixels(const QImage& image) {
    auto opaque = [&](int x, int y) {
        return image.rect().contains(x, y) && qAlpha(image.pixel(x, y)) == 255;
    };
    QList<QPoint> outer;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (opaque(x, y) &&
                !(opaque(x - 1, y) && opaque(x + 1, y) && opaque(x, y - 1) && opaque(x, y + 1)))
                outer.append(QPoint(x, y));
    return outer;
}

// The rectangles of 4-connected pixels of one of the given colours.
QList<QRect> regionsOf(const QImage& image, const QList<QRgb>& colours) {
    QImage seen(image.size(), QImage::Format_Mono);
    seen.fill(0);
    QList<QRect> regions;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen.pixelIndex(x, y) || !colours.contains(image.pixel(x, y))) continue;
            const QRgb colour = image.pixel(x, y);
            QRect box;
            int count = 0;
            QList<QPoint> todo = {QPoint(x, y)};
            seen.setPixel(x, y, 1);
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                box |= QRect(p, QSize(1, 1));
                ++count;
                for (QPoint next :
                     {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    if (image.rect().contains(next) && !seen.pixelIndex(next) &&
                        image.pixel(next) == colour) {
                        seen.setPixel(next, 1);
                        todo.append(next);
                    }
                }
            }
            // A region that is not a filled rectangle is returned as an empty one.
            regions.append(count == box.width() * box.height() ? box : QRect());
        }
    }
    return regions;
}

}  // namespace

void IconsTest::paintedAtTheAskedRatio_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
        const QByteArray at = " at " + QByteArray::number(ratio);
        QTest::newRow("program icon" + at) << ProgramIconRow << ratio;
        for (int id = 101; id <= 109; ++id)
            QTest::newRow(QByteArray::number(id) + at) << id << ratio;
    }
}

// The picture has one pixel per device pixel, is painted at that density (not a smaller
// picture stretched), and its shape covers the same part of the square as at ratio 1.
void IconsTest::paintedAtTheAskedRatio() {
    QFETCH(int, id);
    QFETCH(qreal, ratio);
    const QIcon icon = iconOf(id);
    const QSize logical(20, 20);
    const QPixmap picture = icon.pixmap(logical, ratio);
    QCOMPARE(picture.size(), logical * ratio);
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(argb(picture), argb(icon.pixmap(logical * ratio, 1.0)));

    const QRect box = opaqueBox(picture.toImage());
    const QRect reference = opaqueBox(icon.pixmap(logical, 1.0).toImage());
    QVERIFY(!reference.isEmpty());
    const QRectF scaled(box.x() / ratio, box.y() / ratio, box.width() / ratio,
                        box.height() / ratio);
    QVERIFY2(qAbs(scaled.left() - reference.left()) <= 1 &&
                 qAbs(scaled.top() - reference.top()) <= 1 &&
                 qAbs(scaled.right() - reference.right() - 1) <= 1 &&
                 qAbs(scaled.bottom() - reference.bottom() - 1) <= 1,
             qPrintable(QStringLiteral("shape at (%1, %2, %3 x %4), at ratio 1 (%5, %6, %7 x %8)")
                            .arg(scaled.x())
                            .arg(scaled.y())
                            .arg(scaled.width())
                            .arg(scaled.height())
                            .arg(reference.x())
                            .arg(reference.y())
                            .arg(reference.width())
                            .arg(reference.height())));
}

// A disabled key shows the style's greyed picture, still painted at the device size.
void IconsTest::otherModesKeepTheSizeAndLookDifferent() {
    for (const QIcon& icon : {keypadIcon(101), programIcon()}) {
        const QPixmap normal = icon.pixmap(QSize(16, 16), 2.0, QIcon::Normal);
        const QPixmap disabled = icon.pixmap(QSize(16, 16), 2.0, QIcon::Disabled);
        QCOMPARE(disabled.size(), QSize(32, 32));
        QVERIFY(!opaqueBox(disabled.toImage()).isEmpty());
        QVERIFY(argb(disabled) != argb(normal));
    }
}

void IconsTest::unknownKeypadIconIsEmpty() {
    for (int id : {0, 100, 110}) QVERIFY2(keypadIcon(id).isNull(), qPrintable(QString::number(id)));
}

// Through the window: every icon key and the window itself carry icons that scale.
void IconsTest::theWindowsIconsScale() {
    auto fixture = std::make_unique<WindowFixture>();
    fixture->open();
    for (const KeyDef& key : keypadKeys()) {
        if (key.icon == 0) continue;
        QPushButton* button = fixture->button(key.id);
        QVERIFY(button);
        const QPixmap picture = button->icon().pixmap(button->iconSize(), 3.0);
        QCOMPARE(picture.size(), button->iconSize() * 3);
        QCOMPARE(argb(picture), argb(keypadIcon(key.icon).pixmap(button->iconSize() * 3)));
    }
    QCOMPARE(fixture->window->windowIcon().pixmap(QSize(256, 256)).size(), QSize(256, 256));
    QVERIFY(fixture->window->windowIcon().availableSizes().contains(QSize(48, 48)));
    fixture->checkNoUnexpectedBox();
}

// The SVG's rectangles, painted as they read, give the painted icon pixel for pixel.
void IconsTest::svgDrawsThePaintedShapes() {
    const int size = 64;
    QImage fromSvg(size, size, QImage::Format_ARGB32_Premultiplied);
    fromSvg.fill(Qt::transparent);
    QPainter painter(&fromSvg);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QXmlStreamReader svg(programIconSvg());
    QVERIFY(svg.readNextStartElement());
    QCOMPARE(svg.name(), QStringLiteral("svg"));
    QCOMPARE(svg.namespaceUri(), QStringLiteral("http://www.w3.org/2000/svg"));
    const QStringList viewBox = svg.attributes().value("viewBox").toString().split(' ');
    QCOMPARE(viewBox.size(), 4);
    painter.scale(size / viewBox[2].toDouble(), size / viewBox[3].toDouble());
    while (svg.readNextStartElement()) {
        QCOMPARE(svg.name(), QStringLiteral("rect"));
        const QXmlStreamAttributes a = svg.attributes();
        const QRectF rect(a.value("x").toDouble(), a.value("y").toDouble(),
                          a.value("width").toDouble(), a.value("height").toDouble());
        painter.setBrush(QColor(a.value("fill").toString()));
        if (a.hasAttribute("rx"))
            painter.drawRoundedRect(rect, a.value("rx").toDouble(), a.value("ry").toDouble());
        else
            painter.drawRect(rect);
        svg.skipCurrentElement();
    }
    painter.end();
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    QCOMPARE(fromSvg, argb(programIcon().pixmap(QSize(size, size), 1.0)));
}

void IconsTest::programIconStandsOutOnPanels_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QColor>("panel");
    // Light and dark panels of the common desktop themes.
    for (const char* panel : {"#f6f5f4", "#ffffff", "#242424", "#303030"})
        for (int size : ProgramIconSizes)
            QTest::addRow("%d px on %s", size, panel) << size << QColor(panel);
}

// Every pixel at the icon's edge, as the panel shows it, keeps the 3:1 that WCAG asks of a
// graphic against its background.
void IconsTest::programIconStandsOutOnPanels() {
    QFETCH(int, size);
    QFETCH(QColor, panel);
    const QImage icon = argb(programIcon().pixmap(QSize(size, size), 1.0));
    QImage shown(icon.size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(panel);
    QPainter(&shown).drawImage(0, 0, icon);
    const QList<QPoint> outer = outerPixels(icon);
    QVERIFY(outer.size() >= 2 * size);
    double lowest = 100;
    QPoint worst;
    for (QPoint p : outer) {
        const double ratio = contrast(shown.pixel(p), panel.rgb());
        if (ratio < lowest) lowest = ratio, worst = p;
    }
    qInfo("%d px on %s: edge contrast at least %.2f:1", size, qPrintable(panel.name()), lowest);
    QVERIFY2(lowest >= 3.0, qPrintable(QStringLiteral("%1:1 at (%2, %3)")
                                           .arg(lowest, 0, 'f', 2)
                                           .arg(worst.x())
                                           .arg(worst.y())));
}

void IconsTest::smallProgramIconsOnWholePixels_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("ratio");
    for (int size : {16, 22, 24, 32, 48}) QTest::addRow("%d px", size) << size << 1.0;
    // A panel at scale 2 asks for the 16 px icon as 32 device pixels.
    QTest::newRow("16 px at 2") << 16 << 2.0;
}

// No pixel is partly covered: each is the panel's or one of the icon's few colours, and every
// key is a filled rectangle of its face colour, apart from the others, in a 3 x 3 grid with
// the green key at the bottom right.
void IconsTest::smallProgramIconsOnWholePixels() {
    QFETCH(int, size);
    QFETCH(qreal, ratio);
    const QImage icon =
        argb(programIcon().pixmap(QSize(size, size), ratio)).convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const int alpha = qAlpha(icon.pixel(x, y));
            QVERIFY2(alpha == 0 || alpha == 255,
                     qPrintable(QStringLiteral("(%1, %2) is partly covered").arg(x).arg(y)));
            if (alpha == 255) colours.insert(icon.pixel(x, y));
        }
    }
    // Rim, case, display and the two key faces.
    QCOMPARE(colours.size(), 5);

    constexpr QRgb Key = 0xfff0f0f0, Exe = 0xff87bf9b;  // the keypad's face colours
    const QList<QRect> keys = regionsOf(icon, {Key, Exe});
    QCOMPARE(keys.size(), 9);
    QRect grid;
    for (const QRect& key : keys) {
        QVERIFY2(!key.isNull(), "a key is no filled rectangle");
        QCOMPARE(key.size(), keys.first().size());
        QVERIFY(key.width() >= 2 * ratio && key.height() >= 2 * ratio);
        grid |= key;
    }
    QCOMPARE(icon.pixel(grid.bottomRight()), Exe);
    QCOMPARE(regionsOf(icon, {Exe}).size(), 1);
    const int stepX = (grid.width() - keys.first().width()) / 2;
    const int stepY = (grid.height() - keys.first().height()) / 2;
    QVERIFY(stepX > keys.first().width() && stepY > keys.first().height());
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            QVERIFY(keys.contains(
                QRect(grid.topLeft() + QPoint(col * stepX, row * stepY), keys.first().size())));
}

QTEST_MAIN(IconsTest)
#include "icons_test.moc"
