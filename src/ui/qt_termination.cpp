#include "ui/qt_termination.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <csignal>

namespace {

constexpr int WatchedSignals[] = {SIGTERM, SIGHUP, SIGINT};
int signalPipe[2] = {-1, -1};
bool terminating = false;

// Only async-signal-safe work here: the notifier does the rest on the window thread.
void onTermination(int) {
    const char byte = 1;
    ssize_t ignored = write(signalPipe[0], &byte, 1);
    (void)ignored;
}

}  // namespace

TerminationWatch::TerminationWatch() {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(signalPipe[1], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [] {
        char buffer[16];
        while (read(signalPipe[1], buffer, sizeof buffer) > 0) {
        }
        terminating = true;
        QApplication::closeAllWindows();
    });
    struct sigaction action {};
    action.sa_handler = onTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : WatchedSignals) sigaction(signal, &action, nullptr);
}

// The run the signal ended is over with the watch; a later one starts afresh.
TerminationWatch::~TerminationWatch() {
    terminating = false;
    for (int signal : WatchedSignals) std::signal(signal, SIG_DFL);
    notifier_.reset();
    for (int& fd : signalPipe) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
}

bool terminationRequested() {
    return terminating;
}
