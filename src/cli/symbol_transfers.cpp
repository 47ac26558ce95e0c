#include "cli/symbol_transfers.h"

#include <cstdio>

#include "base/codepage.h"
#include "base/messages.h"
#include "symbols/symbol_transfer.h"

namespace {

bool report(const TransferOutcome& outcome) {
    // An export follows the inputs: their values stay ahead of its message in a shared file.
    std::fflush(stdout);
    if (!outcome.notExported.empty()) {
        std::fprintf(stderr, "tallypad-cli: %s\n",
                     cp850ToUtf8(notExportedNotice(outcome.notExported)).c_str());
        return false;
    }
    if (outcome.succeeded()) return true;
    // The file name is an argument of the text, never a format of its own.
    MessageBoxText message = composeMessage(outcome.message, {std::string_view(outcome.argument)});
    std::fprintf(stderr, "%s\n", cp850ToUtf8(message.text).c_str());
    if (!outcome.detail.empty())
        std::fprintf(stderr, "tallypad-cli: %s\n", cp850ToUtf8(outcome.detail).c_str());
    return false;
}

}  // namespace

bool importForRun(const std::string& fileName) {
    return report(declareSymbolFile(fileName));
}

bool exportUserSymbols(const std::string& fileName) {
    return report(exportSymbols(fileName));
}
