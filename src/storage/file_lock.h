#pragma once

#include <string>

#include "storage/file_descriptor.h"

// An exclusive advisory lock that writers of one file take around their read-modify-write.
// A file that is replaced by every write cannot carry its own lock, so the lock lives in a
// file beside it, named after it and not hidden, that is never removed (removing it would let
// two writers lock different files).
class FileLock {
  public:
    explicit FileLock(const std::string& path);
    bool held() const { return fd_.get() >= 0; }

  private:
    FileDescriptor fd_;  // closing it releases the lock
};

// path + ".lock"
std::string lockPathOf(const std::string& path);
