// libFuzzer harness for the history file: any file loaded, walked and edited as the input
// line does, saved, and the saved file loaded into a fresh process and saved again.
// See README.md for the layout.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/input_history.h"
#include "app/process.h"
#include "fuzz_support.h"

namespace {

constexpr std::size_t MaxEntryLength = 1023;
constexpr int MaxSavedEntries = 499;

std::vector<std::string> entries() {
    std::vector<std::string> texts;
    for (auto* node = inputHistory.head(); node; node = node->next) texts.push_back(node->value);
    return texts;
}

void startProcess() {
    resetProcessObjects();
    homeDirectory = scratch().path();
    options.persistentInputHistory = 1;
}

void checkEntries() {
    for (const std::string& text : entries()) {
        check(!text.empty(), "an empty history entry");
        check(text.size() <= MaxEntryLength, "a history entry longer than the input line");
        check(text.find('\0') == std::string::npos, "a history entry holds a NUL");
    }
}

// The flag byte walks the loaded history: up to 7 steps older, then a deletion and a new
// entry, as the keys of the input line make them.
void editHistory(std::uint8_t flags) {
    const int steps = flags & 7;
    for (int i = 0; i < steps; ++i) {
        const HistoryView view = stepInputHistory(HistoryStep::Older, i == 0);
        check(view.entry == inputCursor.valid(), "the view and the cursor disagree");
        if (view.entry) check(view.text == inputCursor.current(), "the view is not the entry");
    }
    if (flags & 8) {
        const int before = inputHistory.count();
        const bool onEntry = inputCursor.valid();
        const auto view = deleteInputHistoryEntry(true);
        check(view.has_value() == onEntry, "a deletion without an entry, or none with one");
        check(inputHistory.count() == before - (onEntry ? 1 : 0), "a deletion missed its entry");
    }
    if (flags & 16) addInput("1+1");
    if (flags & 32) moveInputCursorPastNewest();
}

void loadAndSave(const std::uint8_t* data, std::size_t size) {
    scratch().clear();
    const std::uint8_t flags = takeFlagByte(data, size);
    startProcess();
    writeScratchFile(inputHistoryPath(),
                     std::string_view(reinterpret_cast<const char*>(data), size));
    loadInputHistory();
    check(inputHistoryLoaded, "a regular history file was not loaded");
    checkEntries();
    editHistory(flags);
    checkEntries();

    std::vector<std::string> kept = entries();
    if (kept.size() > MaxSavedEntries) kept.erase(kept.begin(), kept.end() - MaxSavedEntries);
    check(saveInputHistory(), "the history file was not saved");
    check(!inputHistoryModified, "a saved history is still marked modified");
    const std::string saved = readFile(inputHistoryPath());

    startProcess();
    loadInputHistory();
    check(entries() == kept, "the saved history does not load as the entries it held");
    check(saveInputHistory(), "the history file was not saved again");
    checkEqual(readFile(inputHistoryPath()), saved, "a second save differs from the first");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    runOnSmallStack([=] { loadAndSave(data, size); });
    return 0;
}
