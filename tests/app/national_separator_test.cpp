/*
 * Checks that the decimal separator comes from the environment's numeric locale unless a
 * substitute has been set.
 */
#include "app/national_separator.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

// Sets LC_ALL for the test and restores it afterwards.
class NationalSeparator : public testing::Test {
  protected:
    void SetUp() override {
        const char* all = std::getenv("LC_ALL");
        hadAll = all != nullptr;
        // A copy is needed because the tests' setenv calls may invalidate the pointer.
        if (hadAll) savedAll = all;
    }
    void TearDown() override {
        if (hadAll)
            setenv("LC_ALL", savedAll.c_str(), 1);
        else
            unsetenv("LC_ALL");
        // The null character withdraws a substitute, so one left by a test that stopped early
        // cannot reach the next.
        setNationalDecimalSeparator('\0');
    }

    bool hadAll = false;
    std::string savedAll;
};

TEST_F(NationalSeparator, ReadsTheEnvironmentsNumericLocale) {
    // LC_ALL overrides LC_NUMERIC and LANG, so setting it alone decides the locale.
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(nationalDecimalSeparator(), '.');
}

TEST_F(NationalSeparator, CommaWhenTheLocaleCannotBeRead) {
    setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
    EXPECT_EQ(nationalDecimalSeparator(), ',');
}

TEST_F(NationalSeparator, LeavesTheProgramsNumericLocaleAlone) {
    // Held as a string because a later setlocale call may overwrite the returned text.
    std::string before = std::setlocale(LC_NUMERIC, nullptr);
    setenv("LC_ALL", "C.UTF-8", 1);
    nationalDecimalSeparator();
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), before);
}

TEST_F(NationalSeparator, SubstituteWinsUntilRestored) {
    setenv("LC_ALL", "C", 1);
    setNationalDecimalSeparator('\'');
    EXPECT_EQ(nationalDecimalSeparator(), '\'');
    setNationalDecimalSeparator('\0');
    EXPECT_EQ(nationalDecimalSeparator(), '.');
}

}  // namespace
