// Writes a manual-page include file from its template, with the line "@BUILTINS@" replaced by
// the list of built-in functions read from the table the program defines them from, so that
// the page cannot drift from it.
//   write_builtins TEMPLATE OUTPUT

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "functions/builtins.h"

namespace {

// The few characters of the summaries that roff writes otherwise.
std::string roff(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i).starts_with("\u00b2")) {
            out += "\\(S2";
            i += 1;
        } else if (text.substr(i).starts_with("\u00b3")) {
            out += "\\(S3";
            i += 1;
        } else if (text[i] == '\\') {
            out += "\\e";
        } else if (text[i] == '-') {
            out += "\\-";
        } else {
            out += text[i];
        }
    }
    return out;
}

// "sin x", "pow(x;y)", "rand" with the name in bold and the parameters in italics.
std::string usage(const BuiltinEntry& entry) {
    std::string text = "\\fB" + std::string(entry.name) + "\\fR";
    std::string_view parameters = entry.parameters;
    if (entry.argumentCount == 1) return text + " \\fI" + std::string(parameters) + "\\fR";
    if (entry.argumentCount == 0) return text;
    text += "(";
    for (std::size_t start = 0;;) {
        std::size_t end = parameters.find(';', start);
        text += "\\fI" + std::string(parameters.substr(start, end - start)) + "\\fR";
        if (end == std::string_view::npos) break;
        text += ";";
        start = end + 1;
    }
    return text + ")";
}

// One line a function where the names fit the indent, without space between the items.
std::string builtinList() {
    std::string list = ".PP\n.PD 0\n";
    auto entries = builtinEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string names = usage(entries[i]);
        // Names of one routine, one after the other in the table, share a paragraph.
        while (i + 1 < entries.size() && entries[i + 1].routine == entries[i].routine)
            names += ", " + usage(entries[++i]);
        list += ".TP 14n\n" + names + "\n" + roff(entries[i].summary) + "\n";
    }
    return list + ".PD\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: write_builtins TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::ostringstream out;
    std::string line;
    bool replaced = false;
    while (std::getline(in, line)) {
        if (line == "@BUILTINS@") {
            out << builtinList();
            replaced = true;
        } else {
            out << line << '\n';
        }
    }
    if (!in.eof() || !replaced) {
        std::cerr << "write_builtins: " << argv[1] << " cannot be read or has no @BUILTINS@\n";
        return 1;
    }
    std::ofstream file(argv[2]);
    file << out.str();
    file.close();
    if (!file) {
        std::cerr << "write_builtins: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
