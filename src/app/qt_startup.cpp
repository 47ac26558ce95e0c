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

// The window system is open when this runs (main.cpp); there is no splash and no help
// manager yet, as with "/nosplash" and a help instance that could not be created.
int startShell(int argc, char* argv[]) {
    const std::string program = programPath(argc > 0 ? argv[0] : "tallypad");
    enterProgramDirectory(program);
    readCommandLine(argc, argv);
    resolveHomeDirectory(program);
    if (!profile.open(profilePath())) {
        alarmBeep(3);
        return 3;
    }
    if (!profile.canStore()) showSettingsNotSaved(directoryOf(profile.path()));
    loadAnswer();
    defineStartupSymbols();
    return 0;
}

// Also after a start-up the window abandoned: the answer goes back as it was read.
void finishShell() {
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
