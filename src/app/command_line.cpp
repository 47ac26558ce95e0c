#include "app/command_line.h"

#include <algorithm>
#include <string_view>

#include "app/process.h"

namespace {

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isSwitch(std::string_view argument, std::string_view name) {
    return std::ranges::equal(argument, name,
                              [](char a, char b) { return asciiLower(a) == asciiLower(b); });
}

}  // namespace

void readCommandLine(const std::vector<std::string>& arguments) {
    bool iniPending = false;
    bool importPending = false;
    // The order of the tests decides: "/ini /import" names the profile "/import".
    for (const std::string& argument : arguments) {
        if (isSwitch(argument, "/noanim")) {
            options.buttonAnimation = 0;
            noAnimation = true;
        } else if (isSwitch(argument, "/noicon")) {
            showIcon = false;
        } else if (isSwitch(argument, "/nosplash")) {
            showSplash = false;
        } else if (isSwitch(argument, "/ini")) {
            iniPending = true;
        } else if (iniPending) {
            iniFileName = argument;
            iniPending = false;
        } else if (isSwitch(argument, "/import")) {
            importPending = true;
        } else if (importPending) {
            importFileName = argument;
            importPending = false;
        }
    }
}

void readCommandLine(int argc, const char* const argv[]) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    readCommandLine(arguments);
}
