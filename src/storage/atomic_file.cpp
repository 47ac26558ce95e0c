#include "storage/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "storage/file_descriptor.h"
#include "storage/path_parts.h"
#include "storage/regular_file.h"
#include "storage/stream_path.h"

namespace fs = std::filesystem;

namespace {

// A writer's temporary file older than this is stale even when its process id is in use
// again by someone else.
constexpr auto StaleAge = std::chrono::hours(1);

// Replacing a link by a regular file would cut it off from what it points to.
std::string resolveLink(const std::string& path) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    fs::path target = fs::weakly_canonical(path, ec);
    return ec ? path : target.string();
}

// Removes the temporary file unless the rename has taken it over.
class TemporaryName {
  public:
    explicit TemporaryName(std::string name) : name_(std::move(name)) {}
    TemporaryName(const TemporaryName&) = delete;
    TemporaryName& operator=(const TemporaryName&) = delete;
    ~TemporaryName() {
        if (!committed_) ::unlink(name_.c_str());
    }
    const std::string& name() const { return name_; }
    void commit() { committed_ = true; }

  private:
    std::string name_;
    bool committed_ = false;
};

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A new file gets the mode open() would give it; a replaced one keeps its own.
mode_t modeFor(const std::string& target) {
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The new file's mode, then its contents through write, synced and closed, so that a file
// renamed or linked into place after this holds all of them.
template <class Write>
bool fillNewFile(FileDescriptor& fd, mode_t mode, Write write) {
    return ::fchmod(fd.get(), mode) == 0 && write(fd.get()) && ::fsync(fd.get()) == 0 && fd.close();
}

void syncDirectory(const std::string& dir) {
    FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The new contents are already in place; a directory that cannot be synced only
    // weakens durability, so it does not turn the write into a failure.
    if (fd.get() >= 0) ::fsync(fd.get());
}

bool processIsRunning(pid_t pid) {
    if (pid <= 0 || pid == ::getpid()) return false;  // we are not inside a write now
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

std::string temporaryPrefix(const std::string& path) {
    std::string target = resolveLink(path);
    return directoryOf(target) + "/." + baseNameOf(target) + ".tmp.";
}

bool writeFileAtomically(const std::string& path, std::string_view contents) {
    if (namesOpenStream(path)) return false;
    const std::string target = resolveLink(path);
    // Renaming over a device or a pipe would put a plain file in its place ("/dev/null").
    struct stat st;
    if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
    // A file its owner made read-only is kept, although the directory would let us replace it.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) return false;
    // What a killed writer left here goes now, whichever file of ours this directory holds.
    removeStaleTemporaries(target);
    std::string pattern = temporaryPrefix(target) + std::to_string(::getpid()) + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');

    FileDescriptor fd(::mkostemp(name.data(), O_CLOEXEC));
    if (fd.get() < 0) return false;
    TemporaryName temporary(name.data());

    if (!fillNewFile(fd, modeFor(target), [&](int out) { return writeAll(out, contents); }))
        return false;
    if (::rename(temporary.name().c_str(), target.c_str()) != 0) return false;
    temporary.commit();
    syncDirectory(directoryOf(target));
    return true;
}

// Where there are no hard links to be had: a linked profile on another file system, a FAT one,
// a file of someone else's under protected hard links.
static bool copyToNewFile(const std::string& from, const std::string& name) {
    FileState state;
    FileDescriptor in(openRegularFile(from, state));
    struct stat st;
    if (in.get() < 0 || ::fstat(in.get(), &st) != 0) return false;
    const mode_t mode = st.st_mode & 0666;
    FileDescriptor out(
        ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (out.get() < 0) return false;
    TemporaryName made(name);
    // The umask may have narrowed the mode; the copy is to be as open as its original.
    const bool copied = fillNewFile(out, mode, [&](int to) {
        return readBlocks(in.get(), [to](std::string_view block) { return writeAll(to, block); });
    });
    if (!copied) return false;
    made.commit();
    return true;
}

bool keepUnderNewName(const std::string& from, const std::string& name) {
    if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) != 0 &&
        (errno == EEXIST || !copyToNewFile(from, name)))
        return false;
    syncDirectory(directoryOf(name));
    return true;
}

// Text buffered for the standard streams goes out first, so that the order holds.
static bool writeIntoDescriptor(int fd, std::string_view contents) {
    if (fd == STDOUT_FILENO) std::fflush(stdout);
    if (fd == STDERR_FILENO) std::fflush(stderr);
    return writeAll(fd, contents);
}

bool writeFileOrStream(const std::string& path, std::string_view contents) {
    if (std::optional<int> fd = ownDescriptorOf(path)) return writeIntoDescriptor(*fd, contents);
    struct stat st;
    const bool stream = namesOpenStream(path);
    if (!stream && !(::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)))
        return writeFileAtomically(path, contents);
    // Another process's stream is appended to; a device or a pipe takes the text as it comes.
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC | (stream ? O_APPEND : 0)));
    return fd.get() >= 0 && writeAll(fd.get(), contents) && fd.close();
}

void removeStaleTemporaries(const std::string& path) {
    const std::string prefix = temporaryPrefix(path);
    const std::string namePrefix = baseNameOf(prefix);
    std::error_code ec;
    fs::directory_iterator it(directoryOf(prefix), ec);
    if (ec) return;
    const auto now = fs::file_time_type::clock::now();
    for (const fs::directory_entry& entry : it) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with(namePrefix)) continue;
        std::string_view rest = std::string_view(name).substr(namePrefix.size());
        pid_t pid = 0;
        const char* last = rest.data() + rest.size();
        auto [end, err] = std::from_chars(rest.data(), last, pid);
        bool named = err == std::errc() && end != rest.data() && end != last && *end == '.';
        std::error_code timeError;
        auto written = entry.last_write_time(timeError);
        bool old = !timeError && now - written > StaleAge;
        if (!named || old || !processIsRunning(pid)) fs::remove(entry.path(), timeError);
    }
}
