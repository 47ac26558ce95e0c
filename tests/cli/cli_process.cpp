/*
 * Runs the command-line program as a child process and collects its output through files in a
 * scratch home. runCli() writes the input to a file and hands over to runCliReading(), which
 * redirects the streams, spawns the child with the environment from cliEnvironment(), waits and
 * reads the files back. The file names are fixed, so runs must follow one another and not overlap.
 */
#include "cli_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <stdexcept>

#include "support/child_process.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace {

// Builds the null-terminated array that posix_spawn() expects. The pointers lead into texts, which
// must stay alive and unchanged until the spawn.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (std::string& text : texts) result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

}  // namespace

const std::string& scratchHome() {
    // Created on the first call and kept until the program exits, so all runs share one folder.
    static const TempDir directory;
    return directory.path();
}

std::vector<std::string> cliEnvironment(const std::vector<std::string>& extra) {
    // The terminal's history must never reach the real home, whatever a test leaves out.
    std::vector<std::string> environment = {
        "LC_ALL=C", "TALLYPAD_HOME=" + scratchHome(), "HOME=" + scratchHome(),
        "XDG_STATE_HOME=" + scratchHome() + "/state", "PATH=/usr/bin:/bin"};
    // A sanitizer build's settings (suppressions among them) reach the child too.
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (const char* value = std::getenv(name))
            environment.push_back(name + ("=" + std::string(value)));
    // An extra entry replaces the one of the same name.
    for (const std::string& entry : extra) {
        // Keeps the '=', so that HOME= does not also match a longer name beginning with HOME. An
        // entry therefore needs its '=': without one the name would be empty and match every
        // entry.
        std::string name = entry.substr(0, entry.find('=') + 1);
        std::erase_if(environment, [&](const std::string& e) { return e.starts_with(name); });
        environment.push_back(entry);
    }
    return environment;
}

CliRun runCli(const std::vector<std::string>& arguments, const std::string& input,
              const std::vector<std::string>& extraEnvironment) {
    const std::string path = scratchHome() + "/run.in";
    writeFile(path, input);
    return runCliReading(arguments, path, extraEnvironment);
}

CliRun runCliReading(const std::vector<std::string>& arguments, const std::string& inputPath,
                     const std::vector<std::string>& extraEnvironment, bool sharedOutput) {
    const std::string base = scratchHome() + "/run";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, (base + ".out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (sharedOutput) {
        // The actions run in order, so descriptor 1 is already open here. The copy shares its file
        // offset, and neither stream overwrites the other.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    } else {
        posix_spawn_file_actions_addopen(&actions, 2, (base + ".err").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }

    std::vector<std::string> argv = {TALLYPAD_CLI};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = cliEnvironment(extraEnvironment);
    std::vector<char*> argvPointers = pointers(argv);
    std::vector<char*> environmentPointers = pointers(environment);

    CliRun run;
    pid_t pid = 0;
    // Returns the error number itself instead of setting errno, so it is compared with 0.
    int spawned = posix_spawn(&pid, TALLYPAD_CLI, &actions, nullptr, argvPointers.data(),
                              environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " TALLYPAD_CLI);
    // The files are read only after the child has exited. As they are not pipes, it cannot block
    // on unread output while this waits.
    run.status = waitForExit(pid);
    run.out = readFile(base + ".out");
    // Skipped for shared output, where the .err file could still hold the text of an earlier run.
    if (!sharedOutput) run.err = readFile(base + ".err");
    return run;
}
