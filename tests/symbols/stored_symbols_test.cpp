/*
 * Checks how user variables and functions are turned into byte records, kept in a profile and read
 * back. Names and declarations sit in the slots of variableList and functionList, while
 * symbolTable holds values and definitions, and a record is built from slots whose name the table
 * binds to the same kind. The first tests hand records straight to takeUserSymbolsRecord and
 * compare bytes from userSymbolsRecord; later ones go through the profile with storeUserSymbols
 * and loadUserSymbols. A store merges this run's symbols with what another run has written
 * meanwhile, tried with a second Profile object and with child processes. After a reset, the
 * profile has to be opened again before symbols are loaded from it.
 */
#include "symbols/stored_symbols.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/process.h"
#include "lists/symbol_names.h"
#include "storage/profile_format.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "symbols/declarations.h"
#include "symbols/symbol_transfer.h"

namespace {

using namespace std::string_literals;

// Ten bytes: the name, its terminating zero, then the double 2.5. Its bits are 0x4004000000000000,
// so in little-endian order six zero bytes come before 04 and 40. The s suffix keeps the full
// length; a plain literal turned into a std::string would end at the first zero.
const std::string XIsTwoAndAHalf = "x\0\0\0\0\0\0\0\x04\x40"s;

// Fixture for records handled in memory, without a profile. A derived fixture with its own SetUp
// has to call this one first, because the lists and the table are globals that outlive the test
// object.
class StoredSymbols : public testing::Test {
  protected:
    void SetUp() override { resetProcessObjects(); }
    void TearDown() override { resetProcessObjects(); }

    // Fills both places a stored variable needs: the slot that gives its position in the record
    // and the table entry that gives its value. The padding names get no table entry, so they hold
    // a slot but do not appear in a record. This works only while no more than slot names are in
    // the list and they leave no gaps.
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

// With a in slot 0 and b in slot 5, the record holds just the two entries back to back, so a slot
// number is not stored. Loading therefore puts b in slot 1. The value bytes are F0 3F for 1.0 and
// E0 BF for -0.5, whose top byte carries the sign bit.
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

// Here "unbound" has a slot but no table entry, and "both" has a slot in each list while the table
// can bind it to one kind only. The later function definition takes over the name, so the variable
// slot no longer matches its kind and the variable record comes out empty.
TEST_F(StoredSymbols, SlotsNotBoundToTheirKindAreLeftOut) {
    variableList.addVariableName("unbound");
    defineVariable(1, "both", 3);
    functionList.addFunctionDeclaration("both", "(x)");
    symbolTable.defineUserFunction("both", "#");
    EXPECT_EQ(userSymbolsRecord(UserSymbolKind::Variable), "");
    EXPECT_EQ(userSymbolsRecord(UserSymbolKind::Function), "both(x)\0#\0"s);
}

// The declaration text is kept unchanged, including the form "h x;y" without parentheses, while
// the table gets the bare name before it. The argument count is not stored but worked out from the
// text: "g(a;b;c)" gives 3.
TEST_F(StoredSymbols, FunctionsAreTakenAsStoredWithTheirArgumentCount) {
    takeUserSymbolsRecord(UserSymbolKind::Function, "g(a;b;c)\0#2\0h x;y\0#1\0"s);
    EXPECT_EQ(*functionList.slot(0), "g(a;b;c)");
    EXPECT_EQ(*functionList.slot(1), "h x;y");
    EXPECT_EQ(symbolTable.find("g")->argumentCount, 3);
    EXPECT_EQ(symbolTable.find("h")->definition, "#1");
}

// One damaged record. In these cases the entry meant to survive is named x and the damaged one y,
// which lets the test tell them apart by name whatever the kind.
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
    // The view is cut without copying, so the ten extra zeros really lie in memory just past its
    // end. In valueCutShort the value of y has seven bytes, and reading one byte too far would
    // finish it and load y.
    takeUserSymbolsRecord(c.kind, std::string_view(withMore).substr(0, c.record.size()));
    // The two lists have different types, so one operand is cast to the common base and the other
    // converts to it. Both stay references, which means the global list itself is examined and not
    // a copy.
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

// The names run from n0 to n64, one more than the slots can hold. Loading stops after 64 entries
// without raising the full flag, so an overlong record does not look like a user's declaration
// that found no room.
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

    // Both records use the same names. Clearing the table makes the function checks rest on the
    // second load alone, while the variable list keeps its 64 names.
    symbolTable.clear();
    takeUserSymbolsRecord(UserSymbolKind::Function, functions);
    EXPECT_EQ(functionList.count(), 64);
    EXPECT_EQ(*functionList.slot(63), "n63(x)");
    EXPECT_EQ(symbolTable.find("n64"), nullptr);
}

// x comes first with 2.5 and again after z with 1. The second entry replaces the value but takes
// no new slot, so the count is 2 and not 3.
TEST_F(StoredSymbols, ARepeatedNameKeepsOneSlotWithTheLaterEntry) {
    takeUserSymbolsRecord(UserSymbolKind::Variable,
                          XIsTwoAndAHalf + "z\0\0\0\0\0\0\0\0\0"s + "x\0\0\0\0\0\0\0\xF0\x3F"s);
    EXPECT_EQ(variableList.count(), 2);
    EXPECT_EQ(symbolTable.find("x")->value, 1);
}

TEST_F(StoredSymbols, RandomBytesLoadWithoutHarm) {
    // The fixed seed repeats the same byte sequences on each run, so a failing round number can be
    // reproduced.
    std::mt19937 random(4);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        std::string record(static_cast<std::size_t>(random() % 300), '\0');
        // Mostly small values, so that zero bytes and name characters both occur.
        for (char& c : record) c = static_cast<char>(byte(random) % 4 == 0 ? 0 : byte(random));
        for (UserSymbolKind kind : {UserSymbolKind::Variable, UserSymbolKind::Function}) {
            takeUserSymbolsRecord(kind, record);
            std::string again = userSymbolsRecord(kind);
            // Entries can be dropped or merged in loading but not grow, so writing back what was
            // loaded may not need more bytes than were given. A longer result would mean that
            // bytes from outside the record were taken in.
            EXPECT_LE(again.size(), record.size()) << "nothing beyond the data, round " << round;
        }
        EXPECT_LE(variableList.count(), 64);
        resetProcessObjects();
    }
}

// Through the profile, whose file lives in a temporary directory.
class StoredSymbolsInProfile : public StoredSymbols {
  protected:
    // The base reset comes first, since the profile has to be opened after it. A failed ASSERT
    // here keeps the test body from running, so no test works on a profile that did not open.
    void SetUp() override {
        StoredSymbols::SetUp();
        ASSERT_FALSE(dir_.path().empty());
        ASSERT_TRUE(profile.open(dir_.file("tallypad.ini")));
    }
    // Reads the raw bytes the profile holds under a key. A key that is absent gives "<missing>",
    // which keeps it distinct from a record that was stored with no entries and gives an empty
    // string.
    static std::string record(std::string_view key) {
        auto size = profile.querySize(ProfileApplication, key);
        if (!size) return "<missing>";
        std::string bytes(*size, '\0');
        profile.queryData(ProfileApplication, key, bytes.data(), *size);
        return bytes;
    }
    // The fixture object is destroyed after TearDown, so the process objects are reset while the
    // directory still exists.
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
    // The reset stands in for a new start of the program: what is found afterwards can only have
    // come from the file.
    ASSERT_TRUE(profile.open(dir_.file("tallypad.ini")));
    loadUserSymbols();
    EXPECT_EQ(symbolTable.find("x")->value, 2.5);
    EXPECT_EQ(symbolTable.find("g")->argumentCount, 3);
    EXPECT_EQ(*functionList.slot(0), "g(a;b;c)");
}

// Only the declaration is removed and the table still defines f, yet f disappears from the record,
// because entries are gathered from the slots. The store must write the empty record; keeping the
// previous one would bring f back at the next load.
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

// The table holds one binding for each name, and the function is the one left standing. The
// variable list still shows v in slot 0, but that slot is no longer bound to its kind, so a later
// variable record would leave it out.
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

// Builds the expected bytes apart from the code under test. Shifting the bits rather than copying
// memory gives little-endian order on any host: for 1.0, 0x3FF0000000000000, the steps i = 6 and i
// = 7 append F0 and 3F after six zeros.
std::string variableEntry(const std::string& name, double value) {
    std::string entry = name + '\0';
    auto bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) entry += static_cast<char>(bits >> (8 * i));
    return entry;
}

std::string functionEntry(const std::string& declaration, const std::string& definition) {
    return declaration + '\0' + definition + '\0';
}

// Sets a variable directly in the list and the table, without parsing. For a name already present
// the slot stays and just the value changes, which is why the merge cases can expect a changed
// entry at its old place.
void setVariable(const std::string& name, double value) {
    variableList.addVariableName(name);
    symbolTable.defineVariable(name, value);
}

void setFunction(const std::string& name, const std::string& parameters,
                 const std::string& definition) {
    functionList.addFunctionDeclaration(name, parameters);
    symbolTable.defineUserFunction(name, definition);
}

// Clears the slot and the binding together, the counterpart of setVariable.
void deleteVariable(const std::string& name) {
    variableList.removeVariableName(name);
    symbolTable.remove(name);
}

// What both runs loaded, what another run stored after that, what this run changes before
// it stores, and the record that store leaves.
struct MergeCase {
    const char* label;
    UserSymbolKind kind;
    std::string loaded;
    // The complete record the other run leaves behind, not just its additions: an entry in loaded
    // that is absent here counts as deleted by that run.
    std::string other;
    std::function<void()> change;
    std::string expected;
};

void PrintTo(const MergeCase& c, std::ostream* os) {
    *os << c.label;
}

class StoreAfterAnotherRun : public StoredSymbolsInProfile,
                             public testing::WithParamInterface<MergeCase> {};

// Three states meet here: what this run loaded, what the file holds now and what this run has in
// memory. An entry differing from the loaded state only in memory is this run's change, and one
// differing only in the file is the other run's. Where both changed it, this run's store is the
// later action and wins.
TEST_P(StoreAfterAnotherRun, KeepsWhatTheOtherRunChangedAndThisOneDidNot) {
    const MergeCase& c = GetParam();
    const std::string_view key = c.kind == UserSymbolKind::Variable ? VariablesKey : FunctionsKey;
    ASSERT_TRUE(profile.writeData(ProfileApplication, key, c.loaded.data(), c.loaded.size()));
    loadUserSymbols();
    {
        // A second Profile on the same file plays the other run inside this process. The global
        // profile is not told of the write, so the following store has to find the new bytes in
        // the file by itself.
        Profile other;
        ASSERT_TRUE(other.open(dir_.file("tallypad.ini")));
        ASSERT_TRUE(other.writeData(ProfileApplication, key, c.other.data(), c.other.size()));
    }
    c.change();
    storeUserSymbols(c.kind);
    EXPECT_EQ(record(key), c.expected);
}

// Gives entries prefix0, prefix1 and so on with the index as value, so the expected record shows
// both which entries were kept and in what order.
std::string manyVariables(const std::string& prefix, int count) {
    std::string record;
    for (int i = 0; i < count; ++i) record += variableEntry(prefix + std::to_string(i), i);
    return record;
}

// The expected records also fix the order: this run's symbols come first in slot order, then what
// only the other run has. In the first case a and c are this run's and b is added behind them,
// although the file held a and b before c existed.
INSTANTIATE_TEST_SUITE_P(
    Table, StoreAfterAnotherRun,
    testing::Values(
        MergeCase{"anotherRunsAdditionStays", UserSymbolKind::Variable, variableEntry("a", 1),
                  variableEntry("a", 1) + variableEntry("b", 2), [] { setVariable("c", 3); },
                  variableEntry("a", 1) + variableEntry("c", 3) + variableEntry("b", 2)},
        MergeCase{"thisRunsDeletionHolds", UserSymbolKind::Variable,
                  variableEntry("a", 1) + variableEntry("b", 2),
                  variableEntry("a", 1) + variableEntry("b", 2) + variableEntry("c", 3),
                  [] { deleteVariable("b"); }, variableEntry("a", 1) + variableEntry("c", 3)},
        MergeCase{"anotherRunsChangeWinsWhereThisRunChangedNothing", UserSymbolKind::Variable,
                  variableEntry("a", 1) + variableEntry("b", 2),
                  variableEntry("a", 5) + variableEntry("b", 2), [] { setVariable("b", 7); },
                  variableEntry("a", 5) + variableEntry("b", 7)},
        MergeCase{"thisRunsChangeWins", UserSymbolKind::Variable, variableEntry("a", 1),
                  variableEntry("a", 5), [] { setVariable("a", 9); }, variableEntry("a", 9)},
        // What another run deleted stays deleted where this run left it alone; a change this
        // run stores after that deletion is the newer action and brings the entry back.
        MergeCase{"anotherRunsDeletionHoldsWhereThisRunChangedNothing", UserSymbolKind::Variable,
                  variableEntry("a", 1) + variableEntry("b", 2), variableEntry("a", 1),
                  [] { setVariable("c", 3); }, variableEntry("a", 1) + variableEntry("c", 3)},
        MergeCase{"aChangeStoredAfterAnotherRunsDeletionWins", UserSymbolKind::Variable,
                  variableEntry("a", 1) + variableEntry("b", 2), variableEntry("a", 1),
                  [] { setVariable("b", 7); }, variableEntry("a", 1) + variableEntry("b", 7)},
        MergeCase{"aRedeclarationWithTheSameValueIsAChange", UserSymbolKind::Variable,
                  variableEntry("a", 1) + variableEntry("b", 2), variableEntry("a", 1),
                  [] { ASSERT_TRUE(declareVariable("b", "2")); },
                  variableEntry("a", 1) + variableEntry("b", 2)},
        MergeCase{"aFunctionAnotherRunDeletedStaysDeleted", UserSymbolKind::Function,
                  functionEntry("f(x)", "#") + functionEntry("g(x)", "-#"),
                  functionEntry("g(x)", "-#"), [] { setFunction("h", "(z)", "#+1"); },
                  functionEntry("g(x)", "-#") + functionEntry("h(z)", "#+1")},
        MergeCase{"aNameStoredTwiceKeepsItsLaterEntry", UserSymbolKind::Variable, "",
                  variableEntry("b", 1) + variableEntry("b", 2), [] { setVariable("a", 3); },
                  variableEntry("a", 3) + variableEntry("b", 2)},
        MergeCase{"entriesNoLoadWouldTakeAreDropped", UserSymbolKind::Variable, "",
                  variableEntry("", 1) + variableEntry("x\ny", 1) + variableEntry("b", 2),
                  [] { setVariable("a", 3); }, variableEntry("a", 3) + variableEntry("b", 2)},
        MergeCase{"atMostSixtyFourEntriesThisRunsFirst", UserSymbolKind::Variable, "",
                  manyVariables("other", 10),
                  [] {
                      for (int i = 0; i < 60; ++i) setVariable("mine" + std::to_string(i), i);
                  },
                  manyVariables("mine", 60) + manyVariables("other", 4)},
        MergeCase{"functionsByTheirName", UserSymbolKind::Function,
                  functionEntry("f(x)", "#") + functionEntry("old(x)", "#"),
                  functionEntry("f(x;y)", "#*#1") + functionEntry("old(x)", "#") +
                      functionEntry("g(y)", "-#"),
                  [] {
                      functionList.removeFunctionDeclaration("old");
                      symbolTable.remove("old");
                      setFunction("h", "(z)", "#+1");
                  },
                  functionEntry("f(x;y)", "#*#1") + functionEntry("h(z)", "#+1") +
                      functionEntry("g(y)", "-#")}),
    [](const auto& info) { return info.param.label; });

// The baseline moves with each store: a value this run stored and then left alone gives way
// to another run's later one, and keeps giving way.
TEST_F(StoredSymbolsInProfile, EachStoreIsTheBaselineOfTheNext) {
    // The first store makes a = 2 the baseline, then the other run writes 5. The two stores that
    // follow must both treat a as untouched here, although this run's memory and the file now
    // disagree; comparing memory with the file alone would bring the 2 back.
    setVariable("a", 2);
    storeUserSymbols(UserSymbolKind::Variable);
    Profile other;
    ASSERT_TRUE(other.open(dir_.file("tallypad.ini")));
    const std::string theirs = variableEntry("a", 5);
    ASSERT_TRUE(other.writeData(ProfileApplication, VariablesKey, theirs.data(), theirs.size()));

    setVariable("b", 1);
    storeUserSymbols(UserSymbolKind::Variable);
    EXPECT_EQ(record(VariablesKey), variableEntry("a", 5) + variableEntry("b", 1));
    setVariable("c", 1);
    storeUserSymbols(UserSymbolKind::Variable);
    EXPECT_EQ(record(VariablesKey),
              variableEntry("a", 5) + variableEntry("b", 1) + variableEntry("c", 1));
    setVariable("a", 3);  // a change of this run's own wins again
    storeUserSymbols(UserSymbolKind::Variable);
    EXPECT_EQ(record(VariablesKey),
              variableEntry("a", 3) + variableEntry("b", 1) + variableEntry("c", 1));
}

// Two windows on one home, each its own process: the parent and a child that starts after
// the parent has loaded, imports 60 symbols and stores them before the parent stores its own.
int runAsAnotherWindow(const std::string& profilePath, const std::function<void()>& work) {
    return runInChild([&] {
        // The child begins with a copy of the parent's objects, symbols included. Without the
        // reset they would count as the child's own, and the test would not show what comes from
        // the file.
        resetProcessObjects();
        // A distinct exit code tells a profile that could not be opened apart from a finished run,
        // which gives 0.
        if (!profile.open(profilePath)) return 2;
        loadUserSymbols();
        work();
        return 0;
    });
}

std::vector<std::string> variableNames(const std::string& record) {
    std::vector<std::string> names;
    for (std::size_t pos = 0; pos < record.size();) {
        std::size_t zero = record.find('\0', pos);
        if (zero == std::string::npos) break;
        names.push_back(record.substr(pos, zero - pos));
        // Steps over the terminating zero and the eight value bytes. The value often contains
        // zeros itself, so searching on from the first zero would take parts of it for names. For
        // "a0" at position 0 the zero is at 2 and the next name starts at 11.
        pos = zero + 1 + 8;
    }
    return names;
}

TEST_F(StoredSymbolsInProfile, AnotherWindowsImportSurvivesThisWindowsStore) {
    setVariable("kept", 1);
    storeUserSymbols(UserSymbolKind::Variable);
    // The child loads "kept", adds 30 variables and 30 functions and ends before the parent
    // stores. The parent has loaded none of them, so a store that just wrote out its own memory
    // would erase 60 symbols.
    ASSERT_EQ(runAsAnotherWindow(dir_.file("tallypad.ini"),
                                 [] {
                                     for (int i = 0; i < 30; ++i) {
                                         setVariable("v" + std::to_string(i), i);
                                         setFunction("f" + std::to_string(i), "(x)", "#");
                                     }
                                     storeUserSymbols(UserSymbolKind::Function);
                                     storeUserSymbols(UserSymbolKind::Variable);
                                 }),
              0);
    setVariable("mine", 2);
    setFunction("g", "(x)", "#");
    storeUserSymbols(UserSymbolKind::Variable);
    storeUserSymbols(UserSymbolKind::Function);

    resetProcessObjects();
    ASSERT_TRUE(profile.open(dir_.file("tallypad.ini")));
    loadUserSymbols();
    // The functions are the child's 30 plus g. The variables are kept and mine from this window,
    // followed by the child's 30, so v0 is in slot 2.
    EXPECT_EQ(functionList.count(), 31);
    ASSERT_EQ(variableList.count(), 32);
    EXPECT_EQ(*variableList.slot(1), "mine");
    EXPECT_EQ(*variableList.slot(2), "v0");
    ASSERT_NE(symbolTable.find("v29"), nullptr);
    EXPECT_EQ(symbolTable.find("v29")->value, 29);
    EXPECT_EQ(symbolTable.find("f29")->kind, SymbolKind::UserFunction);
}

// Both windows add symbols at once, each storing after every one.
TEST_F(StoredSymbolsInProfile, WindowsStoringAtOnceKeepEachOthersSymbols) {
    const std::string path = dir_.file("tallypad.ini");
    // A child writes one byte to ready once it has loaded. Nothing is ever written to go: the
    // children wait there for end of file, which one close in the parent gives to both at the same
    // moment.
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    std::vector<ChildProcess> windows;
    for (const char* prefix : {"a", "b"}) {
        windows.emplace_back([&] {
            ::close(go[1]);
            resetProcessObjects();
            if (!profile.open(path)) return 2;
            loadUserSymbols();
            char byte = 0;
            // A read result of 0 is the end of file that serves as the start signal. It can only
            // arrive when no write end is left open, which is why the child closes its own copy of
            // go[1] first.
            if (::write(ready[1], &byte, 1) != 1 || ::read(go[0], &byte, 1) != 0) return 3;
            for (int i = 0; i < 30; ++i) {
                setVariable(prefix + std::to_string(i), i);
                storeUserSymbols(UserSymbolKind::Variable);
            }
            return 0;
        });
    }
    char byte = 0;
    // Collects one byte from each child before starting them, so both hold the same empty baseline
    // and neither can load the other's first symbols.
    for (std::size_t i = 0; i < windows.size(); ++i) ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(go[1]);  // both have loaded: start them together
    for (ChildProcess& window : windows) EXPECT_EQ(window.wait(), 0);
    ::close(go[0]);
    ::close(ready[0]);
    ::close(ready[1]);

    Profile stored;
    ASSERT_TRUE(stored.open(path));
    std::string bytes(*stored.querySize(ProfileApplication, VariablesKey), '\0');
    std::size_t size = bytes.size();
    ASSERT_TRUE(stored.queryData(ProfileApplication, VariablesKey, bytes.data(), size));
    std::vector<std::string> names = variableNames(bytes);
    // How the two windows take turns is not fixed, so neither is the order of the entries, and
    // only the set of names is compared. The 60 names fit in 64 slots, so a missing one is a lost
    // update and not lack of room.
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected;
    for (const char* prefix : {"a", "b"})
        for (int i = 0; i < 30; ++i) expected.push_back(prefix + std::to_string(i));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

// Another window in its own process, started now: it loads the stored symbols, then runs
// each step when told to and says when the step is done.
class SteppedWindow {
  public:
    // If a pipe cannot be made, no child is started and the descriptors not opened stay -1, so
    // done() then returns false and exitCode() returns -1. In the child, code 2 means the profile
    // did not open, 3 that reporting failed and 4 that no order for a step arrived.
    SteppedWindow(const std::string& profilePath, std::vector<std::function<void()>> steps) {
        if (::pipe(toChild_) != 0 || ::pipe(toParent_) != 0) return;
        child_.emplace([&] {
            resetProcessObjects();
            if (!profile.open(profilePath)) return 2;
            loadUserSymbols();
            char byte = 0;
            if (::write(toParent_[1], &byte, 1) != 1) return 3;
            for (const auto& step : steps) {
                if (::read(toChild_[0], &byte, 1) != 1) return 4;
                step();
                if (::write(toParent_[1], &byte, 1) != 1) return 3;
            }
            return 0;
        });
    }
    ~SteppedWindow() {
        for (int fd : {toChild_[0], toChild_[1], toParent_[0], toParent_[1]})
            if (fd >= 0) ::close(fd);
    }
    // Waits until the window has loaded, or done the step asked for.
    bool done() {
        char byte = 0;
        return ::read(toParent_[0], &byte, 1) == 1;
    }
    // Returns only after the child has reported the step as finished, so the stores of the two
    // windows follow each other in the order written in the test.
    bool runStep() {
        char byte = 0;
        return ::write(toChild_[1], &byte, 1) == 1 && done();
    }
    // Waits for the child to end, which it does after its last step. The steps must therefore have
    // been run before this is called.
    int exitCode() { return child_ ? child_->wait() : -1; }

  private:
    int toChild_[2] = {-1, -1};
    int toParent_[2] = {-1, -1};
    std::optional<ChildProcess> child_;
};

// Lists the slot texts in slot order, leaving out slots that are empty or not bound to the kind.
// For a function the text is the whole declaration, such as "g(x)".
std::vector<std::string> storedNames(UserSymbolKind kind) {
    std::vector<std::string> names;
    for (int i = 0; i < UserSymbolSlots::SlotCount; ++i)
        if (auto slot = boundSlot(kind, i)) names.push_back(slot->text);
    return names;
}

// Window B deletes symbols that window A, open since before, holds: A's next stores leave
// out those it never touched, put back the one it changed after B's deletion, and leave
// out the one B deleted after A's change. The newer action wins each time.
TEST_F(StoredSymbolsInProfile, ADeletionInAnotherWindowStaysDeletedUnlessThisWindowChangesIt) {
    const std::string path = dir_.file("tallypad.ini");
    const std::string variables = variableEntry("y", 1) + variableEntry("w", 2) +
                                  variableEntry("v", 3) + variableEntry("keep", 4);
    const std::string functions = functionEntry("f(x)", "#") + functionEntry("g(x)", "-#");
    ASSERT_TRUE(
        profile.writeData(ProfileApplication, VariablesKey, variables.data(), variables.size()));
    ASSERT_TRUE(
        profile.writeData(ProfileApplication, FunctionsKey, functions.data(), functions.size()));
    loadUserSymbols();  // window A

    // B loads before A changes anything, so its baseline has the original values. Its second step
    // deletes v while its memory still says 3 and the file already holds A's 30.
    SteppedWindow b(path, {[] {
                               for (const char* name : {"y", "w"})
                                   deleteUserSymbol(UserSymbolKind::Variable, name);
                               deleteUserSymbol(UserSymbolKind::Function, "f");
                               storeUserSymbols(UserSymbolKind::Variable);
                               storeUserSymbols(UserSymbolKind::Function);
                           },
                           [] {
                               deleteUserSymbol(UserSymbolKind::Variable, "v");
                               storeUserSymbols(UserSymbolKind::Variable);
                           }});
    ASSERT_TRUE(b.done());
    ASSERT_TRUE(b.runStep());  // B deletes y, w and f
    setVariable("w", 20);      // A changes w after B's deletion
    setVariable("mine", 5);
    ASSERT_TRUE(storeUserSymbols(UserSymbolKind::Variable));
    setFunction("h", "(z)", "#+1");
    ASSERT_TRUE(storeUserSymbols(UserSymbolKind::Function));
    setVariable("v", 30);  // A changes v before B deletes it
    ASSERT_TRUE(storeUserSymbols(UserSymbolKind::Variable));
    ASSERT_TRUE(b.runStep());  // B deletes v
    // A has not changed v since it stored 30, so that store is the baseline for v and B's deletion
    // is newer. y has been untouched in A since loading. Both are still in A's memory, and this
    // store must not write them back.
    setVariable("late", 6);    // A stores once more, still holding y and v
    ASSERT_TRUE(storeUserSymbols(UserSymbolKind::Variable));
    EXPECT_EQ(b.exitCode(), 0);

    resetProcessObjects();
    ASSERT_TRUE(profile.open(path));
    loadUserSymbols();
    // A's slots are y, w, v, keep, mine and late in that order. Taking out y and v leaves the four
    // expected names.
    EXPECT_EQ(storedNames(UserSymbolKind::Variable),
              (std::vector<std::string>{"w", "keep", "mine", "late"}));
    EXPECT_EQ(symbolTable.find("w")->value, 20);
    EXPECT_EQ(storedNames(UserSymbolKind::Function), (std::vector<std::string>{"g(x)", "h(z)"}));
}

// Window A holds 41 variables when window B, open beside it, has stored 40 of its own: A's
// store keeps its own and 23 of B's, and names the 17 others once.
TEST_F(StoredSymbolsInProfile, WhatSixtyFourSlotsCannotHoldIsNamedOnce) {
    // These 41 are set but not yet stored, so the child finds no variables in the profile and
    // fills it with its own 40.
    for (int i = 0; i < 41; ++i) setVariable("a" + std::to_string(i), i);
    ASSERT_EQ(runAsAnotherWindow(dir_.file("tallypad.ini"),
                                 [] {
                                     for (int i = 0; i < 40; ++i)
                                         setVariable("b" + std::to_string(i), i);
                                     storeUserSymbols(UserSymbolKind::Variable);
                                 }),
              0);
    ASSERT_TRUE(storeUserSymbols(UserSymbolKind::Variable));
    std::vector<std::string> unkept;
    // 41 of this run's entries leave 64 - 41 = 23 places, taken by b0 to b22. The names from b23
    // to b39 are the 17 without room.
    for (int i = 23; i < 40; ++i) unkept.push_back("b" + std::to_string(i));
    EXPECT_EQ(takeUnkeptSymbols(UserSymbolKind::Variable), unkept);
    EXPECT_TRUE(takeUnkeptSymbols(UserSymbolKind::Function).empty());
    const std::vector<std::string> names = variableNames(record(VariablesKey));
    ASSERT_EQ(names.size(), 64u);
    EXPECT_EQ(names[40], "a40");
    EXPECT_EQ(names[63], "b22");
    EXPECT_EQ(variableList.count(), 41);  // this run's memory is as it was

    // The previous store already wrote a file without those 17 names, so this one has nothing more
    // to drop and must not name them again.
    setVariable("a0", 100);
    ASSERT_TRUE(storeUserSymbols(UserSymbolKind::Variable));
    EXPECT_TRUE(takeUnkeptSymbols(UserSymbolKind::Variable).empty()) << "told once";
}

// Each complete write of the file ends in a rename onto its name: a crash can stop between
// two, never inside one. Counts those renames while work runs. The temporary file's side of
// each rename is watched too: the queue merges an event with an equal one right before it.
int renamesOnto(const std::string& path, const std::function<void()>& work) {
    const std::filesystem::path file(path);
    // The watch is on the directory, because a rename puts a new file under the name and a watch
    // on the old file would not see it. Non-blocking mode makes the read fail once the queue is
    // empty, which ends the loop below instead of waiting for more events.
    int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0 ||
        ::inotify_add_watch(fd, file.parent_path().c_str(), IN_MOVED_FROM | IN_MOVED_TO) < 0)
        return -1;
    work();
    int renames = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
        for (char* p = buffer; p < buffer + got;) {
            auto* event = reinterpret_cast<inotify_event*>(p);
            // Both sides of a rename arrive here, along with events for the temporary file's name.
            // Only a move onto the wanted name is counted.
            if ((event->mask & IN_MOVED_TO) && event->len > 0 && file.filename() == event->name)
                ++renames;
            // Events vary in length: the fixed header is followed by len bytes holding the padded
            // name. Stepping by the header size alone would land inside that name.
            p += sizeof(inotify_event) + event->len;
        }
    }
    ::close(fd);
    return renames;
}

TEST_F(StoredSymbolsInProfile, AnImportStoresBothRecordsInOneWrite) {
    const std::string file = dir_.file("symbols.txt");
    writeFile(file, "v= 2\nf(x)= x*v\nw= 3\n");
    TransferOutcome outcome;
    // The import adds to both records, and two separate writes would allow a crash to leave f
    // stored without the v it uses. In the stored body the parameter x has become "#", while v
    // stays as a name.
    EXPECT_EQ(renamesOnto(dir_.file("tallypad.ini"), [&] { outcome = importSymbols(file); }), 1);
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_EQ(record(VariablesKey), variableEntry("v", 2) + variableEntry("w", 3));
    EXPECT_EQ(record(FunctionsKey), functionEntry("f(x)", "#*v"));
}

// A record of short entries holds more of them than a load takes within its bytes: it is read
// no further than the 64th, and a store keeps 64.
TEST_F(StoredSymbolsInProfile, ARecordIsReadOnlyAsFarAsItsSixtyFourthEntry) {
    std::string variables;
    for (int i = 0; i < 200; ++i) variables += variableEntry("n" + std::to_string(i), i);
    // An entry is its name plus 9 bytes, so these 200 take 110 + 1080 + 1300 = 2490 bytes. The
    // record has to stay within the size limit, or it would be dropped as damage and the limit on
    // entries would not be reached.
    ASSERT_LE(variables.size(), MaxVariablesRecordSize);
    ASSERT_TRUE(
        profile.writeData(ProfileApplication, VariablesKey, variables.data(), variables.size()));
    loadUserSymbols();
    EXPECT_EQ(variableList.count(), 64);
    EXPECT_EQ(storedSymbolsBaseline.variables.entries.size(), 64u);
    // Removing n0 makes room for mine, so this run again has 64 entries. Those from n64 on were
    // never taken by a load, so they are neither merged in nor reported as unkept.
    deleteVariable("n0");
    setVariable("mine", 1);
    ASSERT_TRUE(storeUserSymbols(UserSymbolKind::Variable));
    EXPECT_EQ(variableNames(record(VariablesKey)).size(), 64u);
    EXPECT_TRUE(takeUnkeptSymbols(UserSymbolKind::Variable).empty());
}

// A single entry at a length limit or one character over it, and whether a load is to take it.
struct LongTextCase {
    const char* label;
    UserSymbolKind kind;
    std::string entry;
    bool taken;
};

void PrintTo(const LongTextCase& c, std::ostream* os) {
    *os << c.label;
}

class LongStoredText : public StoredSymbolsInProfile,
                       public testing::WithParamInterface<LongTextCase> {};

TEST_P(LongStoredText, IsTakenOnlyWithinTheEditorsLimits) {
    const LongTextCase& c = GetParam();
    const std::string_view key = c.kind == UserSymbolKind::Variable ? VariablesKey : FunctionsKey;
    // A short entry follows the long one to show that a refused entry is skipped to its end and
    // reading goes on. It then lands in slot 0 instead of slot 1.
    const std::string stored =
        c.entry + (c.kind == UserSymbolKind::Variable ? variableEntry("after", 1)
                                                      : functionEntry("after(x)", "#"));
    ASSERT_TRUE(profile.writeData(ProfileApplication, key, stored.data(), stored.size()));
    loadUserSymbols();
    const UserSymbolSlots& list = c.kind == UserSymbolKind::Variable
                                      ? static_cast<const UserSymbolSlots&>(variableList)
                                      : functionList;
    EXPECT_EQ(list.count(), c.taken ? 2 : 1);
    EXPECT_EQ(list.indexOf("after"), c.taken ? 1 : 0);
}

// "f(x;x;...)" of the length asked for.
std::string longDeclaration(std::size_t length) {
    std::string declaration = "f(x";
    while (declaration.size() + 3 <= length) declaration += ";x";
    // The loop leaves the text one or two characters short of the length, depending on parity, and
    // the closing parenthesis fills one of them. For 8 the result is "f(x;x;x)"; for 9 the last
    // parameter gets a second letter, "f(x;x;xx)". The length has to be at least 4.
    if (declaration.size() + 2 == length) declaration += 'x';
    return declaration + ")";
}

// The limits come in pairs, one text exactly at the constant and one a character longer, so a
// comparison that is off by one fails one of the two.
INSTANTIATE_TEST_SUITE_P(
    Table, LongStoredText,
    testing::Values(
        LongTextCase{"nameOfThirtyNine", UserSymbolKind::Variable,
                     variableEntry(std::string(MaxNameLength, 'v'), 1), true},
        LongTextCase{"nameOfForty", UserSymbolKind::Variable,
                     variableEntry(std::string(MaxNameLength + 1, 'v'), 1), false},
        LongTextCase{"declarationAtTheLimit", UserSymbolKind::Function,
                     functionEntry(longDeclaration(MaxDeclarationLength), "#"), true},
        LongTextCase{"declarationBeyond", UserSymbolKind::Function,
                     functionEntry(longDeclaration(MaxDeclarationLength + 1), "#"), false},
        LongTextCase{"bodyAtTheLimit", UserSymbolKind::Function,
                     functionEntry("f(x)", std::string(MaxInternalDefinitionLength, '1')), true},
        LongTextCase{"bodyBeyond", UserSymbolKind::Function,
                     functionEntry("f(x)", std::string(MaxInternalDefinitionLength + 1, '1')),
                     false}),
    [](const auto& info) { return info.param.label; });

struct LargestRecordCase {
    const char* label;
    UserSymbolKind kind;
    std::string record;
    int loaded;
};

void PrintTo(const LargestRecordCase& c, std::ostream* os) {
    *os << c.label;
}

// 64 entries of the longest texts the editor takes, each with a name of its own.
std::string largestRecord(UserSymbolKind kind) {
    std::string record;
    // Counting from 10 to 73 gives 64 numbers of two digits each, so the names differ while their
    // lengths stay the same.
    for (int i = 10; i < 10 + UserSymbolSlots::SlotCount; ++i) {
        const std::string number = std::to_string(i);
        if (kind == UserSymbolKind::Variable) {
            record += variableEntry(std::string(MaxNameLength - 2, 'v') + number, i);
        } else {
            std::string declaration = longDeclaration(MaxDeclarationLength);
            // The number goes in right after the f, making f10, f11 and so on, since functions are
            // told apart by name. It adds two characters, and the erase before the last parameter
            // takes two away, which leaves the declaration at its full length.
            declaration.insert(1, number);
            declaration.erase(declaration.size() - 4, 2);  // one ";x" fewer for the number
            record += functionEntry(declaration, std::string(MaxInternalDefinitionLength, '1'));
        }
    }
    return record;
}

class LargestStoredRecord : public StoredSymbolsInProfile,
                            public testing::WithParamInterface<LargestRecordCase> {};

// What the profile holds of a record is what a load can take: a record at that size loads
// whole and stays through a write of the other record; a longer one is damage, dropped whole
// while the other record loads, and kept with every byte under the damaged copy's name.
TEST_P(LargestStoredRecord, IsHeldAtItsLargestAndDroppedBeyond) {
    const LargestRecordCase& c = GetParam();
    const bool variable = c.kind == UserSymbolKind::Variable;
    const std::string other = variable ? functionEntry("after(x)", "#") : variableEntry("after", 1);
    // The file text is made here and written directly, so the record of either size reaches the
    // profile through open, as it would at a program start. The second record shows whether damage
    // to one harms the other.
    const std::string text = formatProfileText(
        {{{"TALLYPAD", std::string(variable ? VariablesKey : FunctionsKey)}, c.record},
         {{"TALLYPAD", std::string(variable ? FunctionsKey : VariablesKey)}, other}});
    const std::string path = dir_.file("tallypad.ini");
    ASSERT_TRUE(writeFile(path, text));
    ASSERT_TRUE(profile.open(path));
    loadUserSymbols();
    EXPECT_EQ(variableList.count(), variable ? c.loaded : 1);
    EXPECT_EQ(functionList.count(), variable ? 1 : c.loaded);

    // Changes and stores the other kind only. This makes the profile write its file again, which
    // shows whether the record not being stored comes through unchanged.
    if (variable)
        setFunction("mine", "(x)", "#");
    else
        setVariable("mine", 2);
    ASSERT_TRUE(storeUserSymbols(variable ? UserSymbolKind::Function : UserSymbolKind::Variable));
    const bool held = c.loaded > 0;
    // A comparison inside EXPECT_TRUE prints just true or false on failure, where EXPECT_EQ would
    // print the records in full.
    EXPECT_TRUE(record(variable ? VariablesKey : FunctionsKey) == (held ? c.record : "<missing>"));
    EXPECT_EQ(std::filesystem::exists(path + ".bad"), !held);
    if (!held) {
        // Compared whole, not printed: the record is long.
        EXPECT_TRUE(readFile(path + ".bad") == text);
    }
}

// One extra byte is enough to lose the whole record. In bodyOfTenMegabytes even the short g(x) is
// not loaded, unlike in LongStoredText, where the record's size is within bounds and only the long
// entry is skipped.
INSTANTIATE_TEST_SUITE_P(
    Table, LargestStoredRecord,
    testing::Values(LargestRecordCase{"variablesAtTheirLargest", UserSymbolKind::Variable,
                                      largestRecord(UserSymbolKind::Variable), 64},
                    LargestRecordCase{"variablesOneByteBeyond", UserSymbolKind::Variable,
                                      largestRecord(UserSymbolKind::Variable) + "v", 0},
                    LargestRecordCase{"functionsAtTheirLargest", UserSymbolKind::Function,
                                      largestRecord(UserSymbolKind::Function), 64},
                    LargestRecordCase{"functionsOneByteBeyond", UserSymbolKind::Function,
                                      largestRecord(UserSymbolKind::Function) + "f", 0},
                    LargestRecordCase{"bodyOfTenMegabytes", UserSymbolKind::Function,
                                      functionEntry("f(x)", std::string(10'000'000, '1')) +
                                          functionEntry("g(x)", "#"),
                                      0}),
    [](const auto& info) { return info.param.label; });

// What a declaration takes, a store writes and a load takes back: nothing declared is lost
// at the next start for being too long.
TEST_F(StoredSymbolsInProfile, DeclarationsKeepToWhatALoadTakes) {
    EXPECT_FALSE(declareFunction(longDeclaration(MaxDeclarationLength + 1), "1"));
    // Each one-letter name of the second parameter becomes "#1": 1532 characters.
    std::string sum = "y";
    // Gives 511 names joined by plus signs. In stored form that is 511 * 2 + 510 = 1532
    // characters, so adding "+1" makes 1534, one over the limit, and the minus sign used further
    // down makes 1533, exactly at it. The limit applies to the stored form, which is longer than
    // the typed one.
    for (std::size_t names = 1; names < MaxInternalDefinitionLength / 3; ++names) sum += "+y";
    EXPECT_FALSE(declareFunction("g(x;y)", sum + "+1"));
    // A refused declaration must leave no trace: no slot is taken, and the full flag stays down
    // because length and not room was the reason.
    EXPECT_EQ(functionList.count(), 0);
    EXPECT_FALSE(functionList.full);

    ASSERT_TRUE(declareFunction(longDeclaration(MaxDeclarationLength), "1"));
    ASSERT_TRUE(declareFunction("g(x;y)", "-" + sum));
    ASSERT_EQ(symbolTable.find("g")->definition.size(), MaxInternalDefinitionLength);
    // Copied because the reset below empties the table the text lives in.
    const std::string definition = symbolTable.find("g")->definition;
    ASSERT_TRUE(storeUserSymbols(UserSymbolKind::Function));
    resetProcessObjects();
    ASSERT_TRUE(profile.open(dir_.file("tallypad.ini")));
    loadUserSymbols();
    EXPECT_EQ(functionList.count(), 2);
    ASSERT_NE(symbolTable.find("g"), nullptr);
    EXPECT_EQ(symbolTable.find("g")->definition, definition);
}

}  // namespace
