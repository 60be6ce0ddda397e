/*
 * Drives the client's connection over real loopback sockets and checks what reaches the screen,
 * the peer and the callbacks of an attempt. Frames sent by the peer come back in `screen.served`,
 * the client's requests are read with `awaitFrame`, and outcomes of attempts gather in `results`.
 * Reading and connecting run beside the test's own thread, so the tests `await` what must come and
 * `linger` where something unwanted could still turn up. Steps of `driver` move the client's own
 * clock instead.
 */
#include "network/connection/CommandUtil.h"
#include "network/connection/ConnectionFixture.h"
#include "network/connection/ServerAPI.h"
#include "network/connection/transport/SocketClient.h"
#include "network/wire/ApiVersion.h"
#include "network/wire/BufferWriter.h"

#include <csignal>

namespace tolvy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SocketTest : public ConnectionFixture {
protected:
    /// Notes 0 for a success, else the failure's number.
    void attempt(const Peer& target, const std::string& host = "127.0.0.1")
    {
        // The 8 is the attempt's time limit in seconds on the driver's clock; the timeout tests
        // step just short of it and then past it.
        network->connect(
            host, target.port(), [this] { results.push_back(0); },
            [this](ConnectFailure failure) { results.push_back(static_cast<int>(failure)); }, 8);
    }

    // Takes the first outcome and empties the list, so a later look at `results` sees only what
    // was reported afterwards.
    int awaitResult()
    {
        await([&] { return !results.empty(); });
        return std::exchange(results, {}).front();
    }

    std::vector<int> results;
};

TEST_F(SocketTest, FramesSurviveBeingSplitAtAnyByteAndRunTogether)
{
    connect();
    const Bytes message = frame(28, {1, 2, 3});
    for (size_t cut = 1; cut < message.size(); ++cut) {
        peer.send({message.begin(), message.begin() + cut});
        // Gives a wrongly served partial frame time to appear; without the pause the check below
        // could pass too early.
        linger();
        ASSERT_THAT(screen.served, IsEmpty()) << cut;
        peer.send({message.begin() + cut, message.end()});
        await([&] { return !screen.served.empty(); });
        EXPECT_THAT(std::exchange(screen.served, {}), ElementsAre(message)) << cut;
    }

    // A one-byte frame, one near the most that a two-byte length can state, and an ordinary one
    // leave as a single stream, so frame ends need not match the ends of reads.
    const std::vector<Bytes> burst{{0, 1, 7}, frame(205, Bytes(65532, 0xAB)), message};
    Bytes stream;
    for (const Bytes& each : burst)
        stream.insert(stream.end(), each.begin(), each.end());
    peer.send(stream);
    await([&] { return screen.served.size() == burst.size(); });
    EXPECT_EQ(screen.served, burst);
}

TEST_F(SocketTest, ABrokenStreamEndsInOneDisconnectEventAfterTheWholeFrames)
{
    // The stream stops cleanly, after half a length, after a length alone, and after two of the
    // five bytes promised. No such leftover may be served.
    const Bytes tails[] = {{}, {0}, {0, 5}, {0, 5, 28, 0xFF}};
    for (const Bytes& tail : tails) {
        connect();
        peer.send(frame(20));
        peer.send(tail);
        peer.close();
        await([&] { return screen.served.size() == 2; });
        // A second disconnect event would arrive in this time and break the exact match.
        linger();
        EXPECT_THAT(std::exchange(screen.served, {}), ElementsAre(frame(20), Bytes{0, 3, 0, 0xFF, 0xFF}));
        EXPECT_FALSE(network->isConnected());
    }
}

TEST_F(SocketTest, ALengthOfZeroBreaksTheConnection)
{
    // With version 0 the disconnect event lacks the 0xFF pair seen in the test above, hence {0, 1,
    // 0}.
    ApiVersion::set(0);
    connect();
    // The last three bytes would be a good frame by themselves, but nothing after a zero length
    // may be served.
    peer.send({0, 0, 0, 1, 7});
    await([&] { return !screen.served.empty() && peer.isClosedByClient(); });
    EXPECT_THAT(screen.served, ElementsAre(Bytes{0, 1, 0}));
}

TEST_F(SocketTest, RequestsLeaveInOrderOncePerPaceAndOnlyOnceEach)
{
    NetworkCommand* first = CommandUtil::createCommand(Event::Ping, nullptr);
    first->enqueue();
    CommandUtil::send({Event::Discard, 0x0102});
    // The command is still queued, so this adds nothing: one Ping arrives, ahead of Discard, and
    // none follows it.
    first->enqueue();
    CommandUtil::send(Event::GetProfile);

    startHost();
    const auto start = std::chrono::steady_clock::now();
    connect();
    EXPECT_EQ(awaitFrame(), (Bytes{0, 3, 168, 0xFF, 0xFF}));
    EXPECT_EQ(awaitFrame(), (Bytes{0, 3, 28, 1, 2}));
    EXPECT_EQ(awaitFrame(), (Bytes{0, 3, 99, 0xFF, 0xFF}));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
}

TEST_F(SocketTest, AWriteToADeadPeerFailsWithoutASignal)
{
    // The default action of this signal ends the process, so a write that raised it would stop the
    // whole run.
    std::signal(SIGPIPE, SIG_DFL);
    Socket socket;
    ASSERT_TRUE(socket.makeConnection({{"127.0.0.1"}, peer.port(), std::chrono::seconds(8)}));
    await([&] { return peer.accept(); });
    peer.abort();
    const auto ping = BKEvent::fromFrame(frame(168));
    // Writes may still succeed until the reset has arrived, so this repeats until one fails.
    await([&] { return !socket.writeMessage(*ping); });
    // The first failure is the reset; it is the next that would raise the signal.
    EXPECT_FALSE(socket.writeMessage(*ping));
}

TEST_F(SocketTest, TheThreadsOfAnOldConnectionLeaveTheNewOneAlone)
{
    for (uint8_t round = 0; round < 30; ++round) {
        connect();
        peer.send(frame(28, {round}));
        // Wakes the old threads at another point of their loops each time.
        driver.step(0.05);
        std::this_thread::sleep_for(std::chrono::microseconds(round * 20));
        network->disconnect();
        network->reset();
    }
    // Drops what the thirty rounds served, so that the exact match below holds only frames of the
    // new connection.
    screen.served.clear();
    connect();
    CommandUtil::send(Event::Ping);
    peer.send(frame(34));
    EXPECT_EQ(awaitFrame(), frame(168));
    await([&] { return !screen.served.empty(); });
    linger();
    EXPECT_THAT(screen.served, ElementsAre(frame(34)));
    EXPECT_TRUE(network->isConnected());
}

TEST_F(SocketTest, NoNetworkAndRefusalAreReportedInBothModes)
{
    const Peer closed(Peer::Mood::Refuses);
    for (const bool isAsync : {true, false}) {
        settings->set(Setting::ConnectAsync, isAsync);
        // Without a network the failure is reported before `connect` returns, so there is no wait,
        // even in asynchronous mode.
        attempt(peer);
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(1));
    }
    startHost();
    for (const bool isAsync : {true, false}) {
        settings->set(Setting::ConnectAsync, isAsync);
        attempt(closed);
        EXPECT_EQ(awaitResult(), 2);
    }
    // Runs past the 8 seconds, when a timeout still pending after the refusal would report a
    // second time.
    driver.runFor(9);
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(SocketTest, TheFallbackHostIsTriedAndThenKept)
{
    startHost();
    // The peer listens on IPv4 only.
    settings->set(Setting::ServerHostOverride, "::1");
    settings->set(Setting::FallbackHost, "127.0.0.1");
    attempt(peer, "::1");
    EXPECT_EQ(awaitResult(), 2) << "an overridden host has no fallback";

    settings->set(Setting::ServerHostOverride, "");
    attempt(peer, "::1");
    EXPECT_EQ(awaitResult(), 0);
    // The host that worked now replaces the list for other names too, until `clearLastHost`.
    EXPECT_THAT(network->getHosts("other"), ElementsAre("127.0.0.1"));
    network->clearLastHost();
    EXPECT_THAT(network->getHosts("other"), ElementsAre("other", "127.0.0.1"));
}

TEST_F(SocketTest, AHostThatNeverAnswersTimesOutByEitherClock)
{
    startHost();
    const Peer mute(Peer::Mood::NeverAnswers);
    attempt(mute);
    driver.runFor(7.9);
    EXPECT_THAT(results, IsEmpty());
    driver.runFor(0.2);
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(3));

    // The connecting side now gives up after half a second, well within the 8, and that counts as
    // failure 2, not as the timeout's 3.
    settings->set(Setting::ReconnectInterval, 0.5);
    attempt(mute);
    EXPECT_EQ(awaitResult(), 2);
}

TEST_F(SocketTest, ALateOrOutdatedConnectionIsClosedUnreported)
{
    startHost();
    const std::function<void()> outdaters[] = {
        [&] { driver.runFor(8.1); },
        [&] { network->reset(); },
        [&] { attempt(Peer(Peer::Mood::Refuses)); },
    };
    for (const auto& outdate : outdaters) {
        // Holds back the news of the connection, so that it is already made at the peer but
        // outdated before the client handles it.
        screen.isPumping = false;
        attempt(peer);
        await([&] { return peer.accept(); });
        outdate();
        screen.isPumping = true;
        await([&] { return peer.isClosedByClient(); });
        EXPECT_FALSE(network->isConnected());
    }
    await([&] { return results.size() == 2; });
    // The timeout reports 3 and the newer attempt its own refusal, 2. The reset reports nothing,
    // and neither does the attempt that was replaced.
    EXPECT_THAT(results, ElementsAre(3, 2));
}

TEST_F(SocketTest, TheProcessEndsWhileAReadAndAConnectAreBlocked)
{
    // This style runs the test afresh in a new process instead of going on in a fork, which would
    // lack the other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto leaveBlocked = [&] {
        connect();
        const Peer mute(Peer::Mood::NeverAnswers);
        settings->set(Setting::ReconnectInterval, 400);
        attempt(mute);
        linger();
        // If the exit hangs on a blocked thread, the alarm kills the process, and the expected
        // exit code 0 is missed.
        alarm(30);
        std::exit(network->isConnected() && results.empty() ? 0 : 1);
    };
    EXPECT_EXIT(leaveBlocked(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace tolvy
