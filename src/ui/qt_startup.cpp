#include "ui/qt_startup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/command_line.h"
#include "app/home_directory.h"
#include "app/process.h"
#include "app/profile_records.h"
#include "app/startup_sequence.h"
#include "storage/path_parts.h"
#include "ui/calc_window.h"
#include "ui/qt_messages.h"
#include "ui/qt_platform.h"
#include "ui/qt_termination.h"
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

// The box can be missed or closed unread; the line on standard error stays.
void reportUnusablePlace(const UnusablePlace& place) {
    std::fprintf(stderr,
                 "tallypad: the settings folder %s (from %s) cannot be used; the settings are "
                 "kept in %s instead\n",
                 place.folder.c_str(), place.variable.c_str(), homeDirectory.c_str());
    std::fflush(stderr);
}

// A lock another program holds may be free at the next write, which tries again; either
// way the run is told this once that its settings may not be kept.
void tellProfileCannotStore() {
    settingsLossTold = true;
    if (profile.lockBusy())
        showNotSaved(Unsaved::Settings, profile.path(), UnsavedMoment::Busy);
    else
        showNotSaved(Unsaved::Settings, directoryOf(profile.path()));
}

}  // namespace

// The window system is open when this runs (main.cpp); there is no help manager yet, as
// with a help instance that could not be created. The splash comes up first of all, so the
// user sees at once that the program is starting; the window closes it when it is ready.
int startShell(int argc, char* argv[]) {
    const std::string program = programPath(argc > 0 ? argv[0] : "tallypad");
    // The directory the user started from stays current: relative "/import" names and the
    // file dialogs start there.
    readCommandLine(argc, argv);
    openSplash();
    const std::optional<UnusablePlace> unusable = resolveHomeDirectory(program);
    if (unusable) reportUnusablePlace(*unusable);
    if (!profile.open(profilePath())) {
        closeSplash();
        reportProfileFailure(profilePath());
        alarmBeep(3);
        return 3;
    }
    // The boxes come once the profile is in place and marked, the one that says where first.
    const bool storable = profile.canStore();
    if (storable && unusable) markStandInProfile(*unusable);
    if (unusable) showUnusablePlace(unusable->variable, unusable->folder, homeDirectory);
    if (!storable) tellProfileCannotStore();
    showSplashText(QT_TRANSLATE_NOOP("Splash", "Initializing..."));
    loadAnswer();
    defineStartupSymbols();
    showSplashText(QT_TRANSLATE_NOOP("Splash", "Creating main window..."));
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
