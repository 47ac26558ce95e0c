#pragma once

#include <string>
#include <string_view>

// Writes a temporary file beside path, checks every write, fsyncs it, renames it over path
// and fsyncs the directory. On any failure the temporary file is removed and the old file
// stays as it was; returns false. A symbolic link at path is kept: its target is replaced.
// Only a regular file we may write is replaced: false for a read-only file, a device, a pipe
// or a directory.
bool writeFileAtomically(const std::string& path, std::string_view contents);

// Removes temporary files that an interrupted write of path left in its directory. A
// temporary file of a writer that is still running is left alone.
void removeStaleTemporaries(const std::string& path);

// The name prefix of the temporary files of path (a hidden file beside it); for tests.
std::string temporaryPrefix(const std::string& path);
