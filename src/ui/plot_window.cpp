/*
 * Builds the plot window from the stored settings, keeps its fields, drawing, legend and table in
 * step, and writes the drawing to picture files. A change in an expression field goes to the view
 * at once, an interval only when both ends evaluate and increase. The view answers through its
 * signals: plotChanged rebuilds the legend and the table from the view's curves and ticks, and
 * readoutChanged fills the crosshair line. Field texts are Unicode and become code page 850 on
 * their way to the view, the evaluator and the settings.
 */
#include "ui/plot_window.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

#include "app/answers.h"
#include "app/plot_settings.h"
#include "app/process.h"
#include "plot/plot_function.h"
#include "storage/atomic_file.h"
#include "ui/cp850_text.h"

namespace {

// The macro only marks the words for translation; the constructor translates them with tr, so the
// context must stay PlotWindow. The order has to match PlotView::Colours, as one index picks both.
const char* const ColourNames[PlotView::CurveCount] = {
    QT_TRANSLATE_NOOP("PlotWindow", "blue"), QT_TRANSLATE_NOOP("PlotWindow", "red"),
    QT_TRANSLATE_NOOP("PlotWindow", "green"), QT_TRANSLATE_NOOP("PlotWindow", "purple")};

constexpr QSize DefaultSize(640, 560);

QLabel* swatch(QColor colour) {
    QPixmap pixmap(14, 14);
    pixmap.fill(colour);
    auto* label = new QLabel;
    label->setPixmap(pixmap);
    return label;
}

// The end of a failing interval as the result line shows it, to a thousandth of a tick: the
// double below 0 reads 0.
QString intervalEnd(double x, double step) {
    // With ticks 2 apart the grain is 0.002, so an end of 1.9999999 becomes 2. A tiny negative x
    // rounds to -0.0, and adding 0.0 turns that into a plain 0.
    const double grain = step / 1000;
    return fromCp850(resultText(std::round(x / grain) * grain + 0.0));
}

}  // namespace

PlotWindow::PlotWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QString::number(WindowId));
    setWindowTitle(tr("Plot"));
    // Closing only hides the window, so showPlotWindow finds the same one again with its texts.
    setAttribute(Qt::WA_DeleteOnClose, false);
    const PlotSettings settings = loadPlotSettings();

    auto* fields = new QGridLayout;
    for (int i = 0; i < PlotView::CurveCount; ++i) {
        auto* field = new QLineEdit;
        field->setObjectName(QStringLiteral("expression%1").arg(i + 1));
        field->setMaxLength(int(PlotSettings::MaxExpressionLength));
        field->setText(fromCp850(settings.expressions[i]));
        field->setAccessibleName(tr("Expression %1, %2").arg(i + 1).arg(tr(ColourNames[i])));
        auto* label = new QLabel(tr("f&%1(x) =").arg(i + 1));
        label->setBuddy(field);
        fields->addWidget(swatch(PlotView::Colours[i]), i, 0);
        fields->addWidget(label, i, 1);
        fields->addWidget(field, i, 2);
        // Connected after setText: the slot reads every expression field and the view, which do
        // not all exist while this loop runs.
        connect(field, &QLineEdit::textChanged, this, &PlotWindow::expressionsEdited);
        expressions_[i] = field;
    }

    auto* interval = new QHBoxLayout;
    // The field comes in as a reference to the member pointer, so the call itself sets fromField_
    // or toField_. Without its ampersand the caption "F&rom" becomes "From", the name
    // intervalEdited puts before an error.
    auto addField = [&](QLineEdit*& field, const QString& caption, const char* name, double v) {
        field = new QLineEdit(fromCp850(resultText(v)));
        field->setObjectName(QString::fromLatin1(name));
        field->setAccessibleName(QString(caption).remove('&'));
        auto* label = new QLabel(caption);
        label->setBuddy(field);
        interval->addWidget(label);
        interval->addWidget(field);
        // Fires on Enter or when the focus leaves, so a half-typed "-2*" is not evaluated at each
        // key.
        connect(field, &QLineEdit::editingFinished, this, &PlotWindow::intervalEdited);
    };
    addField(fromField_, tr("F&rom"), "from", settings.from);
    addField(toField_, tr("&To"), "to", settings.to);
    for (bool svg : {false, true}) {
        auto* button = new QPushButton(svg ? tr("Export &SVG...") : tr("Export &PNG..."));
        button->setObjectName(svg ? QStringLiteral("exportSvg") : QStringLiteral("exportPng"));
        button->setAutoDefault(false);
        interval->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, svg] { chooseExportFile(svg); });
    }

    view_ = new PlotView;
    view_->setObjectName(QStringLiteral("plotView"));
    values_ = new QTableWidget;
    values_->setObjectName(QStringLiteral("values"));
    values_->setAccessibleName(tr("Values"));
    values_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    values_->verticalHeader()->hide();
    tabs_ = new QTabWidget;
    tabs_->addTab(view_, tr("P&lot"));
    tabs_->addTab(values_, tr("&Values"));
    tabs_->setAccessibleName(tr("Plot and values"));

    readout_ = new QLabel;
    readout_->setObjectName(QStringLiteral("readout"));
    readout_->setAccessibleName(tr("Crosshair"));
    readout_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    legend_ = new QLabel;
    legend_->setObjectName(QStringLiteral("legend"));
    legend_->setAccessibleName(tr("Failing intervals"));
    legend_->setWordWrap(true);
    legend_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    intervalError_ = new QLabel;
    intervalError_->setObjectName(QStringLiteral("intervalError"));
    intervalError_->setAccessibleName(tr("Interval"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(interval);
    layout->addWidget(intervalError_);
    layout->addWidget(tabs_, 1);
    layout->addWidget(readout_);
    layout->addWidget(legend_);

    // Connected once the labels and the table exist but before the view gets its interval and
    // expressions, so signals from those first calls already find their targets.
    connect(view_, &PlotView::plotChanged, this, &PlotWindow::refreshLegendAndValues);
    connect(view_, &PlotView::readoutChanged, readout_, &QLabel::setText);
    from_ = settings.from;
    to_ = settings.to;
    view_->setInterval(from_, to_);
    expressionsEdited();
    // A stored width or height of 0 or less gives the default size.
    resize(settings.width > 0 && settings.height > 0 ? QSize(settings.width, settings.height)
                                                     : DefaultSize);
}

PlotWindow::~PlotWindow() {
    // Covers a window destroyed without being closed, for instance along with its owner. The
    // fields can still be read here, because QWidget deletes its children only after this body has
    // run.
    saveSettings();
}

void PlotWindow::closeEvent(QCloseEvent* event) {
    saveSettings();
    event->accept();
}

void PlotWindow::saveSettings() const {
    PlotSettings settings;
    settings.width = width();
    settings.height = height();
    // These are the last accepted ends, so a text that failed in a field is not stored.
    settings.from = from_;
    settings.to = to_;
    for (int i = 0; i < PlotView::CurveCount; ++i)
        settings.expressions[i] = toCp850(expressions_[i]->text());
    savePlotSettings(settings);
}

void PlotWindow::expressionsEdited() {
    std::array<std::string, PlotView::CurveCount> texts;
    for (int i = 0; i < PlotView::CurveCount; ++i) texts[i] = toCp850(expressions_[i]->text());
    view_->setExpressions(texts);
}

// Each end is an expression as the input line takes it ("-2*pi"); one that fails, or an
// interval that does not increase, keeps the plot as it was and says why.
void PlotWindow::intervalEdited() {
    double ends[2];
    QLineEdit* fields[2] = {fromField_, toField_};
    for (int i = 0; i < 2; ++i) {
        // The text is evaluated once, at 0, as an end has to be a single number.
        PlotFunction end(toCp850(fields[i]->text()), symbolTable);
        const PlotFunction::Value v = end.evaluate(0);
        if (v.outcome != PlotFunction::Finite) {
            // Only a positive outcome has a failure text. Passing both strings to one arg call
            // keeps a percent sign in the first from being taken for a place marker.
            intervalError_->setText(tr("%1: %2").arg(
                fields[i]->accessibleName(),
                v.outcome > 0 ? fromCp850(end.failureText(v.outcome)) : tr("no value")));
            return;
        }
        ends[i] = v.y;
    }
    // Equal ends, such as 3 and 3, are refused too.
    if (!(ends[0] < ends[1])) {
        intervalError_->setText(tr("From must be less than To"));
        return;
    }
    intervalError_->clear();
    // Leaving a field unchanged also ends its editing; without this return, merely tabbing through
    // would reset the user's pan and zoom.
    if (ends[0] == from_ && ends[1] == to_) return;
    from_ = ends[0];
    to_ = ends[1];
    view_->setInterval(from_, to_);
}

void PlotWindow::refreshLegendAndValues() {
    const std::vector<Curve>& curves = view_->curves();
    const AxisTicks& ticks = view_->xTicks();
    QStringList legend;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        for (const FailingInterval& failure : curves[i].failures) {
            // An interval of a single point reads "at 0" rather than "0 to 0".
            const QString where = failure.first == failure.last
                                      ? tr("at %1").arg(intervalEnd(failure.first, ticks.step()))
                                      : tr("%1 to %2")
                                            .arg(intervalEnd(failure.first, ticks.step()),
                                                 intervalEnd(failure.last, ticks.step()));
            legend << tr("f%1: %2: %3").arg(i + 1).arg(where, fromCp850(failure.text));
        }
    }
    legend_->setText(legend.join('\n'));

    QStringList headers{tr("x")};
    std::vector<std::unique_ptr<PlotFunction>> functions;
    for (int i = 0; i < PlotView::CurveCount; ++i) {
        const std::string text = toCp850(expressions_[i]->text());
        // A blank expression gets no column. With only f1 and f3 filled, the headers are x, f1(x)
        // and f3(x), so a column's position does not tell the curve's number.
        if (text.find_first_not_of(' ') == std::string::npos) continue;
        headers << tr("f%1(x)").arg(i + 1);
        functions.push_back(std::make_unique<PlotFunction>(text, symbolTable));
    }
    values_->clear();
    // The counts come before the contents: labels are set only for columns that exist, and setItem
    // needs its cell to be in range. The table owns the items it is given.
    values_->setColumnCount(int(headers.size()));
    values_->setHorizontalHeaderLabels(headers);
    values_->setRowCount(int(ticks.values.size()));
    for (int row = 0; row < int(ticks.values.size()); ++row) {
        const double x = ticks.values[row];
        values_->setItem(row, 0, new QTableWidgetItem(fromCp850(tickLabel(ticks, x, calcMode))));
        for (std::size_t f = 0; f < functions.size(); ++f)
            values_->setItem(row, int(f) + 1,
                             new QTableWidgetItem(PlotView::valueText(*functions[f], x)));
    }
}

bool PlotWindow::exportPng(const QString& path) {
    QImage image(view_->size(), QImage::Format_ARGB32);
    {
        // The inner block ends the painter before the image is encoded.
        QPainter painter(&image);
        view_->render(painter, view_->size());
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded in memory first, so a failure here leaves a file already at the path
    // untouched.
    if (!image.save(&buffer, "PNG")) return false;
    return writeFileAtomically(path.toStdString(), std::string_view(bytes.data(), bytes.size()));
}

bool PlotWindow::exportSvg(const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    // The generator takes its device, size and view box before painting begins. With the view box
    // equal to the size, one drawing unit is one pixel of the view.
    svg.setOutputDevice(&buffer);
    svg.setSize(view_->size());
    svg.setViewBox(QRect(QPoint(0, 0), view_->size()));
    svg.setTitle(tr("Plot"));
    {
        // The generator completes the document when the painter ends, so the bytes are whole only
        // after this block.
        QPainter painter(&svg);
        painter.setClipRect(QRect(QPoint(0, 0), view_->size()));
        view_->render(painter, view_->size());
    }
    return writeFileAtomically(path.toStdString(), std::string_view(bytes.data(), bytes.size()));
}

void PlotWindow::chooseExportFile(bool svg) {
    const QString filter = svg ? tr("SVG pictures (*.svg)") : tr("PNG pictures (*.png)");
    const QString path = QFileDialog::getSaveFileName(
        this, svg ? tr("Export SVG") : tr("Export PNG"),
        svg ? QStringLiteral("plot.svg") : QStringLiteral("plot.png"), filter);
    // An empty path means the dialog was cancelled; the message line stays as it was.
    if (path.isEmpty()) return;
    const bool written = svg ? exportSvg(path) : exportPng(path);
    // The line is shared with the interval's errors, so a successful export clears whatever it
    // showed.
    intervalError_->setText(written ? QString() : tr("%1 could not be written").arg(path));
}

PlotWindow* showPlotWindow(QWidget& owner) {
    // The constructor gives the window this id as its object name, which is how a later call finds
    // it, hidden or not.
    auto* window = owner.findChild<PlotWindow*>(QString::number(PlotWindow::WindowId),
                                                Qt::FindDirectChildrenOnly);
    if (!window) window = new PlotWindow(&owner);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
