#pragma once

#include "server/PlainClient.h"
#include "support/App.h"

#include <gtest/gtest.h>

namespace tolvy {

using loopback::Message;
using loopback::Op;

/// The real client against the loopback server, over real sockets and on one clock. Nothing is launched until a step
/// does it, so a test can first change settings and replies.
class Scenario : public testing::Test {
protected:
    /// The client, with the server polled before each of its frames.
    class ServedApp : public App {
    public:
        explicit ServedApp(loopback::Server& server);

    private:
        void beforeFrame() override;

        loopback::Server& server_;
    };

    explicit Scenario(loopback::Options options = {}) : server(std::move(options)) {}

    loopback::Server server;
    ServedApp app{server};

    /// Launches the client, which logs in by itself, and waits for the main lobby. The account is new but gets no
    /// welcome notices; `prepare` can change it before the client hears of it.
    loopback::Account& logIn(std::function<void(loopback::Account&)> prepare = {});
    /// Launches the client straight into position 0 of a new table, as after a restart, and waits until it has the
    /// table's state. The countdown has then just begun, so there is time for `setDeal` or `isPaused`.
    loopback::Table& sitDown(const loopback::TableSetup& setup = {.bots = 3});
    /// Opens the table finder at the table, which lists `table` alone, and gives the name of its row.
    std::string showInTheFinder(const loopback::Table& table);
    /// Goes to a scene without the taps that lead there.
    void open(SceneId id);

    /// Waits until the client has served everything sent so far. Its animations may still be running.
    void settle();
    /// Until the server has answered what the client has sent so far, and the busy overlays are gone.
    void waitUntilIdle();
    /// The server is killed and starts again on the same ports and database, with no link and no table. A file is
    /// needed as the database for the accounts to outlive it.
    void restartServer();
    /// Waits until the client has sent `count` requests of that kind in all, and gives the last of them to read.
    loopback::Reader waitForRequest(Op op, size_t count = 1);
    /// A second person, not yet logged in.
    loopback::PlainClient& companion();
    /// Launches the client and waits for the scene to which the prepared account leads it.
    void launchAs(const std::function<void(loopback::Account&)>& prepare, SceneId arrival);

private:
    std::list<loopback::PlainClient> companions_;
};

} // namespace tolvy
