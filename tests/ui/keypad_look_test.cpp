#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include "support/window_test.h"
#include "ui/keypad_button.h"

// The keys as drawn: faces flat in their group's colours whatever the style and the desktop's
// palette, and a pressed look that keeps the key recognisable.
class KeypadLookTest : public WindowTest {
    Q_OBJECT

  public:
    KeypadLookTest() : WindowTest(FixtureAtInit::Opened) {}

  private slots:
    void cleanup() {
        WindowTest::cleanup();
        QApplication::setPalette(QPalette());
    }

    void facesAreFlatInEveryStyle_data();
    void facesAreFlatInEveryStyle();
    void heldKeysShowPressed_data();
    void heldKeysShowPressed();
    void keyHeldWithAnimationShowsPressed();
};

namespace {

// The colour that covers most of the image: a flat face.
QRgb dominantColour(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xff000000];
    QRgb dominant = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(dominant)) dominant = it.key();
    return dominant;
}

// The largest difference of one channel.
int distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// The pixel nearest to the colour, as a distance: a caption drawn in it comes close.
int nearest(const QImage& image, QRgb colour) {
    int best = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = std::min(best, distance(image.pixel(x, y), colour));
    return best;
}

QImage drawn(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    dark.setColor(QPalette::Dark, QColor(0x10, 0x10, 0x10));
    return dark;
}

void addKeyRows() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QRgb>("face");
    QTest::addColumn<QRgb>("caption");
    QTest::newRow("digit 2") << 80 << 0x000000u << 0xffffffu;
    QTest::newRow("times") << 55 << 0x000000u << 0xffffffu;
    QTest::newRow("EXP") << 1020 << 0x000000u << 0xffffffu;
    QTest::newRow("ANS") << 1033 << 0x000000u << 0xffffffu;
    QTest::newRow("b prefix") << 1530 << 0x000000u << 0xffffffu;
    QTest::newRow("semicolon") << 1501 << 0x000000u << 0xffffffu;
    QTest::newRow("EXE") << 90 << 0x87bf9bu << 0xffffffu;
    QTest::newRow("AC") << 1031 << 0xff7f00u << 0xffffffu;
    QTest::newRow("DEL") << 1032 << 0xff7f00u << 0xffffffu;
    QTest::newRow("sin") << 1040 << 0xcfcfcfu << 0x000000u;
    QTest::newRow("inv") << 1038 << 0xcfcfcfu << 0x000000u;
    QTest::newRow("atan2") << 1554 << 0xcfcfcfu << 0x000000u;
    QTest::newRow("bin") << 1540 << 0x0000e0u << 0xdadadau;
    QTest::newRow("hex") << 1543 << 0x0000e0u << 0xdadadau;
}

}  // namespace

void KeypadLookTest::facesAreFlatInEveryStyle_data() {
    addKeyRows();
}

void KeypadLookTest::facesAreFlatInEveryStyle() {
    QFETCH(int, id);
    QFETCH(QRgb, face);
    QFETCH(QRgb, caption);
    QPushButton* key = fixture->button(id);
    const QStringList styles = QStyleFactory::keys();
    QVERIFY(!styles.isEmpty());
    for (const QString& name : styles) {
        for (bool dark : {false, true}) {
            QApplication::setStyle(QStyleFactory::create(name));
            QApplication::setPalette(dark ? darkPalette()
                                          : QApplication::style()->standardPalette());
            const QImage image = drawn(key);
            const QString where = name + (dark ? ", dark palette" : "");
            QVERIFY2(
                dominantColour(image) == (face | 0xff000000),
                qPrintable(
                    where +
                    QString(": face %1").arg(dominantColour(image) & 0xffffff, 6, 16, QChar('0'))));
            QVERIFY2(nearest(image, caption) <= 0x30, qPrintable(where + ": no caption colour"));
        }
    }
}

void KeypadLookTest::heldKeysShowPressed_data() {
    addKeyRows();
    QTest::newRow("backspace icon") << 14 << 0xcfcfcfu << 0x0000acu;
}

// Pressed, the face moves clearly off its colour but stays near it.
void KeypadLookTest::heldKeysShowPressed() {
    QFETCH(int, id);
    QFETCH(QRgb, face);
    QPushButton* key = fixture->button(id);
    const QRgb released = dominantColour(drawn(key));
    QCOMPARE(released, face | 0xff000000);
    key->setDown(true);
    const QRgb pressed = dominantColour(drawn(key));
    key->setDown(false);
    QVERIFY2(distance(pressed, face) >= 0x30 && distance(pressed, face) <= 0x48,
             qPrintable(QString("pressed face %1").arg(pressed & 0xffffff, 6, 16, QChar('0'))));
    QCOMPARE(dominantColour(drawn(key)), released);
}

void KeypadLookTest::keyHeldWithAnimationShowsPressed() {
    options.buttonAnimation = 1;
    QPushButton* five = fixture->button(76);
    QTest::keyPress(fixture->keyTarget(), Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(dominantColour(drawn(five)), pressedFace(Qt::black).rgb());
    QTest::keyRelease(fixture->keyTarget(), Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(dominantColour(drawn(five)), QColor(Qt::black).rgb());
    QCOMPARE(fixture->input(), "5");
}

QTEST_MAIN(KeypadLookTest)
#include "keypad_look_test.moc"
