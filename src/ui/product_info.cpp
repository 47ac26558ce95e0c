/*
 * Shows one frameless box that serves either as the start-up splash or as the product information
 * dialog, the role being fixed at construction. The constructor sets the font and then builds
 * child controls from one table of rows. Painting goes from the back to the front: border,
 * interior, slanted word, frame and finally the texts, which are read from the labels' current
 * font, geometry and text. A progress text therefore goes into its label first and reaches the
 * screen through a repaint. The mouse handlers stand in for the title bar that the frameless
 * window lacks.
 */
#include "ui/product_info.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <numbers>

#include "base/version.h"
#include "ui/appearance.h"
#include "ui/calc_window.h"
#include "ui/dialog_template.h"
#include "ui/dialogs.h"
#include "ui/pixel_runs.h"
#include "ui/placement.h"
#include "ui/presentation_font.h"
#include "ui/splash_picture.h"
#include "ui/translations.h"

namespace {

constexpr int BoxWidthUnits = 190;
constexpr int BoxHeightUnits = 106;
constexpr int ProgressPauseMs = 90;
constexpr int TextLimit = 99;
constexpr int VersionBufferSize = 32;

const QColor PaleGrey(204, 204, 204);
const QColor DarkGrey(128, 128, 128);
const QColor TextBlue(0, 0, 255);

using enum ControlKind;

// The statics, in the order their texts are drawn over the picture, then the OK button. A
// text without a foreground colour of its own is drawn in blue.
constexpr const char* VersionWord = QT_TRANSLATE_NOOP("Dialogs", "Version");
// QT_TRANSLATE_NOOP only marks a literal for extraction and leaves the English text in the table.
// The program's name is not marked. buildTemplate looks up three of these rows by id and uses the
// results unchecked, so those rows must stay.
constexpr DialogControl Controls[] = {
    {1206, DrawnText, "TallyPad", {15, 84, 158, 12}, "18.Times New Roman Bold"},
    {1207,
     DrawnText,
     QT_TRANSLATE_NOOP("Dialogs", "Scientific Calculator for Linux"),
     {14, 75, 162, 8},
     "10.Helv",
     BlackText},
    {VersionLineId, DrawnText, VersionWord, {15, 65, 160, 8}, "10.Helv", BlackText},
    {ProgressLineId, DrawnText, "", {15, 45, 160, 8}, "10.Helv"},
    {1205,
     DrawnText,
     QT_TRANSLATE_NOOP("Dialogs", "Copyright (C) 2026 the TallyPad developers"),
     {10, 18, 170, 8},
     "10.Helv",
     BlackText},
    {1208,
     DrawnText,
     QT_TRANSLATE_NOOP("Dialogs", "Qt (C) The Qt Company Ltd."),
     {14, 9, 162, 8},
     "8.Helv",
     BlackText},
    {OkButton,
     PushButton,
     QT_TRANSLATE_NOOP("Dialogs", "OK"),
     {74, 29, 41, 13},
     "9.WarpSans",
     DefaultButton | NoMouseFocus | TabStop},
};
constexpr int SecondCopyrightId = 1208;

// The row's word, then the number.
QString versionLine(const char* word) {
    char label[VersionBufferSize];
    versionLabel(VersionNumber, label, sizeof label);
    return translated("Dialogs", word) + u' ' + QString::fromLatin1(label);
}

}  // namespace

// More than 8 colour bits select the picture: 24 gives it, while 8, or the 0 reported without a
// screen, gives plain grey. The font must be set before buildTemplate, which derives the box's
// size from it. Hiding the button and centring come afterwards, as they need the button pointer
// and the final size.
ProductInfoDialog::ProductInfoDialog(BoxRole role, QWidget* owner, int colourBits)
    : QDialog(owner), splash_(role == BoxRole::Splash), picture_(colourBits > 8) {
    setObjectName(QString::number(ProductInfoId));
    setWindowTitle(QCoreApplication::translate("Dialogs", "Product information"));
    setAccessibleName(windowTitle());
    setWindowFlags((splash_ ? Qt::SplashScreen : Qt::Dialog) | Qt::FramelessWindowHint);
    setFont(systemProportionalFont());
    buildTemplate();
    if (splash_) {
        okButton_->hide();
        centerOnScreen(*this);
    }
}

int ProductInfoDialog::displayColourBits() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

// Dialog units follow the font, so the fixed size and each control's place scale together with the
// system font.
void ProductInfoDialog::buildTemplate() {
    const DialogUnits units(font());
    setFixedSize(units.width(BoxWidthUnits), units.height(BoxHeightUnits));
    for (const DialogControl& row : Controls)
        placeControl(*makeControl(*this, row), row, units, BoxHeightUnits);
    // One pixel more between the characters of the second copyright line.
    auto* secondCopyright = findChild<QLabel*>(QString::number(SecondCopyrightId));
    // Works on a copy of the label's font; drawTexts later paints with the label's font, so the
    // spacing has to be stored back there.
    QFont spaced = secondCopyright->font();
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    secondCopyright->setFont(spaced);
    // The row holds only the bare word, so the line with the number replaces it here.
    findChild<QLabel*>(QString::number(VersionLineId))->setText(versionLine(VersionWord));

    okButton_ = findChild<QPushButton*>(QString::number(OkButton));
    // Setting a colour without naming a colour group applies it to the active, inactive and
    // disabled states alike.
    QPalette palette = okButton_->palette();
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Button, QColor(176, 192, 224));
    okButton_->setPalette(palette);
}

// A version without a stage word gives an empty string, for which drawDiagonalWord paints nothing.
QString ProductInfoDialog::diagonalWord() const {
    if (splash_) return QCoreApplication::translate("Splash", "Starting...");
    return QString::fromStdString(stageWord(versionStage(VersionNumber)).value_or(std::string()));
}

// Blocks the caller for about 90 ms. Timers and other events that are not user input can still run
// inside the nested loop, so code called from them must cope with start-up being under way.
void ProductInfoDialog::showProgress(const QString& text) {
    findChild<QLabel*>(QString::number(ProgressLineId))->setText(text);
    refreshControl(*this, ProgressLineId);
    emit progressShown(text);
    // Waiting in an event loop lets the window system map and paint the box meanwhile; the
    // user's input waits until start-up is done.
    QEventLoop pause;
    QTimer::singleShot(ProgressPauseMs, Qt::PreciseTimer, &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
}

// Each step paints over the ones before it: the frame crosses the slanted word, and the texts stay
// readable above both.
void ProductInfoDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawBorder(painter);
    drawInterior(painter);
    drawDiagonalWord(painter);
    drawEtchedFrame(painter);
    drawTexts(painter);
}

// The lines stay within the outer two pixels on each side, which is the margin drawInterior leaves
// free.
void ProductInfoDialog::drawBorder(QPainter& painter) const {
    const int w = width();
    const int h = height();
    drawPolyline(painter, h, DarkGrey, {{0, 0}, {0, h - 1}, {w - 2, h - 1}, {w - 2, 1}, {2, 1}});
    drawPolyline(painter, h, Qt::white, {{1, 1}, {1, h - 2}, {w - 3, h - 2}});
    drawPolyline(painter, h, Qt::black, {{w - 1, h - 1}, {w - 1, 0}, {1, 0}});
}

void ProductInfoDialog::drawInterior(QPainter& painter) {
    const QRect interior = rect().adjusted(2, 2, -2, -2);
    if (!picture_) {
        painter.fillRect(interior, PaleGrey);
        return;
    }
    const qreal ratio = painter.device()->devicePixelRatioF();
    // An empty cache has size 0 x 0, so the first paint fills it. A changed device pixel ratio, as
    // after a move to another screen, also rebuilds the picture to keep it sharp.
    if (pictureCache_.deviceIndependentSize().toSize() != interior.size() ||
        pictureCache_.devicePixelRatio() != ratio)
        pictureCache_ = splashPicture(interior.size(), ratio);
    painter.drawPixmap(interior.topLeft(), pictureCache_);
}

// Centred on the middle of the box along a line rising from the lower left; a short word
// gets the large font widened so that every word fills about the same length.
void ProductInfoDialog::drawDiagonalWord(QPainter& painter) const {
    const QString word = diagonalWord();
    if (word.isEmpty()) return;
    const int w = width();
    const int h = height();
    const bool shortWord = word.size() <= 7;
    const QFont font =
        presentationFont(shortWord ? "44.Tms Rmn Bold" : "32.Tms Rmn Bold", painter.font())
            .value_or(painter.font());
    double widening = 1;
    if (shortWord) {
        const int box = QFontInfo(font).pixelSize();
        // The integer division rounds the widened size down to whole pixels. With a 44-pixel font
        // and a word of 4 letters, 44 * 7 / 4 is 77, and 77 / 44 stretches the word by 1.75; 7
        // letters give 1.
        if (box > 0) widening = double(box * 7 / int(word.size())) / box;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(splash_ ? QColor(Qt::white) : PaleGrey);
    // Moves the origin to the middle of the box, so that rotation and stretching happen around it.
    // A box of 380 x 212 gives (189, 105).
    painter.translate((w - 2) / 2, h - (h + 2) / 2);
    // Qt turns clockwise for positive angles, so the minus sign makes the word rise to the right.
    // For 380 x 212 the angle is atan2(178, 378), about 25 degrees.
    painter.rotate(-std::atan2(double(h - 34), double(w - 2)) * 180 / std::numbers::pi);
    painter.scale(widening, 1);
    const QFontMetricsF metrics(font);
    // The advance is measured unstretched because the painter applies the widening itself. Half
    // the difference of ascent and descent centres the line: with 30 and 10 the baseline lies 10
    // below the origin and the text spans -20 to 20.
    painter.drawText(
        QPointF(-metrics.horizontalAdvance(word) / 2, (metrics.ascent() - metrics.descent()) / 2),
        word);
    painter.restore();
}

// The two outlines are offset by one pixel, so that white and dark grey run side by side as a
// groove.
void ProductInfoDialog::drawEtchedFrame(QPainter& painter) const {
    const int w = width();
    const int h = height();
    drawOutline(painter, h, Qt::white, 11, 11, w - 11, h - 12);
    drawOutline(painter, h, DarkGrey, 10, 12, w - 12, h - 11);
}

void ProductInfoDialog::drawTexts(QPainter& painter) const {
    painter.save();
    for (const DialogControl& row : Controls) {
        // The OK button is a child widget that paints itself, so only the text rows are drawn
        // here.
        if (row.kind != DrawnText) continue;
        const auto* label = findChild<QLabel*>(QString::number(row.id));
        painter.setFont(label->font());
        painter.setPen(row.style & BlackText ? QColor(Qt::black) : TextBlue);
        // A face larger than its control (the name's 18 points in 12 units) still shows
        // whole: its ascent and descent reach past the rectangle rather than being cut.
        painter.drawText(label->geometry(), Qt::AlignCenter | Qt::TextDontClip,
                         label->text().left(TextLimit));
    }
    painter.restore();
}

// The window system moves the box where it can; elsewhere (no such support) the box
// follows the pointer itself.
void ProductInfoDialog::mousePressEvent(QMouseEvent* event) {
    // A left press that the window system takes over leaves dragOffset_ untouched. Otherwise the
    // distance from the box's corner to the pointer is kept: a press at (500, 400) on a box at
    // (450, 380) stores (50, 20).
    if (event->button() != Qt::LeftButton) return QDialog::mousePressEvent(event);
    if (windowHandle() && windowHandle()->startSystemMove()) return;
    dragOffset_ = event->globalPosition().toPoint() - pos();
}

void ProductInfoDialog::mouseMoveEvent(QMouseEvent* event) {
    if (!dragOffset_ || !(event->buttons() & Qt::LeftButton)) return QDialog::mouseMoveEvent(event);
    // Subtracting the stored offset keeps the same point of the box under the pointer: with (50,
    // 20) stored, a pointer at (510, 405) puts the box at (460, 385).
    move(event->globalPosition().toPoint() - *dragOffset_);
}

void ProductInfoDialog::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragOffset_.reset();
    QDialog::mouseReleaseEvent(event);
}

// Returns only when the box is closed. The box lives on the stack and is destroyed before its
// owner, which drops it from its children.
void runProductInformation(CalcWindow& owner) {
    ProductInfoDialog box(BoxRole::ProductInformation, &owner);
    placeNearOwner(box, owner, CenterHorizontally | CenterVertically);
    box.exec();
}
