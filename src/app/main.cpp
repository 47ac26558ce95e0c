#include <QApplication>
#include <clocale>
#include <optional>

#include "app/qt_platform.h"
#include "app/qt_startup.h"

int main(int argc, char* argv[]) {
    if (!displayAvailable()) exitForMissingDisplay();
    // The menu bar stands for the window's system menu; it belongs in the window, not in a
    // desktop-wide menu bar (whose look-up also costs start-up time).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    std::optional<DisplayFailureGuard> guard(std::in_place);
    QApplication application(argc, argv);
    guard.reset();
    // QApplication adopts the user's locale; the formatters and the engine's number reading
    // must keep the C conventions for numbers.
    std::setlocale(LC_NUMERIC, "C");
    return runCalculator(argc, argv);
}
