// Per input, our engine beside muparser on the same corpus. Both parse the text anew on every
// iteration: muparser's SetExpr drops its byte code, ours has none. Each row runs three ways:
// "engine" parses and evaluates only; "tallypad" is a whole EXE (also the answer, the result
// history and the result's text), which is what muparser is held against.

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <string>

#include "app/evaluation.h"
#include "app/process.h"
#include "app/startup_sequence.h"
#include "cli/cli_options.h"

namespace {

struct CorpusRow {
    const char* name;
    std::string ours;
    std::string muparser;  // the same input where its syntax differs
};

std::string sumOfTerms(int count) {
    std::string text = "1";
    for (int i = 2; i <= count; ++i) text.append("+").append(std::to_string(i));
    return text;
}

std::string nested(int depth) {
    return std::string(depth, '(') + "1" + std::string(depth, ')');
}

// f(x) = x^2 + 2x + 1 as a user function; muparser has none, so its f parses the same body
// on every call, as our user functions do.
// muparser reads no base prefixes, digit groups or sexagesimal groups: it gets the same value
// written as a plain decimal.
const CorpusRow Corpus[] = {
    {"Literal", "42", "42"},
    {"IntegerLiteral", "123456789012", "123456789012"},
    {"LongIntegerLiteral", "12345678901234567890", "12345678901234567890"},
    {"RealLiteral", "3.14159265358979", "3.14159265358979"},
    {"FractionLiteral", "0.000123456789", "0.000123456789"},
    {"ExponentLiteral", "6.02214076e23", "6.02214076e23"},
    {"NegativeExponentLiteral", "1.602176634e-19", "1.602176634e-19"},
    {"HexLiteral", "0x7FFFFFFF", "2147483647"},
    {"BinaryLiteral", "0b1011011101111", "5871"},
    {"DigitGroupsLiteral", "1 000 000", "1000000"},
    {"SexagesimalLiteral", "12:34:56.5", "12.582361111111111"},
    {"ShortArithmetic", "2+3*4-5/2", "2+3*4-5/2"},
    {"NestedParentheses", "((1+2)*(3-4))/((5+6)*(7-8))", "((1+2)*(3-4))/((5+6)*(7-8))"},
    {"FunctionCalls", "sin(0.5)+cos(0.5)*sqrt(2)+ln(10)", "sin(0.5)+cos(0.5)*sqrt(2)+ln(10)"},
    {"PowersAndFactorials", "2^10+3^4-5!+4!", "2^10+3^4-5!+4!"},
    {"Sum200Terms", sumOfTerms(200), sumOfTerms(200)},
    {"Nested100Parentheses", nested(100), nested(100)},
    {"NamesAndAssignments", "x=3;y=x*2+1;x*y+pi", "x=3,y=x*2+1,x*y+_pi"},
    {"UserFunctionCall", "f(3)+f(4)", "f(3)+f(4)"},
};

void setUpEngine() {
    static bool done = false;
    if (done) return;
    done = true;
    defineStartupSymbols();
    // Millions of results would measure the allocator, not the engine: the terminal
    // calculator's bound keeps the history as it keeps it.
    resultHistoryLimit = DefaultResultsKept;
    symbolTable.defineUserFunction("f", "#*#+2*#+1");
}

void engine(benchmark::State& state, const CorpusRow* row) {
    setUpEngine();
    for (auto _ : state) {
        mainExpr.setText(row->ours);
        benchmark::DoNotOptimize(mainExpr.evaluate());
    }
    if (mainExpr.errorCode() != 0) state.SkipWithError("the input failed");
}

// Takes each result's text, as the terminal calculator's output does before writing it.
class KeepingSink : public StatementSink {
  public:
    void showValue(double, std::string_view text) override {
        benchmark::DoNotOptimize(text.data());
        benchmark::ClobberMemory();
    }
    void showError(const std::string&, int) override { failed = true; }
    bool failed = false;
};

void ours(benchmark::State& state, const CorpusRow* row) {
    setUpEngine();
    KeepingSink sink;
    bool completed = true;
    for (auto _ : state) {
        completed = evaluateInputText(row->ours, sink).end == EvaluationEnd::Completed && completed;
    }
    if (!completed || sink.failed) state.SkipWithError("the input failed");
}

double factorialOf(double x) {
    double product = 1;
    for (int n = static_cast<int>(x); n > 1; --n) product *= n;
    return product;
}

double variableX = 0;
double variableY = 0;
double argumentOfF = 0;
mu::Parser* bodyOfF = nullptr;

double userF(double x) {
    argumentOfF = x;
    bodyOfF->SetExpr("_x*_x+2*_x+1");
    return bodyOfF->Eval();
}

void muparser(benchmark::State& state, const CorpusRow* row) {
    mu::Parser body;
    body.DefineVar("_x", &argumentOfF);
    bodyOfF = &body;
    mu::Parser parser;
    parser.DefinePostfixOprt("!", factorialOf);
    parser.DefineVar("x", &variableX);
    parser.DefineVar("y", &variableY);
    parser.DefineFun("f", userF, false);
    try {
        for (auto _ : state) {
            parser.SetExpr(row->muparser);
            benchmark::DoNotOptimize(parser.Eval());
        }
    } catch (const mu::Parser::exception_type& e) {
        state.SkipWithError(e.GetMsg().c_str());
    }
}

// The two benchmarks of a row run next to each other, so their ratio is read off one run.
const bool registered = [] {
    for (const CorpusRow& row : Corpus) {
        benchmark::RegisterBenchmark((std::string(row.name) + "/engine").c_str(), engine, &row);
        benchmark::RegisterBenchmark((std::string(row.name) + "/tallypad").c_str(), ours, &row);
        benchmark::RegisterBenchmark((std::string(row.name) + "/muparser").c_str(), muparser, &row);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
