/*
 * Creates a directory chain from the top down by recursing to the parent before mkdir.
 */
#include "storage/private_directories.h"

#include <sys/stat.h>

#include <cerrno>

namespace {

bool isDirectory(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

}  // namespace

bool makePrivateDirectories(const std::filesystem::path& dir) {
    if (dir.empty() || isDirectory(dir)) return true;
    if (!makePrivateDirectories(dir.parent_path())) return false;
    // EEXIST still succeeds when another process made the directory meanwhile.
    return ::mkdir(dir.c_str(), 0700) == 0 || (errno == EEXIST && isDirectory(dir));
}
