/*
 * Keeps the user's variable names and function declarations in fixed slots. Both lists add through
 * store and find entries through entryName, which reduces a slot's text to its name: the whole
 * text for a variable, the leading name for a declaration. Removal leaves a gap instead of
 * shifting, so the other entries keep their index.
 */
#include "lists/user_symbol_lists.h"

#include "lists/symbol_names.h"

VariableList variableList;
FunctionList functionList;

const std::string* UserSymbolSlots::slot(int index) const {
    if (index < 0 || index >= SlotCount || !slots_[index]) return nullptr;
    return &*slots_[index];
}

int UserSymbolSlots::indexOf(std::string_view name) const {
    for (int i = 0; i < SlotCount; ++i)
        if (slots_[i] && entryName(*slots_[i]) == name) return i;
    return -1;
}

bool UserSymbolSlots::remove(std::string_view name) {
    int index = indexOf(name);
    if (index < 0) return false;
    slots_[index].reset();
    return true;
}

void UserSymbolSlots::clear() {
    for (auto& s : slots_) s.reset();
    full = false;
}

int UserSymbolSlots::count() const {
    int n = 0;
    for (const auto& s : slots_) n += s.has_value();
    return n;
}

// The scan runs to the end even after a free slot is seen, because the name may sit behind a gap:
// with slot 0 free and "f" in slot 3, a new "f" must replace slot 3. A success leaves full as it
// was.
bool UserSymbolSlots::store(std::string_view name, std::string text) {
    int freeSlot = -1;
    for (int i = 0; i < SlotCount; ++i) {
        if (!slots_[i]) {
            if (freeSlot < 0) freeSlot = i;
        } else if (entryName(*slots_[i]) == name) {
            slots_[i] = std::move(text);
            return true;
        }
    }
    if (freeSlot < 0) {
        full = true;
        return false;
    }
    slots_[freeSlot] = std::move(text);
    return true;
}

bool VariableList::addVariableName(std::string_view name) {
    return isValidName(name) && store(name, std::string(name));
}

std::optional<std::vector<std::string>> FunctionList::addFunctionDeclaration(
    std::string_view name, std::string_view rest) {
    if (!isValidName(name)) return std::nullopt;
    // Parsing comes before store, so a bad parameter list cannot overwrite an earlier declaration.
    auto parameters = parseParameters(rest);
    if (!parameters) return std::nullopt;
    std::string declaration(name);
    declaration += rest;
    if (!store(name, std::move(declaration))) return std::nullopt;
    return parameters;
}

bool FunctionList::takeStoredDeclaration(std::string_view declaration) {
    return store(leadingName(declaration), std::string(declaration));
}

std::string_view FunctionList::leadingName(std::string_view declaration) {
    std::size_t end = 0;
    while (end < declaration.size() && isNameChar(declaration[end])) ++end;
    return declaration.substr(0, end);
}
