#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Lexical rules of user symbol names, over code page 850 bytes.

inline constexpr std::size_t MaxNameLength = 39;

// The longest texts of a function the editor takes. A declaration or a body beyond them is
// refused wherever it comes from, so that a stored record never needs to hold more.
inline constexpr std::size_t MaxDeclarationLength = 127;
inline constexpr std::size_t MaxDefinitionLength = 511;
// A body in internal form: each parameter name of one character may become '#' and two
// digits, so an exported body can be three times the editor's length and still import.
inline constexpr std::size_t MaxInternalDefinitionLength = 3 * MaxDefinitionLength;

// a-z, A-Z, '_', 0-9 and the eight letters å ä ö ü Å Ä Ö Ü: the tokenizer's set.
bool isNameChar(char c);
// Space and tab only, for these scanners.
bool isBlank(char c);

// No line feed, carriage return or NUL: a symbol's texts each fit one line of a symbol file
// and one zero-terminated text of a stored record.
bool isOneLine(std::string_view text);

struct ScannedName {
    std::string name;
    std::size_t end = 0;  // position just after the name
};

// Skips blanks from `from`, then takes the longest run of name characters. A run that is
// empty, longer than MaxNameLength or starts with a digit is no name (never shortened).
std::optional<ScannedName> scanSymbolName(std::string_view text, std::size_t from = 0);
bool isValidName(std::string_view text);
// Skips blanks; consumes c if it comes next. On failure pos is left as it was.
bool expectChar(std::string_view text, std::size_t& pos, char c);

// parameters := ['(' ...] name { ';' name }, ignoring whatever follows a name up to the next
// ';' (normally ')'); an empty parameter fails the whole list.
std::optional<std::vector<std::string>> parseParameters(std::string_view afterName);
