#include "storage/input_history.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <system_error>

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

// A hand-edited line may be longer than the input line takes, or hold a NUL that would end
// the text early further on: keep what the input line could have held.
std::string entryFromLine(std::string line) {
    if (line.ends_with('\r')) line.pop_back();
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
    removeStaleTemporaries(inputHistoryPath());
    if (!options.persistentInputHistory) return;
    std::ifstream in(inputHistoryPath(), std::ios::binary);
    std::string line;
    while (in && std::getline(in, line)) {
        std::string text = entryFromLine(std::move(line));
        if (!text.empty() && inputHistory.prepend(text)) inputHistoryModified = true;
    }
    // A file that is there but could not be read whole must not be replaced by a save.
    std::error_code ec;
    bool missing = !std::filesystem::exists(inputHistoryPath(), ec) && !ec;
    if (missing || (in.eof() && !in.bad())) inputHistoryLoaded = true;
}

bool saveInputHistory() {
    if (!options.persistentInputHistory || !inputHistoryLoaded) return false;
    std::string contents;
    int visited = 0;
    for (auto* node = inputHistory.tail(); node && visited < MaxSavedEntries;
         node = node->prev, ++visited) {
        if (node->value.empty()) continue;
        contents += cp850ToUtf8(node->value);
        contents += '\n';
    }
    if (!writeFileAtomically(inputHistoryPath(), contents)) return false;
    inputHistoryModified = false;
    return true;
}

void deleteInputHistoryFile() {
    ::unlink(inputHistoryPath().c_str());
}
