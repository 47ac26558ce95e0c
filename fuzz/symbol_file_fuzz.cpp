// libFuzzer harness for the symbol files: any file imported (and stored), exported, and the
// export imported into a fresh process, exported and imported again. See README.md for the layout.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/process.h"
#include "format/number_conventions.h"
#include "functions/math_error.h"
#include "fuzz_support.h"
#include "storage/options.h"
#include "symbol_checks.h"
#include "symbols/exported_value.h"
#include "symbols/symbol_transfer.h"

namespace {

struct Settings {
    int standard = StandardPm;
    char separator = ',';
    DisplayMode displayMode = DisplayMode::Normal;
    int precision = 12;
};

Settings settingsFrom(std::uint8_t byte) {
    const int standards[] = {StandardPm, StandardIso, StandardAscii, 0};
    const DisplayMode modes[] = {DisplayMode::Normal, DisplayMode::Scientific,
                                 DisplayMode::Engineering, DisplayMode::FixedPoint};
    const int precisions[] = {12, 1, 5, 17};
    return {standards[byte & 3], (byte & 4) ? '.' : ',', modes[(byte >> 3) & 3],
            precisions[(byte >> 5) & 3]};
}

void startProcess(const Settings& settings) {
    freshProcess();
    applyNumberConventions(settings.standard, settings.separator);
    calcMode.displayMode = settings.displayMode;
    calcMode.precision = settings.precision;
}

std::string storedRecord(std::string_view key) {
    const auto size = profile.querySize(ProfileApplication, key);
    if (!size) return {};
    std::string record(*size, '\0');
    std::size_t got = record.size();
    check(profile.queryData(ProfileApplication, key, record.data(), got), "record vanished");
    record.resize(got);
    return record;
}

// The names of the variables an export writes as lines, in slot order. Their values are
// written as the engine reads them back at the digits shown, which for some values is fewer
// digits than the display shows, so only the names must come back exactly.
std::vector<std::string> exportableVariables() {
    std::vector<std::string> names;
    for (int i = 0; i < UserSymbolSlots::SlotCount; ++i)
        if (auto entry = boundSlot(UserSymbolKind::Variable, i))
            if (exportedValueText(entry->symbol.value)) names.push_back(entry->text);
    return names;
}

std::vector<std::string> variableNames() {
    std::vector<std::string> names;
    for (int i = 0; i < UserSymbolSlots::SlotCount; ++i)
        if (auto entry = boundSlot(UserSymbolKind::Variable, i)) names.push_back(entry->text);
    return names;
}

void transfer(const std::uint8_t* data, std::size_t size) {
    scratch().clear();
    const Settings settings = settingsFrom(takeFlagByte(data, size));
    const std::string input = scratch().file("input.sym");
    const std::string first = scratch().file("first.sym");
    const std::string second = scratch().file("second.sym");
    writeScratchFile(input, std::string_view(reinterpret_cast<const char*>(data), size));

    startProcess(settings);
    check(profile.open(scratch().file("tallypad.ini")), "scratch profile not opened");
    try {
        const TransferOutcome imported = importSymbols(input);
        checkSlots();
        if (imported.succeeded()) {
            checkEqual(storedRecord(VariablesKey), userSymbolsRecord(UserSymbolKind::Variable),
                       "the import stored other variables than it declared");
            checkEqual(storedRecord(FunctionsKey), userSymbolsRecord(UserSymbolKind::Function),
                       "the import stored other functions than it declared");
        } else {
            check(imported.message != 0, "a failed import has no message");
        }
    } catch (const FloatingPointException&) {
        return;  // passed on by design, with nothing stored
    }

    const std::string functions = userSymbolsRecord(UserSymbolKind::Function);
    const auto variables = exportableVariables();
    const TransferOutcome exported = exportSymbols(first);
    if (!exported.succeeded()) {
        check(!fileExists(first), "a failed export left a file");
        return;
    }

    startProcess(settings);
    try {
        const TransferOutcome again = declareSymbolFile(first);
        // A file without a symbol line imports nothing, which the import reports.
        if (!variables.empty() || !functions.empty())
            check(again.succeeded(), "an exported file does not import");
    } catch (const FloatingPointException&) {
        check(false, "an exported file raised a floating-point exception");
    }
    checkSlots();
    checkEqual(userSymbolsRecord(UserSymbolKind::Function), functions,
               "the functions do not come back from their export");
    check(variableNames() == variables, "the variables do not come back from their export");
    // A value may come back a few bits away, so the functions must come back from a second
    // export unchanged and the variables by name.
    const std::string reimported = userSymbolsRecord(UserSymbolKind::Function);
    check(exportSymbols(second).succeeded(), "a re-imported export does not export");
    startProcess(settings);
    declareSymbolFile(second);
    checkEqual(userSymbolsRecord(UserSymbolKind::Function), reimported,
               "a second export imports as other functions");
    check(variableNames() == variables, "a second export imports other variables");
    checkRecordsRoundTrip();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    runOnSmallStack([=] { transfer(data, size); });
    return 0;
}
