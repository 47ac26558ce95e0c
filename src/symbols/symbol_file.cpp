#include "symbols/symbol_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "base/codepage.h"
#include "lists/symbol_names.h"
#include "storage/atomic_file.h"
#include "storage/stream_path.h"

// A UTF-8 byte of code page 850 text takes at most three bytes on disk.
static constexpr std::size_t MaxRawLineLength = 3 * SymbolFile::MaxLineLength;
static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// A stream, a device or a pipe ("/dev/stdout") cannot be replaced, only written into.
static bool isSpecialFile(const std::string& fileName) {
    struct stat st;
    if (namesOpenStream(fileName)) return true;
    return ::stat(fileName.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

// Whether a new file could be put at this path: an existing directory we may write in, and
// not a file we may not write. A device or a pipe needs only to be writable itself.
static bool canWrite(const std::string& fileName) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path path(fileName);
    if (isSpecialFile(fileName)) return ::access(fileName.c_str(), W_OK) == 0;
    if (fileName.empty() || fs::is_directory(path, ec)) return false;
    fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    if (!fs::is_directory(dir, ec) || ::access(dir.c_str(), W_OK | X_OK) != 0) return false;
    return !fs::exists(path, ec) || ::access(path.c_str(), W_OK) == 0;
}

SymbolFile::SymbolFile(const std::string& fileName, Direction direction)
    : fileName_(fileName), direction_(direction) {
    if (direction == Direction::Read) {
        // Only a regular file: opening a pipe would wait for a writer that may never come.
        std::error_code ec;
        if (std::filesystem::is_regular_file(fileName, ec))
            in_.open(fileName, std::ios::in | std::ios::binary);
        open_ = in_.is_open();
    } else {
        open_ = canWrite(fileName);
    }
}

// Reads up to LF. A line longer than can be taken ends the reading, so its rest is left
// unread: "/import /dev/zero" must not read forever.
SymbolFile::LineRead SymbolFile::nextLine(std::string& line) {
    line.clear();
    bool any = false;
    for (int c; (c = in_.get()) != std::char_traits<char>::eof();) {
        if (!any) ++lineNumber_;
        any = true;
        if (c == '\n') break;
        // One byte more than fits, for the CR that may still come before the LF.
        if (line.size() > MaxRawLineLength) return LineRead::TooLong;
        line += static_cast<char>(c);
    }
    if (!any) return LineRead::End;
    // A carriage return among the blanks that end a line is a blank too, so a stray one before
    // the CR LF does no harm; one inside the text is still refused by the declarations.
    std::size_t textEnd = line.find_last_not_of(" \t\r") + 1;  // 0 when there is no text
    line.erase(std::remove(line.begin() + static_cast<std::ptrdiff_t>(textEnd), line.end(), '\r'),
               line.end());
    if (firstLine_ && line.starts_with(ByteOrderMark)) line.erase(0, ByteOrderMark.size());
    firstLine_ = false;
    if (line.size() > MaxRawLineLength) return LineRead::TooLong;
    line = externalToCp850(line);
    return line.size() > MaxLineLength ? LineRead::TooLong : LineRead::Line;
}

std::optional<SymbolLine> SymbolFile::readSymbol() {
    if (!open_ || direction_ != Direction::Read || ended_) return std::nullopt;
    std::string line;
    for (;;) {
        LineRead read = nextLine(line);
        if (read != LineRead::Line) {
            badLine_ = read == LineRead::TooLong;
            ended_ = true;
            return std::nullopt;
        }
        auto symbol = parseSymbolLine(line, ended_);
        if (ended_) {
            unclosed_ = true;
            return std::nullopt;
        }
        if (symbol) return symbol;
    }
}

// parameters := [name] { ';' [name] } ')'
static bool readParameters(std::string_view line, std::size_t& pos, std::string& declaration) {
    for (bool first = true;; first = false) {
        if (!first) declaration += ';';
        if (auto name = scanSymbolName(line, pos)) {
            declaration += name->name;
            pos = name->end;
        }
        if (!expectChar(line, pos, ';')) break;
    }
    if (!expectChar(line, pos, ')')) return false;
    declaration += ')';
    return true;
}

std::optional<SymbolLine> parseSymbolLine(std::string_view line, bool& ended) {
    ended = false;
    auto name = scanSymbolName(line);
    if (!name) return std::nullopt;
    SymbolLine symbol;
    symbol.declaration = name->name;
    std::size_t pos = name->end;
    if (expectChar(line, pos, '(')) {
        symbol.kind = UserSymbolKind::Function;
        symbol.declaration += '(';
        if (!readParameters(line, pos, symbol.declaration)) {
            ended = true;
            return std::nullopt;
        }
    }
    expectChar(line, pos, '=');
    while (pos < line.size() && isBlank(line[pos])) ++pos;
    symbol.definition = line.substr(pos);
    return symbol;
}

// The parameter text of a declaration: after the name, blanks and one '(' skipped, up to
// the first ')'.
static std::string_view parameterText(std::string_view declaration, std::size_t afterName) {
    std::size_t pos = afterName;
    while (pos < declaration.size() && isBlank(declaration[pos])) ++pos;
    if (pos < declaration.size() && declaration[pos] == '(') ++pos;
    std::size_t close = declaration.find(')', pos);
    return declaration.substr(pos, close == std::string_view::npos ? close : close - pos);
}

bool SymbolFile::writeSymbol(UserSymbolKind kind, std::string_view declaration,
                             std::string_view definition) {
    if (!open_ || direction_ != Direction::Write) return false;
    std::string_view name =
        kind == UserSymbolKind::Function ? FunctionList::leadingName(declaration) : declaration;
    if (name.empty() || !isOneLine(declaration) || !isOneLine(definition)) return false;
    std::string line(name);
    if (kind == UserSymbolKind::Function) {
        line += '(';
        line += parameterText(declaration, name.size());
        line += ')';
    }
    line += "= ";
    line += definition;
    if (line.size() > MaxLineLength) return false;
    out_ += cp850ToUtf8(line);
    out_ += '\n';
    return true;
}

bool SymbolFile::writeComment(std::string_view text) {
    if (!open_ || direction_ != Direction::Write || !isOneLine(text)) return false;
    out_ += cp850ToUtf8("# " + std::string(text));
    out_ += '\n';
    return true;
}

bool SymbolFile::commit() {
    if (!open_ || direction_ != Direction::Write) return false;
    return writeFileOrStream(fileName_, out_);
}
