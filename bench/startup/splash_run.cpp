// One start-up of the calculator as the program runs it, from the command line to the shown
// window, then the normal shut-down: the whole process is what bench/startup_splash.sh
// times, with and without "/nosplash".
#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <clocale>

#include "ui/calc_window.h"
#include "ui/qt_startup.h"

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (int code = startShell(argc, argv)) return code;
    int code = 0;
    {
        CalcWindow window;
        if (window.initialize()) {
            window.show();
            QElapsedTimer waited;
            waited.start();
            while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
                if (waited.elapsed() > 5000) {
                    code = 4;
                    break;
                }
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            }
        }
    }
    finishShell();
    return code;
}
