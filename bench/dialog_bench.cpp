// How long each dialog takes from its command to its first paint, beside a plain message box
// (the peer: the least a modal dialog costs on this toolkit), in one run. The symbol editor
// opens with 64 variables and 64 functions to fill its lists from.
//   build/bench/bench_dialogs      (offscreen unless QT_QPA_PLATFORM says otherwise)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <memory>
#include <string>

#include "app/process.h"
#include "symbols/declarations.h"
#include "ui/calc_window.h"
#include "window_bench_start.h"

namespace {

using Clock = std::chrono::steady_clock;

// Ends each modal dialog once its face has been painted and notes when that was.
class ShownWatch : public QObject {
  public:
    Clock::time_point shownAt;
    bool waiting = false;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(object);
        if (!waiting || !dialog || !dialog->isModal() || event->type() != QEvent::Paint)
            return false;
        waiting = false;
        QTimer::singleShot(0, dialog, [this, dialog] {
            shownAt = Clock::now();
            dialog->reject();
        });
        return false;
    }
};

CalcWindow* window = nullptr;
ShownWatch* watch = nullptr;

template <class Open>
void timeOpening(benchmark::State& state, Open open) {
    for (auto _ : state) {
        watch->waiting = true;
        const Clock::time_point start = Clock::now();
        open();
        state.SetIterationTime(std::chrono::duration<double>(watch->shownAt - start).count());
    }
}

void BM_PeerMessageBox(benchmark::State& state) {
    timeOpening(state, [] {
        QMessageBox box(QMessageBox::Information, "TallyPad", "A plain message.", QMessageBox::Ok,
                        window);
        box.exec();
    });
}

void BM_Dialog(benchmark::State& state, int command) {
    timeOpening(state, [command] { window->command(command); });
}

BENCHMARK(BM_PeerMessageBox)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Dialog, Variables64, 2141)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Dialog, Functions64, 2142)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Dialog, Options, 1400)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Dialog, ProductInformation, 1200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    chooseOffscreenPlatform();
    QApplication application(argc, argv);
    prepareProcessObjects();
    for (int i = 0; i < 64; ++i) {
        const std::string n = std::to_string(i);
        declareVariable("v" + n, n + "/7");
        declareFunction("f" + n + "(x;y)", "x*y+" + n);
    }
    CalcWindow calculator;
    calculator.show();
    window = &calculator;
    ShownWatch shown;
    watch = &shown;
    application.installEventFilter(&shown);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
