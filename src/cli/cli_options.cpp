#include "cli/cli_options.h"

#include <cctype>
#include <charconv>
#include <string_view>

#include "app/codepage.h"
#include "format/number_conventions.h"
#include "storage/options.h"
#include "symbols/symbol_names.h"

namespace {

// A value handler returns an empty text when it took the value, else what is wrong with it.
using ValueHandler = std::string (*)(CliSettings&, std::string_view);
using FlagHandler = void (*)(CliSettings&);

struct OptionEntry {
    std::string_view name;
    ValueHandler takeValue;  // options with a value
    FlagHandler set;         // options without one
};

template <typename T>
struct Choice {
    std::string_view word;
    T value;
};

template <typename T, std::size_t N>
std::optional<T> lookUp(const Choice<T> (&choices)[N], std::string_view word) {
    for (const Choice<T>& choice : choices) {
        if (choice.word == word) return choice.value;
    }
    return std::nullopt;
}

std::optional<int> parseInteger(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

constexpr Choice<AngleUnit> Angles[] = {
    {"rad", AngleUnit::Radians}, {"deg", AngleUnit::Degrees}, {"grad", AngleUnit::Grads}};

constexpr Choice<DisplayMode> Modes[] = {
    {"normal", DisplayMode::Normal},           {"scientific", DisplayMode::Scientific},
    {"engineering", DisplayMode::Engineering}, {"fixed", DisplayMode::FixedPoint},
    {"sexagesimal", DisplayMode::Sexagesimal}, {"base", DisplayMode::Base}};

constexpr Choice<int> Standards[] = {
    {"pm", StandardPm}, {"iso", StandardIso}, {"ascii", StandardAscii}};

std::string takeAngle(CliSettings& s, std::string_view v) {
    s.mode.angle = lookUp(Angles, v);
    return s.mode.angle ? "" : "must be rad, deg or grad";
}

std::string takeMode(CliSettings& s, std::string_view v) {
    s.mode.displayMode = lookUp(Modes, v);
    return s.mode.displayMode
               ? ""
               : "must be normal, scientific, engineering, fixed, sexagesimal or base";
}

std::string takeBase(CliSettings& s, std::string_view v) {
    std::optional<int> base = parseInteger(v);
    if (!base || (*base != 2 && *base != 8 && *base != 10 && *base != 16)) {
        return "must be 2, 8, 10 or 16";
    }
    s.mode.base = base;
    return "";
}

std::string takePrecision(CliSettings& s, std::string_view v) {
    std::optional<int> precision = parseInteger(v);
    if (!precision || *precision < 1 || *precision > 17) return "must be an integer from 1 to 17";
    s.mode.precision = precision;
    return "";
}

std::string takeResults(CliSettings& s, std::string_view v) {
    std::optional<int> kept = parseInteger(v);
    if (!kept || *kept < 0) return "must be an integer of at least 0";
    s.resultsKept = *kept;
    return "";
}

std::string takeStandard(CliSettings& s, std::string_view v) {
    s.standard = lookUp(Standards, v);
    return s.standard ? "" : "must be pm, iso or ascii";
}

// One character that code page 850 has and that no expression uses: a sign that is also an
// operator, a bracket or a name character would make '1+2' read as 1.2 or a name.
std::string takeDecimal(CliSettings& s, std::string_view v) {
    std::string converted = externalToCp850(v);
    auto byte = converted.size() == 1 ? static_cast<unsigned char>(converted[0]) : 0;
    bool missing = byte == static_cast<unsigned char>(MissingCharacter) && v != "?";
    if (missing || !isUsableDecimalSeparator(static_cast<char>(byte)))
        return "must be one character that is not a letter, digit, blank, operator or bracket";
    s.decimal = static_cast<char>(byte);
    return "";
}

// The file-name options differ only in where the name is kept.
template <std::optional<std::string> CliSettings::*Setting>
std::string takeFileName(CliSettings& s, std::string_view v) {
    if (v.empty()) return "must not be empty";
    s.*Setting = std::string(v);
    return "";
}

constexpr OptionEntry OptionTable[] = {
    {"angle", takeAngle, nullptr},
    {"mode", takeMode, nullptr},
    {"base", takeBase, nullptr},
    {"precision", takePrecision, nullptr},
    {"standard", takeStandard, nullptr},
    {"decimal", takeDecimal, nullptr},
    {"results", takeResults, nullptr},
    {"force-iso", nullptr, [](CliSettings& s) { s.forceIso = true; }},
    {"positions", nullptr, [](CliSettings& s) { s.positions = true; }},
    {"ini", takeFileName<&CliSettings::iniName>, nullptr},
    {"no-profile", nullptr, [](CliSettings& s) { s.noProfile = true; }},
    {"import", takeFileName<&CliSettings::importFile>, nullptr},
    {"export", takeFileName<&CliSettings::exportFile>, nullptr},
    {"help", nullptr, [](CliSettings& s) { s.help = true; }},
    {"version", nullptr, [](CliSettings& s) { s.version = true; }},
};

const OptionEntry* findOption(std::string_view name) {
    for (const OptionEntry& entry : OptionTable) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

bool looksLikeOption(std::string_view argument) {
    if (argument.starts_with("--")) return true;
    return argument.size() >= 2 && argument[0] == '-' &&
           std::isalpha(static_cast<unsigned char>(argument[1]));
}

}  // namespace

CliParse parseCommandLine(const std::vector<std::string>& arguments) {
    CliParse parse;
    CliSettings& settings = parse.settings;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (optionsEnded || !looksLikeOption(argument)) {
            settings.expressions.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Error messages quote the option as typed, without any value.
        std::string_view body = argument.substr(argument.starts_with("--") ? 2 : 1);
        std::size_t equals = body.find('=');
        std::string_view name = body.substr(0, equals);
        std::string shown = argument.starts_with("--") ? "'--" : "'-";
        shown.append(name);
        shown += '\'';
        const OptionEntry* option = argument.starts_with("--") ? findOption(name) : nullptr;
        if (!option) {
            parse.error = "unknown option " + shown;
            return parse;
        }
        if (!option->takeValue) {
            if (equals != std::string_view::npos) {
                parse.error = "option " + shown + " takes no value";
                return parse;
            }
            option->set(settings);
            continue;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = body.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            parse.error = "option " + shown + " needs a value";
            return parse;
        }
        if (std::string problem = option->takeValue(settings, value); !problem.empty()) {
            parse.error = "option " + shown + ": '" + std::string(value) + "' " + problem;
            return parse;
        }
    }
    return parse;
}

std::string usageText() {
    return "Usage: tallypad-cli [OPTION]... [EXPRESSION]...\n"
           "Evaluates each EXPRESSION, or each line of standard input, as the calculator's\n"
           "EXE does, and prints each value on its own line.\n"
           "\n"
           "  --angle rad|deg|grad        angle unit (default rad)\n"
           "  --mode normal|scientific|engineering|fixed|sexagesimal|base\n"
           "                              display mode (default normal)\n"
           "  --base 2|8|10|16            parse and display base, and the Base display mode\n"
           "  --precision N               precision, 1 to 17 (default 12)\n"
           "  --standard pm|iso|ascii     number standard (default pm)\n"
           "  --decimal C                 national decimal separator (default: the locale's)\n"
           "  --results N                 keep the newest N results, 0 for all (default " +
           std::to_string(DefaultResultsKept) +
           ");\n"
           "                              hist 0 is then the oldest result kept\n"
           "  --force-iso                 force ISO compliance\n"
           "  --positions                 prefix error lines with the error position and a tab\n"
           "  --ini NAME                  profile file name in the home directory\n"
           "  --no-profile                do not read the profile\n"
           "  --import FILE               declare the symbols of a symbol file for this run\n"
           "  --export FILE               write the user symbols to FILE after the inputs\n"
           "  --help                      show this text\n"
           "  --version                   show the program's version\n"
           "\n"
           "Options come first; '--' ends them. Exit status: 0 when every input succeeded,\n"
           "1 when any failed, 2 on a usage error.\n";
}
