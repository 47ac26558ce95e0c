#include <QPainter>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>

#include "support/window_fixture.h"
#include "ui/calc_template.h"
#include "ui/icons.h"
#include "ui/program_icon.h"

// The keypad icons and the program icon are painted at the size and device-pixel ratio asked
// for, and the SVG of the program icon holds the same shapes as the painted one.
class IconsTest : public QObject {
    Q_OBJECT

  private slots:
    void paintedAtTheAskedRatio_data();
    void paintedAtTheAskedRatio();
    void otherModesKeepTheSizeAndLookDifferent();
    void unknownKeypadIconIsEmpty();
    void theWindowsIconsScale();
    void svgDrawsThePaintedShapes();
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

QTEST_MAIN(IconsTest)
#include "icons_test.moc"
