#include "symbols/stored_symbols.h"

#include <bit>
#include <cstdint>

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
    return BoundSlot{*text, *s};
}

std::string userSymbolsRecord(UserSymbolKind kind) {
    std::string record;
    for (int i = 0; i < UserSymbolSlots::SlotCount; ++i) {
        auto entry = boundSlot(kind, i);
        if (!entry) continue;
        appendText(record, entry->text);
        if (kind == UserSymbolKind::Variable)
            appendValue(record, entry->symbol.value);
        else
            appendText(record, entry->symbol.definition);
    }
    return record;
}

// The text from pos up to the next zero byte, and pos moved past that byte; nothing when
// the data ends first.
static std::optional<std::string_view> nextText(std::string_view record, std::size_t& pos) {
    std::size_t zero = record.find('\0', pos);
    if (zero == std::string_view::npos) return std::nullopt;
    std::string_view text = record.substr(pos, zero - pos);
    pos = zero + 1;
    return text;
}

static bool takeVariable(std::string_view record, std::size_t& pos) {
    auto name = nextText(record, pos);
    if (!name || record.size() - pos < ValueSize) return false;
    double value = readValue(record.substr(pos, ValueSize));
    pos += ValueSize;
    if (!name->empty() && isOneLine(*name) && variableList.takeStoredName(*name))
        symbolTable.defineVariable(*name, value);
    return true;
}

static bool takeFunction(std::string_view record, std::size_t& pos) {
    auto declaration = nextText(record, pos);
    if (!declaration) return false;
    auto definition = nextText(record, pos);
    if (!definition) return false;
    std::string_view name = FunctionList::leadingName(*declaration);
    // A hand-edited record may hold a line break, which no export could write.
    if (!name.empty() && isOneLine(*declaration) && isOneLine(*definition) &&
        functionList.takeStoredDeclaration(*declaration))
        symbolTable.defineUserFunction(name, *definition);
    return true;
}

void takeUserSymbolsRecord(UserSymbolKind kind, std::string_view record) {
    auto take = kind == UserSymbolKind::Variable ? takeVariable : takeFunction;
    std::size_t pos = 0;
    for (int taken = 0; pos < record.size() && taken < UserSymbolSlots::SlotCount; ++taken)
        if (!take(record, pos)) return;
}

static std::string readRecord(std::string_view key) {
    auto size = profile.querySize(ProfileApplication, key);
    if (!size || *size == 0) return {};
    std::string record(*size, '\0');
    std::size_t got = record.size();
    if (!profile.queryData(ProfileApplication, key, record.data(), got)) return {};
    record.resize(got);
    return record;
}

void loadUserSymbols() {
    takeUserSymbolsRecord(UserSymbolKind::Variable, readRecord(VariablesKey));
    takeUserSymbolsRecord(UserSymbolKind::Function, readRecord(FunctionsKey));
}

void storeUserSymbols(UserSymbolKind kind) {
    std::string record = userSymbolsRecord(kind);
    profile.writeData(ProfileApplication, keyOf(kind), record.data(), record.size());
}
