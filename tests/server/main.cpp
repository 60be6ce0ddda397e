// Usage: tolvy-server [DATABASE]

#include "server/Server.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {

constexpr int kGamePort = 19090;
constexpr int kWebPort = 19091;
constexpr std::chrono::milliseconds kPollInterval{10};

// A signal handler may write little else than this type, so the loop does the stopping.
volatile std::sig_atomic_t isStopping = false;

} // namespace

int main(int argc, char** argv)
try {
    using Clock = std::chrono::steady_clock;

    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { isStopping = true; });
    const Clock::time_point start = Clock::now();
    tolvy::loopback::Server server(
        {kGamePort, kWebPort, argc > 1 ? argv[1] : ":memory:", std::random_device{}(), true});
    std::printf("tolvy-server: the game is on 127.0.0.1:%d, the pages on port %d\n", kGamePort, kWebPort);
    // Output to a pipe is buffered, so without the flush a waiting parent process would not see
    // the line.
    std::fflush(stdout);
    // poll gets the seconds since the start, not since the last call.
    for (; !isStopping; std::this_thread::sleep_for(kPollInterval))
        server.poll(std::chrono::duration<double>(Clock::now() - start).count());
} catch (const std::exception& error) {
    std::fprintf(stderr, "tolvy-server: %s\n", error.what());
    return EXIT_FAILURE;
}
