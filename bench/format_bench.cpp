// The result's text from the private digit routine beside the same text from std::to_chars,
// per formatter and kind of value. Each row runs the formatter's whole path ("digits") and the
// to_chars path it would otherwise be ("to_chars"); both give the same bytes, which is checked
// before a row runs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "format/formatters.h"

namespace {

// %.*G from to_chars: the same text as printf's but for the case of the 'e'.
char* normalByToChars(char* out, double x, int precision) {
    char* end =
        std::to_chars(out, out + FormatBufferSize - 1, x, std::chars_format::general, precision)
            .ptr;
    std::replace(out, end, 'e', 'E');
    return end;
}

// %#.*E: a one-digit mantissa keeps its point.
char* scientificByToChars(char* out, double x, int precision) {
    char* end = std::to_chars(out, out + FormatBufferSize - 2, x, std::chars_format::scientific,
                              precision - 1)
                    .ptr;
    char* e = std::find(out, end, 'e');
    *e = 'E';
    if (precision > 1) return end;
    std::move_backward(e, end, end + 1);
    *e = '.';
    return end + 1;
}

std::string fixedByToChars(double x, int decimals) {
    char text[FormatBufferSize];
    return {text,
            std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, decimals).ptr};
}

struct Mode {
    const char* name;
    DisplayMode display;
};

constexpr Mode Modes[] = {
    {"Normal", DisplayMode::Normal},
    {"Scientific", DisplayMode::Scientific},
    {"Fixed", DisplayMode::FixedPoint},
};

// The text a statement's result gets, through the formatter.
std::string_view byDigits(double x, const CalcMode& mode, NumberText& text) {
    if (mode.displayMode == DisplayMode::FixedPoint) {
        const std::string fixed = formatFixed(x, mode);
        text.size = static_cast<int>(std::copy(fixed.begin(), fixed.end(), text.text) - text.text);
    } else {
        formatValue(x, mode, text);
    }
    return text.view();
}

std::string_view byToChars(double x, const CalcMode& mode, NumberText& text) {
    char* end = nullptr;
    if (mode.displayMode == DisplayMode::Normal) {
        end = normalByToChars(text.text, x, mode.precision);
    } else if (mode.displayMode == DisplayMode::Scientific) {
        end = scientificByToChars(text.text, x, mode.precision);
    } else {
        const std::string fixed = fixedByToChars(x, mode.precision - 1);
        end = std::copy(fixed.begin(), fixed.end(), text.text);
    }
    text.size = static_cast<int>(end - text.text);
    return text.view();
}

// Results of the engine benchmark's rows, and a spread of decimals of every length over the
// magnitudes the display meets, taken in turn.
struct ValueRow {
    const char* name;
    std::vector<double> values;
};

std::vector<double> mixedDecimals() {
    std::mt19937_64 random(21);
    std::vector<double> values;
    for (int i = 0; i < 1024; ++i) {
        std::string text(1, static_cast<char>('1' + random() % 9));
        for (int d = 1, n = static_cast<int>(1 + random() % 17); d < n; ++d)
            text += static_cast<char>('0' + random() % 10);
        const int exponent = static_cast<int>(random() % 31) - 15;
        text += 'e' + std::to_string(exponent - static_cast<int>(text.size()) + 1);
        values.push_back(std::strtod(text.c_str(), nullptr));
    }
    return values;
}

const ValueRow Values[] = {
    {"Pi", {3.14159265358979}},
    {"Avogadro", {6.02214076e23}},
    {"Charge", {-1.602176634e-19}},
    {"Third", {1.0 / 3}},
    {"Sexagesimal", {12.582361111111111}},
    {"MixedDecimals", mixedDecimals()},
};

using TextOf = std::string_view (*)(double, const CalcMode&, NumberText&);

void run(benchmark::State& state, const ValueRow* row, CalcMode mode, TextOf textOf) {
    for (double x : row->values) {
        NumberText ours, theirs;
        if (std::string(byDigits(x, mode, ours)) != std::string(byToChars(x, mode, theirs))) {
            state.SkipWithError(
                ("texts differ: " + std::string(ours.view()) + " and " + std::string(theirs.view()))
                    .c_str());
            return;
        }
    }
    std::size_t i = 0;
    NumberText text;
    for (auto _ : state) {
        benchmark::DoNotOptimize(textOf(row->values[i], mode, text).data());
        benchmark::ClobberMemory();
        if (++i == row->values.size()) i = 0;
    }
}

const bool registered = [] {
    for (const ValueRow& row : Values)
        for (const Mode& m : Modes)
            for (int precision : {12, 17}) {
                // Fixed shows no magnitude from 1E16 up.
                if (m.display == DisplayMode::FixedPoint &&
                    std::any_of(row.values.begin(), row.values.end(),
                                [](double x) { return std::fabs(x) >= 1E16; }))
                    continue;
                CalcMode mode;
                mode.displayMode = m.display;
                mode.precision = precision;
                const std::string name =
                    std::string(row.name) + "/" + m.name + std::to_string(precision);
                benchmark::RegisterBenchmark((name + "/digits").c_str(), run, &row, mode, byDigits);
                benchmark::RegisterBenchmark((name + "/to_chars").c_str(), run, &row, mode,
                                             byToChars);
            }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
