#pragma once

#include <functional>
#include <string>
#include <string_view>

enum class FileState { Read, Missing, Unreadable };

// Opens path for reading only when it is a regular file: a pipe must not make the open wait
// for a writer, nor a device like "/dev/zero" be read for ever. Returns the descriptor, or -1
// with state Missing (no such file) or Unreadable (anything else).
int openRegularFile(const std::string& path, FileState& state);

// The rest of the open file fd a block at a time, each handed to take, until the end (true), a
// read error or a take that returns false (false).
bool readBlocks(int fd, const std::function<bool(std::string_view block)>& take);

// A regular file a block at a time, each handed to take as it is read: a reader that keeps
// less than the file holds no more than a block of it.
FileState readRegularFile(const std::string& path,
                          const std::function<void(std::string_view block)>& take);
