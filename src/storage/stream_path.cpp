/*
 * Decides whether a path leads to an open file descriptor, and whether that descriptor is this
 * process's own. findDescriptorPath walks the chain of links one step at a time and hands each
 * step to descriptorPath, which judges the spelling alone; both public functions rest on its
 * result.
 */
#include "storage/stream_path.h"

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// Enough for any chain the kernel itself would follow.
constexpr int MaxLinks = 40;

struct DescriptorPath {
    bool own = false;
    int fd = -1;
};

// The whole text has to be a number from 0 up to the largest int: "", "3x", "-1" and an
// overflowing number all give nothing.
std::optional<int> number(std::string_view text) {
    int value = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// "/dev/std*", "/dev/fd/N", "/proc/<self|thread-self|pid>/fd/N", compared lexically.
std::optional<DescriptorPath> descriptorPath(const fs::path& path) {
    const std::string text = path.lexically_normal().string();
    constexpr std::pair<std::string_view, int> standard[] = {
        {"/dev/stdin", 0}, {"/dev/stdout", 1}, {"/dev/stderr", 2}};
    for (const auto& [name, fd] : standard)
        if (text == name) return DescriptorPath{true, fd};
    std::string_view rest = text;
    bool own = true;
    if (rest.starts_with("/dev/fd/")) {
        rest.remove_prefix(8);
    } else if (rest.starts_with("/proc/")) {
        rest.remove_prefix(6);
        const std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos) return std::nullopt;
        const std::string_view process = rest.substr(0, slash);
        if (process != "self" && process != "thread-self") {
            std::optional<int> pid = number(process);
            if (!pid) return std::nullopt;
            // Resolving a directory such as "/dev/fd" can yield "/proc/1234/fd", so a numeric
            // process may still be this one. Another process's descriptor is found too, but with
            // own false.
            own = *pid == ::getpid();
        }
        rest.remove_prefix(slash + 1);
        if (!rest.starts_with("fd/")) return std::nullopt;
        rest.remove_prefix(3);
    } else {
        return std::nullopt;
    }
    std::optional<int> fd = number(rest);
    if (!fd) return std::nullopt;
    return DescriptorPath{own, *fd};
}

// Each step of the chain of links, its directory resolved too ("/tmp/d/1" with d -> /dev/fd).
std::optional<DescriptorPath> findDescriptorPath(const std::string& path) {
    std::error_code ec;
    fs::path step = fs::absolute(path, ec);
    if (ec) return std::nullopt;
    for (int i = 0; i < MaxLinks; ++i) {
        // Tested before the link is followed: "/dev/stdout" is itself a link, and going straight
        // to its end would give the file behind the stream and lose the descriptor.
        if (auto found = descriptorPath(step)) return found;
        const fs::path directory = fs::weakly_canonical(step.parent_path(), ec);
        if (!ec) {
            step = directory / step.filename();
            if (auto found = descriptorPath(step)) return found;
        }
        // A step that is no link ends the chain; the bound on the loop ends a cycle of links.
        if (!fs::is_symlink(fs::symlink_status(step, ec))) return std::nullopt;
        const fs::path target = fs::read_symlink(step, ec);
        if (ec) return std::nullopt;
        // A relative target counts from the directory of the link, not from the working directory.
        step = target.is_absolute() ? target : step.parent_path() / target;
    }
    return std::nullopt;
}

}  // namespace

bool namesOpenStream(const std::string& path) {
    return findDescriptorPath(path).has_value();
}

std::optional<int> ownDescriptorOf(const std::string& path) {
    std::optional<DescriptorPath> found = findDescriptorPath(path);
    if (!found || !found->own) return std::nullopt;
    return found->fd;
}
