/*
 * Chooses the directory for the profile and opens the profile there. Candidates are tried in a
 * fixed order and the first that fits is returned; the environment comes in through a lookup
 * function, so the choice can be made against any set of variables. The result is stored in
 * homeDirectory, which profilePath joins with iniFileName, so the command line must be read before
 * openUserProfile is called.
 */
#include "app/home_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/process.h"
#include "storage/path_parts.h"
#include "storage/private_directories.h"

namespace fs = std::filesystem;

namespace {

bool exists(const std::string& path) {
    std::error_code ec;
    // The error_code form reports a path that cannot be examined as missing instead of throwing. A
    // plain file counts as existing too.
    return !path.empty() && fs::exists(path, ec);
}

std::string configHome(const EnvironmentLookup& environment, const std::string& home) {
    const char* config = environment("XDG_CONFIG_HOME");
    // A relative value would change its meaning with the current directory, which
    // enterProgramDirectory moves.
    if (config && config[0] == '/') return config;
    return home + "/.config";
}

}  // namespace

std::string findHomeDirectory(const EnvironmentLookup& environment, const std::string& programPath,
                              const std::string& profileName, HomeCreation creation) {
    const char* tallypadHome = environment("TALLYPAD_HOME");
    if (tallypadHome && exists(tallypadHome)) return tallypadHome;
    const char* home = environment("HOME");
    if (home && *home) {
        std::string own = std::string(home) + "/.tallypad";
        if (exists(own)) return own;
        if (exists(home)) {
            // A profile kept in HOME by an earlier version stays in use.
            if (exists(std::string(home) + "/" + profileName)) return home;
            std::string config = configHome(environment, home) + "/tallypad";
            // With LookOnly the path is returned without being made, so the caller cannot assume
            // that it exists.
            if (creation == HomeCreation::LookOnly || makePrivateDirectories(config)) return config;
            return home;
        }
    }
    return programDirectory(programPath);
}

void resolveHomeDirectory(const std::string& programPath, HomeCreation creation) {
    homeDirectory = findHomeDirectory([](const char* name) { return std::getenv(name); },
                                      programPath, iniFileName, creation);
}

std::string programPath(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self.string();
    return argv0 ? argv0 : "";
}

std::string programDirectory(const std::string& programPath) {
    return directoryOf(programPath);
}

bool enterProgramDirectory(const std::string& programPath) {
    // A relative programPath is resolved against the current directory, so a second call with
    // "bin/tallypad" would look for bin inside bin.
    return ::chdir(programDirectory(programPath).c_str()) == 0;
}

std::string profilePath() {
    return homeDirectory + "/" + iniFileName;
}

bool openUserProfile(const std::string& programPath) {
    resolveHomeDirectory(programPath);
    return profile.open(profilePath());
}
