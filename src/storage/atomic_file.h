#pragma once

#include <string>
#include <string_view>

// Writes a temporary file beside path, checks every write, fsyncs it, renames it over path
// and fsyncs the directory. On any failure the temporary file is removed and the old file
// stays as it was; returns false.
bool writeFileAtomically(const std::string& path, std::string_view contents);

// Removes temporary files that an interrupted write left in the directory of path.
void removeStaleTemporaries(const std::string& path);
