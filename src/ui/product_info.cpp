#include "ui/product_info.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <charconv>
#include <cmath>
#include <memory>
#include <numbers>

#include "app/process.h"
#include "base/version.h"
#include "ui/appearance.h"
#include "ui/calc_window.h"
#include "ui/dialog_units.h"
#include "ui/dialogs.h"
#include "ui/placement.h"
#include "ui/splash_picture.h"

namespace {

constexpr int BoxWidthUnits = 190;
constexpr int BoxHeightUnits = 106;
constexpr int OkId = 1;
constexpr int ProgressPauseMs = 90;
constexpr int TextLimit = 99;
constexpr int VersionBufferSize = 32;

const QColor PaleGrey(204, 204, 204);
const QColor DarkGrey(128, 128, 128);
const QColor TextBlue(0, 0, 255);

// The statics, in the order their texts are drawn over the picture. A control without a
// foreground colour of its own is drawn in blue.
struct StaticDef {
    int id;
    const char* text;
    UnitRect rect;
    const char* font;
    bool black;
};

const StaticDef Statics[] = {
    {1206, "TallyPad", {15, 84, 158, 12}, "18.Times New Roman Bold", false},
    {1207, "Scientific Calculator for Linux", {14, 75, 162, 8}, "10.Helv", true},
    {VersionLineId, "Version", {15, 65, 160, 8}, "10.Helv", true},
    {ProgressLineId, "", {15, 45, 160, 8}, "10.Helv", false},
    {1205, "Copyright (C) 2026 the TallyPad developers", {10, 18, 170, 8}, "10.Helv", true},
    {1208, "Qt (C) The Qt Company Ltd.", {14, 9, 162, 8}, "8.Helv", true},
};
constexpr int SecondCopyrightId = 1208;
constexpr UnitRect OkRect{74, 29, 41, 13};

// Faces by their names in the presentation parameters; the desktop's own font stands for
// the user-interface faces.
struct FaceDef {
    std::string_view name;
    const char* family;  // nullptr: the family of the base font
};

const FaceDef Faces[] = {
    {"Helv", "sans-serif"},           {"Tms Rmn", "serif"},
    {"Times New Roman", "serif"},     {"WarpSans", nullptr},
    {"System Proportional", nullptr},
};

// The box draws these texts itself over the picture; the control keeps the text, the font
// and the place, and gives assistive tools their name.
class OverlayText : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent*) override {}
};

// A run of pixels from (x1, y1) to (x2, y2), both included, in the box's own coordinates:
// origin at the lower left, y upwards.
QRect pixelRun(int height, int x1, int y1, int x2, int y2) {
    return QRect(QPoint(std::min(x1, x2), height - 1 - std::max(y1, y2)),
                 QPoint(std::max(x1, x2), height - 1 - std::min(y1, y2)));
}

void drawPolyline(QPainter& painter, int height, const QColor& colour,
                  std::initializer_list<QPoint> points) {
    const QPoint* previous = nullptr;
    for (const QPoint& point : points) {
        if (previous)
            painter.fillRect(pixelRun(height, previous->x(), previous->y(), point.x(), point.y()),
                             colour);
        previous = &point;
    }
}

void drawOutline(QPainter& painter, int height, const QColor& colour, int x1, int y1, int x2,
                 int y2) {
    drawPolyline(painter, height, colour, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}});
}

// The template's sizes are meant for a desktop font of 10 points; they move with the desktop's.
QFont boxPresentationFont(std::string_view name, const QFont& base) {
    std::optional<QFont> font = presentationFont(name, base);
    if (!font) return base;
    font->setPointSizeF(std::max(1.0, font->pointSizeF() + desktopFontShift()));
    return *font;
}

QString versionLine() {
    char buffer[VersionBufferSize] = "Version ";
    const std::size_t prefix = std::char_traits<char>::length(buffer);
    versionLabel(VersionNumber, buffer + prefix, sizeof buffer - prefix);
    return QString::fromLatin1(buffer);
}

std::unique_ptr<ProductInfoDialog> splash;

}  // namespace

std::optional<QFont> presentationFont(std::string_view name, const QFont& base) {
    const std::size_t period = name.find('.');
    if (period == std::string_view::npos) return std::nullopt;
    int points = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + period, points);
    if (error != std::errc() || end != name.data() + period || points <= 0) return std::nullopt;
    std::string_view face = name.substr(period + 1);
    constexpr std::string_view BoldSuffix = " Bold";
    const bool bold = face.ends_with(BoldSuffix);
    if (bold) face.remove_suffix(BoldSuffix.size());
    for (const FaceDef& known : Faces) {
        if (known.name != face) continue;
        QFont font = base;
        if (known.family) font.setFamilies({QString::fromLatin1(known.family)});
        font.setPointSize(points);
        font.setBold(bold);
        return font;
    }
    return std::nullopt;
}

ProductInfoDialog::ProductInfoDialog(QWidget* owner, int colourBits)
    : QDialog(owner), splash_(startingUp), picture_(colourBits > 8) {
    setObjectName(QString::number(ProductInfoId));
    setWindowTitle(QStringLiteral("Product information"));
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

void ProductInfoDialog::buildTemplate() {
    const DialogUnits units(font());
    setFixedSize(units.width(BoxWidthUnits), units.height(BoxHeightUnits));
    auto place = [&](QWidget* widget, const UnitRect& rect) {
        widget->setGeometry(units.toPixels(rect, 0, BoxHeightUnits));
    };
    for (const StaticDef& def : Statics) {
        auto* label = new OverlayText(QString::fromLatin1(def.text), this);
        label->setObjectName(QString::number(def.id));
        label->setAlignment(Qt::AlignCenter);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont font = boxPresentationFont(def.font, this->font());
        // One pixel more between the characters of the second copyright line.
        if (def.id == SecondCopyrightId) font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
        label->setFont(font);
        place(label, def.rect);
    }
    findChild<QLabel*>(QString::number(VersionLineId))->setText(versionLine());

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QString::number(OkId));
    place(okButton_, OkRect);
    okButton_->setFont(boxPresentationFont("9.WarpSans", font()));
    QPalette palette = okButton_->palette();
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Button, QColor(176, 192, 224));
    okButton_->setPalette(palette);
    okButton_->setDefault(true);
    okButton_->setFocusPolicy(Qt::TabFocus);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

QString ProductInfoDialog::diagonalWord() const {
    if (splash_) return QStringLiteral("Starting...");
    const int stage = int((VersionNumber >> 8) & 0xff) - 5;
    return QString::fromStdString(stageWord(stage).value_or(std::string()));
}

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

void ProductInfoDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawBorder(painter);
    drawInterior(painter);
    drawDiagonalWord(painter);
    drawEtchedFrame(painter);
    drawTexts(painter);
}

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
        if (box > 0) widening = double(box * 7 / int(word.size())) / box;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(splash_ ? QColor(Qt::white) : PaleGrey);
    painter.translate((w - 2) / 2, h - (h + 2) / 2);
    painter.rotate(-std::atan2(double(h - 34), double(w - 2)) * 180 / std::numbers::pi);
    painter.scale(widening, 1);
    const QFontMetricsF metrics(font);
    painter.drawText(
        QPointF(-metrics.horizontalAdvance(word) / 2, (metrics.ascent() - metrics.descent()) / 2),
        word);
    painter.restore();
}

void ProductInfoDialog::drawEtchedFrame(QPainter& painter) const {
    const int w = width();
    const int h = height();
    drawOutline(painter, h, Qt::white, 11, 11, w - 11, h - 12);
    drawOutline(painter, h, DarkGrey, 10, 12, w - 12, h - 11);
}

void ProductInfoDialog::drawTexts(QPainter& painter) const {
    painter.save();
    for (const StaticDef& def : Statics) {
        const auto* label = findChild<QLabel*>(QString::number(def.id));
        painter.setFont(label->font());
        painter.setPen(def.black ? QColor(Qt::black) : TextBlue);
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
    if (event->button() != Qt::LeftButton) return QDialog::mousePressEvent(event);
    if (windowHandle() && windowHandle()->startSystemMove()) return;
    dragOffset_ = event->globalPosition().toPoint() - pos();
}

void ProductInfoDialog::mouseMoveEvent(QMouseEvent* event) {
    if (!dragOffset_ || !(event->buttons() & Qt::LeftButton)) return QDialog::mouseMoveEvent(event);
    move(event->globalPosition().toPoint() - *dragOffset_);
}

void ProductInfoDialog::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragOffset_.reset();
    QDialog::mouseReleaseEvent(event);
}

void runProductInformation(CalcWindow& owner) {
    ProductInfoDialog box(&owner);
    placeNearOwner(box, owner, CenterHorizontally | CenterVertically);
    box.exec();
}

void openSplash() {
    if (!showSplash || splash) return;
    splash = std::make_unique<ProductInfoDialog>();
    splash->show();
}

void showSplashText(const char* text) {
    if (splash) splash->showProgress(QString::fromLatin1(text));
}

void closeSplash() {
    if (!splash) return;
    splash->close();
    splash.reset();
}

ProductInfoDialog* splashWindow() {
    return splash.get();
}
