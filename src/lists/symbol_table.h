#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class SymbolKind : unsigned char { Variable = 0, Builtin = 1, UserFunction = 2 };

// Every built-in takes its arguments as an array: none, one or argumentCount doubles.
using BuiltinRoutine = double (*)(const double* args);

struct Symbol {
    std::string name;
    SymbolKind kind = SymbolKind::Variable;
    double value = 0;                   // Variable
    BuiltinRoutine function = nullptr;  // Builtin
    std::string definition;             // UserFunction, in internal form
    int argumentCount = 0;              // Builtin and UserFunction; 0 for a Variable
    Symbol* next = nullptr;             // next record of the same chain, owned by the table
};

class SymbolTable {
  public:
    explicit SymbolTable(int bucketCount = 256);
    SymbolTable(const SymbolTable& other);
    SymbolTable& operator=(const SymbolTable&) = delete;
    ~SymbolTable();

    // Each define replaces whatever the name meant, in place in its chain.
    Symbol* defineVariable(std::string_view name, double value);
    Symbol* defineBuiltin(std::string_view name, BuiltinRoutine routine, int argumentCount);
    Symbol* defineUserFunction(std::string_view name, std::string_view definition);
    Symbol* find(std::string_view name) const;
    bool remove(std::string_view name);
    // Frees every record: an empty table, as constructed.
    void clear();

    // Every record, in no particular order (completion of names).
    template <typename Visit>
    void forEachSymbol(Visit visit) const {
        for (const Symbol* symbol : chains_) {
            for (; symbol; symbol = symbol->next) visit(*symbol);
        }
    }

    int bucketCount() const { return bucketCount_; }
    // Moves on whenever a record is linked in or freed: a Symbol* taken at one layout stays
    // valid, and keeps its kind, while the layout is unchanged.
    std::uint64_t layout() const { return layout_; }
    int chainIndex(std::string_view name) const;
    // One more than the highest '#' parameter index the body refers to, at least 1.
    static int countArguments(std::string_view definition);

  private:
    std::vector<Symbol*> chains_;
    int bucketCount_;
    std::uint64_t layout_ = 0;
};

// The process's names, 256 chains (reset with the other process-wide objects, app/process.h).
extern SymbolTable symbolTable;
