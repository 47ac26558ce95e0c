#pragma once

#include <chrono>
#include <string>

#include "storage/file_descriptor.h"

// How long a writer waits for another one: long enough for any write of ours, short enough
// that a stuck holder cannot keep the window from coming up.
inline constexpr std::chrono::milliseconds LockWait{2000};

// An exclusive advisory lock that writers of one file take around their read-modify-write.
// A file that is replaced by every write cannot carry its own lock, so the lock lives in a
// file beside it, named after it and not hidden, that is never removed (removing it would let
// two writers lock different files). The lock file is the user's alone (0600): anyone who
// may open it may hold it.
class FileLock {
  public:
    explicit FileLock(const std::string& path, std::chrono::milliseconds wait = LockWait);
    bool held() const { return fd_.get() >= 0; }
    // Someone else held the lock for the whole wait.
    bool busy() const { return busy_; }

  private:
    FileDescriptor fd_;  // closing it releases the lock
    bool busy_ = false;
};

// path + ".lock"
std::string lockPathOf(const std::string& path);
