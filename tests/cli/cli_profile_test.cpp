#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "../storage/lock_holder.h"
#include "cli_process.h"
#include "storage/profile.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;

std::string doubleBytes(double value) {
    std::string bytes(sizeof value, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);  // little-endian, as the record is
    return bytes;
}

// Every file under a directory with its contents, to prove that a run changed nothing.
std::map<std::string, std::string> snapshot(const std::string& directory) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
        files[entry.path().string()] = entry.is_regular_file() ? readFile(entry.path()) : "";
    }
    return files;
}

// Each test has a home of its own; records are written with the profile store itself.
class CliProfile : public testing::Test {
  protected:
    void SetUp() override {
        home_ = scratchHome() + "/" + testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(home_);
    }

    void store(std::string_view key, const std::string& bytes,
               const std::string& name = "tallypad.ini") {
        Profile file;
        ASSERT_TRUE(file.open(home_ + "/" + name));
        ASSERT_TRUE(file.writeData(ProfileApplication, key, bytes.data(), bytes.size()));
    }

    CliRun run(const std::vector<std::string>& arguments) {
        return runCli(arguments, "", {"TALLYPAD_HOME=" + home_});
    }

    std::string home_;
};

// Degrees, precision 5, Normal display, base 10, check byte.
const std::string DegreesPrecision5 = {2, 5, 0, 10, 17};
// Radians, precision 12, Base display, base 16.
const std::string Hexadecimal = {1, 12, 5, 16, 34};

TEST_F(CliProfile, StartsFromTheStoredAnswerAndMode) {
    store("ANSWER", doubleBytes(2.5));
    store("MODE", DegreesPrecision5);
    CliRun result = run({"Ans", "sin 30", "1/3"});
    EXPECT_EQ(result.out, "2.5\n0.5\n0.33333\n");
    EXPECT_EQ(result.status, 0);
}

TEST_F(CliProfile, CommandLineWinsOverStoredMode) {
    store("MODE", DegreesPrecision5);
    EXPECT_EQ(run({"--precision", "3", "--angle", "rad", "1/3", "sin(pi/6)"}).out, "0.333\n0.5\n");

    store("MODE", Hexadecimal);
    EXPECT_EQ(run({"0ff"}).out, "FF\n");
    EXPECT_EQ(run({"--mode", "normal", "0ff"}).out, "255\n");
    EXPECT_EQ(run({"--base", "10", "--mode", "normal", "10"}).out, "10\n");
}

// A window in the middle of a write, or a stuck one, holds the profile's lock: the terminal
// calculator reads without it, so it neither waits nor fails.
TEST_F(CliProfile, ReadsWhileAnotherProgramHoldsTheLock) {
    store("ANSWER", doubleBytes(2.5));
    LockHolder holder(home_ + "/tallypad.ini");
    ASSERT_TRUE(holder.held());
    CliRun result = run({"Ans"});
    EXPECT_EQ(result.out, "2.5\n");
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(holder.stillHolding());
}

TEST_F(CliProfile, NoProfileAndIniName) {
    store("ANSWER", doubleBytes(2.5));
    store("ANSWER", doubleBytes(7), "other.ini");
    EXPECT_EQ(run({"--no-profile", "Ans"}).out, "0\n");
    EXPECT_EQ(run({"--ini", "other.ini", "Ans"}).out, "7\n");
    EXPECT_EQ(run({"--ini=missing.ini", "Ans"}).out, "0\n");
}

TEST_F(CliProfile, ReadsStoredVariables) {
    store("VARIABLES", std::string("r\0", 2) + doubleBytes(2.5));
    EXPECT_EQ(run({"r*2"}).out, "5\n");
}

TEST_F(CliProfile, ImportDeclaresForTheRunOnly) {
    writeFile(home_ + "/in.txt", "# constants\nr = 2*pi\nf(x;y)= x*y+x\n");
    CliRun result = run({"--import", home_ + "/in.txt", "f(2;3)", "r"});
    EXPECT_EQ(result.out, "8\n6.28318530718\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(run({"f(2;3)"}).err, "Undefined Symbol\n");
}

TEST_F(CliProfile, ImportFailuresAreReported) {
    std::string missing = home_ + "/missing.txt";
    CliRun result = run({"--import", missing, "1"});
    EXPECT_EQ(result.out, "1\n");
    EXPECT_EQ(result.err, "Symbol file '" + missing + "' could not be opened for import.\n");
    EXPECT_EQ(result.status, 1);

    // The 65th variable does not fit; the 64 before it stay for the run.
    std::string variables;
    for (int i = 0; i <= 64; ++i) {
        std::string number = std::to_string(i);
        variables.append("v").append(number).append(" = ").append(number).append("\n");
    }
    writeFile(home_ + "/full.txt", variables);
    result = run({"--import", home_ + "/full.txt", "v63", "v64"});
    EXPECT_EQ(result.out, "63\n");
    EXPECT_EQ(result.err, "Variable list space exhausted.\ntallypad-cli: " + home_ +
                              "/full.txt:65: Variable list space exhausted.\nUndefined Symbol\n");
    EXPECT_EQ(result.status, 1);
}

// A failed import names the line it stopped at and why, after the message.
TEST_F(CliProfile, ImportFailureNamesTheLineAndTheCause) {
    const std::string aborted = "Symbol could not be imported/read from file. Import aborted.\n";
    struct Case {
        const char* contents;
        std::string detail;
    } cases[] = {
        {"a= 1\nb= 1/0\nc= 3\n", ":2: Divide by Zero"},
        {"# two\n\na= zz\n", ":3: Undefined Symbol"},
        {"a= asin 2\n", ":1: Domain error (asin)"},
        {"a= 1\nf()= 1\n",
         ":2: The symbol could not be updated. Check that the declaration is valid."},
        {"f(x+1)= x\n", ":1: ) expected"},
        {"# nothing\n", ": No symbol line"},
    };
    const std::string file = home_ + "/syms.txt";
    for (const Case& c : cases) {
        writeFile(file, c.contents);
        CliRun result = run({"--import", file, "1"});
        EXPECT_EQ(result.out, "1\n") << c.contents;
        EXPECT_EQ(result.err, aborted + "tallypad-cli: " + file + c.detail + "\n") << c.contents;
        EXPECT_EQ(result.status, 1) << c.contents;
    }
}

// Every --import in turn, each with its own messages; a failing one does not stop the next.
TEST_F(CliProfile, EveryImportIsImportedInOrder) {
    writeFile(home_ + "/a.txt", "a= 1\nboth= 1\n");
    writeFile(home_ + "/b.txt", "b= a+1\nboth= 2\n");
    writeFile(home_ + "/bad.txt", "c= 1/0\n");
    CliRun result = run({"--import", home_ + "/a.txt", "--import=" + home_ + "/bad.txt", "--import",
                         home_ + "/b.txt", "a", "b", "both", "--import", home_ + "/none.txt"});
    EXPECT_EQ(result.out, "1\n2\n2\n");
    EXPECT_EQ(result.err,
              "Symbol could not be imported/read from file. Import aborted.\n"
              "tallypad-cli: " +
                  home_ +
                  "/bad.txt:1: Divide by Zero\n"
                  "Symbol file '" +
                  home_ + "/none.txt' could not be opened for import.\n");
    EXPECT_EQ(result.status, 1);
}

// Carriage returns among the blanks that end a line are blanks; one inside the text is not.
TEST_F(CliProfile, CarriageReturnsBeforeTheLineEndAreBlanks) {
    writeFile(home_ + "/cr.txt", "a= 1\r\r\nf(x)= x+1 \r \r\r\n# end\r\r");
    CliRun result = run({"--import", home_ + "/cr.txt", "a", "f(1)"});
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "1\n2\n");
    EXPECT_EQ(result.status, 0);

    writeFile(home_ + "/inner.txt", "a= 1\rb\r\n");
    result = run({"--import", home_ + "/inner.txt", "1"});
    EXPECT_EQ(result.err,
              "Symbol could not be imported/read from file. Import aborted.\n"
              "tallypad-cli: " +
                  home_ +
                  "/inner.txt:1: The symbol could not be updated. Check that the "
                  "declaration is valid.\n");
    EXPECT_EQ(result.status, 1);
}

// A profile that is there but cannot be read is told once, with its path and the reason, and
// the run goes on without what it holds. Without a profile nothing is said.
TEST_F(CliProfile, UnreadableProfileIsTold) {
    const std::string path = home_ + "/tallypad.ini";
    struct Case {
        const char* name;
        void (*make)(const std::string& home, const std::string& path);
        const char* reason;
        bool deniedToRoot;  // root reads whatever the mode says
    } cases[] = {
        {"a folder", [](const std::string&, const std::string& p) { fs::create_directory(p); },
         "Is a directory", false},
        {"a link to itself",
         [](const std::string&, const std::string& p) { fs::create_symlink(p, p); },
         "Too many levels of symbolic links", false},
        {"mode 0000",
         [](const std::string&, const std::string& p) {
             writeFile(p, "");
             fs::permissions(p, fs::perms::none);
         },
         "Permission denied", true},
        {"in a folder of mode 0000",
         [](const std::string& home, const std::string& p) {
             writeFile(p, "");
             fs::permissions(home, fs::perms::owner_write);
         },
         "Permission denied", true},
    };
    for (const Case& c : cases) {
        if (c.deniedToRoot && geteuid() == 0) continue;
        c.make(home_, path);
        CliRun result = run({"Ans+1", "2"});
        fs::permissions(home_, fs::perms::owner_all);
        fs::remove_all(path);
        EXPECT_EQ(result.out, "1\n2\n") << c.name;
        EXPECT_EQ(result.err, "tallypad-cli: cannot read profile " + path + ": " + c.reason + "\n")
            << c.name;
        EXPECT_EQ(result.status, 0) << c.name;
    }
    EXPECT_EQ(run({"1"}).err, "");
}

TEST_F(CliProfile, ExportWritesInTheCurrentModeAndStandard) {
    writeFile(home_ + "/in.txt", "r = 1/4\nf(x)= x/2\n");
    std::string out = home_ + "/out.txt";
    CliRun result = run({"--import", home_ + "/in.txt", "--export", out, "--decimal", ","});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(readFile(out), "r= 0,25\nf(x)= #\u00f72\n");

    // What was exported imports back to the same symbols.
    EXPECT_EQ(run({"--import", out, "--decimal", ",", "r", "f(3)"}).out, "0,25\n1,5\n");
}

// Standard output captured in a file: the export follows the results there instead of
// renaming a new file over the one behind the stream.
TEST_F(CliProfile, ExportToTheStandardOutputFollowsTheResults) {
    writeFile(home_ + "/in.txt", "r = 1/4\n");
    for (const char* stream : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
        CliRun result = run({"--import", home_ + "/in.txt", "--export", stream, "5", "6"});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, "5\n6\nr= 0.25\n") << stream;
    }
}

// No number text holds these values: the file says so in a comment, and the run fails.
TEST_F(CliProfile, ValuesThatCannotBeExportedAreReported) {
    std::string out = home_ + "/nan.txt";
    writeFile(home_ + "/in.txt", "big = 1E308\nn = big*10-big*10\nk = 2\n");
    CliRun result = run({"--import", home_ + "/in.txt", "--export", out});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(readFile(out), "big= 1E+308\n# n= nan (no number text holds this value)\nk= 2\n");
    EXPECT_NE(result.err.find("Not exported"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(": n."), std::string::npos) << result.err;
}

TEST_F(CliProfile, ExportFailureIsReported) {
    std::string out = home_ + "/no/such/dir/out.txt";
    CliRun result = run({"--export", out, "1"});
    EXPECT_EQ(result.out, "1\n");
    EXPECT_EQ(result.err, "Symbol file '" + out + "' could not be opened for export.\n");
    EXPECT_EQ(result.status, 1);

    // In one file the message follows the values, as the export follows the inputs.
    writeFile(home_ + "/empty.in", "");
    result = runCliReading({"--export", out, "1", "2"}, home_ + "/empty.in",
                           {"TALLYPAD_HOME=" + home_}, true);
    EXPECT_EQ(result.out, "1\n2\nSymbol file '" + out + "' could not be opened for export.\n");
}

TEST_F(CliProfile, NeverWritesTheProfile) {
    store("ANSWER", doubleBytes(2.5));
    store("MODE", DegreesPrecision5);
    writeFile(home_ + "/in.txt", "r = 2\n");
    // A temporary of an interrupted write is the window's to tidy.
    writeFile(home_ + "/.tallypad.ini.tmp.stray", "");
    auto before = snapshot(home_);
    CliRun result = run({"--import", home_ + "/in.txt", "x=1", "1/0", "Ans*4"});
    EXPECT_EQ(result.out, "1\n4\n");
    EXPECT_EQ(snapshot(home_), before);

    fs::remove_all(home_);
    fs::create_directories(home_);
    run({"--import", home_ + "/in.txt", "2"});
    EXPECT_TRUE(fs::is_empty(home_));
}

}  // namespace
