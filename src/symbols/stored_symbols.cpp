#include "symbols/stored_symbols.h"

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "lists/symbol_names.h"
#include "lists/symbol_table.h"
#include "lists/user_symbol_lists.h"
#include "storage/little_endian.h"
#include "storage/profile.h"
#include "symbols/declarations.h"

StoredSymbolsBaseline storedSymbolsBaseline;

static std::string_view keyOf(UserSymbolKind kind) {
    return kind == UserSymbolKind::Variable ? VariablesKey : FunctionsKey;
}

static void appendValue(std::string& record, double value) {
    unsigned char bytes[StoredValueSize];
    storeLittleEndian(bytes, std::bit_cast<std::uint64_t>(value));
    record.append(reinterpret_cast<const char*>(bytes), StoredValueSize);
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

static StoredRecordBaseline& baselineOf(UserSymbolKind kind) {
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
    if (!name || record.size() - pos < StoredValueSize) return std::nullopt;
    StoredEntry entry;
    entry.text = *name;
    entry.value = readValue(record.substr(pos, StoredValueSize));
    pos += StoredValueSize;
    entry.bytes = record.substr(start, pos - start);
    entry.takeable = !name->empty() && name->size() <= MaxNameLength && isOneLine(*name);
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
    entry.bytes = record.substr(start, pos - start);
    // A hand-edited record may hold a line break, which no export could write, or texts
    // longer than any declaration could give.
    entry.takeable = !FunctionList::leadingName(*declaration).empty() &&
                     declaration->size() <= MaxDeclarationLength &&
                     definition->size() <= MaxInternalDefinitionLength && isOneLine(*declaration) &&
                     isOneLine(*definition);
    return entry;
}

// The record's first 64 entries in order, up to one cut short by the end of the data, which
// is dropped. A load takes no more, so a record of millions of entries costs no more either.
static std::vector<StoredEntry> storedEntries(UserSymbolKind kind, std::string_view record) {
    auto next = kind == UserSymbolKind::Variable ? nextVariable : nextFunction;
    std::vector<StoredEntry> entries;
    std::size_t pos = 0;
    while (pos < record.size() && entries.size() < UserSymbolSlots::SlotCount) {
        auto entry = next(record, pos);
        if (!entry) break;
        entries.push_back(*entry);
    }
    return entries;
}

static void takeEntries(UserSymbolKind kind, const std::vector<StoredEntry>& entries) {
    for (const StoredEntry& entry : entries) {
        if (!entry.takeable) continue;
        if (kind == UserSymbolKind::Variable) {
            if (variableList.takeStoredName(entry.text))
                symbolTable.defineVariable(entry.text, entry.value);
        } else if (functionList.takeStoredDeclaration(entry.text)) {
            symbolTable.defineUserFunction(FunctionList::leadingName(entry.text), entry.definition);
        }
    }
}

void takeUserSymbolsRecord(UserSymbolKind kind, std::string_view record) {
    takeEntries(kind, storedEntries(kind, record));
}

MergedRecord mergedUserSymbolsRecord(UserSymbolKind kind, const std::string* stored) {
    const std::vector<HeldEntry> held = heldEntries(kind);
    const StoredRecordBaseline& baseline = baselineOf(kind);
    std::vector<StoredEntry> entries;
    if (stored) entries = storedEntries(kind, *stored);
    // A name stored twice loads with its later entry, so that one is the stored one.
    std::map<std::string_view, std::string_view> storedBytes;
    for (const StoredEntry& entry : entries)
        if (entry.takeable) storedBytes[entryName(kind, entry.text)] = entry.bytes;

    MergedRecord merged;
    std::set<std::string_view> written;
    for (const HeldEntry& entry : held) {
        auto base = baseline.entries.find(entry.name);
        const bool changed = base == baseline.entries.end() || base->second != entry.bytes ||
                             baseline.declared.contains(entry.name);
        auto now = storedBytes.find(entry.name);
        if (changed)
            merged.record += entry.bytes;
        else if (now != storedBytes.end())
            merged.record += now->second;
        else
            continue;  // another run deleted what this run left alone
        written.insert(entry.name);
    }
    // What this run had and no longer holds it deleted; the rest another run added.
    for (const StoredEntry& entry : entries) {
        std::string_view name = entryName(kind, entry.text);
        if (!entry.takeable || baseline.entries.contains(name) || !written.insert(name).second)
            continue;
        if (written.size() <= UserSymbolSlots::SlotCount)
            merged.record += storedBytes[name];
        else
            merged.unkept.emplace_back(name);
    }
    return merged;
}

// The record as the profile holds it, without a copy; empty when missing.
static std::string_view storedRecord(std::string_view key) {
    return profile.view(ProfileApplication, key).value_or(std::string_view());
}

static void loadRecord(UserSymbolKind kind) {
    const std::vector<StoredEntry> entries = storedEntries(kind, storedRecord(keyOf(kind)));
    takeEntries(kind, entries);
    StoredRecordBaseline& baseline = baselineOf(kind);
    baseline.entries.clear();
    baseline.declared.clear();
    for (const StoredEntry& entry : entries)
        if (entry.takeable)
            baseline.entries.insert_or_assign(std::string(entryName(kind, entry.text)),
                                              std::string(entry.bytes));
}

void loadUserSymbols() {
    loadRecord(UserSymbolKind::Variable);
    loadRecord(UserSymbolKind::Function);
}

// One write of the profile for all the kinds; each record's baseline moves on only when
// the write succeeded.
static bool storeRecords(std::initializer_list<UserSymbolKind> kinds) {
    std::map<UserSymbolKind, std::vector<std::string>> unkept;
    std::vector<Profile::RecordChange> changes;
    for (UserSymbolKind kind : kinds)
        changes.push_back({keyOf(kind), [kind, &unkept](const std::string* stored) {
                               MergedRecord merged = mergedUserSymbolsRecord(kind, stored);
                               unkept[kind] = std::move(merged.unkept);
                               return std::move(merged.record);
                           }});
    if (!profile.updateRecords(ProfileApplication, changes)) return false;
    for (UserSymbolKind kind : kinds) {
        StoredRecordBaseline& baseline = baselineOf(kind);
        baseline.entries.clear();
        for (HeldEntry& entry : heldEntries(kind))
            baseline.entries.insert_or_assign(std::string(entry.name), std::move(entry.bytes));
        baseline.declared.clear();
        for (std::string& name : unkept[kind])
            if (baseline.unkeptKnown.insert(name).second)
                baseline.unkept.push_back(std::move(name));
    }
    return true;
}

bool storeUserSymbols(UserSymbolKind kind) {
    return storeRecords({kind});
}

bool storeAllUserSymbols() {
    return storeRecords({UserSymbolKind::Function, UserSymbolKind::Variable});
}

void noteDeclared(UserSymbolKind kind, std::string_view name) {
    baselineOf(kind).declared.emplace(name);
}

std::vector<std::string> takeUnkeptSymbols(UserSymbolKind kind) {
    return std::exchange(baselineOf(kind).unkept, {});
}
