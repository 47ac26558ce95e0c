#include "storage/input_history.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <istream>

#include "app/codepage.h"
#include "app/process.h"
#include "storage/atomic_file.h"

namespace {

constexpr const char* HistoryFileName = "tallypad.his";
constexpr std::size_t MaxEntryLength = 1023;  // the input line's limit
constexpr int MaxSavedEntries = 499;

HistoryView currentView() {
    if (!inputCursor.valid()) return {};
    return {inputCursor.current(), true};
}

// Room for MaxEntryLength characters in UTF-8 and the CR of a CR LF line end.
constexpr std::size_t MaxRawLineLength = 4 * MaxEntryLength + 1;

// Reads up to LF, keeping at most MaxRawLineLength bytes, so that no line can take more
// memory than an entry needs. False at the end of the file.
bool readLine(std::istream& in, std::string& line) {
    line.clear();
    bool any = false;
    for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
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
    // A file that is there but could not be read whole must not be replaced by a save; nor
    // is a directory, a device or a pipe read ("/dev/zero" has no end, a pipe no writer).
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) inputHistoryLoaded = true;
        return;
    }
    if (!S_ISREG(st.st_mode)) return;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (readLine(in, line)) {
        std::string text = entryFromLine(std::move(line));
        if (!text.empty() && inputHistory.prepend(text)) inputHistoryModified = true;
    }
    if (in.eof() && !in.bad()) inputHistoryLoaded = true;
}

bool saveInputHistory() {
    if (!options.persistentInputHistory || !inputHistoryLoaded) return false;
    std::string contents;
    int visited = 0;
    for (auto* node = inputHistory.tail(); node && visited < MaxSavedEntries;
         node = node->prev, ++visited) {
        if (node->value.empty()) continue;
        contents += cp850ToUtf8(node->value);
        // Reading takes a CR before the LF as part of the line end, so a text's own final
        // CR is kept by a CR LF end.
        contents += node->value.ends_with('\r') ? "\r\n" : "\n";
    }
    if (!writeFileAtomically(inputHistoryPath(), contents)) return false;
    inputHistoryModified = false;
    return true;
}

void deleteInputHistoryFile() {
    ::unlink(inputHistoryPath().c_str());
}
