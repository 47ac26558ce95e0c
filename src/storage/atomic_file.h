#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

// Writes a temporary file beside path, checks every write, fsyncs it, renames it over path
// and fsyncs the directory. On any failure the temporary file is removed and the old file
// stays as it was; returns false. A symbolic link at path is kept: its target is replaced.
// Only a regular file we may write is replaced: false for a read-only file, a device, a pipe
// or a directory.
// A path that names an open stream ("/dev/stdout", a link to one) is refused too: renaming
// would replace the file behind the stream and lose what it holds.
bool writeFileAtomically(const std::string& path, std::string_view contents);

// For files a user names: an open stream, a device or a pipe is written into (this
// process's own descriptor directly, so the text follows what was written to it before);
// any other path is written atomically as above.
bool writeFileOrStream(const std::string& path, std::string_view contents);

// Gives the regular file at from a second name that did not exist: a hard link where the file
// system allows one (made at once, no byte copied, the file's own mode and owner), else a copy
// of its bytes with its mode, synced. An existing name, a link among them, is never opened:
// false with errno EEXIST. False too when neither could be made (a copy begun is removed).
// A link at from is followed. The directory is synced.
bool keepUnderNewName(const std::string& from, const std::string& name);

// Removes temporary files that an interrupted write of path left in its directory. A
// temporary file of a writer that is still running is left alone. Every write does this
// first, so an export's folder is tidied by the next export there.
void removeStaleTemporaries(const std::string& path);

// The name prefix of the temporary files of path (a hidden file beside it); for tests.
std::string temporaryPrefix(const std::string& path);
