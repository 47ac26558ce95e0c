#pragma once

#include <functional>
#include <optional>
#include <string>

// Looks up an environment variable; nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// Whether the home directory may be created when it is chosen but missing.
enum class HomeCreation { Create, LookOnly };

// A settings place that is there but cannot hold our folder (XDG_CONFIG_HOME naming a
// regular file, say): the variable that gave it and the folder that could not be used.
struct UnusablePlace {
    std::string variable;  // "XDG_CONFIG_HOME", or "HOME" for its default "HOME/.config"
    std::string folder;    // the config folder itself, without our "tallypad" below it
};

struct HomeChoice {
    std::string directory;
    // Set when the config folder could not be used and "HOME" stands in for it.
    std::optional<UnusablePlace> unusable;
};

// "TALLYPAD_HOME" when it names an existing path; else "HOME" + "/.tallypad" when that
// exists; else, when "HOME" exists: "HOME" itself if it holds profileName already (an
// earlier version's profile, not one that stood in for the config folder), or
// "$XDG_CONFIG_HOME/tallypad" (an unset, empty or relative XDG_CONFIG_HOME means
// "HOME/.config"). Both only for a non-empty "HOME". Else the program's directory.
// With HomeCreation::Create a missing XDG folder is made (new folders are private to the
// user); when it cannot be made, or (looking only) when a part of it that exists is not a
// folder, the answer is "HOME" with the unusable place, so that the run still has a place.
HomeChoice chooseHomeDirectory(const EnvironmentLookup& environment, const std::string& programPath,
                               const std::string& profileName, HomeCreation creation);
std::string findHomeDirectory(const EnvironmentLookup& environment, const std::string& programPath,
                              const std::string& profileName, HomeCreation creation);
// Resolves homeDirectory (app/process.h) from the process environment, for iniFileName;
// returns the config folder that "HOME" stands in for, if any.
std::optional<UnusablePlace> resolveHomeDirectory(const std::string& programPath,
                                                  HomeCreation creation = HomeCreation::Create);
// Marks the open profile as one that stands in for the unusable place, so that a later run
// does not take it for an earlier version's profile in "HOME". Written once.
void markStandInProfile(const UnusablePlace& place);

// The program file itself, also when it was started through PATH; else argv0.
std::string programPath(const char* argv0);
// The path up to its last '/'; "." when it has none.
std::string programDirectory(const std::string& programPath);

// homeDirectory + "/" + iniFileName, whatever the name: "/ini /import" names a file in
// the home, not one at the root.
std::string profilePath();
// Resolves homeDirectory and opens the process-wide profile at profilePath(); false when
// it cannot be opened (start-up ends with exit code 3).
bool openUserProfile(const std::string& programPath);
