#pragma once

#include <QWidget>
#include <array>

#include "ui/plot_view.h"
#include "ui/window_ids.h"

class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;

// "Plot": up to four expressions in x, each in its colour, over an interval; the drawing,
// a "Values" table of x and f(x) at the ticks for screen readers, the crosshair readout and
// the legend of failing intervals. Non-modal; its size and texts live in the record "PLOT".
class PlotWindow : public QWidget {
    Q_OBJECT
  public:
    static constexpr int WindowId = PlotWindowId;

    explicit PlotWindow(QWidget* owner = nullptr);
    ~PlotWindow() override;

    PlotView* view() const { return view_; }
    QLineEdit* expressionField(int i) const { return expressions_[i]; }
    QLineEdit* fromField() const { return fromField_; }
    QLineEdit* toField() const { return toField_; }
    QTableWidget* valuesTable() const { return values_; }
    QLabel* legend() const { return legend_; }
    QLabel* readout() const { return readout_; }

    // The whole plot at the view's size; false when the file could not be written.
    bool exportPng(const QString& path);
    bool exportSvg(const QString& path);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void expressionsEdited();
    void intervalEdited();
    void refreshLegendAndValues();
    void chooseExportFile(bool svg);
    void saveSettings() const;

    std::array<QLineEdit*, PlotView::CurveCount> expressions_{};
    QLineEdit* fromField_ = nullptr;
    QLineEdit* toField_ = nullptr;
    double from_ = -10;
    double to_ = 10;
    QTabWidget* tabs_ = nullptr;
    PlotView* view_ = nullptr;
    QTableWidget* values_ = nullptr;
    QLabel* readout_ = nullptr;
    QLabel* legend_ = nullptr;
    QLabel* intervalError_ = nullptr;
};

// "Plot..." (2020): the owner's plot window, made at the first call, shown and raised.
PlotWindow* showPlotWindow(QWidget& owner);
