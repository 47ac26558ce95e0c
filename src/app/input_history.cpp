#include "app/input_history.h"

#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>

#include "app/process.h"
#include "base/codepage.h"
#include "storage/atomic_file.h"
#include "storage/file_lock.h"
#include "storage/regular_file.h"

InputHistoryBaseline inputHistoryBaseline;

namespace {

constexpr const char* HistoryFileName = "tallypad.his";
constexpr std::size_t MaxEntryLength = InputLineLimit;
constexpr std::size_t MaxSavedEntries = 499;

HistoryView currentView() {
    if (!inputCursor.valid()) return {};
    return {inputCursor.current(), true};
}

// Room for MaxEntryLength characters in UTF-8 and the CR of a CR LF line end.
constexpr std::size_t MaxRawLineLength = 4 * MaxEntryLength + 1;

// Reads up to LF, keeping at most MaxRawLineLength bytes, so that no line can take more
// memory than an entry needs. False at the end of the file. nextByte gives EOF at the end.
template <class NextByte>
bool readLine(NextByte& nextByte, std::string& line) {
    line.clear();
    bool any = false;
    for (int c; (c = nextByte()) != EOF;) {
        any = true;
        if (c == '\n') break;
        if (line.size() < MaxRawLineLength) line += static_cast<char>(c);
    }
    return any;
}

// A line cut inside a UTF-8 sequence would no longer read as UTF-8.
void dropIncompleteSequence(std::string& line) {
    std::size_t lead = line.size();
    while (lead > 0 && (static_cast<unsigned char>(line[lead - 1]) & 0xC0) == 0x80) --lead;
    if (lead == 0) return;
    unsigned char c = static_cast<unsigned char>(line[lead - 1]);
    std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (line.size() - (lead - 1) < length) line.resize(lead - 1);
}

// A hand-edited line may be longer than the input line takes, or hold a NUL that would end
// the text early further on: keep what the input line could have held.
std::string entryFromLine(std::string line) {
    if (line.size() >= MaxRawLineLength)
        dropIncompleteSequence(line);
    else if (line.ends_with('\r'))
        line.pop_back();
    std::string text = externalToCp850(line);
    text = text.substr(0, text.find('\0'));
    if (text.size() > MaxEntryLength) text.resize(MaxEntryLength);
    return text;
}

// The entries the lines give, in file order (newest first), empty lines left out. Only the
// newest that a save would write are read: the rest of a long file is never held.
template <class NextByte>
std::vector<std::string> entriesOfLines(NextByte nextByte) {
    std::vector<std::string> entries;
    std::string line;
    while (entries.size() < MaxSavedEntries && readLine(nextByte, line)) {
        std::string text = entryFromLine(std::move(line));
        if (!text.empty()) entries.push_back(std::move(text));
    }
    return entries;
}

std::vector<std::string> entriesOfText(std::string_view text) {
    std::size_t pos = 0;
    return entriesOfLines(
        [&] { return pos < text.size() ? static_cast<unsigned char>(text[pos++]) : EOF; });
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Only a regular file is read: "/dev/zero" has no end, and a pipe no writer.
FileState readHistoryFile(const std::string& path, std::vector<std::string>& entries) {
    entries.clear();
    FileState state;
    int fd = openRegularFile(path, state);
    if (fd < 0) return state;
    std::unique_ptr<std::FILE, FileCloser> file(::fdopen(fd, "rb"));
    if (!file) {
        ::close(fd);
        return FileState::Unreadable;
    }
    entries = entriesOfLines([&] { return std::getc(file.get()); });
    if (std::ferror(file.get())) {
        entries.clear();
        return FileState::Unreadable;
    }
    return FileState::Read;
}

std::vector<std::string> memoryEntries() {
    std::vector<std::string> entries;
    for (auto* node = inputHistory.head(); node; node = node->next) entries.push_back(node->value);
    return entries;
}

// The file as another window left it (oldest first), without what this run deleted since
// its baseline, and then what this run added since, in its own order. Entries repeat, so
// changes are counted per text.
std::vector<std::string> mergedEntries(const std::vector<std::string>& storedOldestFirst,
                                       const std::vector<std::string>& baseline,
                                       const std::vector<std::string>& current) {
    std::map<std::string_view, int> deleted;  // > 0: this run removed that many
    std::map<std::string_view, int> known;    // baseline entries not yet matched
    for (const std::string& text : baseline) {
        ++deleted[text];
        ++known[text];
    }
    for (const std::string& text : current)
        if (auto it = deleted.find(text); it != deleted.end()) --it->second;
    std::vector<std::string> merged;
    for (const std::string& text : storedOldestFirst) {
        auto it = deleted.find(text);
        if (it != deleted.end() && it->second > 0)
            --it->second;
        else
            merged.push_back(text);
    }
    for (const std::string& text : current) {
        auto it = known.find(text);
        if (it != known.end() && it->second > 0)
            --it->second;
        else
            merged.push_back(text);
    }
    return merged;
}

// The newest MaxSavedEntries entries, newest first; a trailing CR gets a CR LF line end so
// that the load, which takes one CR off, gives the entry back whole.
std::string historyText(const std::vector<std::string>& oldestFirst) {
    std::string contents;
    std::size_t visited = 0;
    for (auto it = oldestFirst.rbegin(); it != oldestFirst.rend() && visited < MaxSavedEntries;
         ++it, ++visited) {
        if (it->empty()) continue;
        contents += cp850ToUtf8(*it);
        if (it->ends_with('\r')) contents += '\r';
        contents += '\n';
    }
    return contents;
}

}  // namespace

std::string inputHistoryPath() {
    return homeDirectory + "/" + HistoryFileName;
}

void addInput(const std::string& text) {
    inputCursor.last();
    if (text.empty()) {
        inputCursor.next();
        return;
    }
    if (inputHistory.count() == 0 || text != inputHistory.tail()->value) {
        if (inputCursor.insertAfter(text)) inputHistoryModified = true;
    }
}

HistoryView stepInputHistory(HistoryStep step, bool inputLineEmpty) {
    if (inputCursor.valid()) {
        if (step == HistoryStep::Older)
            inputCursor.previous();
        else
            inputCursor.next();
    }
    if (!inputCursor.valid() && inputLineEmpty) {
        if (step == HistoryStep::Older)
            inputCursor.last();
        else
            inputCursor.first();
    }
    return currentView();
}

std::optional<HistoryView> deleteInputHistoryEntry(bool wholeTextSelected) {
    if (!inputCursor.valid() || !wholeTextSelected) return std::nullopt;
    inputCursor.remove();
    inputHistoryModified = true;
    return currentView();
}

void moveInputCursorPastNewest() {
    inputCursor.last();
    inputCursor.next();
}

void loadInputHistory() {
    const std::string path = inputHistoryPath();
    removeStaleTemporaries(path);
    if (!options.persistentInputHistory) return;
    // A file that is there but could not be read whole must not be replaced by a save.
    std::vector<std::string> entries;
    if (readHistoryFile(path, entries) == FileState::Unreadable) return;
    for (const std::string& text : entries)
        if (inputHistory.prepend(text)) inputHistoryModified = true;
    inputHistoryBaseline.memory.assign(entries.rbegin(), entries.rend());
    inputHistoryBaseline.file = std::move(entries);
    inputHistoryBaseline.fileIsMemory = true;
    inputHistoryLoaded = true;
}

// The merge and the write under the file's lock; false when the file was not written.
static bool writeHistoryFile() {
    const std::string path = inputHistoryPath();
    FileLock lock(path);
    if (!lock.held()) return false;
    std::vector<std::string> stored;
    if (readHistoryFile(path, stored) == FileState::Unreadable) return false;
    std::vector<std::string> current = memoryEntries();
    const std::string own = historyText(current);
    std::string contents = own;
    if (stored != inputHistoryBaseline.file || !inputHistoryBaseline.fileIsMemory) {
        std::vector<std::string> storedOldestFirst(stored.rbegin(), stored.rend());
        contents =
            historyText(mergedEntries(storedOldestFirst, inputHistoryBaseline.memory, current));
    }
    if (!writeFileAtomically(path, contents)) return false;
    inputHistoryBaseline.file = entriesOfText(contents);
    inputHistoryBaseline.memory = std::move(current);
    inputHistoryBaseline.fileIsMemory = contents == own;
    inputHistoryModified = false;
    return true;
}

bool saveInputHistory() {
    if (!options.persistentInputHistory || !inputHistoryLoaded) return false;
    if (writeHistoryFile()) return true;
    inputHistorySaveFailed = true;
    return false;
}

// Nothing of this run is in the file any more: a later save counts every entry in memory
// as this run's own, beside whatever another window writes meanwhile.
void deleteInputHistoryFile() {
    const std::string path = inputHistoryPath();
    FileLock lock(path);
    ::unlink(path.c_str());
    inputHistoryBaseline = InputHistoryBaseline{};
}
