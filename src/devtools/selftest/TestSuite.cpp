#include "devtools/selftest/TestSuite.h"

#include "core/util/GameTime.h"
#include "core/util/Log.h"

#include <stdexcept>

namespace tolvy {

std::optional<TestResult> TestCase::run() const
{
    if (!body_)
        return std::nullopt;
    const auto elapsed = [start = GameTime::getTime()] { return GameTime::getTime() - start; };
    try {
        body_();
    } catch (const std::runtime_error& failure) {
        debug("TestCase::run NG %s - %.2f - %s", name_, elapsed(), failure.what());
        return TestResult::createNG(elapsed(), failure.what());
    }
    debug("TestCase::run OK %s - %.2f", name_, elapsed());
    return TestResult::createOK(elapsed());
}

TestSuite::TestSuite(std::string name) : name_(std::move(name))
{
    debug("TestSuite::TestSuite %s", name_);
}

void TestSuite::addNumbered(std::initializer_list<void (*)()> bodies)
{
    for (const auto body : bodies)
        add("c" + std::to_string(cases_.size() + 1), body);
}

int TestSuite::run() const
{
    debug("TestSuite::run %s", name_);
    int failures = 0;
    for (const TestCase& testCase : cases_) {
        debug("TestSuite::run case %s", testCase.getName());
        const std::optional<TestResult> result = testCase.run();
        if (result && result->passed) {
            debug("%s [OK in %.3f]", testCase.getName(), result->seconds);
        } else if (result) {
            debug("%s [NG]: %s", testCase.getName(), result->message);
            ++failures;
        }
    }
    return failures;
}

void TestSuite::isTrue(bool value, const std::string& message)
{
    debug("TestSuite::isTrue");
    if (!value)
        throw std::runtime_error(message);
}

void TestSuite::isNull(const void* pointer, const std::string& message)
{
    debug("TestSuite::isNull");
    isTrue(pointer == nullptr, message);
}

void TestSuite::areEqual(int64_t expected, int64_t actual, const std::string& message)
{
    debug("TestSuite::areEqual<int> %d - %d", expected, actual);
    if (expected != actual)
        fail(message);
}

void TestSuite::areEqual(const std::string& expected, const std::string& actual, const std::string& message)
{
    debug("TestSuite::areEqual<string> '%s' - '%s'", expected, actual);
    if (expected != actual)
        fail(message);
}

void TestSuite::fail(const std::string& message)
{
    debug("TestSuite::fail");
    throw std::runtime_error(message);
}

} // namespace tolvy
