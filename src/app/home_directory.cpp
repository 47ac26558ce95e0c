/*
 * Chooses the folder for the profile and opens the profile there. chooseHomeDirectory tries the
 * candidates in order, seeing the environment only through the lookup it is given;
 * resolveHomeDirectory passes the real environment and stores the answer in homeDirectory, which
 * profilePath joins with iniFileName. When the config folder cannot be used, HOME takes its place,
 * and the record that markStandInProfile writes is what isStandIn finds in a later run.
 */
#include "app/home_directory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/process.h"
#include "storage/path_parts.h"
#include "storage/private_directories.h"
#include "storage/profile_format.h"

namespace fs = std::filesystem;

namespace {

// The profile record that marks a profile in "HOME" as standing in for the config folder;
// it holds that folder's path.
constexpr std::string_view StandInKey = "FALLBACK";

// An empty path, a dangling link and a path whose status cannot be read all count as not existing.
bool exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

UnusablePlace configHome(const EnvironmentLookup& environment, const std::string& home) {
    const char* config = environment("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return {"XDG_CONFIG_HOME", config};
    return {"HOME", home + "/.config"};
}

bool isStandIn(const std::string& profilePath) {
    ParsedProfileText parsed;
    if (readProfileFile(profilePath, parsed) != FileState::Read) return false;
    return parsed.records.contains({std::string(ProfileApplication), std::string(StandInKey)});
}

// Whether folder can be made: the nearest part of it that exists is a folder.
bool couldBeMade(fs::path folder) {
    std::error_code ec;
    while (!folder.empty() && !fs::exists(fs::symlink_status(folder, ec))) {
        // The root is its own parent; without this test the climb could loop forever there.
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    return fs::is_directory(folder, ec);
}

bool usable(const std::string& folder, HomeCreation creation) {
    if (creation == HomeCreation::LookOnly) return couldBeMade(folder);
    return makePrivateDirectories(folder);
}

}  // namespace

HomeChoice chooseHomeDirectory(const EnvironmentLookup& environment, const std::string& programPath,
                               const std::string& profileName, HomeCreation creation) {
    const char* tallypadHome = environment("TALLYPAD_HOME");
    if (tallypadHome && exists(tallypadHome)) return {tallypadHome, {}};
    const char* home = environment("HOME");
    if (home && *home) {
        std::string own = std::string(home) + "/.tallypad";
        if (exists(own)) return {own, {}};
        if (exists(home)) {
            // A profile kept in HOME by an earlier version stays in use.
            const std::string kept = std::string(home) + "/" + profileName;
            if (exists(kept) && !isStandIn(kept)) return {home, {}};
            UnusablePlace config = configHome(environment, home);
            std::string ours = config.folder + "/tallypad";
            if (usable(ours, creation)) return {ours, {}};
            return {home, config};
        }
    }
    // Reached when HOME is unset, empty or names nothing that exists.
    return {programDirectory(programPath), {}};
}

std::string findHomeDirectory(const EnvironmentLookup& environment, const std::string& programPath,
                              const std::string& profileName, HomeCreation creation) {
    return chooseHomeDirectory(environment, programPath, profileName, creation).directory;
}

std::optional<UnusablePlace> resolveHomeDirectory(const std::string& programPath,
                                                  HomeCreation creation) {
    HomeChoice choice = chooseHomeDirectory([](const char* name) { return std::getenv(name); },
                                            programPath, iniFileName, creation);
    homeDirectory = choice.directory;
    return choice.unusable;
}

void markStandInProfile(const UnusablePlace& place) {
    if (profile.querySize(ProfileApplication, StandInKey)) return;
    profile.writeData(ProfileApplication, StandInKey, place.folder.data(), place.folder.size());
}

std::string programPath(const char* argv0) {
    std::error_code ec;
    // The link gives the running file's full path, whereas argv0 may be a bare name found through
    // PATH.
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self.string();
    return argv0 ? argv0 : "";
}

std::string programDirectory(const std::string& programPath) {
    return directoryOf(programPath);
}

std::string profilePath() {
    return homeDirectory + "/" + iniFileName;
}

bool openUserProfile(const std::string& programPath) {
    resolveHomeDirectory(programPath);
    return profile.open(profilePath());
}
