#include <QMenuBar>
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
    void contrastIsMeasuredAsWcagDoes();
    void highContrastCaptionsReadOnEveryKey();
    void errorTextReadsOnItsLine_data();
    void errorTextReadsOnItsLine();
};

namespace {

// The colour that covers most of the image: a flat face.
QRgb dominantColour(const QImage& image) {
    // The alpha bits are set before counting, so that pixels of the same colour share one entry.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xff000000];
    // Starts as black with alpha 0, which no entry can equal since their alpha is 0xff. Its count
    // is therefore 0 and the first colour visited replaces it.
    QRgb dominant = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(dominant)) dominant = it.key();
    return dominant;
}

// The largest difference of one channel.
int distance(QRgb a, QRgb b) {
    // For 0xcfcfcf and 0x87bf9b the channels differ by 0x48, 0x10 and 0x34, so the distance is
    // 0x48. Alpha plays no part.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// The pixel nearest to the colour, as a distance: a caption drawn in it comes close.
int nearest(const QImage& image, QRgb colour) {
    // No two colours lie further apart than 255, so the first pixel can only keep or lower this
    // value.
    int best = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = std::min(best, distance(image.pixel(x, y), colour));
    return best;
}

QImage drawn(QWidget* widget) {
    // Renders the widget itself, so other windows on the screen don't get into the image. The
    // fixed format makes pixels comparable whatever grab() delivers.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Its button colour, 0x353535, equals no face in the table, so a key that took its face from the
// palette would fail.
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

// The caption's contrast: that of the drawn pixel that stands out most from the face, since
// a glyph's edges are blended into it. The outline and the bevel (at 0, 1 and at the width
// less 2 and 3) are left out.
double captionContrast(const QImage& image, QRgb face, int border = 3) {
    double best = 1;
    for (int y = border; y < image.height() - border; ++y)
        for (int x = border; x < image.width() - border; ++x)
            best = std::max(best, contrastRatio(QColor(image.pixel(x, y)), QColor(face)));
    return best;
}

QString hex(QRgb colour) {
    return QString("%1").arg(colour & 0xffffff, 6, 16, QChar('0'));
}

// Colours are written as RRGGBB without alpha, so 0xff000000 has to be added before comparing with
// a pixel. The u suffix gives the literals the type of the QRgb columns, which QTest requires to
// match.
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
            // The style comes first because the light case takes its palette from the style just
            // set. The application takes ownership of the created style.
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
            // Smoothed letters may hold no pixel of the pure colour, so a distance up to 0x30
            // passes. No face in the table is that close to its caption, so the face can't be
            // taken for it.
            QVERIFY2(nearest(image, caption) <= 0x30, qPrintable(where + ": no caption colour"));
        }
    }
}

void KeypadLookTest::heldKeysShowPressed_data() {
    addKeyRows();
    // The caption value just completes the row; this test reads the id and the face alone.
    QTest::newRow("backspace icon") << 14 << 0xcfcfcfu << 0x0000acu;
}

// Pressed, the face moves clearly off its colour but stays near it.
void KeypadLookTest::heldKeysShowPressed() {
    QFETCH(int, id);
    QFETCH(QRgb, face);
    QPushButton* key = fixture->button(id);
    const QRgb released = dominantColour(drawn(key));
    QCOMPARE(released, face | 0xff000000);
    // Changes the look without emitting clicked(), so the key does not act.
    key->setDown(true);
    const QRgb pressed = dominantColour(drawn(key));
    key->setDown(false);
    // A black key, for instance, must turn to a colour whose strongest channel lies between 0x30
    // and 0x48.
    QVERIFY2(distance(pressed, face) >= 0x30 && distance(pressed, face) <= 0x48,
             qPrintable(QString("pressed face %1").arg(pressed & 0xffffff, 6, 16, QChar('0'))));
    QCOMPARE(dominantColour(drawn(key)), released);
}

void KeypadLookTest::keyHeldWithAnimationShowsPressed() {
    // The window is already open here, unlike in the filter's animation test, so the option must
    // take effect on a running window.
    options.buttonAnimation = 1;
    QPushButton* five = fixture->button(76);
    QTest::keyPress(fixture->keyTarget(), Qt::Key_5, Qt::KeypadModifier);
    // Compares with the exact colour that pressedFace() gives for black, where the test above
    // allows a range.
    QCOMPARE(dominantColour(drawn(five)), pressedFace(Qt::black).rgb());
    QTest::keyRelease(fixture->keyTarget(), Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(dominantColour(drawn(five)), QColor(Qt::black).rgb());
    QCOMPARE(fixture->input(), "5");
}

// The figures the desktop's accessibility checkers give for these pairs.
void KeypadLookTest::contrastIsMeasuredAsWcagDoes() {
    QCOMPARE(qRound(contrastRatio(Qt::white, Qt::black) * 10), 210);
    QCOMPARE(qRound(contrastRatio(QColor(0x87bf9b), Qt::white) * 10), 21);
    QCOMPARE(qRound(contrastRatio(QColor(0xff7f00), Qt::white) * 10), 25);
    QCOMPARE(qRound(contrastRatio(QColor(0x323232), ErrorRed) * 10), 27);
}

// Every key, the pane's included, by the item of the system menu: the caption or icon stands
// 4.5:1 from the face, and the face keeps the template's colour. Off again, the template's
// caption colours come back.
void KeypadLookTest::highContrastCaptionsReadOnEveryKey() {
    CalcWindow& window = *fixture->window;
    fixture->key(Qt::Key_F11);
    std::vector<std::pair<int, double>> before;
    for (const KeyDef& key : keypadKeys()) {
        const QImage image = drawn(window.button(key.id));
        before.emplace_back(key.id, captionContrast(image, dominantColour(image)));
    }
    QVERIFY(std::ranges::any_of(before, [](auto key) { return key.second < MinimumContrast; }));

    window.command(2024);
    QVERIFY(view.highContrast);
    QAction* item = nullptr;
    for (QAction* action : window.systemMenuBar()->findChildren<QAction*>())
        if (action->data().toInt() == 2024) item = action;
    QVERIFY(item && item->isCheckable() && item->isChecked());
    for (const KeyDef& key : keypadKeys()) {
        const QImage image = drawn(window.button(key.id));
        const QRgb face = dominantColour(image);
        const QString name = QString::fromLatin1(key.name);
        QVERIFY2(face == (lookColours(key.look, false).background.rgb() | 0xff000000),
                 qPrintable(name + ": face " + hex(face)));
        const double contrast = captionContrast(image, face);
        QVERIFY2(contrast >= MinimumContrast,
                 qPrintable(name + QString(": %1:1 on ").arg(contrast, 0, 'f', 2) + hex(face)));
    }
    window.command(2024);
    QVERIFY(!item->isChecked());
    for (const auto& [id, contrast] : before) {
        const QImage image = drawn(window.button(id));
        QCOMPARE(captionContrast(image, dominantColour(image)), contrast);
    }
}

void KeypadLookTest::errorTextReadsOnItsLine_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("highContrast");
    QTest::newRow("light palette") << false << false;
    QTest::newRow("light palette, high contrast") << false << true;
    QTest::newRow("dark palette") << true << false;
    QTest::newRow("dark palette, high contrast") << true << true;
}

// Without high contrast on a light line the error text is the template's red itself; in every
// other case it stands 4.5:1 from its line.
void KeypadLookTest::errorTextReadsOnItsLine() {
    QFETCH(bool, dark);
    QFETCH(bool, highContrast);
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    if (highContrast) fixture->window->command(2024);
    fixture->type("1/0");
    fixture->key(Qt::Key_Return);
    QVERIFY(fixture->window->errorShown());
    const QImage image = drawn(fixture->window->resultLine());
    const QRgb line = dominantColour(image);
    QCOMPARE(line, QApplication::palette().color(QPalette::Window).rgb());
    if (!dark && !highContrast) {
        QCOMPARE(nearest(image, ErrorRed.rgb()), 0);
        return;
    }
    const double contrast = captionContrast(image, line, 0);
    QVERIFY2(contrast >= MinimumContrast,
             qPrintable(QString("%1:1 on ").arg(contrast, 0, 'f', 2) + hex(line)));
}

QTEST_MAIN(KeypadLookTest)
#include "keypad_look_test.moc"
