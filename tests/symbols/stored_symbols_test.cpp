#include "symbols/stored_symbols.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "app/process.h"
#include "temp_dir.h"

namespace {

using namespace std::string_literals;

const std::string XIsTwoAndAHalf = "x\0\0\0\0\0\0\0\x04\x40"s;

class StoredSymbols : public testing::Test {
  protected:
    void SetUp() override { resetProcessObjects(); }
    void TearDown() override { resetProcessObjects(); }

    static void defineVariable(int slot, const std::string& name, double value) {
        // Fill the slots below so that the name lands in the slot asked for.
        for (int i = variableList.count(); i < slot; ++i)
            variableList.addVariableName("pad" + std::to_string(i));
        variableList.addVariableName(name);
        symbolTable.defineVariable(name, value);
    }
};

TEST_F(StoredSymbols, VariableEntryIsNameZeroAndLittleEndianDouble) {
    defineVariable(0, "x", 2.5);
    EXPECT_EQ(userSymbolsRecord(UserSymbolKind::Variable), XIsTwoAndAHalf);
}

TEST_F(StoredSymbols, FunctionEntryIsDeclarationAndDefinitionZeroTerminated) {
    functionList.addFunctionDeclaration("f", "(x;y)");
    symbolTable.defineUserFunction("f", "#*#1+#");
    EXPECT_EQ(userSymbolsRecord(UserSymbolKind::Function), "f(x;y)\0#*#1+#\0"s);
}

TEST_F(StoredSymbols, EmptySlotsAreLeftOutAndCloseUpOnLoading) {
    defineVariable(0, "a", 1);
    defineVariable(5, "b", -0.5);
    for (int i = 1; i < 5; ++i) variableList.removeVariableName("pad" + std::to_string(i));
    std::string record = userSymbolsRecord(UserSymbolKind::Variable);
    EXPECT_EQ(record,
              "a\0\0\0\0\0\0\0\xF0\x3F"s
              "b\0\0\0\0\0\0\0\xE0\xBF"s);

    resetProcessObjects();
    takeUserSymbolsRecord(UserSymbolKind::Variable, record);
    EXPECT_EQ(*variableList.slot(0), "a");
    EXPECT_EQ(*variableList.slot(1), "b");
    EXPECT_EQ(symbolTable.find("b")->value, -0.5);
}

TEST_F(StoredSymbols, SlotsNotBoundToTheirKindAreLeftOut) {
    variableList.addVariableName("unbound");
    defineVariable(1, "both", 3);
    functionList.addFunctionDeclaration("both", "(x)");
    symbolTable.defineUserFunction("both", "#");
    EXPECT_EQ(userSymbolsRecord(UserSymbolKind::Variable), "");
    EXPECT_EQ(userSymbolsRecord(UserSymbolKind::Function), "both(x)\0#\0"s);
}

TEST_F(StoredSymbols, FunctionsAreTakenAsStoredWithTheirArgumentCount) {
    takeUserSymbolsRecord(UserSymbolKind::Function, "g(a;b;c)\0#2\0h x;y\0#1\0"s);
    EXPECT_EQ(*functionList.slot(0), "g(a;b;c)");
    EXPECT_EQ(*functionList.slot(1), "h x;y");
    EXPECT_EQ(symbolTable.find("g")->argumentCount, 3);
    EXPECT_EQ(symbolTable.find("h")->definition, "#1");
}

struct CutCase {
    const char* label;
    UserSymbolKind kind;
    std::string record;
    int loaded;  // the intact entries before the cut
};

void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.label;
}

class DamagedRecord : public StoredSymbols, public testing::WithParamInterface<CutCase> {};

TEST_P(DamagedRecord, LoadsTheIntactEntriesAndNothingBeyondTheData) {
    const CutCase& c = GetParam();
    // Zero bytes right after the data would complete any entry cut short, were they read.
    const std::string withMore = c.record + std::string(10, '\0');
    takeUserSymbolsRecord(c.kind, std::string_view(withMore).substr(0, c.record.size()));
    const UserSymbolSlots& list = c.kind == UserSymbolKind::Variable
                                      ? static_cast<const UserSymbolSlots&>(variableList)
                                      : functionList;
    EXPECT_EQ(list.count(), c.loaded);
    EXPECT_EQ(symbolTable.find("x") != nullptr, c.loaded > 0);
    EXPECT_EQ(symbolTable.find("y"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedRecord,
    testing::Values(
        CutCase{"valueCutShort", UserSymbolKind::Variable, XIsTwoAndAHalf + "y\0\0\0\0\0\0\0\x04"s,
                1},
        CutCase{"nameWithoutZero", UserSymbolKind::Variable, XIsTwoAndAHalf + "y", 1},
        CutCase{"zeroThenNothing", UserSymbolKind::Variable, "y\0"s, 0},
        CutCase{"onlyAZero", UserSymbolKind::Variable, "\0"s, 0},
        CutCase{"definitionWithoutZero", UserSymbolKind::Function, "x(a)\0#\0y(a)\0#"s, 1},
        CutCase{"declarationWithoutZero", UserSymbolKind::Function, "x(a)\0#\0y(a)"s, 1},
        CutCase{"emptyNamesSkipped", UserSymbolKind::Function, "\0\0(y)\0#\0x(a)\0#\0"s, 1},
        CutCase{"empty", UserSymbolKind::Function, "", 0},
        // A hand-edited line break could never be exported; the entry is skipped.
        CutCase{"lineBreakInDefinition", UserSymbolKind::Function, "y(a)\0#\n+1\0x(a)\0#\0"s, 1},
        CutCase{"lineBreakInDeclaration", UserSymbolKind::Function, "y(a\r)\0#\0x(a)\0#\0"s, 1},
        CutCase{"lineBreakInName", UserSymbolKind::Variable,
                "y\n\0\0\0\0\0\0\0\0\0"s + XIsTwoAndAHalf, 1}),
    [](const auto& info) { return info.param.label; });

TEST_F(StoredSymbols, OnlyTheFirstSixtyFourEntriesAreLoaded) {
    std::string variables, functions;
    for (int i = 0; i < 65; ++i) {
        std::string name = "n" + std::to_string(i);
        variables += name + "\0\0\0\0\0\0\0\xF0\x3F"s;
        functions += name + "(x)\0#\0"s;
    }
    takeUserSymbolsRecord(UserSymbolKind::Variable, variables);
    EXPECT_EQ(variableList.count(), 64);
    EXPECT_EQ(symbolTable.find("n64"), nullptr);
    EXPECT_FALSE(variableList.full);

    symbolTable.clear();
    takeUserSymbolsRecord(UserSymbolKind::Function, functions);
    EXPECT_EQ(functionList.count(), 64);
    EXPECT_EQ(*functionList.slot(63), "n63(x)");
    EXPECT_EQ(symbolTable.find("n64"), nullptr);
}

TEST_F(StoredSymbols, ARepeatedNameKeepsOneSlotWithTheLaterEntry) {
    takeUserSymbolsRecord(UserSymbolKind::Variable,
                          XIsTwoAndAHalf + "z\0\0\0\0\0\0\0\0\0"s + "x\0\0\0\0\0\0\0\xF0\x3F"s);
    EXPECT_EQ(variableList.count(), 2);
    EXPECT_EQ(symbolTable.find("x")->value, 1);
}

TEST_F(StoredSymbols, RandomBytesLoadWithoutHarm) {
    std::mt19937 random(4);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        std::string record(static_cast<std::size_t>(random() % 300), '\0');
        // Mostly small values, so that zero bytes and name characters both occur.
        for (char& c : record) c = static_cast<char>(byte(random) % 4 == 0 ? 0 : byte(random));
        for (UserSymbolKind kind : {UserSymbolKind::Variable, UserSymbolKind::Function}) {
            takeUserSymbolsRecord(kind, record);
            std::string again = userSymbolsRecord(kind);
            EXPECT_LE(again.size(), record.size()) << "nothing beyond the data, round " << round;
        }
        EXPECT_LE(variableList.count(), 64);
        resetProcessObjects();
    }
}

// Through the profile, whose file lives in a temporary directory.
class StoredSymbolsInProfile : public StoredSymbols {
  protected:
    void SetUp() override {
        StoredSymbols::SetUp();
        ASSERT_FALSE(dir_.path().empty());
        ASSERT_TRUE(profile.open(dir_.file("tallypad.ini")));
    }
    static std::string record(std::string_view key) {
        auto size = profile.querySize(ProfileApplication, key);
        if (!size) return "<missing>";
        std::string bytes(*size, '\0');
        profile.queryData(ProfileApplication, key, bytes.data(), *size);
        return bytes;
    }
    TempDir dir_;
};

TEST_F(StoredSymbolsInProfile, StoreThenLoadGivesTheSymbolsBack) {
    defineVariable(0, "x", 2.5);
    functionList.addFunctionDeclaration("g", "(a;b;c)");
    symbolTable.defineUserFunction("g", "#2");
    storeUserSymbols(UserSymbolKind::Variable);
    storeUserSymbols(UserSymbolKind::Function);
    EXPECT_EQ(record(VariablesKey), XIsTwoAndAHalf);
    EXPECT_EQ(record(FunctionsKey), "g(a;b;c)\0#2\0"s);

    resetProcessObjects();
    ASSERT_TRUE(profile.open(dir_.file("tallypad.ini")));
    loadUserSymbols();
    EXPECT_EQ(symbolTable.find("x")->value, 2.5);
    EXPECT_EQ(symbolTable.find("g")->argumentCount, 3);
    EXPECT_EQ(*functionList.slot(0), "g(a;b;c)");
}

TEST_F(StoredSymbolsInProfile, DeletingTheLastFunctionStoresAnEmptyRecord) {
    functionList.addFunctionDeclaration("f", "(x)");
    symbolTable.defineUserFunction("f", "#");
    storeUserSymbols(UserSymbolKind::Function);
    functionList.removeFunctionDeclaration("f");
    storeUserSymbols(UserSymbolKind::Function);
    EXPECT_EQ(record(FunctionsKey), "");
    loadUserSymbols();
    EXPECT_EQ(functionList.count(), 0);
}

TEST_F(StoredSymbolsInProfile, ANameInBothRecordsEndsUpAFunction) {
    const std::string variables = "v\0\0\0\0\0\0\0\xF0\x3F"s;
    const std::string functions = "v(x)\0#\0"s;
    profile.writeData(ProfileApplication, VariablesKey, variables.data(), variables.size());
    profile.writeData(ProfileApplication, FunctionsKey, functions.data(), functions.size());
    loadUserSymbols();
    EXPECT_EQ(symbolTable.find("v")->kind, SymbolKind::UserFunction);
    EXPECT_EQ(variableList.indexOf("v"), 0);
}

TEST_F(StoredSymbolsInProfile, MissingRecordsLoadNothing) {
    loadUserSymbols();
    EXPECT_EQ(variableList.count() + functionList.count(), 0);
}

}  // namespace
