#include "ui/qt_platform.h"

#include <unistd.h>
#include <QApplication>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

QtMessageHandler previousHandler = nullptr;

void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) exitForMissingDisplay();
    if (previousHandler) previousHandler(type, context, message);
}

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

bool displayAvailable() {
    // A platform chosen explicitly (offscreen, vnc ...) needs no display server.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::string_view(platform).substr(0, 3) != "xcb" &&
        std::string_view(platform).substr(0, 7) != "wayland")
        return true;
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

void exitForMissingDisplay() {
    // The one tone goes to the terminal: the application object, if any, has no platform.
    std::fputs("tallypad: no display to open; tallypad-cli runs without one\n\a", stderr);
    std::fflush(stderr);
    _exit(1);
}

DisplayFailureGuard::DisplayFailureGuard() {
    previousHandler = qInstallMessageHandler(onQtMessage);
}

DisplayFailureGuard::~DisplayFailureGuard() {
    qInstallMessageHandler(previousHandler);
}

// The host cannot choose the pitch; the count and the rhythm (100 ms tone, 50 ms pause)
// are kept.
void alarmBeep(int count) {
    for (int k = count - 1; k >= 0; --k) {
        if (qApp)
            QApplication::beep();
        else
            std::fputc('\a', stderr), std::fflush(stderr);
        if (k > 0) QThread::msleep(150);
    }
}
