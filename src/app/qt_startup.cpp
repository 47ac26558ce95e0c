#include "app/qt_startup.h"

#include "app/command_line.h"
#include "app/home_directory.h"
#include "app/process.h"
#include "app/qt_platform.h"
#include "functions/builtins.h"
#include "storage/profile_records.h"
#include "ui/calc_window.h"

// The window system is open when this runs (main.cpp); there is no splash and no help
// manager yet, as with "/nosplash" and a help instance that could not be created.
int runCalculator(int argc, char* argv[]) {
    const std::string program = programPath(argc > 0 ? argv[0] : "tallypad");
    enterProgramDirectory(program);
    readCommandLine(argc, argv);
    resolveHomeDirectory(program);
    if (!profile.open(profilePath())) {
        alarmBeep(3);
        return 3;
    }
    loadAnswer();
    defineBuiltins(symbolTable, lastAnswer);
    {
        CalcWindow window;
        if (window.initialize()) window.exec();
    }
    saveAnswer();
    profile.close();
    return 0;
}
