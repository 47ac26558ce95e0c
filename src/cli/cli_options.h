#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/startup_sequence.h"

// Results kept for hist unless --results says otherwise: an endless stream then runs in constant
// memory, and hist still reaches far back.
constexpr int DefaultResultsKept = 10000;

// What the command line of tallypad-cli asks for.
struct CliSettings {
    ModeChoice mode;
    std::optional<int> standard;           // a standard id of the options record
    std::optional<char> decimal;           // national decimal separator, code page 850
    int resultsKept = DefaultResultsKept;  // 0 keeps every result
    bool forceIso = false;
    bool positions = false;
    bool help = false;
    bool version = false;
    bool noProfile = false;
    std::optional<std::string> iniName;
    std::optional<std::string> importFile;
    std::optional<std::string> exportFile;
    // As given, not yet converted; StandardInputArgument among them stands for the lines of
    // standard input at that place.
    std::vector<std::string> expressions;

    // No expressions at all, or a StandardInputArgument among them.
    bool readsStandardInput() const;
};

// '-' is never a whole expression, so it can stand for standard input as in other tools.
inline constexpr std::string_view StandardInputArgument = "-";

struct CliParse {
    CliSettings settings;
    std::string error;  // a usage error naming the option; empty when the line is valid
};

// Options may come anywhere before "--", which ends them, and apply to the whole run. An
// argument that begins with "--", or with '-' and a letter, is an option, and anything else an
// expression ('-2^2' needs no "--"). Long names may be shortened while they stay unique.
CliParse parseCommandLine(const std::vector<std::string>& arguments);

// The text of --help.
std::string usageText();
