// libFuzzer harness for the stored-symbol records: any "VARIABLES" and "FUNCTIONS" bytes
// taken as start-up takes them, the symbols called, and the records written to the profile
// and read back. See README.md for the layout.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/process.h"
#include "functions/math_error.h"
#include "fuzz_support.h"
#include "symbol_checks.h"
#include "symbols/stored_symbols.h"

namespace {

constexpr int MaxEvaluations = 3;
constexpr int MaxArguments = 12;

// A call of every bound function with as many arguments as it takes, and every variable.
void callStoredSymbols() {
    int evaluations = 0;
    for (int i = 0; i < UserSymbolSlots::SlotCount && evaluations < MaxEvaluations; ++i) {
        auto entry = boundSlot(UserSymbolKind::Function, i);
        if (!entry) continue;
        std::string call = entry->symbol.name + "(";
        // A stored body may refer to parameter 99999999; a call with that many arguments
        // would only measure the harness, so such a call is left short (and fails).
        const int arguments = std::min(entry->symbol.argumentCount, MaxArguments);
        for (int argument = 0; argument < arguments; ++argument)
            call += (argument ? ";" : "") + std::to_string(argument + 2);
        evaluateQuietly(call + ")");
        ++evaluations;
    }
    std::string sum = "0";
    for (int i = 0; i < UserSymbolSlots::SlotCount; ++i)
        if (auto entry = boundSlot(UserSymbolKind::Variable, i)) sum += "+" + entry->text;
    evaluateQuietly(sum);
}

void takeRecords(const std::uint8_t* data, std::size_t size) {
    scratch().clear();
    std::size_t split = 0;
    if (size >= 2) {
        split = data[0] | (std::size_t{data[1]} << 8);
        data += 2;
        size -= 2;
    }
    if (split > size) split = size;
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    freshProcess();
    try {
        takeUserSymbolsRecord(UserSymbolKind::Variable, input.substr(0, split));
        takeUserSymbolsRecord(UserSymbolKind::Function, input.substr(split));
    } catch (const FloatingPointException&) {
        check(false, "taking records raised a floating-point exception");
    }
    checkSlots();
    const StoredRecords taken = checkRecordsRoundTrip();
    callStoredSymbols();

    // Through the profile file, as the next start-up reads them.
    freshProcess();
    takeUserSymbolsRecord(UserSymbolKind::Variable, taken.variables);
    takeUserSymbolsRecord(UserSymbolKind::Function, taken.functions);
    const std::string path = scratch().file("tallypad.ini");
    check(profile.open(path), "scratch profile not opened");
    storeUserSymbols(UserSymbolKind::Function);
    storeUserSymbols(UserSymbolKind::Variable);
    freshProcess();
    check(profile.open(path), "scratch profile not reopened");
    loadUserSymbols();
    check(currentRecords() == taken, "stored symbols do not come back from the profile");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    runOnSmallStack([=] { takeRecords(data, size); });
    return 0;
}
