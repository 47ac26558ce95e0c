/*
 * Checks that input which nests or recurses without bound ends in NestingTooDeep instead of
 * exhausting the stack, while moderate nesting still evaluates. A shared fixture adds functions
 * that call themselves or each other, and two parameterized suites feed them and very long inputs
 * to the engine: one on the test's own thread, one on threads whose stack size is the parameter.
 * Both then evaluate an ordinary expression with the same engine, so a count left over from a
 * failed evaluation would show. The last test pins depths that must stay accepted.
 */
#include <pthread.h>

#include <functional>

#include "engine_fixture.h"

namespace {

// Joins times copies of piece and then tail: "2^(", 3 and "1" give "2^(2^(2^(1". Parentheses
// opened by piece are not closed here; a caller that wants balanced text appends them.
std::string repeated(const std::string& piece, int times, const std::string& tail) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text + tail;
}

struct RunawayCase {
    const char* name;
    std::string input;
};

class RunawaySymbols : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The # stands for the argument, so id(2) yields 2.
        table.defineUserFunction("id", "#");
        table.defineUserFunction("self", "self(#)");
        table.defineUserFunction("selfBare", "selfBare #");
        table.defineUserFunction("twice", "twice(#) + twice(#)");
        table.defineUserFunction("ping", "pong(#) * 2");
        table.defineUserFunction("pong", "ping(#) + 1");
        // Shallow but 2^24 calls wide: the call budget ends it, not the depth.
        for (int i = 0; i < 24; ++i) {
            // For i = 0 this defines d0 as d1(#)+d1(#). Each level doubles the calls, so d0(1)
            // would reach d24 16,777,216 times while at most 25 functions are active at once.
            const std::string next = "d" + std::to_string(i + 1);
            table.defineUserFunction("d" + std::to_string(i), next + "(#)+" + next + "(#)");
        }
        // Ends the chain: d23 refers to d24, which only hands back its argument.
        table.defineUserFunction("d24", "#");
    }
};

// The fixture already brings the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class Runaway : public RunawaySymbols, public ::testing::WithParamInterface<RunawayCase> {};

TEST_P(Runaway, EndsInNestingTooDeep) {
    // Several inputs leave 100000 parentheses open. Expecting NestingTooDeep for them means the
    // bound must stop the reading before the missing ones are noticed.
    const Outcome out = run(GetParam().input);
    EXPECT_EQ(out.code, NestingTooDeep);
    EXPECT_STREQ(errorText(out.code), "Nesting too deep");
    // The bound holds per evaluation: the next input starts afresh.
    EXPECT_EQ(run("id(2) + 1").value, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Nesting, Runaway,
    ::testing::Values(RunawayCase{"Parentheses", repeated("(", 100000, "1")},
                      RunawayCase{"UnaryMinus", repeated("-", 100000, "1")},
                      RunawayCase{"BitNot", repeated("~", 100000, "1")},
                      RunawayCase{"Powers", repeated("2^(", 100000, "1")},
                      RunawayCase{"Assignments", repeated("a=", 100000, "1")},
                      RunawayCase{"CallsWithoutParens", repeated("half ", 100000, "1")},
                      RunawayCase{"NestedArguments", repeated("id(", 100000, "1")},
                      RunawayCase{"SelfRecursion", "self(1)"},
                      RunawayCase{"SelfRecursionWithoutParens", "selfBare 1"},
                      RunawayCase{"SelfRecursionTwice", "twice(1)"},
                      RunawayCase{"MutualRecursion", "ping(1)"},
                      RunawayCase{"TooManyCalls", "d0(1)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs body on a thread of its own with a stack of the given size.
void onStack(std::size_t stackSize, const std::function<void()>& body) {
    pthread_attr_t attributes;
    // The ASSERT macros return from the function they stand in, which is why onStack has to return
    // void.
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, stackSize), 0);
    pthread_t thread;
    // pthread_create takes a plain function pointer, and a lambda converts to one only when it
    // captures nothing. The body therefore travels through the void pointer.
    auto start = [](void* work) -> void* {
        (*static_cast<const std::function<void()>*>(work))();
        return nullptr;
    };
    ASSERT_EQ(
        pthread_create(&thread, &attributes, start, const_cast<std::function<void()>*>(&body)), 0);
    // The thread works on body by address, and body refers to locals of the test, so neither may
    // go out of scope before the thread has ended.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

class SmallStack : public RunawaySymbols, public ::testing::WithParamInterface<std::size_t> {};

// The fixed count alone overruns a small stack long before it is reached; the stack that is
// left ends the nesting first, on any thread.
TEST_P(SmallStack, EveryRunawayInputEndsInNestingTooDeep) {
    const std::string inputs[] = {repeated("(", 100000, "1"),
                                  repeated("-", 100000, "1"),
                                  repeated("half(", 100000, "1"),
                                  repeated("id(", 100000, "1"),
                                  repeated("a=", 100000, "1"),
                                  "self(1)",
                                  "selfBare 1",
                                  "ping(1)"};
    // The inputs are built on the test's own thread; only the evaluations use the small stack.
    onStack(GetParam(), [&] {
        for (const std::string& input : inputs) {
            // An input can exceed 500,000 characters, so a failure message shows just its
            // beginning.
            SCOPED_TRACE(input.substr(0, 12));
            EXPECT_EQ(run(input).code, NestingTooDeep);
        }
        // Even the smallest stack must leave room for 50 levels; a bound that refused everything
        // there would fail here.
        EXPECT_EQ(run(repeated("(", 50, "1") + std::string(50, ')')).value, 1);
    });
}

INSTANTIATE_TEST_SUITE_P(Stacks, SmallStack,
                         ::testing::Values(256 * 1024, 1024 * 1024, 8 * 1024 * 1024),
                         [](const auto& info) {
                             // Test names allow only letters, digits and underscores; 262144
                             // becomes 256KiB.
                             return std::to_string(info.param / 1024) + "KiB";
                         });

TEST_F(EngineTest, ReasonableNestingEvaluates) {
    EXPECT_EQ(run(repeated("(", 500, "1") + std::string(500, ')')).value, 1);
    // An even number of minus signs cancels out, leaving 1.
    EXPECT_EQ(run(repeated("-", 500, "1")).value, 1);
    // Each function from c0 to c99 adds 1 to what its successor returns and c100 returns the
    // argument, so c0(0) is 100. The definitions name a successor that does not exist yet, so
    // names have to be resolved at evaluation, not at definition.
    for (int i = 0; i < 100; ++i)
        table.defineUserFunction("c" + std::to_string(i), "c" + std::to_string(i + 1) + "(#)+1");
    table.defineUserFunction("c100", "#");
    const Outcome out = run("c0(0)");
    EXPECT_EQ(out.code, 0);
    EXPECT_EQ(out.value, 100);
}

}  // namespace
