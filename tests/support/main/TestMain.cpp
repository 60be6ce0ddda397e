// The main of every test program. The client's singletons live as long as their process, so each test needs a process
// of its own. ctest starts one for every test; a program started by hand with more than one test to run starts itself
// again for each of them, a few at a time, and sums up as GoogleTest would.

#include "support/OtherProcess.h"
#include "support/Sandbox.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tolvy {
namespace {

using Clock = std::chrono::steady_clock;

struct Child {
    std::string test;
    std::string output;
    Clock::time_point start;
};

/// Runs the tests that GoogleTest has chosen, each in a child process with a filter that names it alone.
class Fork : public testing::EmptyTestEventListener {
public:
    explicit Fork(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

    void OnTestIterationStart(const testing::UnitTest& unitTest, int /*iteration*/) override
    {
        const std::vector<std::string> tests = chosen(unitTest);
        if (tests.size() < 2)
            return;
        std::exit(runEach(tests) ? EXIT_SUCCESS : EXIT_FAILURE);
    }

private:
    static std::vector<std::string> chosen(const testing::UnitTest& unitTest)
    {
        std::vector<std::string> tests;
        for (int i = 0; i < unitTest.total_test_suite_count(); ++i) {
            const testing::TestSuite* suite = unitTest.GetTestSuite(i);
            for (int j = 0; j < suite->total_test_count(); ++j) {
                if (suite->GetTestInfo(j)->should_run())
                    tests.push_back(std::string(suite->name()) + "." + suite->GetTestInfo(j)->name());
            }
        }
        return tests;
    }

    bool runEach(const std::vector<std::string>& tests)
    {
        // The children make sandboxes of their own.
        Sandbox::separateChildren();
        const unsigned most = std::max(1u, std::thread::hardware_concurrency() / 2);
        std::cout << "[==========] Running " << tests.size() << " tests, each in a process of its own, " << most
                  << " at a time." << std::endl;
        const auto start = Clock::now();
        std::map<pid_t, Child> running;
        std::vector<std::string> failed;
        size_t skipped = 0;
        for (size_t next = 0; next < tests.size() || !running.empty();) {
            if (next < tests.size() && running.size() < most) {
                const std::string& test = tests[next];
                const std::string output = Sandbox::root() + "/test-" + std::to_string(next++) + ".txt";
                running[launch(test, output)] = {test, output, Clock::now()};
                continue;
            }
            int status = 0;
            const pid_t pid = wait(&status);
            const auto found = running.find(pid);
            if (found == running.end())
                continue;
            const Child child = found->second;
            running.erase(found);
            const std::string output = readAll(child.output);
            const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            skipped += passed && output.find("[  SKIPPED ] 1 test") != std::string::npos;
            if (!passed) {
                failed.push_back(child.test);
                std::cout << output;
            }
            std::cout << (passed ? "[       OK ] " : "[  FAILED  ] ") << child.test << " ("
                      << millisecondsSince(child.start) << " ms)" << std::endl;
        }
        summarise(tests.size(), skipped, failed, millisecondsSince(start));
        return failed.empty();
    }

    pid_t launch(const std::string& test, const std::string& output)
    {
        std::vector<std::string> words = arguments_;
        words.push_back("--gtest_filter=" + test);
        const pid_t pid = startThisProgram(std::move(words), currentSettings(), output);
        if (pid < 0) {
            std::cerr << "cannot start " << test << std::endl;
            std::exit(EXIT_FAILURE);
        }
        return pid;
    }

    static void summarise(size_t count, size_t skipped, const std::vector<std::string>& failed, long milliseconds)
    {
        std::cout << "[==========] " << count << " tests ran. (" << milliseconds << " ms total)\n"
                  << "[  PASSED  ] " << count - skipped - failed.size() << " tests.\n";
        if (skipped > 0)
            std::cout << "[  SKIPPED ] " << skipped << " tests.\n";
        if (!failed.empty()) {
            std::cout << "[  FAILED  ] " << failed.size() << " tests, listed below:\n";
            for (const std::string& test : failed)
                std::cout << "[  FAILED  ] " << test << "\n";
            std::cout << "\n " << failed.size() << " FAILED TESTS\n";
        }
        std::cout << std::flush;
    }

    static std::string readAll(const std::string& path)
    {
        std::ostringstream text;
        text << std::ifstream(path).rdbuf();
        return text.str();
    }

    static long millisecondsSince(Clock::time_point start)
    {
        return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
    }

    /// The program's own arguments, less any filter.
    std::vector<std::string> arguments_;
};

} // namespace
} // namespace tolvy

int main(int argc, char** argv)
{
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::string_view(argv[i]).find("gtest_filter=") == std::string_view::npos)
            arguments.emplace_back(argv[i]);
    }
    testing::InitGoogleTest(&argc, argv);
    // Ahead of GoogleTest's own report, which would announce the tests as if they ran here.
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    testing::TestEventListener* report = listeners.Release(listeners.default_result_printer());
    listeners.Append(new tolvy::Fork(std::move(arguments)));
    listeners.Append(report);
    return RUN_ALL_TESTS();
}
