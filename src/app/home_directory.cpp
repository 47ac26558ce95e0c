#include "app/home_directory.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/process.h"
#include "storage/path_parts.h"

namespace fs = std::filesystem;

namespace {

bool exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

}  // namespace

std::string findHomeDirectory(const EnvironmentLookup& environment,
                              const std::string& programPath) {
    const char* tallypadHome = environment("TALLYPAD_HOME");
    if (tallypadHome && exists(tallypadHome)) return tallypadHome;
    const char* home = environment("HOME");
    if (home && *home) {
        std::string own = std::string(home) + "/.tallypad";
        if (exists(own)) return own;
        if (exists(home)) return home;
    }
    return programDirectory(programPath);
}

void resolveHomeDirectory(const std::string& programPath) {
    homeDirectory =
        findHomeDirectory([](const char* name) { return std::getenv(name); }, programPath);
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
    return ::chdir(programDirectory(programPath).c_str()) == 0;
}

std::string profilePath() {
    return homeDirectory + "/" + iniFileName;
}

bool openUserProfile(const std::string& programPath) {
    resolveHomeDirectory(programPath);
    return profile.open(profilePath());
}
