#include "app/qt_platform.h"

#include <QApplication>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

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
