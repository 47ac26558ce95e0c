#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/home_directory.h"

// The lines typed at the terminal, kept for the next session. The file holds one line of UTF-8
// per entry, oldest first.

inline constexpr std::string_view CliHistoryFileName = "cli_history";
// The file stays small however long it is used: the newest lines only, none longer than this.
inline constexpr std::size_t HistoryLinesKept = 1000;
inline constexpr std::size_t HistoryLineLengthKept = 4096;

// "$XDG_STATE_HOME/tallypad/cli_history" (an unset, empty or relative XDG_STATE_HOME means
// "HOME/.local/state"); empty when neither gives a place.
std::string historyFilePath(const EnvironmentLookup& environment);

// One session's view of the file. Several sessions may run at once: each line is added to
// what the file holds then, so that none of them loses another's lines.
class SessionHistory {
  public:
    // An empty path keeps nothing.
    explicit SessionHistory(std::string path) : path_(std::move(path)) {}

    // The kept lines, oldest first. A file that exists but cannot be read is never replaced.
    std::vector<std::string> load();
    // Adds the line to the file (a line just repeated, an empty or an overlong one is not
    // kept). The first failure is told on standard error; the session goes on without the file.
    void add(std::string_view line);

  private:
    // The file's lines, none when there is no file, nothing when it cannot be read.
    std::optional<std::vector<std::string>> read() const;
    void giveUp(const char* what);

    std::string path_;
    bool disabled_ = false;
};
