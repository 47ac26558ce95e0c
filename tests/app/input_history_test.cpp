#include "app/input_history.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "app/process.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace {

class InputHistory : public ::testing::Test {
  protected:
    void SetUp() override {
        resetProcessObjects();
        homeDirectory = dir.path();
        options.persistentInputHistory = 1;
    }
    void TearDown() override { resetProcessObjects(); }

    // Oldest first.
    static std::vector<std::string> entries() {
        std::vector<std::string> out;
        for (auto* n = inputHistory.head(); n; n = n->next) out.push_back(n->value);
        return out;
    }
    static void evaluate(std::initializer_list<const char*> texts) {
        for (const char* t : texts) addInput(t);
    }
    static HistoryView shows(const char* text) { return {text, true}; }

    TempDir dir;
};

TEST_F(InputHistory, ExeStoresEachTextOnceInARowAndAgainWhenRecalled) {
    evaluate({"1+1", "1+1", "", "2*3", "1+1"});
    EXPECT_EQ(entries(), (std::vector<std::string>{"1+1", "2*3", "1+1"}));
    EXPECT_EQ(inputCursor.current(), "1+1");
    EXPECT_TRUE(inputHistoryModified);

    addInput("");
    EXPECT_FALSE(inputCursor.valid());
    EXPECT_EQ(inputHistory.count(), 3);
    addInput("1+1");  // repeats the newest: nothing added, the cursor back on it
    EXPECT_EQ(inputHistory.count(), 3);
    EXPECT_EQ(inputCursor.current(), "1+1");
}

TEST_F(InputHistory, SteppingWalksThroughOneEmptyLineBeforeWrapping) {
    evaluate({"a", "b", "c"});
    moveInputCursorPastNewest();
    const std::pair<HistoryStep, HistoryView> up[] = {
        {HistoryStep::Older, shows("c")}, {HistoryStep::Older, shows("b")},
        {HistoryStep::Older, shows("a")}, {HistoryStep::Older, {}},
        {HistoryStep::Older, shows("c")}, {HistoryStep::Newer, {}},
        {HistoryStep::Newer, shows("a")},
    };
    for (const auto& [step, view] : up) {
        bool lineEmpty = !inputCursor.valid();
        EXPECT_EQ(stepInputHistory(step, lineEmpty), view);
    }
}

TEST_F(InputHistory, AnUnexecutedTextIsClearedByTheFirstStep) {
    evaluate({"a", "b"});
    moveInputCursorPastNewest();
    EXPECT_EQ(stepInputHistory(HistoryStep::Older, false), HistoryView{});
    EXPECT_EQ(stepInputHistory(HistoryStep::Older, true), shows("b"));
}

TEST_F(InputHistory, DeleteRemovesTheRecalledEntryOnlyWhenWhollySelected) {
    evaluate({"a", "b", "c"});
    moveInputCursorPastNewest();
    stepInputHistory(HistoryStep::Older, true);
    stepInputHistory(HistoryStep::Older, true);  // b
    EXPECT_EQ(deleteInputHistoryEntry(false), std::nullopt);
    EXPECT_EQ(deleteInputHistoryEntry(true), shows("c"));
    EXPECT_EQ(entries(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(deleteInputHistoryEntry(true), shows("a"));  // no newer one left
    EXPECT_EQ(deleteInputHistoryEntry(true), HistoryView{});
    EXPECT_EQ(deleteInputHistoryEntry(true), std::nullopt);  // nothing designated
}

TEST_F(InputHistory, TheFileKeepsTheNewest499NewestFirst) {
    for (int i = 0; i < 600; ++i) addInput("x" + std::to_string(i));
    inputHistoryLoaded = true;
    ASSERT_TRUE(saveInputHistory());
    EXPECT_FALSE(inputHistoryModified);

    std::string text = readFile(dir.file("tallypad.his"));
    EXPECT_TRUE(text.starts_with("x599\nx598\n"));
    EXPECT_TRUE(text.ends_with("\nx101\n"));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 499);

    inputHistory.reset();
    inputCursor = StrListIter(inputHistory);
    loadInputHistory();
    moveInputCursorPastNewest();
    EXPECT_EQ(inputHistory.count(), 499);
    EXPECT_EQ(stepInputHistory(HistoryStep::Older, true), shows("x599"));
}

// A history written by hand or by another program may be of any length: only the lines a
// save would keep are loaded, so memory is bounded by them and not by the file.
TEST_F(InputHistory, ALongFileLoadsOnlyTheNewestEntriesASaveKeeps) {
    std::string text;
    for (int i = 100000; i > 0; --i) text += "y" + std::to_string(i) + (i % 7 ? "\n" : "\n\n");
    writeFile(dir.file("tallypad.his"), text);
    loadInputHistory();
    ASSERT_EQ(inputHistory.count(), 499);
    EXPECT_EQ(inputHistory.tail()->value, "y100000");
    EXPECT_EQ(inputHistory.head()->value, "y99502");

    ASSERT_TRUE(saveInputHistory());
    text = readFile(dir.file("tallypad.his"));
    EXPECT_TRUE(text.starts_with("y100000\ny99999\n"));
    EXPECT_TRUE(text.ends_with("\ny99502\n"));
}

// The file is UTF-8 with LF; CR LF files and code page 850 lines from elsewhere load too.
TEST_F(InputHistory, LoadsCrLfEmptyAndForeignLinesAsOlderEntries) {
    writeFile(dir.file("tallypad.his"),
              "new\r\n"
              "\r\n"
              "\n"
              "2\xc3\x97"
              "3\n"  // UTF-8 multiplication sign
              "4\x9e"
              "5\r\n"  // the same sign as a code page 850 byte
              "old");  // last line without a line end
    addInput("in memory");
    loadInputHistory();
    EXPECT_EQ(entries(), (std::vector<std::string>{"old",
                                                   "4\x9e"
                                                   "5",
                                                   "2\x9e"
                                                   "3",
                                                   "new", "in memory"}));

    loadInputHistory();  // loading again doubles the file's entries
    EXPECT_EQ(inputHistory.count(), 9);

    ASSERT_TRUE(saveInputHistory());
    std::string text = readFile(dir.file("tallypad.his"));
    EXPECT_TRUE(
        text.starts_with("in memory\nnew\n2\xc3\x97"
                         "3\n4\xc3\x97"
                         "5\nold\nnew\n"));
}

TEST_F(InputHistory, OverlongAndNulLinesAreCutToWhatTheInputLineHolds) {
    std::string signs;
    for (int i = 0; i < 2100; ++i) signs += "\xc3\x97";  // 4200 bytes of UTF-8
    writeFile(dir.file("tallypad.his"),
              signs + "\n" + std::string(3000, '7') + "\n" + std::string("ab\0cd\n", 6));
    loadInputHistory();
    ASSERT_EQ(inputHistory.count(), 3);
    EXPECT_EQ(inputHistory.at(0), "ab");
    EXPECT_EQ(inputHistory.at(1), std::string(1023, '7'));
    EXPECT_EQ(inputHistory.at(2), std::string(1023, '\x9e'));
}

// A pipe has no end while nobody writes to it, a device like /dev/zero none at all: neither
// is read, nor replaced by a save. A child process runs the load so that a fault fails.
TEST_F(InputHistory, AHistoryThatIsNoFileIsNeitherReadNorReplaced) {
    ASSERT_EQ(::mkfifo(dir.file("tallypad.his").c_str(), 0600), 0);
    EXPECT_EQ(runInChild([] {
                  loadInputHistory();
                  addInput("1");
                  return inputHistory.count() == 1 && !saveInputHistory() ? 0 : 1;
              }),
              0);
    EXPECT_TRUE(std::filesystem::is_fifo(dir.file("tallypad.his")));
}

// The check and the open are one step: a pipe put in the file's place between them would
// still make the load wait for a writer.
TEST_F(InputHistory, AHistorySwappedForAPipeWhileLoadingIsNeverWaitedOn) {
    const std::string path = dir.file("tallypad.his");
    const std::string pipe = dir.file("pipe");
    const std::string plain = dir.file("plain");
    writeFile(path, "x\n");
    // It outlives the loader's alarm, so that the loader meets a pipe to its end.
    ChildProcess swapper(
        [&] {
            for (;;) {
                ::mkfifo(pipe.c_str(), 0600);
                ::rename(pipe.c_str(), path.c_str());
                writeFile(plain, "x\n");
                ::rename(plain.c_str(), path.c_str());
            }
        },
        30);
    int result = runInChild([] {
        for (int i = 0; i < 3000; ++i) {
            loadInputHistory();
            inputHistory.reset();
        }
        return 0;
    });
    swapper.kill();
    EXPECT_EQ(result, 0);
}

TEST_F(InputHistory, WithTheOptionOffNothingIsReadOrWritten) {
    options.persistentInputHistory = 0;
    writeFile(dir.file("tallypad.his"), "kept\n");
    loadInputHistory();
    EXPECT_EQ(inputHistory.count(), 0);
    addInput("1");
    inputHistoryLoaded = true;
    EXPECT_FALSE(saveInputHistory());
    EXPECT_EQ(readFile(dir.file("tallypad.his")), "kept\n");
    EXPECT_TRUE(inputHistoryModified);
}

// An abandoned start-up never read the file, so its shut-down must not replace it.
TEST_F(InputHistory, ASaveBeforeTheFileWasReadLeavesItAlone) {
    writeFile(dir.file("tallypad.his"), "kept\n");
    addInput("1");
    EXPECT_FALSE(saveInputHistory());
    EXPECT_EQ(readFile(dir.file("tallypad.his")), "kept\n");
}

TEST_F(InputHistory, AMissingOrUnwritableHomeGivesAnEmptyHistoryAndFailsSilently) {
    writeFile(dir.file("plain"), "x");
    homeDirectory = dir.file("plain");  // a regular file where the directory should be
    loadInputHistory();
    EXPECT_EQ(inputHistory.count(), 0);
    addInput("1");
    EXPECT_FALSE(saveInputHistory());
    EXPECT_TRUE(inputHistoryModified);  // the next tick tries again
    deleteInputHistoryFile();
    EXPECT_EQ(readFile(dir.file("plain")), "x");
}

TEST_F(InputHistory, AReadOnlyHomeIsReadAndLeftAlone) {
    writeFile(dir.file("tallypad.his"), "kept\n");
    ::chmod(dir.path().c_str(), 0555);
    int result = runUnprivileged([] {
        loadInputHistory();
        addInput("1");
        deleteInputHistoryFile();
        return inputHistory.count() == 2 && !saveInputHistory() && inputHistoryModified ? 0 : 1;
    });
    ::chmod(dir.path().c_str(), 0700);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(readFile(dir.file("tallypad.his")), "kept\n");
}

// Entries that end in a CR (pasted text may) come back byte for byte.
TEST_F(InputHistory, EntriesRoundTripWithAStrayCr) {
    const std::vector<std::string> stored = {"a\r", "b\r\r", "c\rd", "\r", "e"};
    for (const std::string& text : stored) addInput(text);
    inputHistoryLoaded = true;
    ASSERT_TRUE(saveInputHistory());
    inputHistory.reset();
    inputCursor = StrListIter(inputHistory);
    loadInputHistory();
    EXPECT_EQ(entries(), stored);
}

// What this window loaded, what another window's save left in the file after that, what
// this window then does, and the file its save writes (newest first).
struct HistoryMergeCase {
    const char* label;
    std::string loaded;
    std::string other;
    std::function<void()> change;
    std::string expected;
};

void PrintTo(const HistoryMergeCase& c, std::ostream* os) {
    *os << c.label;
}

class HistoryAfterAnotherWindow : public InputHistory,
                                  public testing::WithParamInterface<HistoryMergeCase> {};

// Deletes the entry with this text, as DEL on the recalled entry does.
void deleteEntry(const char* text) {
    moveInputCursorPastNewest();
    while (stepInputHistory(HistoryStep::Older, true).text != text) {
    }
    deleteInputHistoryEntry(true);
}

std::string numberedLines(int from, int to) {
    std::string text;
    for (int i = to; i >= from; --i) text += "n" + std::to_string(i) + "\n";
    return text;
}

TEST_P(HistoryAfterAnotherWindow, KeepsTheOtherWindowsEntries) {
    const HistoryMergeCase& c = GetParam();
    writeFile(dir.file("tallypad.his"), c.loaded);
    loadInputHistory();
    writeFile(dir.file("tallypad.his"), c.other);
    c.change();
    ASSERT_TRUE(saveInputHistory());
    EXPECT_EQ(readFile(dir.file("tallypad.his")), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HistoryAfterAnotherWindow,
    testing::Values(HistoryMergeCase{"itsNewEntriesStayOlderThanOurs", "b\na\n", "c\nb\na\n",
                                     [] { addInput("d"); }, "d\nc\nb\na\n"},
                    HistoryMergeCase{"anEntryWeDeletedGoes", "b\na\n", "c\nb\na\n",
                                     [] { deleteEntry("a"); }, "c\nb\n"},
                    HistoryMergeCase{"anEntryItDeletedStaysDeleted", "b\na\n", "a\n",
                                     [] { addInput("d"); }, "d\na\n"},
                    HistoryMergeCase{"repeatedTextsCountOnePerEntry", "x\ny\n", "z\nx\ny\n",
                                     [] { addInput("y"); }, "y\nz\nx\ny\n"},
                    HistoryMergeCase{"aFileItRemovedKeepsOnlyOurNewEntries", "b\na\n", "",
                                     [] { addInput("d"); }, "d\n"},
                    HistoryMergeCase{"theNewest499Stay", "", numberedLines(1, 499),
                                     [] { addInput("d"); }, "d\n" + numberedLines(2, 499)}),
    [](const auto& info) { return info.param.label; });

// Runs body as another window in a child process: its own objects, the same home.
int runAsAnotherWindow(const std::string& home, const std::function<int()>& body) {
    return runInChild([&] {
        resetProcessObjects();
        homeDirectory = home;
        options.persistentInputHistory = 1;
        loadInputHistory();
        return body();
    });
}

TEST_F(InputHistory, AnotherWindowsEntrySurvivesThisWindowsSave) {
    writeFile(dir.file("tallypad.his"), "old\n");
    loadInputHistory();
    ASSERT_EQ(runAsAnotherWindow(dir.path(),
                                 [] {
                                     addInput("theirs");
                                     return saveInputHistory() ? 0 : 1;
                                 }),
              0);
    addInput("mine");
    ASSERT_TRUE(saveInputHistory());
    EXPECT_EQ(readFile(dir.file("tallypad.his")), "mine\ntheirs\nold\n");
    addInput("again");  // a second save neither loses theirs nor repeats it
    ASSERT_TRUE(saveInputHistory());
    EXPECT_EQ(readFile(dir.file("tallypad.his")), "again\nmine\ntheirs\nold\n");
}

// Two windows evaluate at once, each saving after every entry, as the timer would.
TEST_F(InputHistory, WindowsSavingAtOnceKeepEachOthersEntries) {
    writeFile(dir.file("tallypad.his"), "old\n");
    std::vector<ChildProcess> windows;
    for (const char* prefix : {"a", "b"}) {
        windows.emplace_back([&] {
            resetProcessObjects();
            homeDirectory = dir.path();
            options.persistentInputHistory = 1;
            loadInputHistory();
            for (int i = 0; i < 40; ++i) {
                addInput(prefix + std::to_string(i));
                if (!saveInputHistory()) return 1;
            }
            return 0;
        });
    }
    for (ChildProcess& window : windows) EXPECT_EQ(window.wait(), 0);
    loadInputHistory();
    std::vector<std::string> loaded = entries();
    std::sort(loaded.begin(), loaded.end());
    std::vector<std::string> expected{"old"};
    for (const char* prefix : {"a", "b"})
        for (int i = 0; i < 40; ++i) expected.push_back(prefix + std::to_string(i));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(loaded, expected);
}

TEST_F(InputHistory, DeletingTheFileIgnoresAMissingOne) {
    writeFile(dir.file("tallypad.his"), "a\n");
    deleteInputHistoryFile();
    EXPECT_FALSE(std::filesystem::exists(dir.file("tallypad.his")));
    deleteInputHistoryFile();
}

}  // namespace
