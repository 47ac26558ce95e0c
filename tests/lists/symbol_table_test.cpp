/*
 * Checks a symbol table made of hashed chains of records, holding variables, built-ins and user
 * functions under one set of names. Tests define symbols, look them up and read the returned
 * record. Where order matters, the table has a single chain, and following next from the newest
 * record shows how the records are linked.
 */
#include <gtest/gtest.h>

#include "lists/symbol_table.h"

namespace {

double unused(const double*) {
    return 0;
}
double other(const double*) {
    return 1;
}

TEST(SymbolTable, ChainIndexIsTheAlternatingHash) {
    SymbolTable table(256);
    struct Row {
        const char* name;
        int index;
    };
    // A single character gives its own code, 120 for x, and the empty name gives chain 0. Bytes
    // above 127 must also give an index inside the table, even where char is signed.
    const Row rows[] = {{"abc", 133}, {"pi", 240}, {"x", 120}, {"", 0}, {"\xff\xff", 1}};
    for (const Row& row : rows) EXPECT_EQ(table.chainIndex(row.name), row.index) << row.name;
}

TEST(SymbolTable, DefineFindRemove) {
    SymbolTable table(256);
    table.defineVariable("Ans", 1);
    table.defineVariable("ans", 2);
    EXPECT_EQ(table.find("Ans")->value, 1);  // names are case-sensitive
    EXPECT_EQ(table.find("ans")->value, 2);
    EXPECT_EQ(table.find("ANS"), nullptr);

    table.defineBuiltin("sin", unused, 1);
    // Defining a variable over a built-in replaces it, so the kind changes and the argument count
    // drops from 1 to 0.
    table.defineVariable("sin", 5);
    ASSERT_NE(table.find("sin"), nullptr);
    EXPECT_EQ(table.find("sin")->kind, SymbolKind::Variable);
    EXPECT_EQ(table.find("sin")->argumentCount, 0);
    EXPECT_TRUE(table.remove("sin"));
    EXPECT_EQ(table.find("sin"), nullptr);  // the built-in does not come back
    EXPECT_FALSE(table.remove("sin"));
    EXPECT_FALSE(table.remove("never"));
}

TEST(SymbolTable, ReplacementKeepsOneRecordInItsPlace) {
    // A single chain holds every name, so the order within it shows.
    SymbolTable table(1);
    table.defineVariable("a", 1);
    table.defineVariable("b", 2);
    table.defineVariable("c", 3);  // chain: c b a
    // b sits between c and a, so replacing it must keep both links intact. Its highest reference
    // is #1, which makes two arguments.
    Symbol* replaced = table.defineUserFunction("b", "#1+#");
    EXPECT_EQ(replaced->kind, SymbolKind::UserFunction);
    EXPECT_EQ(replaced->argumentCount, 2);
    Symbol* head = table.find("c");
    ASSERT_EQ(head->next, replaced);
    ASSERT_EQ(replaced->next, table.find("a"));
    EXPECT_EQ(table.find("a")->next, nullptr);

    table.defineBuiltin("b", other, 2);
    EXPECT_EQ(table.find("c")->next, table.find("b"));
    EXPECT_EQ(table.find("b")->function, other);
    EXPECT_TRUE(table.remove("b"));
    // Removing the middle record joins its neighbours.
    EXPECT_EQ(table.find("c")->next, table.find("a"));
}

TEST(SymbolTable, DefinitionsAreCopied) {
    SymbolTable table(256);
    std::string name = "f", body = "#*2";
    table.defineUserFunction(name, body);
    // Changing the caller's strings afterwards must not reach the stored name or body.
    name = "g";
    body = "#3";
    ASSERT_NE(table.find("f"), nullptr);
    EXPECT_EQ(table.find("f")->definition, "#*2");
}

TEST(SymbolTable, ArgumentCountIsOneMoreThanTheHighestReference) {
    struct Row {
        const char* body;
        int count;
    };
    // A # without digits counts as reference 0, and so does a body with no reference, giving one
    // argument. Indexes compare as numbers: "#10-#9" gives 10 + 1 = 11.
    const Row rows[] = {
        {"#+#1", 2}, {"#2", 3},      {"#*#", 1}, {"42", 1},
        {"", 1},     {"#10-#9", 11}, {"#01", 2}, {"##3", 4},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SymbolTable::countArguments(row.body), row.count) << row.body;
    }
    // An absurd index must not wrap into a small or negative count.
    EXPECT_GT(SymbolTable::countArguments("#99999999999999999999"), 1000000);
}

TEST(SymbolTable, CopyIsIndependentAndKeepsChainOrder) {
    SymbolTable original(1);
    original.defineVariable("x", 1);
    original.defineUserFunction("f", "#1");
    original.defineBuiltin("sin", other, 1);
    SymbolTable copy(original);

    const Symbol* mine = copy.find("sin");
    ASSERT_NE(mine, nullptr);
    EXPECT_NE(mine, original.find("sin"));
    EXPECT_EQ(mine->function, other);
    // Defined as x, f, sin, the chain runs sin, f, x. A copy that put each record it met at the
    // front would reverse it.
    EXPECT_EQ(mine->next->name, "f");
    EXPECT_EQ(mine->next->argumentCount, 2);
    EXPECT_EQ(mine->next->next->name, "x");

    copy.defineVariable("x", 9);
    copy.remove("f");
    EXPECT_EQ(original.find("x")->value, 1);
    EXPECT_EQ(original.find("f")->definition, "#1");
}

TEST(SymbolTable, WithoutChainsEveryOperationFails) {
    // With no chains there is nowhere to put a record, so definitions return null, and copying
    // such a table must work too.
    SymbolTable table(0);
    EXPECT_EQ(table.defineVariable("x", 1), nullptr);
    EXPECT_EQ(table.defineBuiltin("sin", unused, 1), nullptr);
    EXPECT_EQ(table.defineUserFunction("f", "#"), nullptr);
    EXPECT_EQ(table.find("x"), nullptr);
    EXPECT_FALSE(table.remove("x"));
    SymbolTable copy(table);
    EXPECT_EQ(copy.find("x"), nullptr);
}

TEST(SymbolTable, ClearEmptiesTheTable) {
    SymbolTable table(256);
    table.defineVariable("pi", 3);
    table.clear();
    EXPECT_EQ(table.find("pi"), nullptr);
    // Unlike a table made with no chains, a cleared one accepts definitions again.
    EXPECT_NE(table.defineVariable("pi", 3), nullptr);
}

}  // namespace
