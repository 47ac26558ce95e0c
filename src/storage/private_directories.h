#pragma once

#include <filesystem>

// Makes the folder and any missing folders above it, each private to the user (0700), as
// the XDG base directories and ours below them are to be. True when the folder is there.
bool makePrivateDirectories(const std::filesystem::path& dir);
