#pragma once

// The window system's services to the shell: whether a display can be opened, and the
// alarm tones that report a failed start-up step.

// False when no display server is named in the environment (the platform plug-in would
// abort on it).
bool displayAvailable();

// count short tones; on the terminal's bell when no application object exists yet.
void alarmBeep(int count);
