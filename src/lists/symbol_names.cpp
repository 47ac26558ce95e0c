/*
 * Scans and checks symbol names and parameter lists. scanSymbolName skips blanks, takes the
 * longest run of name characters and returns it with the position just after it, from which
 * parseParameters goes on. An empty optional reports failure.
 */
#include "lists/symbol_names.h"

#include "base/char_classes.h"

// The tokenizer's set, so that a declared name reads back as the same name.
bool isNameChar(char c) {
    return charclass::is(static_cast<unsigned char>(c), charclass::NameChar);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isOneLine(std::string_view text) {
    // The length 3 keeps the NUL in the set; without it the view would end before that character.
    return text.find_first_of(std::string_view("\n\r\0", 3)) == std::string_view::npos;
}

static std::size_t skipBlanks(std::string_view text, std::size_t pos) {
    while (pos < text.size() && isBlank(text[pos])) ++pos;
    return pos;
}

std::optional<ScannedName> scanSymbolName(std::string_view text, std::size_t from) {
    std::size_t start = skipBlanks(text, from);
    std::size_t end = start;
    while (end < text.size() && isNameChar(text[end])) ++end;
    std::size_t length = end - start;
    // The zero length is tested first because text[start] may lie past the end. A name such as 2x
    // is refused.
    if (length == 0 || length > MaxNameLength || (text[start] >= '0' && text[start] <= '9'))
        return std::nullopt;
    return ScannedName{std::string(text.substr(start, length)), end};
}

bool isValidName(std::string_view text) {
    auto scanned = scanSymbolName(text);
    // The scan skips leading blanks, so comparing lengths is what refuses " x": 1 against 2.
    return scanned && scanned->name.size() == text.size();
}

bool expectChar(std::string_view text, std::size_t& pos, char c) {
    std::size_t at = skipBlanks(text, pos);
    if (at >= text.size() || text[at] != c) return false;
    pos = at + 1;
    return true;
}

std::optional<std::vector<std::string>> parseParameters(std::string_view afterName) {
    std::size_t pos = 0;
    while (pos < afterName.size() && (isBlank(afterName[pos]) || afterName[pos] == '(')) ++pos;
    std::vector<std::string> names;
    for (;;) {
        auto scanned = scanSymbolName(afterName, pos);
        if (!scanned) return std::nullopt;
        names.push_back(std::move(scanned->name));
        std::size_t separator = afterName.find(';', scanned->end);
        // "(x;y" gives x, then y, and ends here as no ';' follows. After "(x;" the next scan finds
        // no name, and the whole list fails.
        if (separator == std::string_view::npos) return names;
        pos = separator + 1;
    }
}
