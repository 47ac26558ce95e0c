#include "cli/cli_options.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <span>
#include <string_view>

#include "base/codepage.h"
#include "cli/session_history.h"
#include "format/number_conventions.h"
#include "lists/symbol_names.h"
#include "storage/options.h"

namespace {

// A value handler returns an empty text when it took the value, else what is wrong with it.
using ValueHandler = std::string (*)(CliSettings&, std::string_view);
using FlagHandler = void (*)(CliSettings&);

struct OptionEntry {
    const char* name;                  // getopt_long reads it as a C string
    char shortName = 0;                // 0 when the option has only its long name
    ValueHandler takeValue = nullptr;  // options with a value
    FlagHandler set = nullptr;         // options without one
    // --help's name for the value: the words it must be, or else a placeholder.
    std::span<const std::string_view> choices = {};
    std::string_view value = {};
    // --help's text for the option, in parts so that a constant's digits can be one; a
    // newline continues it on the next line, in its column.
    std::array<std::string_view, 3> help = {};
};

template <typename T>
struct Choice {
    std::string_view word;
    T value;
};

// The words of a choice table, for its option's row.
template <const auto& Choices>
constexpr auto WordsOf = [] {
    std::array<std::string_view, std::size(Choices)> words{};
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = Choices[i].word;
    return words;
}();

// "must be a, b or c".
template <typename T, std::size_t N>
std::string mustBeOneOf(const Choice<T> (&choices)[N]) {
    std::string text = "must be ";
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) text += i + 1 < N ? ", " : " or ";
        text += choices[i].word;
    }
    return text;
}

// Keeps the choice the word names, else says which words it may be.
template <typename T, std::size_t N>
std::string choose(std::optional<T>& setting, const Choice<T> (&choices)[N],
                   std::string_view word) {
    auto found = std::ranges::find(choices, word, &Choice<T>::word);
    if (found == std::end(choices)) return mustBeOneOf(choices);
    setting = found->value;
    return "";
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

// Read as integers, so that "010" is ten.
constexpr Choice<int> Bases[] = {{"2", 2}, {"8", 8}, {"10", 10}, {"16", 16}};

constexpr Choice<int> Standards[] = {
    {"pm", StandardPm}, {"iso", StandardIso}, {"ascii", StandardAscii}};

std::string takeAngle(CliSettings& s, std::string_view v) {
    return choose(s.mode.angle, Angles, v);
}

std::string takeMode(CliSettings& s, std::string_view v) {
    return choose(s.mode.displayMode, Modes, v);
}

std::string takeBase(CliSettings& s, std::string_view v) {
    std::optional<int> base = parseInteger(v);
    if (!base || std::ranges::find(Bases, *base, &Choice<int>::value) == std::end(Bases))
        return mustBeOneOf(Bases);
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
    return choose(s.standard, Standards, v);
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

// '-' reads standard input at its place, as an argument and as the file of --file.
void addInput(std::vector<CliInput>& inputs, std::string_view text, CliInput::Kind kind) {
    if (text == StandardInputArgument)
        inputs.push_back({CliInput::Kind::StandardInput, {}});
    else
        inputs.push_back({kind, std::string(text)});
}

void keep(std::optional<std::string>& setting, std::string_view name) {
    setting = std::string(name);
}
void keep(std::vector<std::string>& setting, std::string_view name) {
    setting.emplace_back(name);
}
void keep(std::vector<CliInput>& inputs, std::string_view name) {
    addInput(inputs, name, CliInput::Kind::File);
}

// The file-name options differ only in where the name is kept.
template <auto Setting>
std::string takeFileName(CliSettings& s, std::string_view v) {
    if (v.empty()) return "must not be empty";
    keep(s.*Setting, v);
    return "";
}

// A constant's decimal digits as constant text, for a row's help.
template <int N>
struct DecimalDigits {
    static_assert(N >= 0);
    char text[12]{};

    constexpr DecimalDigits() {
        int length = 1;
        for (int rest = N / 10; rest > 0; rest /= 10) ++length;
        for (int i = length - 1, rest = N; i >= 0; --i, rest /= 10) text[i] = '0' + rest % 10;
    }
};

template <int N>
inline constexpr DecimalDigits<N> Digits{};

// The order of the rows is the order of --help.
constexpr OptionEntry OptionTable[] = {
    {.name = "angle",
     .takeValue = takeAngle,
     .choices = WordsOf<Angles>,
     .help = {"angle unit (default rad)"}},
    {.name = "mode",
     .takeValue = takeMode,
     .choices = WordsOf<Modes>,
     .help = {"display mode (default normal)"}},
    {.name = "base",
     .takeValue = takeBase,
     .choices = WordsOf<Bases>,
     .help = {"parse and display base, and the Base display mode"}},
    {.name = "precision",
     .takeValue = takePrecision,
     .value = "N",
     .help = {"precision, 1 to 17 (default 12)"}},
    {.name = "standard",
     .takeValue = takeStandard,
     .choices = WordsOf<Standards>,
     .help = {"number standard (default pm)"}},
    {.name = "decimal",
     .takeValue = takeDecimal,
     .value = "C",
     .help = {"national decimal separator (default: the locale's)"}},
    {.name = "results",
     .takeValue = takeResults,
     .value = "N",
     .help = {"keep the newest N results, 0 for all (default ", Digits<DefaultResultsKept>.text,
              ");\nhist 0 is then the oldest result kept"}},
    {.name = "force-iso",
     .set = [](CliSettings& s) { s.forceIso = true; },
     .help = {"force ISO compliance"}},
    {.name = "positions",
     .set = [](CliSettings& s) { s.positions = true; },
     .help = {"prefix error lines with the error position and a tab"}},
    {.name = "ini",
     .takeValue = takeFileName<&CliSettings::iniName>,
     .value = "NAME",
     .help = {"profile file name in the home directory"}},
    {.name = "no-profile",
     .set = [](CliSettings& s) { s.noProfile = true; },
     .help = {"do not read the profile"}},
    {.name = "import",
     .takeValue = takeFileName<&CliSettings::importFiles>,
     .value = "FILE",
     .help = {"declare the symbols of a symbol file for this run\n(each one given, in order)"}},
    {.name = "file",
     .shortName = 'f',
     .takeValue = takeFileName<&CliSettings::inputs>,
     .value = "FILE",
     .help = {"evaluate each line of FILE at this place, as '-'\n"
              "does standard input ('-f -' is standard input)"}},
    {.name = "export",
     .takeValue = takeFileName<&CliSettings::exportFile>,
     .value = "FILE",
     .help = {"write the user symbols to FILE after the inputs"}},
    {.name = "help",
     .shortName = 'h',
     .set = [](CliSettings& s) { s.help = true; },
     .help = {"show this text"}},
    {.name = "version",
     .shortName = 'V',
     .set = [](CliSettings& s) { s.version = true; },
     .help = {"show the program's version"}},
};

constexpr std::size_t OptionCount = std::size(OptionTable);

// getopt_long reports a long option by its code, above every character a short option uses.
constexpr int FirstLongCode = 256;
// What getopt_long returns for an argument that is no option, in RETURN_IN_ORDER mode.
constexpr int NonOption = 1;

// getopt_long's view of the option table: the long options with their codes, and the short
// letters after "-:" (arguments in order, and ':' for a missing value instead of a message).
struct GetoptTable {
    std::array<option, OptionCount + 1> longOptions{};
    std::string shortOptions = "-:";

    GetoptTable() {
        for (std::size_t i = 0; i < OptionCount; ++i) {
            const OptionEntry& entry = OptionTable[i];
            int hasArgument = entry.takeValue ? required_argument : no_argument;
            longOptions[i] = {entry.name, hasArgument, nullptr,
                              FirstLongCode + static_cast<int>(i)};
            if (entry.shortName) {
                shortOptions += entry.shortName;
                if (entry.takeValue) shortOptions += ':';
            }
        }
    }
};

const OptionEntry* entryOf(int code) {
    if (code >= FirstLongCode && code < FirstLongCode + static_cast<int>(OptionCount))
        return &OptionTable[code - FirstLongCode];
    for (const OptionEntry& entry : OptionTable) {
        if (entry.shortName && entry.shortName == code) return &entry;
    }
    return nullptr;
}

// Messages quote an option as typed: the short letter, or the long name without a value.
std::string shown(std::string_view typed) {
    return "'" + std::string(typed.substr(0, typed.find('='))) + "'";
}

std::string shown(const OptionEntry& entry, int code) {
    if (code < FirstLongCode) return std::string("'-") + entry.shortName + "'";
    return std::string("'--") + entry.name + "'";
}

// How many long names begin with the typed one: getopt_long takes a unique abbreviation.
int namesStartingWith(std::string_view typed) {
    std::string_view name = typed.substr(2, typed.find('=') - 2);
    int count = 0;
    for (const OptionEntry& entry : OptionTable)
        count += std::string_view(entry.name).starts_with(name);
    return count;
}

// '-' or "--" and then a digit, a point or a bracket begins an expression such as '-2^2' or
// '--2', never an option; '-' or "--" followed by a letter is one. "--" alone ends the options.
bool beginsAnExpression(std::string_view argument) {
    if (!argument.starts_with('-') || argument == "-" || argument == "--") return false;
    std::size_t dashes = argument.starts_with("--") ? 2 : 1;
    return !std::isalpha(static_cast<unsigned char>(argument[dashes]));
}

// The usage error of a '?' or ':' from getopt_long; typed is the argument it stopped at.
std::string usageError(int result, int code, std::string_view typed) {
    const OptionEntry* entry = entryOf(code);
    if (result == ':' && entry) return "option " + shown(*entry, code) + " needs a value";
    if (entry && code >= FirstLongCode) return "option " + shown(*entry, code) + " takes no value";
    if (code) return std::string("unknown option '-") + static_cast<char>(code) + "'";
    if (typed.starts_with("--") && namesStartingWith(typed) > 1)
        return "option " + shown(typed) + " is ambiguous";
    return "unknown option " + shown(typed);
}

// --help's column of option texts; a longer name and value puts the text on the next line.
constexpr std::size_t HelpColumn = 30;

std::string shownValue(const OptionEntry& entry) {
    std::string shown(entry.value);
    for (std::string_view word : entry.choices) {
        if (!shown.empty()) shown += '|';
        shown += word;
    }
    return shown;
}

// "  -f, --file FILE    text", one line of --help and its continuations.
std::string optionHelp(const OptionEntry& entry) {
    std::string line = "  ";
    if (entry.shortName) line += std::string("-") + entry.shortName + ", ";
    line += std::string("--") + entry.name;
    if (entry.takeValue) line += " " + shownValue(entry);
    if (line.size() < HelpColumn)
        line.append(HelpColumn - line.size(), ' ');
    else
        line += '\n' + std::string(HelpColumn, ' ');
    for (std::string_view part : entry.help) {
        for (char c : part) {
            line += c;
            if (c == '\n') line.append(HelpColumn, ' ');
        }
    }
    return line + '\n';
}

std::string optionsHelp() {
    std::string text;
    for (const OptionEntry& entry : OptionTable) text += optionHelp(entry);
    return text;
}

}  // namespace

bool CliSettings::readsStandardInput() const {
    return inputs.empty() || std::ranges::any_of(inputs, [](const CliInput& input) {
               return input.kind == CliInput::Kind::StandardInput;
           });
}

CliParse parseCommandLine(const std::vector<std::string>& arguments) {
    static const GetoptTable table;
    CliParse parse;
    CliSettings& settings = parse.settings;
    // getopt_long wants argv as main has it: a program name first, writable texts, a null end.
    // getopt_long resets its state only within a call (optind 0); an empty argument ahead of
    // ours gives it that call before the first argument has to be looked at here.
    std::vector<std::string> texts = {"tallypad-cli", ""};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(texts.size());
    const char* shortOptions = table.shortOptions.c_str();

    optind = 0;
    opterr = 0;
    getopt_long(argc, argv.data(), shortOptions, table.longOptions.data(), nullptr);
    for (;;) {
        // Only between arguments: a cluster of short options in progress begins with a letter.
        if (optind < argc && beginsAnExpression(argv[optind])) {
            addInput(settings.inputs, argv[optind++], CliInput::Kind::Expression);
            continue;
        }
        int code = getopt_long(argc, argv.data(), shortOptions, table.longOptions.data(), nullptr);
        if (code == -1) break;
        if (code == NonOption) {
            addInput(settings.inputs, optarg, CliInput::Kind::Expression);
            continue;
        }
        if (code == '?' || code == ':') {
            parse.error = usageError(code, optopt, argv[optind - 1]);
            return parse;
        }
        const OptionEntry* entry = entryOf(code);
        if (!entry->takeValue) {
            entry->set(settings);
        } else if (std::string problem = entry->takeValue(settings, optarg); !problem.empty()) {
            parse.error =
                "option " + shown(*entry, code) + ": '" + std::string(optarg) + "' " + problem;
            return parse;
        }
    }
    // Everything after "--" is an expression.
    for (int i = optind; i < argc; ++i)
        addInput(settings.inputs, argv[i], CliInput::Kind::Expression);
    return parse;
}

std::string usageText() {
    return "Usage: tallypad-cli [OPTION]... [EXPRESSION]...\n"
           "Evaluates each EXPRESSION, or each line of standard input, as the calculator's\n"
           "EXE does, and prints each value on its own line. An EXPRESSION '-' reads the\n"
           "lines of standard input at its place.\n"
           "\n"
           "Syntax: statements separated by ';'; numbers as 2.5 or 2,5, 1 000, 1.5e-3,\n"
           "1:30 (1.5), 0x1F, 0b101, 0o17; operators from the tightest: postfix !, ^ (from\n"
           "the left: 2^3^2 is 64), a sign, * / %, + -, & @ |; 2(3) is a product; x=5\n"
           "assigns; functions as sin x or pow(2;10); Ans is the last result, hist 0 the\n"
           "oldest kept. The manual page tallypad-cli(1) describes the language in full.\n"
           "\n" +
           optionsHelp() +
           "\n"
           "Options apply to the whole run; '--' ends them, and an argument that begins with\n"
           "'-' and no letter is an expression ('-2^2', '--2'). Long options may be shortened\n"
           "while they stay unique.\n"
           "\n"
           "A failing line of a file or of standard input (named '<stdin>') is told as\n"
           "'tallypad-cli: FILE:LINE: error', with --positions as 'FILE:LINE:COLUMN: error'\n"
           "(the column counted from 1).\n"
           "\n"
           "On a terminal, lines are edited with recall of earlier ones and Tab completes the\n"
           "names of functions and variables; the lines are kept for the next session in\n"
           "$XDG_STATE_HOME/tallypad/" +
           std::string(CliHistoryFileName) +
           " (default ~/.local/state/tallypad/).\n"
           "\n"
           "Exit status: 0 when every input succeeded, 1 when any failed, 2 on a usage error.\n";
}
