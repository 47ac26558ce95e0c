/*
 * Keeps the typed lines in one file that all sessions share. Loading and adding both go through
 * the same bounded read of the file's end; adding then appends the line in memory, cuts the list
 * to the newest and rewrites the whole file. The first failure, in loading as well, sets a flag
 * that stops later additions, so a file that could not be read is not overwritten.
 */
#include "cli/session_history.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "storage/atomic_file.h"
#include "storage/file_descriptor.h"
#include "storage/file_lock.h"
#include "storage/private_directories.h"
#include "storage/regular_file.h"

namespace fs = std::filesystem;

namespace {

// A file of the kept lines at their longest; only that much of the end of a larger one (written
// by someone else) is read.
constexpr off_t MostBytesRead = HistoryLinesKept * (HistoryLineLengthKept + 1);

// The last bytes of the file, from a line's start.
std::optional<std::string> readTail(int fd) {
    struct stat status;
    if (::fstat(fd, &status) != 0) return std::nullopt;
    bool cut = status.st_size > MostBytesRead;
    if (cut && ::lseek(fd, status.st_size - MostBytesRead, SEEK_SET) < 0) return std::nullopt;
    std::string contents;
    char block[1 << 14];
    for (ssize_t n; (n = ::read(fd, block, sizeof block)) != 0;) {
        // A signal can end a read early, since the terminal's Ctrl-C handler is set without
        // SA_RESTART; the loop condition then reads again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        contents.append(block, static_cast<std::size_t>(n));
    }
    // The cut may fall inside a line, so everything up to the first LF goes. Without any LF, npos
    // + 1 wraps to 0 and nothing is erased; read() then drops the single overlong line.
    if (cut) contents.erase(0, contents.find('\n') + 1);
    return contents;
}

bool keptLine(std::string_view line) {
    return !line.empty() && line.size() <= HistoryLineLengthKept;
}

}  // namespace

std::string historyFilePath(const EnvironmentLookup& environment) {
    const char* state = environment("XDG_STATE_HOME");
    std::string base;
    if (state && state[0] == '/') {
        base = state;
    } else if (const char* home = environment("HOME"); home && *home) {
        base = std::string(home) + "/.local/state";
    } else {
        return "";
    }
    return base + "/tallypad/" + std::string(CliHistoryFileName);
}

std::optional<std::vector<std::string>> SessionHistory::read() const {
    FileState state = FileState::Missing;
    FileDescriptor fd(openRegularFile(path_, state));
    // Tested before the descriptor, so that a first session without a file starts empty instead of
    // giving up.
    if (state == FileState::Missing) return std::vector<std::string>{};
    if (fd.get() < 0) return std::nullopt;
    std::optional<std::string> contents = readTail(fd.get());
    if (!contents) return std::nullopt;
    std::vector<std::string> lines;
    std::string_view rest = *contents;
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (keptLine(line)) lines.emplace_back(line);
        // A last line without LF uses up the rest; npos + 1 would wrap to 0 and the loop would
        // never end.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    if (lines.size() > HistoryLinesKept) {
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(HistoryLinesKept));
    }
    return lines;
}

std::vector<std::string> SessionHistory::load() {
    if (path_.empty()) return {};
    std::optional<std::vector<std::string>> lines = read();
    if (lines) return *lines;
    giveUp("read");
    return {};
}

void SessionHistory::add(std::string_view line) {
    if (disabled_ || path_.empty() || !keptLine(line)) return;
    if (!makePrivateDirectories(fs::path(path_).parent_path())) return giveUp("write");
    // Read again under the lock the other writers take: another session may have added lines.
    FileLock lock(path_);
    if (!lock.held()) return giveUp("write");
    std::optional<std::vector<std::string>> lines = read();
    if (!lines) return giveUp("read");
    // The file's newest line may come from another session.
    if (!lines->empty() && lines->back() == line) return;
    lines->emplace_back(line);
    // With 1000 lines already kept, the new one makes 1001 and first becomes 1, leaving out the
    // oldest.
    std::size_t first = lines->size() > HistoryLinesKept ? lines->size() - HistoryLinesKept : 0;
    std::string contents;
    for (std::size_t i = first; i < lines->size(); ++i) contents += (*lines)[i] + '\n';
    if (!writeFileAtomically(path_, contents)) giveUp("write");
}

void SessionHistory::giveUp(const char* what) {
    disabled_ = true;
    std::fprintf(stderr,
                 "tallypad-cli: cannot %s the history file %s; this session's lines are not kept\n",
                 what, path_.c_str());
}
