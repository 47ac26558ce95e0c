// The plot of sin(x)*x at 2,000 pixels' width: sampling alone and with drawing, a pan step and
// a zoom step repainted, and opening the plot window to its first paint, beside evaluating the
// same number of samples alone (the engine's own cost, which sampling cannot go below).
//   build/bench/bench_plot      (offscreen unless QT_QPA_PLATFORM says otherwise)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "app/process.h"
#include "plot/curve_sampler.h"
#include "plot/plot_function.h"
#include "ui/plot_view.h"
#include "ui/plot_window.h"
#include "window_bench_start.h"

#include <QLineEdit>

namespace {

constexpr int Width = 2000;
constexpr int Height = 600;
const char* const Expression = "sin(x)*x";
constexpr PlotFrame Frame{-10, 10, Width, Height};

long samplingEvaluations() {
    PlotFunction function(Expression, symbolTable);
    sampleCurve(function, Frame);
    return function.evaluations();
}

void BM_EvaluateSamplesAlone(benchmark::State& state) {
    const long count = samplingEvaluations();
    PlotFunction function(Expression, symbolTable);
    for (auto _ : state)
        for (long i = 0; i < count; ++i)
            benchmark::DoNotOptimize(function.evaluate(-10 + 20.0 * double(i) / double(count)));
    state.counters["samples"] = double(count);
}

void BM_Sample(benchmark::State& state) {
    for (auto _ : state) {
        PlotFunction function(Expression, symbolTable);
        benchmark::DoNotOptimize(sampleCurve(function, Frame));
    }
}

// Each step samples anew and paints the whole picture.
template <class Step>
void repaint(benchmark::State& state, Step step) {
    PlotView view;
    view.resize(Width, Height);
    view.setExpressions({Expression, "", "", ""});
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        step(view);
        QPainter painter(&image);
        view.render(painter, image.size());
    }
}

void BM_SampleAndDraw(benchmark::State& state) {
    repaint(state, [](PlotView& view) { view.resetView(); });
}

void BM_PanStep(benchmark::State& state) {
    repaint(state, [](PlotView& view) { view.pan(0.1, 0); });
}

void BM_ZoomStep(benchmark::State& state) {
    int step = 0;
    repaint(state, [&step](PlotView& view) {
        view.zoom(++step % 2 ? 1.25 : 0.8, QPointF(Width / 3.0, Height / 2.0));
    });
}

void BM_OpenWindow(benchmark::State& state) {
    for (auto _ : state) {
        PlotWindow window;
        window.expressionField(0)->setText(Expression);
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}

BENCHMARK(BM_EvaluateSamplesAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SampleAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    chooseOffscreenPlatform();
    QApplication application(argc, argv);
    prepareProcessObjects();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
