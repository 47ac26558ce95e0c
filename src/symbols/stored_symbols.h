#pragma once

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

// Reads both records from the process-wide profile: variables first, then functions.
void loadUserSymbols();
// Rewrites the kind's record whole; write errors are not reported.
void storeUserSymbols(UserSymbolKind kind);
