#pragma once

#include <optional>
#include <string>
#include <vector>

// The input history (inputHistory and inputCursor, app/process.h): the texts the user
// evaluated, newest at the tail, and the history file that keeps them between runs.
// The cursor designates the entry shown in the input line, or none: past the newest.
// Changes made here set inputHistoryModified, which a successful save clears; the timer
// saves only while it is set.

// The input line holds at most this many characters, and so does an entry; Copy takes no more.
inline constexpr int InputLineLimit = 1023;

// homeDirectory + "/tallypad.his".
std::string inputHistoryPath();

// EXE: appends text unless it is empty or repeats the newest entry; the cursor ends on
// the newest entry (past it for an empty text).
void addInput(const std::string& text);

enum class HistoryStep { Older, Newer };

// What the input line shows after a step or a deletion: an entry's text wholly selected,
// or the empty text.
struct HistoryView {
    std::string text;
    bool entry = false;

    bool operator==(const HistoryView&) const = default;
};

// Up (Older) and Down (Newer). Past either end the cursor designates none; from none an
// empty input line wraps to the newest (Up) or the oldest (Down) entry.
HistoryView stepInputHistory(HistoryStep step, bool inputLineEmpty);
// DEL: removes the current entry when the whole input line is selected and shows its newer
// neighbour (else the older one). Empty when the Delete key belongs to the input line.
std::optional<HistoryView> deleteInputHistoryEntry(bool wholeTextSelected);
// AC, and start-up after loading.
void moveInputCursorPastNewest();

// What this run last knew of the history file (inputHistoryBaseline): the
// entries the file held when this run last read or wrote it, newest first, and the entries
// in memory that this run's later changes are counted from, oldest first. While the file
// holds just what memory held then, a save finding it unchanged writes memory as it is.
struct InputHistoryBaseline {
    std::vector<std::string> file;
    std::vector<std::string> memory;
    bool fileIsMemory = true;
};

// A process-wide object of this folder's own, so that a save keeps what another window on
// the same home wrote meanwhile; resetProcessObjects (app/process.h) clears it.
extern InputHistoryBaseline inputHistoryBaseline;

// Each does nothing while "Persistent input history" is off. Loading adds the file's
// lines as entries older than those in memory, no more of them than a save writes. Saving writes
// the 499 newest entries, newest first, and only once the file has been loaded in this run, so that
// an abandoned start-up never replaces a history it did not read (nor one that is no regular file).
// When another window has saved since this run loaded or saved, the entries it added stay
// in the file, older than those this run added; the entries this run deleted go.
// An entry keeps a trailing CR: its line then ends in CR LF, whose CR a load takes off.
// True when the file was written.
void loadInputHistory();
bool saveInputHistory();
// Failures, a missing file among them, are ignored.
void deleteInputHistoryFile();
