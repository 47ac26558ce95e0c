#include "app/qt_startup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/command_line.h"
#include "app/home_directory.h"
#include "app/process.h"
#include "app/qt_messages.h"
#include "app/qt_platform.h"
#include "app/qt_termination.h"
#include "app/startup_sequence.h"
#include "storage/path_parts.h"
#include "storage/profile_records.h"
#include "ui/calc_window.h"
#include "ui/splash.h"

namespace {

// Why the profile could not be opened: the file's own state, else its directory's.
std::string profileFailure(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) return "not a regular file";
        return ::access(path.c_str(), R_OK) != 0 ? std::strerror(errno) : "it cannot be read";
    }
    if (errno != ENOENT) return std::strerror(errno);
    const std::string directory = directoryOf(path);
    if (::stat(directory.c_str(), &status) != 0)
        return "its folder: " + std::string(std::strerror(errno));
    return S_ISDIR(status.st_mode) ? std::strerror(ENOENT) : "its folder: not a folder";
}

// Tones alone say nothing on a machine without sound.
void reportProfileFailure(const std::string& path) {
    std::fprintf(stderr, "tallypad: cannot open the profile %s: %s\n", path.c_str(),
                 profileFailure(path).c_str());
    std::fflush(stderr);
}

}  // namespace

// The window system is open when this runs (main.cpp); there is no help manager yet, as
// with a help instance that could not be created. The splash comes up first of all, so the
// user sees at once that the program is starting; the window closes it when it is ready.
int startShell(int argc, char* argv[]) {
    const std::string program = programPath(argc > 0 ? argv[0] : "tallypad");
    enterProgramDirectory(program);
    readCommandLine(argc, argv);
    openSplash();
    resolveHomeDirectory(program);
    if (!profile.open(profilePath())) {
        closeSplash();
        reportProfileFailure(profilePath());
        alarmBeep(3);
        return 3;
    }
    if (!profile.canStore()) {
        settingsLossTold = true;
        showNotSaved(Unsaved::Settings, directoryOf(profile.path()));
    }
    showSplashText("Initializing...");
    loadAnswer();
    defineStartupSymbols();
    showSplashText("Creating main window...");
    return 0;
}

// Also after a start-up the window abandoned (and left the splash up): the answer goes back
// as it was read.
void finishShell() {
    closeSplash();
    saveAnswer();
    profile.close();
}

int runCalculator(int argc, char* argv[]) {
    if (int code = startShell(argc, argv)) return code;
    {
        TerminationWatch termination;
        CalcWindow window;
        if (window.initialize() && !terminationRequested()) window.exec();
    }
    finishShell();
    return 0;
}
