/*
 * Runs the client's built-in test suites under GoogleTest, then checks with a suite made to fail
 * that a failed check ends its own case while the later cases still run.
 */
#include "devtools/selftest/Suites.h"

#include <gtest/gtest.h>

namespace tolvy {
namespace {

TEST(SelfTest, EveryCaseOfTheFourSuitesPasses)
{
    const std::pair<TestSuite, size_t> suites[] = {
        {TLMNLogicTest(), 9}, {ExVectorTest(), 3}, {FormatTest(), 2}, {RichTextTest("RichText"), 2}};
    for (const auto& [suite, caseCount] : suites) {
        EXPECT_EQ(suite.getCases().size(), caseCount);
        for (const TestCase& testCase : suite.getCases())
            EXPECT_TRUE(testCase.run()->passed) << suite.getName() << ' ' << testCase.getName();
    }
}

TEST(SelfTest, AFailedCheckEndsItsCaseButNotTheSuite)
{
    std::string reached;
    TestSuite suite("failing");
    suite.add("text", [&] {
        TestSuite::areEqual("a", "a ", "a blank");
        reached += "never";
    });
    suite.add("number", [] { TestSuite::areEqual(1, 2); });
    suite.add("pointer", [&] { TestSuite::isNull(&suite); });
    suite.add("condition", [] { TestSuite::isFalse([] { return true; }); });
    suite.add("last", [&] { reached += "last"; });

    // Four of the five cases fail. "never" is missing from `reached` because the failed check left
    // its case before the append.
    EXPECT_EQ(suite.run(), 4);
    EXPECT_EQ(reached, "last");
    EXPECT_FALSE(suite.getCases()[0].run()->passed);
    EXPECT_EQ(suite.getCases()[0].run()->message, "a blank");
    // A case without a function yields no result at all, rather than a failed one.
    EXPECT_FALSE(TestCase("empty", {}).run());
}

} // namespace
} // namespace tolvy
