#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/process.h"
#include "functions/builtins.h"

namespace {

// The lines of one section (.SH NAME up to the next .SH) of a built page.
std::string section(const std::string& page, const std::string& name) {
    std::ifstream file(std::string(MANUAL_DIR) + "/" + page + ".1");
    std::string line, text;
    bool inside = false;
    while (std::getline(file, line)) {
        if (line.starts_with(".SH "))
            inside = line == ".SH " + name;
        else if (inside)
            text += line + "\n";
    }
    return text;
}

// The names set in bold, as the page writes a function or constant: \fBname\fR.
std::set<std::string> boldNames(const std::string& text) {
    const auto isStart = [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
    };
    const auto isName = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    };
    std::set<std::string> names;
    for (std::size_t at = text.find("\\fB"); at != std::string::npos; at = text.find("\\fB", at)) {
        at += 3;
        std::size_t end = at;
        while (end < text.size() && (end == at ? isStart(text[end]) : isName(text[end]))) ++end;
        if (end > at && text.compare(end, 3, "\\fR") == 0) names.insert(text.substr(at, end - at));
    }
    return names;
}

// What defineBuiltins puts into a fresh table, by kind.
std::set<std::string> defined(SymbolKind kind) {
    resetProcessObjects();
    SymbolTable symbols(256);
    defineBuiltins(symbols, 0);
    std::set<std::string> names;
    symbols.forEachSymbol([&](const Symbol& symbol) {
        if (symbol.kind == kind) names.insert(symbol.name);
    });
    resetProcessObjects();
    return names;
}

class Manual : public testing::TestWithParam<const char*> {};

// Each paragraph of the list names its functions in bold, the text below them never does.
TEST_P(Manual, ListsEveryBuiltinFunctionAndNoOther) {
    std::string text = section(GetParam(), "\"BUILT-IN FUNCTIONS\"");
    std::string list = text.substr(text.find(".TP"));
    EXPECT_EQ(boldNames(list), defined(SymbolKind::Builtin));
}

TEST_P(Manual, NamesEveryConstant) {
    std::set<std::string> named = boldNames(section(GetParam(), "\"CONSTANTS AND RESULTS\""));
    for (const std::string& constant : defined(SymbolKind::Variable))
        EXPECT_TRUE(named.contains(constant)) << constant;
}

INSTANTIATE_TEST_SUITE_P(Pages, Manual, testing::Values("tallypad-cli", "tallypad"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
