#pragma once

#include <optional>
#include <string>

// Paths that stand for an open file descriptor: "/dev/stdout", "/dev/fd/3", "/proc/self/fd/1",
// or a link that leads to one. Such a path names a stream that is being written, not a file
// to replace: renaming over the file behind it would throw away what the stream already holds.

// True for such a path, through any chain of links.
bool namesOpenStream(const std::string& path);
// The descriptor number when the path names one of this process's own descriptors.
std::optional<int> ownDescriptorOf(const std::string& path);
