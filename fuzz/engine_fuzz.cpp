// libFuzzer harness for the core: the engine through the main evaluator, every formatter on
// every value, and the code page conversions. Not part of the normal build; see README.md.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/codepage.h"
#include "app/evaluation.h"
#include "app/process.h"
#include "engine/math_expr.h"
#include "engine/syntax_flags.h"
#include "format/formatters.h"
#include "format/number_conventions.h"
#include "functions/builtins.h"
#include "functions/math_error.h"
#include "storage/options.h"
#include "symbols/symbol_table.h"

namespace {

// A broken invariant is reported as a crash, so that the fuzzer keeps the input.
void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

constexpr DisplayMode AllModes[] = {DisplayMode::Normal,      DisplayMode::Scientific,
                                    DisplayMode::Engineering, DisplayMode::FixedPoint,
                                    DisplayMode::Sexagesimal, DisplayMode::Base};
constexpr int AllBases[] = {2, 8, 10, 16};
// Each evaluation may make its full budget of user-function calls; three of them (the first
// input also runs in the editor's evaluator) nearly fill the time limit under the sanitizers.
constexpr int MaxEvaluations = 2;

double readBack(const std::string& text) {
    char* end = nullptr;
    const double x = std::strtod(text.c_str(), &end);
    check(end != text.c_str() && *end == '\0', "a formatted number does not read back");
    return x;
}

// The texts must mean the value: at 17 digits the three decimal forms give it back exactly,
// the fixed form and the sexagesimal one to their last digit, the Base form its integer part.
void checkMeaning(double value) {
    if (!std::isfinite(value)) return;
    CalcMode mode = calcMode;
    mode.precision = 17;
    check(readBack(formatNormal(value, mode)) == value, "Normal text is not the value");
    check(readBack(formatScientific(value, mode)) == value, "Scientific text is not the value");
    check(readBack(formatEngineering(value, mode)) == value, "Engineering text is not the value");
    if (std::fabs(value) < 1E16) {
        mode.precision = 12;
        const double fixed = readBack(formatFixed(value, mode));
        check(std::fabs(fixed - value) <= 0.5E-11 + std::fabs(value) * 0x1p-52,
              "Fixed text is not the value");
    }
    const std::string dms = formatSexagesimal(value, mode);
    if (dms != "Too big for notation") {
        long degrees = 0;
        int minutes = 0;
        double seconds = 0;
        check(std::sscanf(dms.c_str(), "%ld:%d:%lf", &degrees, &minutes, &seconds) == 3,
              "Sexagesimal text does not read back");
        check((dms[0] == '-') == (value < 0), "Sexagesimal text has the wrong sign");
        check(minutes >= 0 && minutes < 60 && seconds >= 0 && seconds < 60,
              "Sexagesimal minutes or seconds out of range");
        const double magnitude = std::labs(degrees) + minutes / 60.0 + seconds / 3600.0;
        check(std::fabs(magnitude - std::fabs(value)) <= 2E-5 / 3600 + std::fabs(value) * 1E-15,
              "Sexagesimal text is not the value");
    }
    if (std::fabs(value) <= 4294967295.0) {
        const auto expected = static_cast<std::uint32_t>(static_cast<std::int64_t>(value));
        for (int base : AllBases) {
            mode.base = base;
            check(std::strtoul(formatBase(value, mode).c_str(), nullptr, base) == expected,
                  "Base text is not the integer part");
        }
    }
}

void formatEverywhere(double value) {
    checkMeaning(value);
    CalcMode mode = calcMode;
    for (DisplayMode display : AllModes) {
        mode.displayMode = display;
        for (int base : AllBases) {
            mode.base = base;
            const std::string text = formatValue(value, mode);
            check(!text.empty(), "formatted text is empty");
            check(text.size() < FormatBufferSize, "formatted text exceeds the buffer");
            if (display != DisplayMode::Base) break;  // only Base looks at the base
        }
    }
    // Every precision a damaged profile could hold, in the modes that use it.
    for (int precision : {-1, 0, 1, 3, 12, 17, 18, 1000}) {
        mode.precision = precision;
        for (DisplayMode display : {DisplayMode::Normal, DisplayMode::Scientific,
                                    DisplayMode::Engineering, DisplayMode::FixedPoint}) {
            mode.displayMode = display;
            check(formatValue(value, mode).size() < FormatBufferSize, "text exceeds the buffer");
        }
    }
}

class FormattingSink : public StatementSink {
  public:
    explicit FormattingSink(std::string_view text) : text_(text) {}
    void showValue(double value, const std::string& text) override {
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
    return 0;
}
