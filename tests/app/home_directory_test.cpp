#include "app/home_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "../storage/temp_dir.h"
#include "app/process.h"

namespace {

TEST(HomeDirectory, IsResolvedInTheSpecifiedOrder) {
    TempDir dir;
    const std::string withOwn = dir.file("with");
    const std::string without = dir.file("without");
    std::filesystem::create_directories(withOwn + "/.tallypad");
    std::filesystem::create_directories(without);
    writeFile(dir.file("afile"), "x");
    const std::string program = dir.file("bin/tallypad");

    struct Case {
        const char* name;
        std::map<std::string, std::string> environment;
        std::string expected;
    } cases[] = {
        {"tallypad home", {{"TALLYPAD_HOME", without}, {"HOME", withOwn}}, without},
        {"tallypad home may be a file", {{"TALLYPAD_HOME", dir.file("afile")}}, dir.file("afile")},
        {"own directory",
         {{"TALLYPAD_HOME", dir.file("gone")}, {"HOME", withOwn}},
         withOwn + "/.tallypad"},
        {"home itself", {{"TALLYPAD_HOME", dir.file("gone")}, {"HOME", without}}, without},
        {"empty home", {{"HOME", ""}}, dir.file("bin")},
        {"missing home", {{"HOME", dir.file("gone")}}, dir.file("bin")},
        {"empty tallypad home", {{"TALLYPAD_HOME", ""}, {"HOME", without}}, without},
        {"nothing set", {}, dir.file("bin")},
    };
    for (const Case& c : cases) {
        auto lookup = [&](const char* name) -> const char* {
            auto it = c.environment.find(name);
            return it == c.environment.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(findHomeDirectory(lookup, program), c.expected) << c.name;
    }
}

TEST(HomeDirectory, TheProgramDirectoryIsThePathUpToItsLastSlash) {
    EXPECT_EQ(programDirectory("/usr/bin/tallypad"), "/usr/bin");
    EXPECT_EQ(programDirectory("/tallypad"), "/");
    EXPECT_EQ(programDirectory("tallypad"), ".");
    EXPECT_FALSE(programPath("ignored").empty());
}

TEST(HomeDirectory, TheProfileLiesInTheHomeWhateverItsName) {
    resetProcessObjects();
    homeDirectory = "/home/u/.tallypad";
    EXPECT_EQ(profilePath(), "/home/u/.tallypad/tallypad.ini");
    iniFileName = "my.ini";
    EXPECT_EQ(profilePath(), "/home/u/.tallypad/my.ini");
    iniFileName = "/import";  // as "/ini /import" leaves it
    EXPECT_EQ(profilePath(), "/home/u/.tallypad//import");
    resetProcessObjects();
}

TEST(HomeDirectory, TheUserProfileOpensInTheResolvedHome) {
    TempDir dir;
    resetProcessObjects();
    const char* old = std::getenv("TALLYPAD_HOME");
    std::string saved = old ? old : "";
    ::setenv("TALLYPAD_HOME", dir.path().c_str(), 1);
    EXPECT_TRUE(openUserProfile("/nowhere/tallypad"));
    EXPECT_EQ(profile.path(), dir.file("tallypad.ini"));
    iniFileName = "missing/x.ini";  // an "/ini" name inside a directory that does not exist
    EXPECT_FALSE(openUserProfile("/nowhere/tallypad"));
    if (old)
        ::setenv("TALLYPAD_HOME", saved.c_str(), 1);
    else
        ::unsetenv("TALLYPAD_HOME");
    resetProcessObjects();
}

}  // namespace
