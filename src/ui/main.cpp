#include <QApplication>
#include <clocale>
#include <cstdio>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "ui/qt_platform.h"
#include "ui/qt_startup.h"
#include "ui/translations.h"

namespace {

// "--help" and "--version" need no display, so they are answered before one is looked for.
int printText(const std::string& text) {
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::perror("tallypad: standard output");
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // startShell reads the switches again at their place in the start-up order; reading them
    // twice sets the same settings.
    switch (readCommandLine(argc, argv)) {
        case CommandLineRequest::Help:
            return printText(helpText());
        case CommandLineRequest::Version:
            return printText(versionText());
        case CommandLineRequest::Run:
            break;
    }
    if (!displayAvailable()) exitForMissingDisplay();
    // The menu bar stands for the window's system menu; it belongs in the window, not in a
    // desktop-wide menu bar (whose look-up also costs start-up time).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // Wayland compositors match the window to its desktop entry, and so its icon and name,
    // by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(TALLYPAD_APP_ID));
    std::optional<DisplayFailureGuard> guard(std::in_place);
    QApplication application(argc, argv);
    guard.reset();
    // QApplication adopts the user's locale; the formatters and the engine's number reading
    // must keep the C conventions for numbers.
    std::setlocale(LC_NUMERIC, "C");
    loadTranslations(application);
    return runCalculator(argc, argv);
}
