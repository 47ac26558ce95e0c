#include "symbols/function_forms.h"

#include <algorithm>

#include "lists/symbol_names.h"

static bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

static bool startsName(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

static std::string reference(std::size_t index) {
    return index == 0 ? std::string("#") : "#" + std::to_string(index);
}

// Copies the one white-space character that may follow a name.
static void keepSeparator(std::string_view body, std::size_t& pos, std::string& out) {
    if (pos < body.size() && isWhiteSpace(body[pos])) out += body[pos++];
}

std::string toInternalForm(std::string_view body, const std::vector<std::string>& parameters) {
    std::string out;
    std::size_t pos = 0;
    while (pos < body.size()) {
        // A reference already in the body (an exported definition imported again) keeps its
        // separator as the name it stands for did: "# 1" must not become "#1".
        if (body[pos] == '#') {
            out += body[pos++];
            while (pos < body.size() && body[pos] >= '0' && body[pos] <= '9') out += body[pos++];
            keepSeparator(body, pos, out);
            continue;
        }
        if (auto scanned = scanSymbolName(body, pos)) {
            auto match = std::find(parameters.begin(), parameters.end(), scanned->name);
            out += match == parameters.end()
                       ? scanned->name
                       : reference(static_cast<std::size_t>(match - parameters.begin()));
            pos = scanned->end;
            keepSeparator(body, pos, out);
            continue;
        }
        std::size_t before = pos;
        for (; pos < body.size() && !startsName(body[pos]) && body[pos] != '#'; ++pos)
            if (!isWhiteSpace(body[pos])) out += body[pos];
        if (pos == before) {
            // A run too long to be a name cannot be a parameter: it is kept as written.
            while (pos < body.size() && isNameChar(body[pos])) out += body[pos++];
            keepSeparator(body, pos, out);
        }
    }
    return out;
}

std::string toUserForm(std::string_view internal, const std::vector<std::string>& parameters) {
    std::string out;
    for (std::size_t pos = 0; pos < internal.size();) {
        if (internal[pos] != '#') {
            out += internal[pos++];
            continue;
        }
        std::size_t index = 0;
        bool tooBig = false;
        for (++pos; pos < internal.size() && internal[pos] >= '0' && internal[pos] <= '9'; ++pos) {
            index = index * 10 + static_cast<std::size_t>(internal[pos] - '0');
            tooBig = tooBig || index >= parameters.size();
        }
        out += tooBig || index >= parameters.size() ? std::string("?") : parameters[index];
    }
    return out;
}
