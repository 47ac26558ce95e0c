#pragma once

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <type_traits>
#include <utility>

// The exit report of a wait status: the exit code, or -1 when the process did not exit (a
// signal ended it, the alarm among them).
inline int exitCode(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Waits for the process to end and reports as exitCode; -1 also when there is no process.
inline int waitForExit(pid_t pid) {
    int status = 0;
    if (pid <= 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    return exitCode(status);
}

// A child process that runs body and exits with what it returns (0 for a body that returns
// nothing). The alarm ends a body that hangs, so that the test fails instead of waiting for
// ever; a child still running when the object goes is killed, so that none outlives its test.
class ChildProcess {
  public:
    static constexpr unsigned DefaultAlarm = 20;

    template <class Body>
    explicit ChildProcess(Body body, unsigned alarmSeconds = DefaultAlarm) : pid_(::fork()) {
        if (pid_ != 0) return;
        ::alarm(alarmSeconds);
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<Body&>>) {
                body();
                ::_exit(0);
            } else {
                ::_exit(static_cast<int>(body()));
            }
        } catch (...) {
            // Never back into the test that started the child.
            ::_exit(98);
        }
    }
    ChildProcess(ChildProcess&& other) noexcept
        : pid_(std::exchange(other.pid_, -1)), ended_(other.ended_), code_(other.code_) {}
    ChildProcess& operator=(ChildProcess&&) = delete;
    ~ChildProcess() { kill(); }

    // Stays the child's after its end, when the number stands for a process that is gone.
    pid_t pid() const { return pid_; }

    // Waits for the end and reports as exitCode (-1 also when the fork failed).
    int wait() {
        if (!ended_) code_ = waitForExit(pid_);
        ended_ = true;
        return code_;
    }

    // Not yet ended: the end of one that has is taken as wait() would take it.
    bool running() {
        int status = 0;
        if (ended_ || pid_ <= 0 || ::waitpid(pid_, &status, WNOHANG) == 0)
            return !ended_ && pid_ > 0;
        ended_ = true;
        code_ = exitCode(status);
        return false;
    }

    // Ends the child at once and waits for it.
    void kill() {
        if (ended_ || pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        wait();
    }

  private:
    pid_t pid_;
    bool ended_ = false;
    int code_ = -1;
};

// Runs body in a child process and returns its exit report.
template <class Body>
int runInChild(Body body) {
    return ChildProcess(std::move(body)).wait();
}

// As runInChild, without root's right to ignore permissions: as "nobody" when started as
// root (99 when that is refused).
template <class Body>
int runUnprivileged(Body body) {
    return runInChild([&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 99;
        return static_cast<int>(body());
    });
}
