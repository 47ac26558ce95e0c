#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/startup_sequence.h"

// Results kept for hist unless --results says otherwise: an endless stream then runs in constant
// memory, and hist still reaches far back.
constexpr int DefaultResultsKept = 10000;

// One input of the command line, in the order given.
struct CliInput {
    enum class Kind { Expression, StandardInput, File };
    Kind kind;
    std::string text;  // the expression as given, not yet converted, or the file name
};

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
    std::vector<std::string> importFiles;  // in the order given
    std::optional<std::string> exportFile;
    std::vector<CliInput> inputs;

    // No inputs at all, or standard input among them.
    bool readsStandardInput() const;
};

// '-' is never a whole expression, so it can stand for standard input as in other tools, as
// an argument and as the file of --file.
inline constexpr std::string_view StandardInputArgument = "-";

struct CliParse {
    CliSettings settings;
    std::string error;  // a usage error naming the option; empty when the line is valid
};

// Options may come anywhere before "--", which ends them, and apply to the whole run. An
// argument that begins with '-' or "--" and a letter is an option, and anything else an
// expression ('-2^2' and '--2' need no "--"). Long names may be shortened while they stay
// unique.
CliParse parseCommandLine(const std::vector<std::string>& arguments);

// The text of --help.
std::string usageText();
