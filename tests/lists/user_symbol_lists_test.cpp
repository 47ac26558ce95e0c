/*
 * Checks the slot lists that hold declared variable names and function declarations. Adding a new
 * name takes a free slot, while declaring a known name again keeps its slot, so an index stays
 * valid until that name is removed. The full flag tells a refusal for lack of room from one for
 * bad text.
 */
#include "lists/user_symbol_lists.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(VariableList, NewNamesTakeTheLowestFreeSlotAndKeepTheirs) {
    VariableList list;
    EXPECT_TRUE(list.addVariableName("a"));
    EXPECT_TRUE(list.addVariableName("b"));
    EXPECT_TRUE(list.addVariableName("c"));
    EXPECT_TRUE(list.removeVariableName("b"));
    EXPECT_FALSE(list.removeVariableName("b"));
    // Slot 1 is free now, but c is already in slot 2 and must stay there. The new name d then gets
    // slot 1.
    EXPECT_TRUE(list.addVariableName("c"));
    EXPECT_EQ(list.indexOf("c"), 2);
    EXPECT_TRUE(list.addVariableName("d"));
    EXPECT_EQ(list.indexOf("d"), 1);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.slot(3), nullptr);
    // Slot 3 exists but is empty, while 64 is one past the last slot. Both give null.
    EXPECT_EQ(list.slot(64), nullptr);
}

TEST(VariableList, InvalidNamesAreRefusedWithoutTheFullFlag) {
    VariableList list;
    for (const char* bad : {"", "2x", "a b", "x(1)"}) EXPECT_FALSE(list.addVariableName(bad));
    EXPECT_FALSE(list.full);
    EXPECT_EQ(list.count(), 0);
}

TEST(VariableList, SixtyFifthNameSetsFullButRedeclaringStillWorks) {
    VariableList list;
    for (int i = 0; i < VariableList::SlotCount; ++i)
        ASSERT_TRUE(list.addVariableName("v" + std::to_string(i)));
    EXPECT_FALSE(list.full);
    // v63 already holds the last slot, so it is accepted. Filling the list does not set the flag;
    // refusing a new name does.
    EXPECT_TRUE(list.addVariableName("v63"));
    EXPECT_FALSE(list.full);
    EXPECT_FALSE(list.addVariableName("w"));
    EXPECT_TRUE(list.full);
    EXPECT_EQ(list.indexOf("w"), -1);
}

TEST(FunctionList, RedeclaringReplacesTheTextInTheSameSlot) {
    FunctionList list;
    ASSERT_TRUE(list.addFunctionDeclaration("g", "(t)"));
    ASSERT_TRUE(list.addFunctionDeclaration("f", "(x)"));
    auto parameters = list.addFunctionDeclaration("f", "(a; b)");
    ASSERT_TRUE(parameters);
    EXPECT_EQ(*parameters, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(list.indexOf("f"), 1);
    // The stored text is the name followed by the parameter text as given, blank included, while
    // the returned names have no blanks.
    EXPECT_EQ(*list.slot(1), "f(a; b)");
    EXPECT_EQ(list.count(), 2);
}

TEST(FunctionList, IdentityIsTheWholeLeadingName) {
    FunctionList list;
    ASSERT_TRUE(list.addFunctionDeclaration("fg", "(x)"));
    // f begins like fg but is another name, so it gets its own slot.
    ASSERT_TRUE(list.addFunctionDeclaration("f", " (x)"));
    EXPECT_EQ(*list.slot(1), "f (x)");
    // Removal takes the bare name. The full text of a declaration matches nothing, even while
    // fg(x) is stored.
    EXPECT_FALSE(list.removeFunctionDeclaration("fg(x)"));
    EXPECT_TRUE(list.removeFunctionDeclaration("f"));
    EXPECT_EQ(list.indexOf("fg"), 0);
}

TEST(FunctionList, RefusalsAndTheFullFlag) {
    FunctionList list;
    EXPECT_FALSE(list.addFunctionDeclaration("2f", "(x)"));
    EXPECT_FALSE(list.addFunctionDeclaration("f", "()"));
    EXPECT_FALSE(list.addFunctionDeclaration("f", ""));
    EXPECT_EQ(list.count(), 0);
    for (int i = 0; i < FunctionList::SlotCount; ++i)
        ASSERT_TRUE(list.addFunctionDeclaration("f" + std::to_string(i), "(x)"));
    // All slots are taken, yet the bad parameter list decides the refusal, so the flag stays clear
    // until a valid new declaration finds no room.
    EXPECT_FALSE(list.addFunctionDeclaration("g", "()"));
    EXPECT_FALSE(list.full) << "a bad parameter list is not a full list";
    EXPECT_FALSE(list.addFunctionDeclaration("g", "(x)"));
    EXPECT_TRUE(list.full);
    EXPECT_TRUE(list.addFunctionDeclaration("f0", "(y)"));
}

}  // namespace
