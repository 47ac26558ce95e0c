/*
 * Evaluates inputs one at a time, converting each to code page 850 first. A failure is reported
 * and remembered in anyFailed_, but the stream goes on with the next line.
 */
#include "cli/input_loop.h"

#include <cstdlib>

#include "app/codepage.h"

bool InputLoop::evaluate(std::string_view external) {
    externalToCp850(external, text_);
    EvaluationOutcome outcome = evaluateInputText(text_, output_);
    if (outcome.end == EvaluationEnd::Completed) return true;
    output_.reportFailure(text_, outcome);
    anyFailed_ = true;
    return false;
}

namespace {

// getline's buffer, which it grows with realloc.
struct LineBuffer {
    // Null and zero make getline allocate the buffer itself.
    char* data = nullptr;
    std::size_t capacity = 0;
    ~LineBuffer() { std::free(data); }
};

}  // namespace

bool InputLoop::runStream(std::FILE* stream) {
    LineBuffer buffer;
    for (ssize_t length; (length = getline(&buffer.data, &buffer.capacity, stream)) >= 0;) {
        std::string_view line(buffer.data, static_cast<std::size_t>(length));
        if (trimLineEnd(line)) evaluate(line);
    }
    // getline returns -1 both at the end and on an error; ferror tells them apart.
    return !std::ferror(stream);
}

bool trimLineEnd(std::string_view& line) {
    // The newline goes first, since a carriage return can only be seen once it is last.
    if (line.ends_with('\n')) line.remove_suffix(1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return !line.empty();
}
