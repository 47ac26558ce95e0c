#pragma once

#include <QSocketNotifier>
#include <memory>

// While it lives, SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, Ctrl-C) close the
// windows as the Close command does, so the run ends through the normal shut-down and
// history, layout and answer are saved.
class TerminationWatch {
  public:
    TerminationWatch();
    ~TerminationWatch();
    TerminationWatch(const TerminationWatch&) = delete;
    TerminationWatch& operator=(const TerminationWatch&) = delete;

  private:
    std::unique_ptr<QSocketNotifier> notifier_;
};

// True once a watched signal has arrived: a start-up still under way must then end as if the
// user had declined to go on.
bool terminationRequested();
