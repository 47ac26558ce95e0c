#include "storage/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/child_process.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

int countTemporaries(const std::string& dir) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".tmp.") != std::string::npos) ++n;
    return n;
}

TEST(AtomicFile, CreatesAndReplacesWithoutLeavingTemporaries) {
    TempDir dir;
    std::string path = dir.file("data.txt");
    ASSERT_TRUE(writeFileAtomically(path, "first"));
    EXPECT_EQ(readFile(path), "first");
    ASSERT_TRUE(writeFileAtomically(path, std::string("second\0with nul", 15)));
    EXPECT_EQ(readFile(path), std::string("second\0with nul", 15));
    ASSERT_TRUE(writeFileAtomically(path, ""));
    EXPECT_EQ(readFile(path), "");
    EXPECT_EQ(countTemporaries(dir.path()), 0);
}

TEST(AtomicFile, KeepsTheModeOfTheReplacedFileAndFollowsALink) {
    TempDir dir;
    std::string target = dir.file("real.txt");
    std::string link = dir.file("link.txt");
    writeFile(target, "old");
    ::chmod(target.c_str(), 0640);
    fs::create_symlink(target, link);

    ASSERT_TRUE(writeFileAtomically(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readFile(target), "new");
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(AtomicFile, FailsWhereNoFileCanBeWritten) {
    TempDir dir;
    writeFile(dir.file("plain"), "x");
    EXPECT_FALSE(writeFileAtomically(dir.file("missing/data.txt"), "x"));
    EXPECT_FALSE(writeFileAtomically(dir.file("plain/data.txt"), "x"));
    fs::create_directory(dir.file("adir"));
    EXPECT_FALSE(writeFileAtomically(dir.file("adir"), "x"));  // rename cannot replace it
    EXPECT_TRUE(fs::is_directory(dir.file("adir")));
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
    fs::create_symlink(dir.file("pipe"), dir.file("pipelink"));
    EXPECT_FALSE(writeFileAtomically(dir.file("pipe"), "x"));
    EXPECT_FALSE(writeFileAtomically(dir.file("pipelink"), "x"));
    EXPECT_TRUE(fs::is_fifo(dir.file("pipe")));
    EXPECT_EQ(countTemporaries(dir.path()), 0);
}

// A path that stands for an open descriptor is a stream being written: the text goes after
// what it holds, and the file behind it is never replaced.
TEST(AtomicFile, AnOpenStreamIsWrittenIntoNeverReplaced) {
    TempDir dir;
    const std::string log = dir.file("log.txt");
    writeFile(log, "");
    const int fd = ::open(log.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "before\n", 7), 7);
    fs::create_symlink("/proc/self/fd/" + std::to_string(fd), dir.file("link"));
    const std::string paths[] = {"/dev/fd/" + std::to_string(fd),
                                 "/proc/self/fd/" + std::to_string(fd), dir.file("link")};
    for (const std::string& path : paths) {
        EXPECT_FALSE(writeFileAtomically(path, "lost\n")) << path;
        EXPECT_TRUE(writeFileOrStream(path, "x\n")) << path;
    }
    ::close(fd);
    EXPECT_EQ(readFile(log), "before\nx\nx\nx\n");
    EXPECT_EQ(countTemporaries(dir.path()), 0);
}

// Replacing it needs only the directory, but a file made read-only must stay as it is.
TEST(AtomicFile, AReadOnlyFileIsKept) {
    TempDir dir;
    std::string path = dir.file("data.txt");
    writeFile(path, "old");
    ::chmod(dir.path().c_str(), 0777);
    ::chmod(path.c_str(), 0444);
    EXPECT_EQ(runUnprivileged([&] { return writeFileAtomically(path, "new") ? 1 : 0; }), 0);
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(countTemporaries(dir.path()), 0);
}

// A write that fails halfway (here: the file size limit, which binds root too) leaves the
// old file whole and no temporary behind.
TEST(AtomicFile, AFailedWriteKeepsTheOldFile) {
    TempDir dir;
    std::string path = dir.file("data.txt");
    writeFile(path, "old contents");
    int result = runInChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return writeFileAtomically(path, std::string(100000, 'n')) ? 1 : 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(readFile(path), "old contents");
    EXPECT_EQ(countTemporaries(dir.path()), 0);
}

// Killed at any moment, a writer leaves the old or the new file, never a torn one.
TEST(AtomicFile, AKillDuringWritesLeavesAWholeFile) {
    TempDir dir;
    std::string path = dir.file("data.txt");
    const std::string a(200000, 'a');
    const std::string b(200000, 'b');
    ASSERT_TRUE(writeFileAtomically(path, a));
    for (int round = 0; round < 5; ++round) {
        ChildProcess writer([&] {
            for (int i = 0;; ++i) writeFileAtomically(path, i % 2 ? a : b);
        });
        ::usleep(20000 + round * 7000);
        writer.kill();
        std::string contents = readFile(path);
        EXPECT_TRUE(contents == a || contents == b) << "round " << round;
    }
    removeStaleTemporaries(path);
    EXPECT_EQ(countTemporaries(dir.path()), 0);
}

// Each kill leaves a full-size temporary file; the next write of the same file removes it.
TEST(AtomicFile, TheNextWriteRemovesWhatAKilledWriterLeft) {
    TempDir dir;
    std::string path = dir.file("data.txt");
    ChildProcess crashed([] {});
    crashed.wait();
    writeFile(temporaryPrefix(path) + std::to_string(crashed.pid()) + ".abcdef", "partial");
    ASSERT_EQ(countTemporaries(dir.path()), 1);
    ASSERT_TRUE(writeFileAtomically(path, "whole"));
    EXPECT_EQ(countTemporaries(dir.path()), 0);
}

TEST(AtomicFile, RemovesOnlyTheTemporariesOfWritersThatAreGone) {
    TempDir dir;
    std::string path = dir.file("data.txt");
    std::string prefix = temporaryPrefix(path);
    // A process id that has just exited stands for a crashed writer.
    ChildProcess child([] {});
    child.wait();
    ChildProcess sleeper([] { ::pause(); });
    std::string crashed = prefix + std::to_string(child.pid()) + ".abcdef";
    std::string running = prefix + std::to_string(sleeper.pid()) + ".abcdef";
    std::string ownOld = prefix + std::to_string(::getpid()) + ".abcdef";
    std::string other = dir.file("other.txt.tmp.1.abcdef");
    for (const auto& name : {crashed, running, ownOld, other}) writeFile(name, "partial");

    removeStaleTemporaries(path);
    sleeper.kill();

    EXPECT_FALSE(fs::exists(crashed));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_FALSE(fs::exists(ownOld));  // this process is in no write while it cleans up
    EXPECT_TRUE(fs::exists(other));
}

}  // namespace
