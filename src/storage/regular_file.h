#pragma once

#include <string>

enum class FileState { Read, Missing, Unreadable };

// Opens path for reading only when it is a regular file: a pipe must not make the open wait
// for a writer, nor a device like "/dev/zero" be read for ever. Returns the descriptor, or -1
// with state Missing (no such file) or Unreadable (anything else).
int openRegularFile(const std::string& path, FileState& state);

// The whole of a regular file; contents is empty unless the state is Read.
FileState readRegularFile(const std::string& path, std::string& contents);
