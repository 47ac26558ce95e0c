/*
 * Turns each input into code page 850 and evaluates it; single inputs and stream lines meet in
 * evaluateText, where one failure marks the whole run.
 */
#include "cli/input_loop.h"

#include <cstdlib>

#include "base/codepage.h"

bool InputLoop::evaluate(std::string_view external) {
    externalToCp850(external, text_);
    return evaluateText(text_, nullptr);
}

bool InputLoop::evaluateText(std::string_view cp850, const InputPlace* place) {
    EvaluationOutcome outcome = evaluateInputTextInPlace(cp850, output_);
    if (outcome.end == EvaluationEnd::Completed) return true;
    output_.reportFailure(cp850, outcome, place);
    anyFailed_ = true;
    return false;
}

namespace {

// getline's buffer, which it grows with realloc.
struct LineBuffer {
    // Null with capacity 0 makes getline allocate on its first call.
    char* data = nullptr;
    std::size_t capacity = 0;
    ~LineBuffer() { std::free(data); }
};

}  // namespace

// The line is converted and evaluated where getline put it: a line of a gigabyte is held once.
bool InputLoop::runStream(std::FILE* stream, std::string_view source) {
    LineBuffer buffer;
    InputPlace place{source, 0};
    for (ssize_t length; (length = getline(&buffer.data, &buffer.capacity, stream)) >= 0;) {
        // Counted before empty lines are skipped, so reported numbers match the source's own
        // lines.
        ++place.line;
        std::string_view line(buffer.data, static_cast<std::size_t>(length));
        if (!trimLineEnd(line)) continue;
        std::size_t size = externalToCp850InPlace(buffer.data, line.size());
        buffer.data[size] = '\0';
        evaluateText({buffer.data, size}, &place);
    }
    // getline returns -1 both at the end and on a read error; only the error flag tells them
    // apart.
    return !std::ferror(stream);
}

bool trimLineEnd(std::string_view& line) {
    // LF goes first to expose a CR before it: "1+2\r\n" becomes "1+2", and "\r\n" becomes empty.
    if (line.ends_with('\n')) line.remove_suffix(1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return !line.empty();
}
