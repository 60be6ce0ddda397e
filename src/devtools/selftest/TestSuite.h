#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tolvy {

/// How one case of a self-test ended.
struct TestResult {
    static TestResult createOK(float seconds) { return {true, seconds, {}}; }
    static TestResult createNG(float seconds, std::string message) { return {false, seconds, std::move(message)}; }

    bool passed = false;
    float seconds = 0;
    std::string message;
};

/// A named function that throws a runtime error at its first failed check.
class TestCase {
public:
    TestCase(std::string name, std::function<void()> body) : name_(std::move(name)), body_(std::move(body)) {}

    const std::string& getName() const { return name_; }
    /// Nothing for a case without a function.
    std::optional<TestResult> run() const;

private:
    std::string name_;
    std::function<void()> body_;
};

/// A list of cases that can be run inside the application, and the checks that they are written with.
class TestSuite {
public:
    explicit TestSuite(std::string name);

    const std::string& getName() const { return name_; }
    const std::vector<TestCase>& getCases() const { return cases_; }
    void add(TestCase testCase) { cases_.push_back(std::move(testCase)); }
    void add(std::string name, std::function<void()> body) { add({std::move(name), std::move(body)}); }

    /// Runs every case, logs each outcome, and returns how many failed.
    int run() const;

    static void isTrue(bool value, const std::string& message = {});
    static void isTrue(std::predicate auto condition, const std::string& message = {}) { isTrue(condition(), message); }
    static void isFalse(bool value, const std::string& message = {}) { isTrue(!value, message); }
    static void isFalse(std::predicate auto condition, const std::string& message = {})
    {
        isTrue(!condition(), message);
    }
    static void isNull(const void* pointer, const std::string& message = {});
    static void areEqual(int64_t expected, int64_t actual, const std::string& message = {});
    static void areEqual(const std::string& expected, const std::string& actual, const std::string& message = {});
    [[noreturn]] static void fail(const std::string& message);

protected:
    /// Adds the cases under the names "c1", "c2" and so on.
    void addNumbered(std::initializer_list<void (*)()> bodies);

private:
    std::string name_;
    std::vector<TestCase> cases_;
};

} // namespace tolvy
