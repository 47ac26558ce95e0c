#include "storage/profile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "app/profile_records.h"
#include "lock_holder.h"
#include "storage/profile_format.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Fixes the application name and passes on writeData's success. A plain literal ends at its first
// zero byte, so values containing one must come as a std::string with an explicit length.
bool write(Profile& p, std::string_view key, std::string_view bytes) {
    return p.writeData(ProfileApplication, key, bytes.data(), bytes.size());
}

// A missing file is a valid empty profile as long as its directory exists. Directories and devices
// are refused; reading /dev/zero would have no end.
TEST(Profile, OpensAnExistingFileOrAMissingOneInAnExistingDirectory) {
    TempDir dir;
    writeFile(dir.file("plain"), "x");
    fs::create_directory(dir.file("adir"));
    writeFile(dir.file("good.ini"), "TALLYPAD K 01\n");
    struct Case {
        std::string path;
        bool opens;
    } cases[] = {
        {dir.file("good.ini"), true},
        {dir.file("fresh.ini"), true},
        {dir.file("missing/p.ini"), false},
        {dir.file("plain/p.ini"), false},  // parent is a regular file
        {dir.file("adir"), false},
        {"/dev/zero", false},
    };
    for (const Case& c : cases) {
        Profile p;
        EXPECT_EQ(p.open(c.path), c.opens) << c.path;
        EXPECT_EQ(p.isOpen(), c.opens) << c.path;
    }
    EXPECT_FALSE(fs::exists(dir.file("fresh.ini")));  // opening alone writes nothing
}

// A child process opens it, so that waiting for a writer fails the test instead of hanging.
TEST(Profile, APipeIsNoProfile) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("pipe.ini").c_str(), 0600), 0);
    EXPECT_EQ(runInChild([&] {
                  Profile p;
                  return p.open(dir.file("pipe.ini")) ? 1 : 0;
              }),
              0);
}

TEST(Profile, QueryCopiesAtMostTheBufferAndLeavesItAloneWhenMissing) {
    TempDir dir;
    Profile p;
    ASSERT_TRUE(p.open(dir.file("p.ini")));
    ASSERT_TRUE(write(p, "SHORT", "\x01\x02"));
    ASSERT_TRUE(write(p, "LONG", "abcdefgh"));
    ASSERT_TRUE(write(p, "EMPTY", ""));

    // Four distinct letters make it visible which bytes a query has touched.
    char buffer[4] = {'w', 'x', 'y', 'z'};
    // The size goes in as the buffer's capacity and comes out as the number of bytes copied. A
    // failed query leaves it at 4.
    std::size_t size = sizeof buffer;
    EXPECT_FALSE(p.queryData(ProfileApplication, "MISSING", buffer, size));
    EXPECT_EQ(std::string(buffer, 4), "wxyz");
    EXPECT_EQ(size, 4u);
    // The application is part of a record's identity, so the same key under another name finds
    // nothing.
    EXPECT_FALSE(p.queryData("OTHER", "SHORT", buffer, size));

    EXPECT_TRUE(p.queryData(ProfileApplication, "SHORT", buffer, size));
    EXPECT_EQ(size, 2u);
    EXPECT_EQ(std::string(buffer, 4), std::string("\x01\x02yz", 4));

    // The previous call lowered the size to 2, so it must be set again, or LONG would be cut to
    // two bytes instead of four.
    size = sizeof buffer;
    EXPECT_TRUE(p.queryData(ProfileApplication, "LONG", buffer, size));
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(std::string(buffer, 4), "abcd");

    size = sizeof buffer;
    EXPECT_TRUE(p.queryData(ProfileApplication, "EMPTY", buffer, size));
    EXPECT_EQ(size, 0u);

    // Gives the full stored length, 8, where the query above copied 4; a caller can use it to
    // notice a truncated read. An empty record has size 0, a missing one has no size.
    EXPECT_EQ(p.querySize(ProfileApplication, "LONG"), 8u);
    EXPECT_EQ(p.querySize(ProfileApplication, "EMPTY"), 0u);
    EXPECT_EQ(p.querySize(ProfileApplication, "MISSING"), std::nullopt);
}

TEST(Profile, RecordsSurviveReopeningAndAClosedProfileHasNone) {
    TempDir dir;
    std::string path = dir.file("p.ini");
    {
        // The inner scope destroys this profile before the next one opens, so the later checks
        // read what reached the disk.
        Profile p;
        ASSERT_TRUE(p.open(path));
        ASSERT_TRUE(write(p, "K", std::string("\0\xff", 2)));
        ASSERT_TRUE(write(p, "K", "\x07"));  // replaces, does not add
    }
    Profile p;
    ASSERT_TRUE(p.open(path));
    // One byte proves replacement: appending to the first value would have given three.
    EXPECT_EQ(p.querySize(ProfileApplication, "K"), 1u);
    p.close();
    EXPECT_EQ(p.querySize(ProfileApplication, "K"), std::nullopt);
    EXPECT_FALSE(write(p, "K", "\x01"));
}

// A reader leaves the directory as it found it, a writer's stray temporary included.
TEST(Profile, OpenedForReadingReadsButNeverWrites) {
    TempDir dir;
    std::string path = dir.file("p.ini");
    {
        Profile p;
        ASSERT_TRUE(p.open(path));
        ASSERT_TRUE(write(p, "K", "\x07"));
    }
    // The name follows the pattern of a writer's temporary for p.ini, as an interrupted write
    // could leave it.
    std::string stray = dir.file(".p.ini.tmp.stray");
    std::FILE* file = std::fopen(stray.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);

    Profile p;
    ASSERT_TRUE(p.openForReading(path));
    EXPECT_EQ(p.querySize(ProfileApplication, "K"), 1u);
    EXPECT_FALSE(write(p, "K", "\x01"));
    EXPECT_FALSE(write(p, "L", "\x01"));
    EXPECT_TRUE(fs::exists(stray));

    // A fresh open reads the file again, which shows that the two refused writes changed nothing
    // on disk either.
    Profile again;
    ASSERT_TRUE(again.open(path));
    unsigned char byte = 0;
    std::size_t size = 1;
    EXPECT_TRUE(again.queryData(ProfileApplication, "K", &byte, size));
    EXPECT_EQ(byte, 7);
    EXPECT_EQ(again.querySize(ProfileApplication, "L"), std::nullopt);
    EXPECT_FALSE(fs::exists(stray));  // the writer's open tidies it
}

// Garbage lines, damaged records and random bytes cost only the lines they touch.
TEST(Profile, StartsWithWhatIsIntactInADamagedFile) {
    TempDir dir;
    std::string path = dir.file("p.ini");
    // The first line contains a zero byte, so the length is taken from the array; sizeof less one
    // drops the terminator and keeps the text behind that zero.
    const char damaged[] =
        "\xff\xfe\x00garbage\n"
        "TALLYPAD GOOD 0102\n"
        "TALLYPAD CUT 01";
    writeFile(path, std::string(damaged, sizeof damaged - 1));
    Profile p;
    ASSERT_TRUE(p.open(path));
    EXPECT_EQ(p.querySize(ProfileApplication, "GOOD"), 2u);
    EXPECT_EQ(p.querySize(ProfileApplication, "CUT"), 1u);  // an intact last line without LF

    ASSERT_TRUE(write(p, "NEW", "\x03"));
    ProfileRecords onDisk = parseProfileText(readFile(path));
    // GOOD, CUT and NEW: the rewrite carries over the records that were read and drops the garbage
    // line.
    EXPECT_EQ(onDisk.size(), 3u);
    EXPECT_EQ(onDisk.at({"TALLYPAD", "GOOD"}), "\x01\x02");
}

// The first write to a file with lines it could not read keeps the old file beside it;
// the rewritten file has none, so later writes leave that copy as it is.
TEST(Profile, ADamagedFileIsCopiedOnceBeforeItIsRewritten) {
    // Blank lines and CR LF endings count as readable and cause no copy. A foreign comment line
    // does cause one, since rewriting the file would lose it.
    const struct Case {
        const char* label;
        std::string contents;
        bool copied;
    } cases[] = {
        {"garbageLine", "garbage\nTALLYPAD GOOD 0102\n", true},
        {"lastLineCutShort", "TALLYPAD GOOD 0102\nTALLYPAD CUT 0", true},
        {"someoneElsesComment", "# my settings\nTALLYPAD GOOD 0102\n", true},
        {"binaryBytes", std::string("TALLYPAD GOOD 0102\n\xff\x00\x01\n", 22), true},
        {"writtenByUs", formatProfileText({{{"TALLYPAD", "GOOD"}, "\x01\x02"}}), false},
        {"crLfAndEmptyLines", "TALLYPAD GOOD 0102\r\n\r\n\nTALLYPAD B 02\r\n", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        // A directory per case, so that a copy made for one case cannot be taken for the next
        // one's.
        TempDir dir;
        const std::string path = dir.file("p.ini");
        const std::string copy = dir.file("p.ini.bad");
        writeFile(path, c.contents);
        Profile p;
        ASSERT_TRUE(p.open(path)) << c.label;
        EXPECT_FALSE(fs::exists(copy)) << c.label;  // reading alone changes nothing
        ASSERT_TRUE(write(p, "NEW", "\x03")) << c.label;
        EXPECT_EQ(fs::exists(copy), c.copied) << c.label;
        if (c.copied) {
            EXPECT_EQ(readFile(copy), c.contents) << c.label;
        }
        // The second write must not copy again, or the rewritten file would replace the user's
        // original contents in p.ini.bad.
        ASSERT_TRUE(write(p, "NEWER", "\x04")) << c.label;
        // The placeholder lets one comparison cover both outcomes: copy present with the old
        // contents, or no copy at all.
        EXPECT_EQ(fs::exists(copy) ? readFile(copy) : "<none>", c.copied ? c.contents : "<none>")
            << c.label;
        ProfileRecords expected = parseProfileText(c.contents);
        expected[{"TALLYPAD", "NEW"}] = "\x03";
        expected[{"TALLYPAD", "NEWER"}] = "\x04";
        EXPECT_EQ(parseProfileText(readFile(path)), expected) << c.label;
    }
}

// A full disk for files above 1000 bytes: a child with that file size limit writes the record;
// 0 when the write failed and left no trace in the child's records.
int writeInSmallFiles(const std::string& path, std::string_view key, const std::string& bytes) {
    return runInChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        Profile p;
        if (!p.open(path)) return 1;
        if (write(p, key, bytes)) return 2;
        return p.querySize(ProfileApplication, key) ? 3 : 0;
    });
}

// Here every name a copy could take holds someone else's file.
TEST(Profile, ADamagedFileThatCannotBeCopiedIsNotRewritten) {
    TempDir dir;
    const std::string path = dir.file("p.ini");
    const std::string damaged = "garbage\n" + std::string(2000, 'x') + "\nTALLYPAD GOOD 0102\n";
    writeFile(path, damaged);
    writeFile(dir.file("p.ini.bad"), "theirs");
    for (int number = 1; number < 100; ++number)
        writeFile(dir.file("p.ini.bad." + std::to_string(number)), "theirs");
    Profile p;
    ASSERT_TRUE(p.open(path));
    EXPECT_FALSE(write(p, "NEW", "\x03"));
    EXPECT_EQ(p.querySize(ProfileApplication, "NEW"), std::nullopt);
    EXPECT_EQ(readFile(path), damaged);
    EXPECT_EQ(readFile(dir.file("p.ini.bad")), "theirs");
    EXPECT_EQ(readFile(dir.file("p.ini.bad.99")), "theirs");
    EXPECT_FALSE(fs::exists(dir.file("p.ini.bad.100")));
}

// Where the damaged file cannot take a second name (here it lies on another file system, behind
// a link) its bytes are copied, whole and as private; a write that fails after the copy makes
// no second one.
TEST(Profile, ADamagedFileOnAnotherFileSystemIsCopiedWhole) {
    TempDir dir;
    std::string pattern = "/dev/shm/tallypad-XXXXXX";
    struct stat here;
    struct stat there;
    if (!::mkdtemp(pattern.data()) || ::stat(dir.path().c_str(), &here) != 0 ||
        ::stat(pattern.c_str(), &there) != 0 || here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    struct Removed {
        std::string path;
        ~Removed() { fs::remove_all(path); }
    } elsewhere{pattern};
    const std::string target = pattern + "/p.ini";
    const std::string damaged = "garbage\n" + std::string(100000, 'x') + "\nTALLYPAD GOOD 0102\n";
    writeFile(target, damaged);
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    const std::string path = dir.file("p.ini");
    fs::create_symlink(target, path);
    Profile p;
    ASSERT_TRUE(p.open(path));
    ASSERT_TRUE(write(p, "NEW", "\x03"));
    const std::string copy = dir.file("p.ini.bad");
    EXPECT_FALSE(fs::is_symlink(copy));
    EXPECT_TRUE(readFile(copy) == damaged);  // compared whole, not printed
    EXPECT_EQ(fs::status(copy).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(parseProfileText(readFile(target)).size(), 2u);

    writeFile(target, "garbage\n");
    for (int attempt = 0; attempt < 2; ++attempt)
        ASSERT_EQ(writeInSmallFiles(path, "BIG", std::string(1000, 'v')), 0);
    EXPECT_EQ(readFile(dir.file("p.ini.bad.1")), "garbage\n");
    EXPECT_FALSE(fs::exists(dir.file("p.ini.bad.2")));
    EXPECT_TRUE(readFile(copy) == damaged);
}

struct BoundCase {
    const char* label;
    std::string key;
    std::size_t size;
    bool held;
};

// Each record is held up to the most it can be kept at, and a longer one is damage: dropped
// while the rest stays, kept whole under the damaged copy's name at the next write, and never
// written by this program either.
TEST(Profile, ARecordIsHeldOnlyUpToTheMostItCanBeKeptAt) {
    const std::string longestName(MaxProfileNameLength, 'K');
    const BoundCase cases[] = {
        {"variablesAtTheirLargest", "VARIABLES", MaxVariablesRecordSize, true},
        {"variablesBeyond", "VARIABLES", MaxVariablesRecordSize + 1, false},
        {"functionsAtTheirLargest", "FUNCTIONS", MaxFunctionsRecordSize, true},
        {"functionsBeyond", "FUNCTIONS", MaxFunctionsRecordSize + 1, false},
        {"settingsRecordAtItsLargest", "OPTIONS", OtherRecordMaxSize, true},
        {"settingsRecordBeyond", "OPTIONS", OtherRecordMaxSize + 1, false},
        {"laterVersionsRecordAtItsLargest", "LATER", OtherRecordMaxSize, true},
        {"laterVersionsRecordBeyond", "LATER", OtherRecordMaxSize + 1, false},
        {"longestKey", longestName, 1, true},
        {"keyBeyond", longestName + "K", 1, false},
    };
    for (const BoundCase& c : cases) {
        TempDir dir;
        const std::string path = dir.file("p.ini");
        const std::string bytes(c.size, 'v');
        const std::string text =
            formatProfileText({{{"TALLYPAD", "GOOD"}, "\x01\x02"}, {{"TALLYPAD", c.key}, bytes}});
        writeFile(path, text);
        Profile p;
        ASSERT_TRUE(p.open(path)) << c.label;
        EXPECT_EQ(p.querySize(ProfileApplication, c.key),
                  c.held ? std::optional(c.size) : std::nullopt)
            << c.label;
        EXPECT_EQ(p.querySize(ProfileApplication, "GOOD"), 2u) << c.label;

        ASSERT_TRUE(write(p, "NEW", "\x03")) << c.label;
        ProfileRecords expected{{{"TALLYPAD", "GOOD"}, "\x01\x02"}, {{"TALLYPAD", "NEW"}, "\x03"}};
        if (c.held) expected[{"TALLYPAD", c.key}] = bytes;
        EXPECT_TRUE(parseProfileText(readFile(path)) == expected) << c.label;
        EXPECT_EQ(fs::exists(dir.file("p.ini.bad")), !c.held) << c.label;
        if (!c.held) {
            EXPECT_TRUE(readFile(dir.file("p.ini.bad")) == text) << c.label;
        }

        Profile fresh;
        ASSERT_TRUE(fresh.open(dir.file("fresh.ini"))) << c.label;
        EXPECT_EQ(write(fresh, c.key, bytes), c.held) << c.label;
        EXPECT_EQ(fresh.takeWriteFailure(), !c.held) << c.label;
    }
}

// Records with no bound of their own are held up to a count, so that a file of a million keys
// costs no more than that many; the first ones read stay, with the records that have a bound.
TEST(Profile, OnlySoManyRecordsOfOtherKeysAreHeld) {
    TempDir dir;
    const std::string path = dir.file("p.ini");
    ProfileRecords records{{{"TALLYPAD", "VARIABLES"}, "v"}};
    for (std::size_t i = 0; i <= OtherRecordCount; ++i)
        records[{"TALLYPAD", "K" + std::to_string(1000 + i)}] = "k";
    const std::string text = formatProfileText(records);
    writeFile(path, text);
    Profile p;
    ASSERT_TRUE(p.open(path));
    EXPECT_EQ(p.querySize(ProfileApplication, "VARIABLES"), 1u);
    EXPECT_EQ(p.querySize(ProfileApplication, "K1000"), 1u);
    const std::string last = "K" + std::to_string(1000 + OtherRecordCount);
    EXPECT_EQ(p.querySize(ProfileApplication, last), std::nullopt);
    EXPECT_FALSE(write(p, "ONEMORE", "\x01"));
    ASSERT_TRUE(write(p, "K1000", "\x02"));
    records.erase({"TALLYPAD", last});
    records[{"TALLYPAD", "K1000"}] = "\x02";
    EXPECT_TRUE(parseProfileText(readFile(path)) == records);
    EXPECT_TRUE(readFile(dir.file("p.ini.bad")) == text);
}

// Each damage is kept under a name of its own, made afresh: the first copy survives a
// second damage, a link in the way is passed over and its target left alone, and a copy is
// as private as the profile it came from.
TEST(Profile, EveryDamagedFileIsKeptUnderANewName) {
    TempDir dir;
    const std::string path = dir.file("p.ini");
    const std::string firstDamage = "garbage one\n" + std::string(100000, 'x') + "\n";
    const std::string secondDamage = "garbage two\nTALLYPAD GOOD 0102\n";
    writeFile(path, firstDamage);
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    Profile p;
    ASSERT_TRUE(p.open(path));
    ASSERT_TRUE(write(p, "NEW", "\x03"));
    writeFile(path, secondDamage);  // the user's editor, say
    ASSERT_TRUE(write(p, "NEWER", "\x04"));
    // Compared whole, not printed: the first damage is long.
    EXPECT_TRUE(readFile(dir.file("p.ini.bad")) == firstDamage);
    EXPECT_EQ(readFile(dir.file("p.ini.bad.1")), secondDamage);
    for (const char* copy : {"p.ini.bad", "p.ini.bad.1"})
        EXPECT_EQ(fs::status(dir.file(copy)).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write)
            << copy;

    // A third damage while ".bad.2" is a link someone planted.
    writeFile(dir.file("target"), "not yours");
    fs::create_symlink(dir.file("target"), dir.file("p.ini.bad.2"));
    const std::string thirdDamage = "garbage three\n";
    writeFile(path, thirdDamage);
    ASSERT_TRUE(write(p, "NEWEST", "\x05"));
    EXPECT_EQ(readFile(dir.file("target")), "not yours");
    EXPECT_EQ(readFile(dir.file("p.ini.bad.3")), thirdDamage);
    EXPECT_TRUE(readFile(dir.file("p.ini.bad")) == firstDamage);
    EXPECT_FALSE(fs::exists(dir.file("p.ini.bad.4")));
}

// A write that fails after the copy was made (here: a file size limit that the copy fits and
// the new profile does not) leaves the damaged file; trying again makes no second copy.
TEST(Profile, ADamageIsCopiedOnceWhateverWritesFailAfterIt) {
    TempDir dir;
    const std::string path = dir.file("p.ini");
    writeFile(path, "garbage\n");
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_EQ(writeInSmallFiles(path, "BIG", std::string(1000, 'v')), 0);
    }
    EXPECT_EQ(readFile(path), "garbage\n");
    Profile p;
    ASSERT_TRUE(p.open(path));
    ASSERT_TRUE(write(p, "BIG", std::string(1000, 'v')));
    EXPECT_EQ(readFile(dir.file("p.ini.bad")), "garbage\n");
    EXPECT_FALSE(fs::exists(dir.file("p.ini.bad.1")));
}

// The update runs on the bytes stored now, another instance's write included.
TEST(Profile, AnUpdateStartsFromWhatIsStoredNow) {
    TempDir dir;
    Profile first;
    Profile second;
    ASSERT_TRUE(first.open(dir.file("p.ini")));
    ASSERT_TRUE(second.open(dir.file("p.ini")));
    ASSERT_TRUE(write(first, "K", "\x01"));
    // The callback receives null for a record that does not exist, so a caller can tell it from an
    // empty one and choose a starting value.
    auto append = [](const std::string* stored) { return stored ? *stored + "\x02" : "none"; };
    // This instance opened the file before K was written. The result 01 02 shows that the update
    // read the file again; its own memory would have given "none".
    ASSERT_TRUE(second.updateData(ProfileApplication, "K", append));
    ASSERT_TRUE(second.updateData(ProfileApplication, "MISSING", append));
    Profile reader;
    ASSERT_TRUE(reader.openForReading(dir.file("p.ini")));
    char bytes[4] = {};
    std::size_t size = sizeof bytes;
    ASSERT_TRUE(reader.queryData(ProfileApplication, "K", bytes, size));
    EXPECT_EQ(std::string(bytes, size), "\x01\x02");
    size = sizeof bytes;
    ASSERT_TRUE(reader.queryData(ProfileApplication, "MISSING", bytes, size));
    EXPECT_EQ(std::string(bytes, size), "none");
    EXPECT_FALSE(reader.updateData(ProfileApplication, "K", append));
}

// Each write merges with what another instance wrote since it opened the file.
TEST(Profile, TwoInstancesKeepEachOthersRecords) {
    TempDir dir;
    std::string path = dir.file("p.ini");
    Profile first;
    Profile second;
    ASSERT_TRUE(first.open(path));
    ASSERT_TRUE(second.open(path));
    // Without the merge, the write of B would drop A, and the write of C would drop B. Three
    // records at the end mean that neither was lost.
    ASSERT_TRUE(write(first, "A", "\x01"));
    ASSERT_TRUE(write(second, "B", "\x02"));
    ASSERT_TRUE(write(first, "C", "\x03"));
    ProfileRecords onDisk = parseProfileText(readFile(path));
    EXPECT_EQ(onDisk.size(), 3u);
    EXPECT_TRUE(onDisk.contains({"TALLYPAD", "B"}));
}

TEST(Profile, ProcessesWritingAtOnceKeepAllRecords) {
    TempDir dir;
    std::string path = dir.file("p.ini");
    constexpr int Writers = 3;
    constexpr int RecordsEach = 40;
    std::vector<ChildProcess> children;
    for (int w = 0; w < Writers; ++w) {
        children.emplace_back([&] {
            Profile p;
            if (!p.open(path)) return 1;
            for (int i = 0; i < RecordsEach; ++i) {
                std::string key = "W" + std::to_string(w) + "_" + std::to_string(i);
                if (!write(p, key, key)) return 2;
            }
            return 0;
        });
    }
    for (ChildProcess& child : children) EXPECT_EQ(child.wait(), 0);
    ProfileRecords onDisk = parseProfileText(readFile(path));
    EXPECT_EQ(onDisk.size(), static_cast<std::size_t>(Writers * RecordsEach));
}

TEST(Profile, AKilledWriterLeavesAFileThatParsesWhole) {
    TempDir dir;
    std::string path = dir.file("p.ini");
    {
        Profile p;
        ASSERT_TRUE(p.open(path));
        ASSERT_TRUE(write(p, "KEEP", "\x2a"));
    }
    for (int round = 0; round < 4; ++round) {
        ChildProcess writer([&] {
            Profile p;
            p.open(path);
            for (int i = 0;; ++i) write(p, "R" + std::to_string(i % 50), std::string(500, 'v'));
        });
        ::usleep(15000 + round * 5000);
        writer.kill();
        std::string text = readFile(path);
        // Every line after the header is a record: nothing torn.
        ProfileRecords records = parseProfileText(text);
        std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        EXPECT_EQ(records.size() + 1, lines);
        EXPECT_EQ(records.at({"TALLYPAD", "KEEP"}), "\x2a");
    }
}

// A home the user may only read: the stored records are read, a fresh profile starts empty,
// and every write fails without touching anything.
TEST(Profile, AReadOnlyHomeIsReadAndLeftAlone) {
    TempDir dir;
    std::string path = dir.file("p.ini");
    {
        Profile p;
        ASSERT_TRUE(p.open(path));
        ASSERT_TRUE(write(p, "OLD", "\x01"));
    }
    std::string before = readFile(path);
    ::chmod(dir.path().c_str(), 0555);
    ::chmod(path.c_str(), 0444);
    // Permissions do not bind root, so the body runs without privileges. Its return value names
    // the step that failed, and 0 means success. Afterwards the directory's mode is restored so
    // that it can be cleaned up.
    int result = runUnprivileged([&] {
        Profile p;
        if (!p.open(path) || p.querySize(ProfileApplication, "OLD") != 1u) return 1;
        // The failed write must also leave the memory unchanged; otherwise the program would show
        // a record that is gone at the next start.
        if (write(p, "NEW", "\x02") || p.querySize(ProfileApplication, "NEW")) return 2;
        Profile fresh;
        // Opening needs no write access, so a missing file in a read-only directory still opens as
        // an empty profile.
        if (!fresh.open(dir.file("fresh.ini")) || write(fresh, "NEW", "\x02")) return 3;
        // The window asks before the run, so that the user hears of it at once.
        if (p.canStore() || fresh.canStore()) return 4;
        return 0;
    });
    ::chmod(dir.path().c_str(), 0700);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(readFile(path), before);
    EXPECT_FALSE(fs::exists(dir.file("fresh.ini")));
}

TEST(Profile, AProfileThatCanStoreIsCreatedAtOnce) {
    TempDir dir;
    Profile p;
    ASSERT_TRUE(p.open(dir.file("p.ini")));
    // The question is answered by really creating the file, not by looking at permissions. The
    // second call covers the case where the file is already there.
    EXPECT_TRUE(p.canStore());
    EXPECT_TRUE(fs::is_regular_file(dir.file("p.ini")));
    EXPECT_TRUE(p.canStore());
    Profile reader;
    ASSERT_TRUE(reader.openForReading(dir.file("p.ini")));
    // A profile opened for reading reports false even though the file itself is writable.
    EXPECT_FALSE(reader.canStore());
}

// Root ignores permissions, so an unwritable place is made by a directory where the lock
// file belongs; the write fails and nothing stored is touched.
TEST(Profile, AFailedWriteReportsFalseAndKeepsTheFile) {
    TempDir dir;
    std::string path = dir.file("p.ini");
    Profile p;
    ASSERT_TRUE(p.open(path));
    // This first write is needed for the setup too: it leaves the p.ini.lock that is renamed
    // below.
    ASSERT_TRUE(write(p, "OLD", "\x01"));
    std::string before = readFile(path);
    // The directory is built under another name and then takes the lock file's place. A directory
    // cannot be opened for writing, not even by root.
    fs::create_directory(dir.file("p.ini.lock.blocked"));
    fs::rename(dir.file("p.ini.lock"), dir.file("p.ini.lock.gone"));
    fs::rename(dir.file("p.ini.lock.blocked"), dir.file("p.ini.lock"));

    EXPECT_FALSE(write(p, "NEW", "\x02"));
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(p.querySize(ProfileApplication, "NEW"), std::nullopt);
    EXPECT_EQ(p.querySize(ProfileApplication, "OLD"), 1u);
}

// Another process that holds the lock (a stuck writer) costs a bounded wait: the check at
// start-up and a write both give up and say why, and a write once it is free succeeds.
TEST(Profile, AHeldLockIsWaitedForOnlySoLong) {
    TempDir dir;
    const std::string path = dir.file("p.ini");
    Profile p;
    ASSERT_TRUE(p.open(path));
    ASSERT_TRUE(write(p, "OLD", "\x01"));
    const std::string before = readFile(path);
    LockHolder holder(path);
    ASSERT_TRUE(holder.held());

    FileLock lock(path, std::chrono::milliseconds(50));
    EXPECT_FALSE(lock.held());
    EXPECT_TRUE(lock.busy());
    EXPECT_FALSE(p.canStore());
    EXPECT_TRUE(p.lockBusy());
    EXPECT_FALSE(write(p, "NEW", "\x02"));
    EXPECT_TRUE(p.takeWriteFailure());
    EXPECT_EQ(readFile(path), before);

    holder.release();
    EXPECT_TRUE(p.canStore());
    EXPECT_FALSE(p.lockBusy());
    EXPECT_TRUE(write(p, "NEW", "\x02"));
    EXPECT_EQ(parseProfileText(readFile(path)).size(), 2u);
}

// Whoever may open the lock file may hold it, so it is the user's alone: a new one is made
// 0600 whatever the umask, and one an earlier version made 0644 is narrowed.
TEST(Profile, TheLockFileIsTheUsersAlone) {
    TempDir dir;
    const mode_t mask = ::umask(022);
    {
        FileLock fresh(dir.file("fresh.ini"));
        EXPECT_TRUE(fresh.held());
    }
    writeFile(dir.file("old.ini.lock"), "");
    ::chmod(dir.file("old.ini.lock").c_str(), 0644);
    {
        FileLock old(dir.file("old.ini"));
        EXPECT_TRUE(old.held());
    }
    ::umask(mask);
    for (const char* name : {"fresh.ini.lock", "old.ini.lock"})
        EXPECT_EQ(fs::status(dir.file(name)).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write)
            << name;
}

}  // namespace
