/*
 * Turns the user's variable and function slots into profile records and back, one kind at a time.
 * Loading cuts a record into entries, hands them to the slot lists and the symbol table, and
 * remembers their bytes in storedSymbolsBaseline. Storing rebuilds the entries from slots and
 * table, merges them with the profile's bytes with the help of that baseline, and renews it. A
 * load has to come before the first store: with an empty baseline, a stored name this run does not
 * hold counts as another run's addition.
 */
#include "symbols/stored_symbols.h"

#include <bit>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "app/process.h"
#include "storage/little_endian.h"
#include "symbols/symbol_names.h"

static constexpr std::size_t ValueSize = 8;

static std::string_view keyOf(UserSymbolKind kind) {
    return kind == UserSymbolKind::Variable ? VariablesKey : FunctionsKey;
}

static void appendValue(std::string& record, double value) {
    unsigned char bytes[ValueSize];
    storeLittleEndian(bytes, std::bit_cast<std::uint64_t>(value));
    record.append(reinterpret_cast<const char*>(bytes), ValueSize);
}

static double readValue(std::string_view bytes) {
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    return std::bit_cast<double>(loadLittleEndian<std::uint64_t>(in));
}

static void appendText(std::string& record, std::string_view text) {
    record += text;
    record += '\0';
}

std::optional<BoundSlot> boundSlot(UserSymbolKind kind, int slot) {
    const bool variable = kind == UserSymbolKind::Variable;
    const std::string* text = variable ? variableList.slot(slot) : functionList.slot(slot);
    if (!text) return std::nullopt;
    const Symbol* s = symbolTable.find(variable ? *text : FunctionList::leadingName(*text));
    if (!s || s->kind != (variable ? SymbolKind::Variable : SymbolKind::UserFunction))
        return std::nullopt;
    // Both members refer into the list and the table, so the result must be used before either
    // changes.
    return BoundSlot{*text, *s};
}

static EntryBytesByName& baselineOf(UserSymbolKind kind) {
    return kind == UserSymbolKind::Variable ? storedSymbolsBaseline.variables
                                            : storedSymbolsBaseline.functions;
}

// The name an entry is known by: a variable's name, a function's leading name.
static std::string_view entryName(UserSymbolKind kind, std::string_view text) {
    return kind == UserSymbolKind::Variable ? text : FunctionList::leadingName(text);
}

namespace {

struct HeldEntry {
    // Points into the slot's text, so an entry must not be kept across a change of the lists.
    std::string_view name;
    std::string bytes;
};

}  // namespace

// This run's entries in slot order.
static std::vector<HeldEntry> heldEntries(UserSymbolKind kind) {
    std::vector<HeldEntry> entries;
    for (int i = 0; i < UserSymbolSlots::SlotCount; ++i) {
        auto slot = boundSlot(kind, i);
        if (!slot) continue;
        // Built in the layout of a stored entry, so the merge can compare byte for byte: a
        // variable "r" gives 1 + 1 + 8 = 10 bytes.
        std::string bytes;
        appendText(bytes, slot->text);
        if (kind == UserSymbolKind::Variable)
            appendValue(bytes, slot->symbol.value);
        else
            appendText(bytes, slot->symbol.definition);
        entries.push_back({entryName(kind, slot->text), std::move(bytes)});
    }
    return entries;
}

std::string userSymbolsRecord(UserSymbolKind kind) {
    std::string record;
    for (const HeldEntry& entry : heldEntries(kind)) record += entry.bytes;
    return record;
}

namespace {

// One entry of a record as it is stored.
struct StoredEntry {
    std::string_view text;        // a variable's name, a function's declaration
    std::string_view definition;  // functions only
    double value = 0;             // variables only
    std::string_view bytes;       // the whole entry
    bool takeable = false;        // what a load takes: a name, and no line break
};

}  // namespace

// The text from pos up to the next zero byte, and pos moved past that byte; nothing when
// the data ends first.
static std::optional<std::string_view> nextText(std::string_view record, std::size_t& pos) {
    std::size_t zero = record.find('\0', pos);
    if (zero == std::string_view::npos) return std::nullopt;
    std::string_view text = record.substr(pos, zero - pos);
    pos = zero + 1;
    return text;
}

static std::optional<StoredEntry> nextVariable(std::string_view record, std::size_t& pos) {
    const std::size_t start = pos;
    auto name = nextText(record, pos);
    // nextText leaves pos at most at record.size(), so the subtraction cannot wrap. The value is
    // taken by length, not up to a zero, because its eight bytes may hold zeros themselves.
    if (!name || record.size() - pos < ValueSize) return std::nullopt;
    StoredEntry entry;
    entry.text = *name;
    entry.value = readValue(record.substr(pos, ValueSize));
    pos += ValueSize;
    entry.bytes = record.substr(start, pos - start);
    entry.takeable = !name->empty() && isOneLine(*name);
    return entry;
}

static std::optional<StoredEntry> nextFunction(std::string_view record, std::size_t& pos) {
    const std::size_t start = pos;
    auto declaration = nextText(record, pos);
    if (!declaration) return std::nullopt;
    auto definition = nextText(record, pos);
    if (!definition) return std::nullopt;
    StoredEntry entry;
    entry.text = *declaration;
    entry.definition = *definition;
    // Spans both texts with their zero bytes, so the merge can copy the entry as it stands.
    entry.bytes = record.substr(start, pos - start);
    // A hand-edited record may hold a line break, which no export could write.
    entry.takeable = !FunctionList::leadingName(*declaration).empty() && isOneLine(*declaration) &&
                     isOneLine(*definition);
    return entry;
}

// The record's entries in order, up to one cut short by the end of the data, which is
// dropped.
static std::vector<StoredEntry> storedEntries(UserSymbolKind kind, std::string_view record) {
    auto next = kind == UserSymbolKind::Variable ? nextVariable : nextFunction;
    std::vector<StoredEntry> entries;
    std::size_t pos = 0;
    while (pos < record.size()) {
        auto entry = next(record, pos);
        if (!entry) break;
        entries.push_back(*entry);
    }
    return entries;
}

void takeUserSymbolsRecord(UserSymbolKind kind, std::string_view record) {
    std::vector<StoredEntry> entries = storedEntries(kind, record);
    // The cut comes before the takeable test, so entries skipped below use up places too.
    if (entries.size() > UserSymbolSlots::SlotCount) entries.resize(UserSymbolSlots::SlotCount);
    for (const StoredEntry& entry : entries) {
        if (!entry.takeable) continue;
        // For both kinds the list decides first: a name it refuses is not defined in the table
        // either.
        if (kind == UserSymbolKind::Variable) {
            if (variableList.takeStoredName(entry.text))
                symbolTable.defineVariable(entry.text, entry.value);
        } else if (functionList.takeStoredDeclaration(entry.text)) {
            symbolTable.defineUserFunction(FunctionList::leadingName(entry.text), entry.definition);
        }
    }
}

std::string mergedUserSymbolsRecord(UserSymbolKind kind, const std::string* stored) {
    const std::vector<HeldEntry> held = heldEntries(kind);
    const EntryBytesByName& baseline = baselineOf(kind);
    std::vector<StoredEntry> entries;
    if (stored) entries = storedEntries(kind, *stored);
    // A name stored twice loads with its later entry, so that one is the stored one.
    std::map<std::string_view, std::string_view> storedBytes;
    for (const StoredEntry& entry : entries)
        if (entry.takeable) storedBytes[entryName(kind, entry.text)] = entry.bytes;

    std::string record;
    std::set<std::string_view> written;
    for (const HeldEntry& entry : held) {
        auto base = baseline.find(entry.name);
        auto now = storedBytes.find(entry.name);
        // Say the baseline and this run have x = 1 and the profile has x = 2: the stored 2 is
        // kept. Had this run set x to 3, its 3 would be written. An entry missing from the stored
        // record is written from this run's bytes.
        bool unchanged = base != baseline.end() && base->second == entry.bytes;
        record += unchanged && now != storedBytes.end() ? now->second : entry.bytes;
        written.insert(entry.name);
    }
    // What this run had and no longer holds it deleted; the rest another run added.
    for (const StoredEntry& entry : entries) {
        if (written.size() >= UserSymbolSlots::SlotCount) break;
        std::string_view name = entryName(kind, entry.text);
        // The insert fails for a name already written, which skips the second of two equal stored
        // names; the first one's place has then taken the later entry's bytes.
        if (!entry.takeable || baseline.contains(name) || !written.insert(name).second) continue;
        record += storedBytes[name];
    }
    return record;
}

static std::string readRecord(std::string_view key) {
    // A missing, empty or unreadable record gives an empty string, which holds no entries.
    auto size = profile.querySize(ProfileApplication, key);
    if (!size || *size == 0) return {};
    std::string record(*size, '\0');
    std::size_t got = record.size();
    if (!profile.queryData(ProfileApplication, key, record.data(), got)) return {};
    record.resize(got);
    return record;
}

static void loadRecord(UserSymbolKind kind) {
    const std::string record = readRecord(keyOf(kind));
    takeUserSymbolsRecord(kind, record);
    EntryBytesByName& baseline = baselineOf(kind);
    baseline.clear();
    // Taken from the record's bytes, not from the lists; of two equal names the later wins, as in
    // the merge.
    for (const StoredEntry& entry : storedEntries(kind, record))
        if (entry.takeable)
            baseline.insert_or_assign(std::string(entryName(kind, entry.text)),
                                      std::string(entry.bytes));
}

void loadUserSymbols() {
    loadRecord(UserSymbolKind::Variable);
    loadRecord(UserSymbolKind::Function);
}

bool storeUserSymbols(UserSymbolKind kind) {
    auto merge = [kind](const std::string* stored) {
        return mergedUserSymbolsRecord(kind, stored);
    };
    // The merge works on the bytes updateData hands it, not on those read at load. On failure the
    // baseline stays, so the next store still sees this run's changes.
    if (!profile.updateData(ProfileApplication, keyOf(kind), merge)) return false;
    EntryBytesByName& baseline = baselineOf(kind);
    baseline.clear();
    // The baseline takes what this run holds, not the merged record. Names another run added stay
    // out of it; otherwise the next store would take them as deleted here and drop them.
    for (HeldEntry& entry : heldEntries(kind))
        baseline.insert_or_assign(std::string(entry.name), std::move(entry.bytes));
    return true;
}
