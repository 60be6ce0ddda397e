#pragma once

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tolvy {

/// Runs a step as another launch of the client would: in a process of its own, in the same sandbox. The test itself
/// must not have started a thread, or used the singletons that the step is about.
inline void inOtherProcess(const std::function<void()>& step)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        step();
        std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "the other process failed";
}

} // namespace tolvy
