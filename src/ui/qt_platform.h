#pragma once

// The window system's services to the shell: whether a display can be opened, and the
// alarm tones that report a failed start-up step.

// False when no display server is named in the environment (the platform plug-in would
// abort on it).
bool displayAvailable();

// Says on standard error that no display could be opened, beeps once and ends the process
// with exit code 1.
[[noreturn]] void exitForMissingDisplay();

// While it lives, a fatal message of Qt (the platform plug-in found no display to open)
// ends the process with exitForMissingDisplay instead of an abort.
class DisplayFailureGuard {
  public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};

// count short tones; on the terminal's bell when no application object exists yet.
void alarmBeep(int count);
