#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which symbols of the table are the user's: 64 slots each, whose index is the entry's
// identity in the menus. A new name takes the lowest free slot; a redeclared one keeps its own.

enum class UserSymbolKind { Variable, Function };

class UserSymbolSlots {
  public:
    static constexpr int SlotCount = 64;

    // The slot's text, or nullptr when the slot is empty (or the index out of range).
    const std::string* slot(int index) const;
    // The lowest slot whose entry has this name, or -1.
    int indexOf(std::string_view name) const;
    // Frees the first slot whose entry has this name; true if there was one.
    bool remove(std::string_view name);
    void clear();
    int count() const;

    // Set when a new name found no free slot; whoever reports the failure clears it.
    bool full = false;

  protected:
    // The name the entry in a slot is known by.
    virtual std::string_view entryName(const std::string& text) const = 0;
    // Replaces the entry named `name`, else takes the lowest free slot, else sets full.
    bool store(std::string_view name, std::string text);

  private:
    std::array<std::optional<std::string>, SlotCount> slots_;
};

// Slots hold a variable's name.
class VariableList : public UserSymbolSlots {
  public:
    // True if the name is valid and is, or now is, in the list.
    bool addVariableName(std::string_view name);
    bool removeVariableName(std::string_view name) { return remove(name); }
    // Loading stored symbols: records are taken as they are, unvalidated.
    bool takeStoredName(std::string_view name) { return store(name, std::string(name)); }

  protected:
    std::string_view entryName(const std::string& text) const override { return text; }
};

// Slots hold a function's declaration text, such as "f(x;y)": the name and what followed it.
class FunctionList : public UserSymbolSlots {
  public:
    // The parameter names, or nothing when the name is invalid, the parameters do not parse
    // (full untouched) or there is no free slot.
    std::optional<std::vector<std::string>> addFunctionDeclaration(std::string_view name,
                                                                   std::string_view rest);
    bool removeFunctionDeclaration(std::string_view name) { return remove(name); }
    bool takeStoredDeclaration(std::string_view declaration);

    // The leading run of name characters of a declaration.
    static std::string_view leadingName(std::string_view declaration);

  protected:
    std::string_view entryName(const std::string& text) const override { return leadingName(text); }
};

// The user's own symbols, in the order of the Variables and Functions menus (reset with the
// other process-wide objects, app/process.h).
extern VariableList variableList;
extern FunctionList functionList;
