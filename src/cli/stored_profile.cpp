#include "cli/stored_profile.h"

#include <sys/stat.h>

#include <cstdio>

#include "app/codepage.h"
#include "app/home_directory.h"
#include "app/process.h"
#include "functions/math_error.h"
#include "symbols/stored_symbols.h"

bool openStoredProfile(const CliSettings& settings, const char* argv0) {
    if (settings.noProfile) return false;
    if (settings.iniName) iniFileName = *settings.iniName;
    resolveHomeDirectory(programPath(argv0), HomeCreation::LookOnly);
    std::string path = profilePath();
    // A missing profile is not opened at all, so that nothing is created or tidied for it.
    struct stat status;
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    return profile.openForReading(path);
}

void loadStoredSymbols() {
    try {
        loadUserSymbols();
    } catch (const FloatingPointException& e) {
        std::fprintf(stderr, "%s\n", cp850ToUtf8(e.text()).c_str());
    }
}
