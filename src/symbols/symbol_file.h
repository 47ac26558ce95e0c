#pragma once

#include <cstddef>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "lists/user_symbol_lists.h"

// One symbol a line, UTF-8 on disk (a line that is not UTF-8 is read as code page 850):
//   variable:  name= value
//   function:  name(parameters)= definition
// Reading skips lines that do not begin with a name, so other lines serve as comments.

struct SymbolLine {
    UserSymbolKind kind = UserSymbolKind::Variable;
    std::string declaration;  // "r", or "f(x;y)" with every blank removed
    std::string definition;   // display number convention
};

class SymbolFile {
  public:
    enum class Direction { Read, Write };
    // Longest line taken or written, in code page 850 characters without its line end: room
    // for the longest function the editor accepts (127 characters of declaration, 511 of body,
    // whose parameter references can take over twice the room of the names they stand for).
    static constexpr std::size_t MaxLineLength = 4095;

    // Writing creates or replaces the file only when commit() succeeds, so a failed export
    // leaves an existing file as it was.
    SymbolFile(const std::string& fileName, Direction direction);
    SymbolFile(const SymbolFile&) = delete;
    SymbolFile& operator=(const SymbolFile&) = delete;

    bool isOpen() const { return open_; }

    // The next symbol line, or nothing: at the end of the file, at a function line without
    // its ')' (taken as the end), or at a line too long to take (badLine() then says so).
    std::optional<SymbolLine> readSymbol();
    bool badLine() const { return badLine_; }
    // Reading ended at a function line without its ')'.
    bool unclosedLine() const { return unclosed_; }
    // The number of the line read last, from 1; 0 before the first.
    long lineNumber() const { return lineNumber_; }

    // False when the line cannot be written as one line of the file that reads back.
    bool writeSymbol(UserSymbolKind kind, std::string_view declaration,
                     std::string_view definition);
    // A line that reading skips: "# " and the text.
    bool writeComment(std::string_view text);
    // Puts the lines written in place of the file at once; false when that failed. A device
    // or a pipe is written into instead.
    bool commit();

  private:
    enum class LineRead { Line, TooLong, End };
    LineRead nextLine(std::string& line);

    std::string fileName_;
    Direction direction_;
    bool open_ = false;
    bool badLine_ = false;
    bool unclosed_ = false;
    long lineNumber_ = 0;
    bool ended_ = false;  // nothing more is read once the end was met
    bool firstLine_ = true;
    std::ifstream in_;
    std::string out_;
};

// Parses one line (code page 850, without its line end). Nothing for a line that does not
// begin with a name; `ended` is set for a function line without its ')'.
std::optional<SymbolLine> parseSymbolLine(std::string_view line, bool& ended);
