#include "symbols/exported_value.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "app/process.h"
#include "format/formatters.h"
#include "format/number_conventions.h"
#include "functions/builtins.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "symbols/declarations.h"
#include "symbols/symbol_transfer.h"

namespace {

// Rounded to the digits the tokenizer always takes, the read-back value must be the
// original: never a silent other value.
std::string rounded(double value, int digits) {
    CalcMode mode;
    // Precisions 16 and 17 are compared at 15 digits, because the export may have to write fewer
    // than asked: 1/3 at 17 digits is written with 16.
    mode.precision = std::min(digits, 15);
    return formatNormal(value, mode);
}

class ExportRoundTrip : public testing::Test {
  protected:
    // applyNumberConventions and calcMode act on the whole process, so nothing set here may reach
    // the next test.
    void TearDown() override {
        resetProcessObjects();
        displaySigns = DisplaySigns{};
    }
    TempDir dir_;
};

// Every display mode, standard and precision, values of every kind: export, import into a
// fresh table, compare.
TEST_F(ExportRoundTrip, EveryValueReadsBackAsShownOrTheImportFails) {
    const DisplayMode modes[] = {DisplayMode::Normal,      DisplayMode::Scientific,
                                 DisplayMode::Engineering, DisplayMode::FixedPoint,
                                 DisplayMode::Sexagesimal, DisplayMode::Base};
    const std::pair<int, char> standards[] = {
        {StandardIso, ','}, {StandardPm, '.'}, {StandardAscii, ','}};
    const double values[] = {1.0 / 3,       std::numbers::pi,   -1.797e308, 1e-20,
                             123456789.123, 9007199254740993.0, 0.0,        -0.0};
    const std::string path = dir_.file("round.txt");
    for (DisplayMode mode : modes) {
        for (auto [standard, national] : standards) {
            for (int precision : {1, 12, 15, 16, 17}) {
                resetProcessObjects();
                defineBuiltins(symbolTable, 0);
                applyNumberConventions(standard, national);
                calcMode.displayMode = mode;
                calcMode.base = 16;
                calcMode.precision = precision;
                for (std::size_t i = 0; i < std::size(values); ++i) {
                    symbolTable.defineVariable("v" + std::to_string(i), values[i]);
                    variableList.addVariableName("v" + std::to_string(i));
                }
                TransferOutcome exported = exportSymbols(path);
                ASSERT_TRUE(exported.succeeded());
                EXPECT_TRUE(exported.notExported.empty()) << readFile(path);

                variableList = VariableList();
                symbolTable.clear();
                defineBuiltins(symbolTable, 0);
                ASSERT_TRUE(importSymbols(path).succeeded()) << readFile(path);
                for (std::size_t i = 0; i < std::size(values); ++i) {
                    SCOPED_TRACE(testing::Message()
                                 << "mode " << int(mode) << " standard " << standard
                                 << " precision " << precision << " value " << values[i] << "\n"
                                 << readFile(path));
                    const Symbol* back = symbolTable.find("v" + std::to_string(i));
                    ASSERT_NE(back, nullptr);
                    EXPECT_EQ(rounded(back->value, precision), rounded(values[i], precision));
                }
            }
        }
    }
}

struct TextCase {
    const char* label;
    DisplayMode mode;
    int precision;
    double value;
    // Null when the value has no text that reads back.
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.label;
}

class ExportedValueText : public testing::TestWithParam<TextCase> {
  protected:
    // The mode and precision set by a case must not stay for later tests.
    void TearDown() override { resetProcessObjects(); }
};

TEST_P(ExportedValueText, IsTheMostDigitsThatReadBack) {
    const TextCase& c = GetParam();
    resetProcessObjects();
    calcMode.displayMode = c.mode;
    calcMode.precision = c.precision;
    std::optional<std::string> text = exportedValueText(c.value);
    // Compares presence first; a mismatch stops here, so c.text is not null when it is compared
    // below.
    ASSERT_EQ(text.has_value(), c.text != nullptr);
    if (text) {
        EXPECT_EQ(*text, c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExportedValueText,
    testing::Values(
        // 17 digits of 1/3 are Insignificant digit(s); 16 still read back.
        TextCase{"ThirdAtSeventeen", DisplayMode::Normal, 17, 1.0 / 3, "0,3333333333333333"},
        TextCase{"ThirdAtTwelve", DisplayMode::Normal, 12, 1.0 / 3, "0,333333333333"},
        TextCase{"ScientificKeepsItsForm", DisplayMode::Scientific, 3, 1234, "1,23E+03"},
        // Fixed point's eleven decimals on nine digits are too many to read back.
        TextCase{"FixedFallsBackToNormal", DisplayMode::FixedPoint, 12, 123456789.123,
                 "123456789,123"},
        // "0,00000000000" would read back as 0.
        TextCase{"FixedTinyValue", DisplayMode::FixedPoint, 12, 1e-20, "1E-20"},
        TextCase{"SexagesimalExact", DisplayMode::Sexagesimal, 12, 1.5, "1:30:00"},
        TextCase{"SexagesimalInexact", DisplayMode::Sexagesimal, 12, 1.0 / 7, "0,142857142857"},
        TextCase{"Nan", DisplayMode::Normal, 12, std::nan(""), nullptr},
        TextCase{"Infinity", DisplayMode::Normal, 12, std::numeric_limits<double>::infinity(),
                 nullptr},
        TextCase{"Denormal", DisplayMode::Normal, 12, 5e-324, nullptr},
        // Every digit a 17-digit integer has reads back; one fewer is another number.
        TextCase{"SeventeenDigitInteger", DisplayMode::Normal, 17, 12345678901234568.0,
                 "12345678901234568"},
        TextCase{"SeventeenDigitNegative", DisplayMode::Normal, 17, -98765432109876544.0,
                 "-98765432109876544"},
        // At the ends of the range the nearest text is out of it ("1,79769313486232E+308" is
        // too big, "2,22507E-308" too small): the same digits rounded the other way read back
        // closer than fewer digits do.
        TextCase{"LargestAtFifteen", DisplayMode::Normal, 15, DBL_MAX, "1,79769313486231E+308"},
        TextCase{"LargestAtSixteen", DisplayMode::Normal, 16, DBL_MAX, "1,797693134862315E+308"},
        TextCase{"LargestAtSeventeen", DisplayMode::Normal, 17, DBL_MAX, "1,797693134862315E+308"},
        TextCase{"LowestAtSeventeen", DisplayMode::Normal, 17, -DBL_MAX, "-1,797693134862315E+308"},
        TextCase{"ScientificLargest", DisplayMode::Scientific, 16, DBL_MAX,
                 "1,797693134862315E+308"},
        TextCase{"SmallestNormalAtSix", DisplayMode::Normal, 6, DBL_MIN, "2,22508E-308"},
        // Fewer digits than the precision where no text of more reads back.
        TextCase{"LargestAtSix", DisplayMode::Normal, 6, DBL_MAX, "1,79769E+308"},
        TextCase{"LargestAtOne", DisplayMode::Normal, 1, DBL_MAX, "1,79769E+308"}),
    [](const auto& info) { return std::string(info.param.label); });

// What precision 17 shows, an import gives back: the round trip above compares 15 digits only.
TEST_F(ExportRoundTrip, AtSeventeenDigitsTheValueComesBackWhole) {
    const double values[] = {12345678901234568.0,
                             -98765432109876544.0,
                             9007199254740993.0,
                             72057594037927944.0,
                             1.0 / 3,
                             0.1};
    const std::string path = dir_.file("whole.txt");
    resetProcessObjects();
    defineBuiltins(symbolTable, 0);
    calcMode.precision = 17;
    for (std::size_t i = 0; i < std::size(values); ++i) {
        symbolTable.defineVariable("v" + std::to_string(i), values[i]);
        variableList.addVariableName("v" + std::to_string(i));
    }
    ASSERT_TRUE(exportSymbols(path).succeeded());
    variableList = VariableList();
    symbolTable.clear();
    ASSERT_TRUE(importSymbols(path).succeeded()) << readFile(path);
    for (std::size_t i = 0; i < std::size(values); ++i) {
        const Symbol* back = symbolTable.find("v" + std::to_string(i));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->value, values[i]) << readFile(path);
    }
}

// A line that imported would give the variable a value it never had; a comment keeps the
// name in view, and the export says so.
TEST_F(ExportRoundTrip, ValuesNoTextCarriesAreCommentsAndReported) {
    resetProcessObjects();
    defineBuiltins(symbolTable, 0);
    ASSERT_TRUE(declareVariable("a", "1"));
    symbolTable.defineVariable("n", std::nan(""));
    variableList.addVariableName("n");
    const std::string path = dir_.file("nan.txt");
    TransferOutcome outcome = exportSymbols(path);
    ASSERT_TRUE(outcome.succeeded());
    EXPECT_EQ(outcome.notExported, std::vector<std::string>{"n"});
    EXPECT_EQ(readFile(path), "a= 1\n# n= nan (no number text holds this value)\n");

    symbolTable.clear();
    variableList = VariableList();
    ASSERT_TRUE(importSymbols(path).succeeded());
    EXPECT_EQ(symbolTable.find("n"), nullptr);
}

}  // namespace
