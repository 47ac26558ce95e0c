/*
 * Keeps the symbols in a hash table of singly linked chains whose records the table owns. Each
 * define that needs a new record hands it to install, which swaps it in for one of the same name
 * or puts it at the chain's head, so a name occurs once. Lookup and removal walk the one chain
 * that chainIndex picks. layout_ moves with linking and freeing, which tells holders of a Symbol*
 * to look it up again.
 */
#include "lists/symbol_table.h"

#include <cctype>

SymbolTable symbolTable(256);

// A count of zero or less gives no chains; the defines, find and remove then return before they
// index chains_.
SymbolTable::SymbolTable(int bucketCount)
    : chains_(bucketCount > 0 ? bucketCount : 0, nullptr), bucketCount_(bucketCount) {}

// Appending at the tail link keeps each chain's order. The copied next still points into the other
// table, so it is nulled at once. layout_ starts again at 0 in the copy.
SymbolTable::SymbolTable(const SymbolTable& other)
    : chains_(other.chains_.size(), nullptr), bucketCount_(other.bucketCount_) {
    for (std::size_t i = 0; i < other.chains_.size(); ++i) {
        Symbol** link = &chains_[i];
        for (const Symbol* s = other.chains_[i]; s; s = s->next) {
            *link = new Symbol(*s);
            (*link)->next = nullptr;
            link = &(*link)->next;
        }
    }
}

SymbolTable::~SymbolTable() {
    clear();
}

void SymbolTable::clear() {
    ++layout_;
    for (Symbol*& head : chains_) {
        while (head) {
            Symbol* next = head->next;
            delete head;
            head = next;
        }
    }
}

// Adds the bytes at even positions, counted from 0, and multiplies by those at odd ones, wrapping
// as unsigned. With 256 chains "abc" gives 97, then 97 * 98 = 9506, then 9605, whose low eight
// bits are chain 133. The mask reaches every chain only if the count is a power of two.
int SymbolTable::chainIndex(std::string_view name) const {
    std::uint32_t h = 0;
    bool even = true;
    for (unsigned char c : name) {
        h = even ? h + c : h * c;
        even = !even;
    }
    return static_cast<int>(h & static_cast<std::uint32_t>(bucketCount_ - 1));
}

// "#00+#01" has the highest index 1 and gives 2; a '#' without digits counts as index 0.
int SymbolTable::countArguments(std::string_view definition) {
    long highest = 0;
    for (std::size_t i = 0; i < definition.size(); ++i) {
        if (definition[i] != '#') continue;
        long n = 0;
        while (i + 1 < definition.size() &&
               std::isdigit(static_cast<unsigned char>(definition[i + 1]))) {
            // Saturate: no body refers to that many parameters, and the count must not wrap.
            if (n < 100000000) n = n * 10 + (definition[i + 1] - '0');
            ++i;
        }
        if (n > highest) highest = n;
    }
    // The saturated index is at most 999999999, so one more still fits an int.
    return static_cast<int>(highest + 1);
}

// Links the new record in place of an existing one of the same name, or at the chain head.
static Symbol* install(std::vector<Symbol*>& chains, int index, Symbol* record) {
    // link is the pointer that leads to a record, head or next alike, so replacing the first one
    // needs no special case.
    for (Symbol** link = &chains[index]; *link; link = &(*link)->next) {
        if ((*link)->name == record->name) {
            Symbol* old = *link;
            record->next = old->next;
            *link = record;
            delete old;
            return record;
        }
    }
    record->next = chains[index];
    chains[index] = record;
    return record;
}

Symbol* SymbolTable::defineVariable(std::string_view name, double value) {
    if (bucketCount_ <= 0) return nullptr;
    // A variable stays one in its own record: every statement redefines the answer.
    if (Symbol* existing = find(name); existing && existing->kind == SymbolKind::Variable) {
        // The record keeps its address and kind, so layout_ stays and pointers to it remain valid.
        existing->value = value;
        existing->function = nullptr;
        existing->definition.clear();
        existing->argumentCount = 0;
        return existing;
    }
    auto* s = new Symbol;
    s->name = name;
    s->value = value;
    ++layout_;
    return install(chains_, chainIndex(name), s);
}

Symbol* SymbolTable::defineBuiltin(std::string_view name, BuiltinRoutine routine,
                                   int argumentCount) {
    if (bucketCount_ <= 0) return nullptr;
    auto* s = new Symbol;
    s->name = name;
    s->kind = SymbolKind::Builtin;
    s->function = routine;
    s->argumentCount = argumentCount;
    ++layout_;
    return install(chains_, chainIndex(name), s);
}

Symbol* SymbolTable::defineUserFunction(std::string_view name, std::string_view definition) {
    if (bucketCount_ <= 0) return nullptr;
    auto* s = new Symbol;
    s->name = name;
    s->kind = SymbolKind::UserFunction;
    s->definition = definition;
    s->argumentCount = countArguments(definition);
    ++layout_;
    return install(chains_, chainIndex(name), s);
}

Symbol* SymbolTable::find(std::string_view name) const {
    if (bucketCount_ <= 0) return nullptr;
    for (Symbol* s = chains_[chainIndex(name)]; s; s = s->next)
        if (s->name == name) return s;
    return nullptr;
}

bool SymbolTable::remove(std::string_view name) {
    if (bucketCount_ <= 0) return false;
    for (Symbol** link = &chains_[chainIndex(name)]; *link; link = &(*link)->next) {
        if ((*link)->name == name) {
            Symbol* old = *link;
            *link = old->next;
            delete old;
            ++layout_;
            return true;
        }
    }
    return false;
}
