#pragma once

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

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

/// Starts this program afresh with those words and settings, its output and its errors going to the file. -1 when it
/// cannot be started.
inline pid_t startThisProgram(std::vector<std::string> words, std::vector<std::string> settings,
                              const std::string& output)
{
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> all;
        for (std::string& string : strings)
            all.push_back(string.data());
        all.push_back(nullptr);
        return all;
    };
    std::vector<char*> argv = pointers(words);
    std::vector<char*> envp = pointers(settings);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    if (posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

/// The settings of this process, as `startThisProgram` takes them.
inline std::vector<std::string> currentSettings()
{
    std::vector<std::string> settings;
    for (char** entry = environ; *entry; ++entry)
        settings.emplace_back(*entry);
    return settings;
}

} // namespace tolvy
