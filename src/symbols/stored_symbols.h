#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "symbols/user_symbol_lists.h"

// The user's symbols in the profile, one record of entries per kind, with no header, count
// or terminator:
//   "VARIABLES": name, 0, value (8 bytes, IEEE 754 little-endian, unaligned)
//   "FUNCTIONS": declaration, 0, definition in internal form, 0

inline constexpr std::string_view VariablesKey = "VARIABLES";
inline constexpr std::string_view FunctionsKey = "FUNCTIONS";

struct Symbol;

// A slot's text (a variable's name, a function's declaration) with the symbol the table
// binds its name to.
struct BoundSlot {
    const std::string& text;
    const Symbol& symbol;
};
// Nothing for an empty slot and for one whose name the table does not bind to a symbol of
// the slot's kind.
std::optional<BoundSlot> boundSlot(UserSymbolKind kind, int slot);

// The kind's entries in slot order, each with what the table binds its name to. A slot whose
// name the table does not bind to a symbol of the slot's kind is left out.
std::string userSymbolsRecord(UserSymbolKind kind);
// Takes at most 64 entries into the next free slots and the table. An entry cut short by
// the end of the data ends the walk and is dropped; one without a name is skipped.
void takeUserSymbolsRecord(UserSymbolKind kind, std::string_view record);

// What this run last loaded from or wrote to each record, entry bytes by name (a function's
// name is its declaration's leading name). A store tells this run's changes from another
// run's by it.
using EntryBytesByName = std::map<std::string, std::string, std::less<>>;
struct StoredSymbolsBaseline {
    EntryBytesByName variables;
    EntryBytesByName functions;
};

// Reads both records from the process-wide profile: variables first, then functions.
void loadUserSymbols();
// Rewrites the kind's record; true when it was written. Another window on the same
// profile may have written it since this run loaded it, so the stored record is merged in:
// this run's entries in slot order, then the stored ones whose names this run neither holds
// nor ever had (another run added them), at most 64. An entry this run has not changed
// since its baseline takes the stored bytes when another run changed them.
bool storeUserSymbols(UserSymbolKind kind);

// The merge itself, for the stored bytes of the kind's record (nullptr when missing).
std::string mergedUserSymbolsRecord(UserSymbolKind kind, const std::string* stored);
