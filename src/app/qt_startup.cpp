#include "app/qt_startup.h"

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
#include "ui/product_info.h"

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
