/*
 * Checks how the settings folder is chosen from TALLYPAD_HOME, HOME, XDG_CONFIG_HOME and the
 * program's path, and how the profile is then named and opened in it. The lookup tests pass a map
 * in place of the real environment and build their folders inside a TempDir, so a row's result
 * depends on that map, the files made and the creation mode. The last two tests work through the
 * globals homeDirectory, iniFileName and profile instead, which they reset before and after use;
 * the final one changes the real environment and has to put it back.
 */
#include "app/home_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "app/process.h"
#include "storage/profile_format.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace {

using Environment = std::map<std::string, std::string>;

// The lambda holds a reference, so the map must outlive the lookup, and the returned pointer stays
// good only while that entry is unchanged. An absent name gives nullptr while an empty value gives
// "", which lets rows tell unset from empty.
EnvironmentLookup lookupIn(const Environment& environment) {
    return [&environment](const char* name) -> const char* {
        auto it = environment.find(name);
        return it == environment.end() ? nullptr : it->second.c_str();
    };
}

TEST(HomeDirectory, IsResolvedInTheSpecifiedOrder) {
    TempDir dir;
    const std::string withOwn = dir.file("with");
    const std::string without = dir.file("without");
    const std::string kept = dir.file("kept");
    // This folder gets both .tallypad and tallypad.ini, so a row using it shows which of the two
    // wins; kept has just the profile.
    std::filesystem::create_directories(withOwn + "/.tallypad");
    std::filesystem::create_directories(without);
    std::filesystem::create_directories(kept);
    writeFile(withOwn + "/tallypad.ini", "");
    writeFile(kept + "/tallypad.ini", "");
    writeFile(dir.file("afile"), "x");
    const std::string program = dir.file("bin/tallypad");

    // The rows give the order: an existing TALLYPAD_HOME, HOME's .tallypad, HOME itself where it
    // holds tallypad.ini and that name is asked for, the config folder, then the program's folder.
    // The path gone is never created, so a variable naming it is passed over. With HOME set to
    // gone even an absolute XDG_CONFIG_HOME does not help, and the result is bin.
    struct Case {
        const char* name;
        Environment environment;
        std::string profileName;
        std::string expected;
    } cases[] = {
        {"tallypad home", {{"TALLYPAD_HOME", without}, {"HOME", withOwn}}, "tallypad.ini", without},
        {"tallypad home may be a file",
         {{"TALLYPAD_HOME", dir.file("afile")}},
         "tallypad.ini",
         dir.file("afile")},
        {"own directory before a profile in home",
         {{"TALLYPAD_HOME", dir.file("gone")}, {"HOME", withOwn}},
         "tallypad.ini",
         withOwn + "/.tallypad"},
        {"profile kept in home", {{"HOME", kept}}, "tallypad.ini", kept},
        {"another profile name is not kept",
         {{"HOME", kept}},
         "other.ini",
         kept + "/.config/tallypad"},
        {"config folder instead of home",
         {{"TALLYPAD_HOME", dir.file("gone")}, {"HOME", without}},
         "tallypad.ini",
         without + "/.config/tallypad"},
        {"xdg config home",
         {{"HOME", without}, {"XDG_CONFIG_HOME", dir.file("xdg")}},
         "tallypad.ini",
         dir.file("xdg") + "/tallypad"},
        {"relative xdg config home is ignored",
         {{"HOME", without}, {"XDG_CONFIG_HOME", "xdg"}},
         "tallypad.ini",
         without + "/.config/tallypad"},
        {"empty xdg config home",
         {{"HOME", without}, {"XDG_CONFIG_HOME", ""}},
         "tallypad.ini",
         without + "/.config/tallypad"},
        {"xdg config home needs a home",
         {{"HOME", dir.file("gone")}, {"XDG_CONFIG_HOME", dir.file("xdg")}},
         "tallypad.ini",
         dir.file("bin")},
        {"empty home", {{"HOME", ""}}, "tallypad.ini", dir.file("bin")},
        {"missing home", {{"HOME", dir.file("gone")}}, "tallypad.ini", dir.file("bin")},
        {"empty tallypad home",
         {{"TALLYPAD_HOME", ""}, {"HOME", without}},
         "tallypad.ini",
         without + "/.config/tallypad"},
        {"nothing set", {}, "tallypad.ini", dir.file("bin")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findHomeDirectory(lookupIn(c.environment), program, c.profileName,
                                    HomeCreation::LookOnly),
                  c.expected)
            << c.name;
    }
    // Looking only creates nothing.
    EXPECT_FALSE(std::filesystem::exists(without + "/.config"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("xdg")));
}

TEST(HomeDirectory, TheConfigFolderIsCreatedPrivateOrHomeIsUsed) {
    namespace fs = std::filesystem;
    TempDir dir;
    const std::string home = dir.file("home");
    fs::create_directories(home);
    writeFile(dir.file("afile"), "x");
    struct Case {
        const char* name;
        std::string xdgConfigHome;
        std::string expected;
        std::string firstCreated;  // the outermost folder that had to be made
    } cases[] = {
        {"default", "", home + "/.config/tallypad", home + "/.config"},
        {"nested xdg config home", dir.file("a/b"), dir.file("a/b/tallypad"), dir.file("a")},
        {"existing xdg config home", dir.path(), dir.file("tallypad"), dir.file("tallypad")},
        {"unusable xdg config home", dir.file("afile/sub"), home, ""},
    };
    // The rows share one home and run in order. By the last one the first has already made
    // .config/tallypad there, and an unusable XDG_CONFIG_HOME must still yield home itself, not
    // that folder.
    for (const Case& c : cases) {
        Environment environment = {{"HOME", home}};
        if (!c.xdgConfigHome.empty()) environment["XDG_CONFIG_HOME"] = c.xdgConfigHome;
        std::string found = findHomeDirectory(lookupIn(environment), dir.file("bin/tallypad"),
                                              "tallypad.ini", HomeCreation::Create);
        EXPECT_EQ(found, c.expected) << c.name;
        EXPECT_TRUE(fs::is_directory(found)) << c.name;
        if (!c.firstCreated.empty()) {
            // owner_all is 0700 and the comparison is exact, so a single group or other bit fails
            // it. Checking the outermost new folder as well as the result catches a parent made
            // with wider permissions, such as a in a/b/tallypad.
            EXPECT_EQ(fs::status(c.firstCreated).permissions(), fs::perms::owner_all) << c.name;
            EXPECT_EQ(fs::status(found).permissions(), fs::perms::owner_all) << c.name;
        }
    }
    // Home itself gained only the config folder.
    std::vector<std::string> inHome;
    for (const auto& entry : fs::directory_iterator(home))
        inHome.push_back(entry.path().filename().string());
    EXPECT_EQ(inHome, std::vector<std::string>{".config"});
}

// A config place that is there but no folder: HOME keeps the settings, and the place is
// given back to be told, whether the folder is to be made or only looked for.
TEST(HomeDirectory, AnUnusableConfigPlaceIsGivenBack) {
    namespace fs = std::filesystem;
    TempDir dir;
    const std::string home = dir.file("home");
    const std::string dotConfigFile = dir.file("other");  // a home whose .config is a file
    fs::create_directories(home);
    fs::create_directories(dotConfigFile);
    writeFile(dir.file("afile"), "x");
    writeFile(dotConfigFile + "/.config", "x");
    struct Case {
        const char* name;
        Environment environment;
        std::string expected;
        std::optional<UnusablePlace> unusable;
    } cases[] = {
        {"xdg config home is a file",
         {{"HOME", home}, {"XDG_CONFIG_HOME", dir.file("afile")}},
         home,
         UnusablePlace{"XDG_CONFIG_HOME", dir.file("afile")}},
        {"below a file",
         {{"HOME", home}, {"XDG_CONFIG_HOME", dir.file("afile/sub")}},
         home,
         UnusablePlace{"XDG_CONFIG_HOME", dir.file("afile/sub")}},
        {"the default config folder is a file",
         {{"HOME", dotConfigFile}},
         dotConfigFile,
         UnusablePlace{"HOME", dotConfigFile + "/.config"}},
        {"a usable one",
         {{"HOME", home}, {"XDG_CONFIG_HOME", dir.file("xdg")}},
         dir.file("xdg/tallypad"),
         std::nullopt},
    };
    // Looking comes before creating: the first pass meets xdg while it does not exist, and only
    // the second makes xdg/tallypad. In the other order the looking pass would never see a place
    // that is merely missing.
    for (HomeCreation creation : {HomeCreation::LookOnly, HomeCreation::Create}) {
        for (const Case& c : cases) {
            HomeChoice choice = chooseHomeDirectory(lookupIn(c.environment), dir.file("bin/x"),
                                                    "tallypad.ini", creation);
            EXPECT_EQ(choice.directory, c.expected) << c.name;
            // Presence is compared by itself, so a mismatch is reported here and the fields below
            // are read only when both sides have them.
            EXPECT_EQ(choice.unusable.has_value(), c.unusable.has_value()) << c.name;
            if (choice.unusable && c.unusable) {
                EXPECT_EQ(choice.unusable->variable, c.unusable->variable) << c.name;
                EXPECT_EQ(choice.unusable->folder, c.unusable->folder) << c.name;
            }
        }
    }
}

// A profile in HOME that stood in for an unusable config place is no earlier version's: once
// the place is usable again it is used, and HOME's profile only while it is not.
TEST(HomeDirectory, AStandInProfileInHomeIsNotKept) {
    TempDir dir;
    const std::string home = dir.file("home");
    std::filesystem::create_directories(home);
    writeFile(dir.file("afile"), "x");
    // The two profiles differ only in the FALLBACK entry, which names the place that could not be
    // used. That entry decides whether a profile in home outranks a usable XDG_CONFIG_HOME:
    // standIn gives way to xdg/tallypad, earlier keeps home.
    const std::string standIn = formatProfileText(
        {{{"TALLYPAD", "FALLBACK"}, dir.file("afile")}, {{"TALLYPAD", "K"}, "1"}});
    const std::string earlier = formatProfileText({{{"TALLYPAD", "K"}, "1"}});
    struct Case {
        const char* name;
        std::string profile;
        std::string xdgConfigHome;
        std::string expected;
    } cases[] = {
        {"stand-in, place usable again", standIn, dir.file("xdg"), dir.file("xdg/tallypad")},
        {"stand-in, place still unusable", standIn, dir.file("afile"), home},
        {"earlier version's", earlier, dir.file("xdg"), home},
    };
    for (const Case& c : cases) {
        writeFile(home + "/tallypad.ini", c.profile);
        Environment environment = {{"HOME", home}, {"XDG_CONFIG_HOME", c.xdgConfigHome}};
        EXPECT_EQ(findHomeDirectory(lookupIn(environment), dir.file("bin/x"), "tallypad.ini",
                                    HomeCreation::LookOnly),
                  c.expected)
            << c.name;
    }
}

TEST(HomeDirectory, TheProgramDirectoryIsThePathUpToItsLastSlash) {
    EXPECT_EQ(programDirectory("/usr/bin/tallypad"), "/usr/bin");
    // The root keeps its slash, as an empty string would name no folder; a name with no slash at
    // all gives the current directory.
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
    // The double slash still lies inside the home, as POSIX reads repeated slashes as one. Joining
    // with the / operator of std::filesystem::path would drop the home, because the name is
    // absolute.
    EXPECT_EQ(profilePath(), "/home/u/.tallypad//import");
    resetProcessObjects();
}

TEST(HomeDirectory, TheUserProfileOpensInTheResolvedHome) {
    TempDir dir;
    resetProcessObjects();
    const char* old = std::getenv("TALLYPAD_HOME");
    // Copied at once, because setenv may invalidate the pointer getenv gave. Afterwards old serves
    // only as a flag that the variable was set.
    std::string saved = old ? old : "";
    ::setenv("TALLYPAD_HOME", dir.path().c_str(), 1);
    EXPECT_TRUE(openUserProfile("/nowhere/tallypad"));
    EXPECT_EQ(profile.path(), dir.file("tallypad.ini"));
    iniFileName = "missing/x.ini";  // an "/ini" name inside a directory that does not exist
    EXPECT_FALSE(openUserProfile("/nowhere/tallypad"));
    // Unset and empty are different states, so a variable that was absent is removed again; tests
    // run later in this process would otherwise see the temporary folder.
    if (old)
        ::setenv("TALLYPAD_HOME", saved.c_str(), 1);
    else
        ::unsetenv("TALLYPAD_HOME");
    resetProcessObjects();
}

}  // namespace
