#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "storage/file_lock.h"
#include "support/child_process.h"

// Holds the lock of path in a child process, as a stuck writer would, until release() or the
// end of the holder (or, should the test hang, the child's alarm).
class LockHolder {
  public:
    explicit LockHolder(const std::string& path) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        child_.emplace(
            [&] {
                int fd = ::open(lockPathOf(path).c_str(), O_RDWR | O_CREAT, 0600);
                char held = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
                if (::write(ready[1], &held, 1) != 1) return 1;
                for (;;) ::pause();
            },
            60);
        ::close(ready[1]);
        char held = 'n';
        held_ = child_->pid() > 0 && ::read(ready[0], &held, 1) == 1 && held == 'y';
        ::close(ready[0]);
    }

    bool held() const { return held_; }
    // Still holding: its alarm has not ended it, as it would end one that waits for ever.
    bool stillHolding() { return held_ && child_->running(); }
    void release() {
        if (child_) child_->kill();
        held_ = false;
    }

  private:
    std::optional<ChildProcess> child_;
    bool held_ = false;
};
