#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "lists/symbol_names.h"
#include "lists/user_symbol_lists.h"
#include "storage/profile.h"

// The user's symbols' records (symbols/stored_symbols.h reads and writes them).
inline constexpr std::string_view VariablesKey = "VARIABLES";
inline constexpr std::string_view FunctionsKey = "FUNCTIONS";

inline constexpr std::size_t StoredValueSize = 8;
// The longest each record can be that a load takes whole: 64 entries of the longest texts the
// editor takes. A reader of the profile holds no more of it.
inline constexpr std::size_t MaxVariablesRecordSize =
    UserSymbolSlots::SlotCount * (MaxNameLength + 1 + StoredValueSize);
inline constexpr std::size_t MaxFunctionsRecordSize =
    UserSymbolSlots::SlotCount * (MaxDeclarationLength + 1 + MaxInternalDefinitionLength + 1);

// How much of a record a reader of the profile holds; a longer one is damage, dropped like a
// line that does not parse. The user's symbols are held up to what a load takes whole. Any
// other record (the settings above, one a later version adds, a folder's path) is held up to
// a path's length, and at most OtherRecordCount of them: a file of a million keys costs no
// more than that either.
struct ProfileRecordBound {
    std::string_view key;
    std::size_t maxSize;
};
inline constexpr ProfileRecordBound ProfileRecordBounds[] = {
    {VariablesKey, MaxVariablesRecordSize},
    {FunctionsKey, MaxFunctionsRecordSize},
};
inline constexpr std::size_t OtherRecordMaxSize = 4096;
inline constexpr std::size_t OtherRecordCount = 256;

// The row of the application's record, or nullptr for any other record.
constexpr const ProfileRecordBound* recordBound(std::string_view application,
                                                std::string_view key) {
    if (application != ProfileApplication) return nullptr;
    auto row = std::ranges::find(ProfileRecordBounds, key, &ProfileRecordBound::key);
    return row == std::end(ProfileRecordBounds) ? nullptr : row;
}

constexpr std::size_t maxRecordSize(std::string_view application, std::string_view key) {
    const ProfileRecordBound* row = recordBound(application, key);
    return row ? row->maxSize : OtherRecordMaxSize;
}
