// libFuzzer harness for the core: the engine through the main evaluator, every formatter on
// every value, and the code page conversions. Not part of the normal build; see README.md.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/evaluation.h"
#include "app/process.h"
#include "base/codepage.h"
#include "engine/math_expr.h"
#include "engine/syntax_flags.h"
#include "format/formatters.h"
#include "format/number_conventions.h"
#include "format_checks.h"
#include "functions/builtins.h"
#include "functions/math_error.h"
#include "lists/symbol_table.h"
#include "storage/options.h"

namespace {

// Each evaluation may make its full budget of user-function calls; three of them (the first
// input also runs in the editor's evaluator) nearly fill the time limit under the sanitizers.
constexpr int MaxEvaluations = 2;

class FormattingSink : public StatementSink {
  public:
    explicit FormattingSink(std::string_view text) : text_(text) {}
    void showValue(double value, std::string_view text) override {
        check(text.size() < FormatBufferSize, "result text exceeds the buffer");
        formatEverywhere(value);
    }
    void showError(const std::string& text, int position) override {
        check(!text.empty(), "error text is empty");
        check(position >= 0 && static_cast<std::size_t>(position) <= text_.size(),
              "error position outside the text");
    }

  private:
    std::string_view text_;
};

void defineUserFunctions() {
    symbolTable.defineUserFunction("f", "#+#1");
    symbolTable.defineUserFunction("g", "#*2");
    symbolTable.defineUserFunction("h", "g(#)+f(#1;#2)-#");
    symbolTable.defineUserFunction("six", "#+#1*#2-#3/#4%#5");
    symbolTable.defineUserFunction("hex", "#+0x10");
    symbolTable.defineUserFunction("self", "self(#)");
    symbolTable.defineUserFunction("bare", "1+bare #");
    symbolTable.defineUserFunction("twice", "twice(#-1)+twice(#-2)");
    symbolTable.defineUserFunction("ping", "pong(#)*2");
    symbolTable.defineUserFunction("pong", "ping(#)+1");
    symbolTable.defineUserFunction("redef", "(redef=#)+#");
    symbolTable.defineUserFunction("hist2", "hist(#)+hist #");
}

// First bytes: the configuration; then segments separated by NUL. A segment that starts with
// 0x01 defines a user function "name=body"; every other segment is one EXE.
void configure(const std::uint8_t*& data, std::size_t& size) {
    std::uint8_t b[4] = {};
    for (std::uint8_t& byte : b) {
        if (size > 0) {
            byte = *data++;
            --size;
        }
    }
    const int bases[] = {10, 16, 2, 8};
    const int mainBase = bases[b[1] & 3];
    mainExpr.setBase(mainBase);
    calcMode.displayMode = AllModes[((b[1] >> 2) & 7) % 6];
    calcMode.base = bases[(b[1] >> 5) & 3];
    calcMode.setAngleUnit(static_cast<AngleUnit>(((b[2] >> 6) % 3) + 1));
    calcMode.precision = (b[2] & 31) == 0 ? 12 : (b[2] & 31) > 17 ? (b[2] & 31) - 25 : (b[2] & 31);
    if (b[0] & 0x80) {
        // Any combination of the switches, also ones the program never sets.
        syntaxFlags = (static_cast<std::uint32_t>(b[0] & 3) << 8) | b[3];
    } else {
        updateSyntaxFlags(mainBase, calcMode.displayMode == DisplayMode::Base, b[0] & 1);
    }
    const int standards[] = {StandardPm, StandardIso, StandardAscii, 0};
    applyNumberConventions(standards[(b[0] >> 1) & 3], (b[0] & 0x08) ? '.' : ',');
}

// The evaluators of the symbol editor and the import (32-byte names, no callback), and one
// without a table, which must refuse every name.
void evaluateAside(const std::string& text) {
    MathExpr editor(text, &symbolTable, 32);
    editor.evaluate();
    check(editor.errorPosition() >= 0 &&
              static_cast<std::size_t>(editor.errorPosition()) <= text.size(),
          "error position outside the text");
    MathExpr bare(text, nullptr, 40);
    bare.evaluate();
}

void checkConventions(std::string_view text) {
    const std::string display = toDisplayConvention(text);
    check(display.size() == text.size(), "the number convention changed the length");
    check(toInternalConvention(display).size() == text.size(), "the convention changed the length");
}

void checkCodec(std::string_view bytes) {
    const std::string utf8 = cp850ToUtf8(bytes);
    check(utf8ToCp850(utf8) == bytes, "code page 850 does not survive a round trip");
    const std::string fromUtf8 = utf8ToCp850(bytes);
    check(fromUtf8.size() <= bytes.size(), "conversion grew the text");
    const std::string external = externalToCp850(bytes);
    check(external.size() <= bytes.size(), "external conversion grew the text");
}

}  // namespace

static void evaluateAll(const std::uint8_t* data, std::size_t size) {
    resetProcessObjects();
    defineBuiltins(symbolTable, 0);
    defineUserFunctions();
    configure(data, size);

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkCodec(input);

    std::size_t start = 0;
    int evaluations = 0;
    while (start <= input.size()) {
        std::size_t end = input.find('\0', start);
        if (end == std::string_view::npos) end = input.size();
        const std::string_view segment = input.substr(start, end - start);
        start = end + 1;
        if (!segment.empty() && segment[0] == '\x01') {
            const std::string_view declaration = segment.substr(1);
            const std::size_t equals = declaration.find('=');
            if (equals != std::string_view::npos && equals > 0)
                symbolTable.defineUserFunction(declaration.substr(0, equals),
                                               declaration.substr(equals + 1));
            continue;
        }
        if (++evaluations > MaxEvaluations) break;
        const std::string text = externalToCp850(segment);
        checkConventions(text);
        if (evaluations == 1) {
            try {
                evaluateAside(text);
            } catch (const MathErr&) {
            } catch (const FloatingPointException&) {
            }
        }
        FormattingSink sink(text);
        const EvaluationOutcome outcome = evaluateInputText(text, sink);
        check(outcome.end == EvaluationEnd::Completed || !outcome.errorText.empty(),
              "a failed evaluation has no text");
        check(outcome.end != EvaluationEnd::Unexpected, "unexpected exception");
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    runOnSmallStack([=] { evaluateAll(data, size); });
    return 0;
}
