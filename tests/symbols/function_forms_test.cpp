/*
 * Converts function bodies between the user's text with parameter names and the stored form with
 * numbered references, and checks both directions. The first parameter is "#", later ones are
 * "#1", "#2" and so on, so the number is the position counted from zero. Names must come back
 * unchanged, and converting a stored form again must not alter it.
 */
#include "symbols/function_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

struct FormCase {
    const char* label;
    std::string body;
    Names parameters;
    std::string internal;
};

void PrintTo(const FormCase& c, std::ostream* os) {
    *os << c.label;
}

class ToInternalForm : public testing::TestWithParam<FormCase> {};

TEST_P(ToInternalForm, ReplacesParametersByReferences) {
    const FormCase& c = GetParam();
    EXPECT_EQ(toInternalForm(c.body, c.parameters), c.internal);
}

// One character longer than the longest name a declaration accepts.
const std::string Long40(40, 'z');

// Some rows show a choice: "1e5" stays a number unless a parameter is called "e5", which gives
// "1#". Of equal names the first counts, so x in {y, x, x} is "#1". After a name one white space
// character is kept, so "x \t y" becomes "# #1".
INSTANTIATE_TEST_SUITE_P(
    Table, ToInternalForm,
    testing::Values(
        FormCase{"twoParameters", "x*y+x", {"x", "y"}, "#*#1+#"},
        FormCase{"third", "c", {"a", "b", "c"}, "#2"},
        FormCase{"noReference", "2*pi", {"t"}, "2*pi"},
        FormCase{"blankAfterNameKept", "x + y", {"x", "y"}, "# +#1"},
        FormCase{"onlyOneWhiteSpaceKept", "x \t y", {"x", "y"}, "# #1"},
        FormCase{"tabAfterName", "x\t+y", {"x", "y"}, "#\t+#1"},
        FormCase{"digitThenName", "2x", {"x"}, "2#"},
        FormCase{"exponentNotAName", "1e5", {"x"}, "1e5"},
        FormCase{"exponentTriedAsName", "1e5", {"e5"}, "1#"},
        FormCase{"eleventh", "k", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}, "#10"},
        FormCase{"firstOfEqualNames", "x", {"y", "x", "x"}, "#1"},
        FormCase{"callKeepsParens", "sin(x)", {"x"}, "sin(#)"}, FormCase{"empty", "", {"x"}, ""},
        FormCase{"accentedAtStart", "\x84x+1", {"\x84x"}, "#+1"},
        FormCase{"accentedAfterOperator", "1+\x84x", {"\x84x"}, "1+\x84x"},
        FormCase{"tooLongRunKept", Long40 + " +x", {"x"}, Long40 + " +#"}),
    [](const auto& info) { return info.param.label; });

TEST(ToUserForm, PutsNamesBackAndMarksMissingOnes) {
    EXPECT_EQ(toUserForm("#*#1+#", {"u", "v"}), "u*v+u");
    // #1 asks for a second name, which the list lacks, so a question mark takes its place.
    EXPECT_EQ(toUserForm("#*#1+#", {"u"}), "u*?+u");
    // All digits belong to the reference: taken as #1 followed by a 0, the result would be "p0".
    EXPECT_EQ(toUserForm("#10", Names(11, "p")), "p");
    // A number too large for an integer type counts as a missing name and must not wrap round to a
    // valid position.
    EXPECT_EQ(toUserForm("#99999999999999999999999+1", {"u"}), "?+1");
    EXPECT_EQ(toUserForm("", {"u"}), "");
    EXPECT_EQ(toUserForm("2*pi", {}), "2*pi");
}

// White space is left out because the conversion drops some of it: "x + y" would come back as "x
// +y".
TEST(FunctionForms, BodiesWithoutWhiteSpaceRoundTrip) {
    const Names parameters{"x", "y", "rate"};
    for (const char* body : {"x*y+x", "rate^2-y", "sin(x)/rate", "2x+3y", "pi*rate", "x"})
        EXPECT_EQ(toUserForm(toInternalForm(body, parameters), parameters), body) << body;
}

// An import of an exported function converts its internal form once more.
TEST(FunctionForms, InternalFormConvertedAgainStaysTheSame) {
    const Names parameters{"x", "y", "z"};
    for (const char* body : {"x 1", "x\vy", "1+x 2", "x + y", "y 2", "sin(x) z", "x*y+z"}) {
        // For "x + y" the first pass gives "# +#1", and the second must leave exactly that.
        const std::string internal = toInternalForm(body, parameters);
        EXPECT_EQ(toInternalForm(internal, parameters), internal) << body;
    }
}

}  // namespace
