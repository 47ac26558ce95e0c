// How long a zoom step takes from its command to the window painted again at the new size,
// beside a repaint of the window as it is (the least a frame costs), in one run. The steps
// go up from 100 % to 300 % and back by Actual size, each one timed alone, the write of the
// profile record included; one frame of a 60 Hz display is 16 ms.
//   build/bench/bench_zoom      (offscreen unless QT_QPA_PLATFORM says otherwise)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <clocale>
#include <cstdlib>

#include "app/national_separator.h"
#include "app/process.h"
#include "functions/builtins.h"
#include "ui/calc_window.h"

namespace {

using Clock = std::chrono::steady_clock;

CalcWindow* window = nullptr;

enum ViewCommand { ZoomIn = 2021, ActualSize = 2023, HighContrastItem = 2024 };

// The command, then a paint of the whole window and every control, before returning.
template <class Change>
void timeRepaints(benchmark::State& state, Change change) {
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        change();
        window->repaint();
        QApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

void BM_PeerRepaint(benchmark::State& state) {
    timeRepaints(state, [] {});
}

void BM_ZoomStep(benchmark::State& state) {
    timeRepaints(state, [] { window->command(view.zoomPercent == 300 ? ActualSize : ZoomIn); });
}

void BM_ContrastToggle(benchmark::State& state) {
    timeRepaints(state, [] { window->command(HighContrastItem); });
}

BENCHMARK(BM_PeerRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomStep)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContrastToggle)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    resetProcessObjects();
    startingUp = false;
    setNationalDecimalSeparator(',');
    defineBuiltins(symbolTable, lastAnswer);
    // Each step writes its record, as in a real run.
    QTemporaryDir home;
    if (!home.isValid() || !profile.open(home.filePath("tallypad.ini").toStdString())) return 1;
    CalcWindow calculator;
    calculator.show();
    window = &calculator;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
