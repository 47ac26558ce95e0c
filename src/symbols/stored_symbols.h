#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lists/symbol_names.h"
#include "lists/user_symbol_lists.h"
#include "storage/record_bounds.h"
#include "symbols/declarations.h"

// The user's symbols in the profile, one record of entries per kind, with no header, count
// or terminator:
//   "VARIABLES": name, 0, value (8 bytes, IEEE 754 little-endian, unaligned)
//   "FUNCTIONS": declaration, 0, definition in internal form, 0

// The keys and the most a load takes of each: storage/record_bounds.h.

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
// Takes at most 64 entries into the next free slots and the table; nothing past the 64th
// entry is read. An entry cut short by the end of the data ends the walk and is dropped; one
// without a name, or with a text longer than the editor takes, is skipped.
void takeUserSymbolsRecord(UserSymbolKind kind, std::string_view record);

using EntryBytesByName = std::map<std::string, std::string, std::less<>>;

// What a store tells this run's changes from another run's by, for one record.
struct StoredRecordBaseline {
    // What this run last loaded from or wrote to the record, entry bytes by name (a
    // function's name is its declaration's leading name).
    EntryBytesByName entries;
    // Names declared since: this run's changes, even where the bytes came out the same.
    std::set<std::string, std::less<>> declared;
    // Names of another run's entries a store could not keep, waiting to be told; and every
    // name ever put there, so that each is told once a run.
    std::vector<std::string> unkept;
    std::set<std::string, std::less<>> unkeptKnown;
};
struct StoredSymbolsBaseline {
    StoredRecordBaseline variables;
    StoredRecordBaseline functions;
};

// A process-wide object of this folder's own, so that a store keeps what another window on
// the same home wrote meanwhile; resetProcessObjects (app/process.h) clears it.
extern StoredSymbolsBaseline storedSymbolsBaseline;

// Reads both records from the process-wide profile: variables first, then functions.
void loadUserSymbols();
// Rewrites the kind's record; true when it was written. Another window on the same
// profile may have written it since this run loaded it, so the stored record is merged in:
// this run's entries in slot order, then the stored ones whose names this run neither holds
// nor ever had (another run added them), at most 64. An entry this run has neither changed
// nor declared since its baseline takes the stored bytes, and stays out when another run
// deleted it. The newer action wins: a change this run stores after another run's deletion
// brings the entry back, and a deletion stored after another run's change removes it.
bool storeUserSymbols(UserSymbolKind kind);
// Both records in one write of the profile, functions first, as an import stores them: a
// crash keeps all of it or none.
bool storeAllUserSymbols();
// A successful declaration of the name, which the next store counts as this run's change.
void noteDeclared(UserSymbolKind kind, std::string_view name);
// The names of another run's entries that a store left out for want of room since the last
// call, each given once a run; they stay wherever they are held.
std::vector<std::string> takeUnkeptSymbols(UserSymbolKind kind);

// The merge itself, for the stored bytes of the kind's record (nullptr when missing): the
// record to write, and the names of another run's entries beyond the 64 it keeps.
struct MergedRecord {
    std::string record;
    std::vector<std::string> unkept;
};
MergedRecord mergedUserSymbolsRecord(UserSymbolKind kind, const std::string* stored);
