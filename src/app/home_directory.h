#pragma once

#include <functional>
#include <string>

// Looks up an environment variable; nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// Whether the home directory may be created when it is chosen but missing.
enum class HomeCreation { Create, LookOnly };

// "TALLYPAD_HOME" when it names an existing path; else "HOME" + "/.tallypad" when that
// exists; else, when "HOME" exists: "HOME" itself if it holds profileName already, or
// "$XDG_CONFIG_HOME/tallypad" (an unset, empty or relative XDG_CONFIG_HOME means
// "HOME/.config"). Both only for a non-empty "HOME". Else the program's directory.
// With HomeCreation::Create a missing XDG folder is made (new folders are private to the
// user); when it cannot be made the answer is "HOME", so that the run still has a place.
std::string findHomeDirectory(const EnvironmentLookup& environment, const std::string& programPath,
                              const std::string& profileName, HomeCreation creation);
// Resolves homeDirectory (app/process.h) from the process environment, for iniFileName.
void resolveHomeDirectory(const std::string& programPath,
                          HomeCreation creation = HomeCreation::Create);

// The program file itself, also when it was started through PATH; else argv0.
std::string programPath(const char* argv0);
// The path up to its last '/'; "." when it has none.
std::string programDirectory(const std::string& programPath);
// Makes the program's directory current, so that relative names on the command line are
// found beside the program. False when it could not (start-up goes on).
bool enterProgramDirectory(const std::string& programPath);

// homeDirectory + "/" + iniFileName, whatever the name: "/ini /import" names a file in
// the home, not one at the root.
std::string profilePath();
// Resolves homeDirectory and opens the process-wide profile at profilePath(); false when
// it cannot be opened (start-up ends with exit code 3).
bool openUserProfile(const std::string& programPath);
