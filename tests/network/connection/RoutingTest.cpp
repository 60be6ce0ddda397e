/*
 * Checks which handler gets an incoming event, and what becomes of a request whose reply is late,
 * lost or never comes. The tests send requests through CommandUtil with handlers that append to
 * heard, bring events in with arrive() or over the socket with peer.send(), and compare heard in
 * order. Where the frames themselves matter, connect() comes first and awaitFrame() reads what the
 * client sent. Scene changes, a lost link and a redo are brought about by direct calls, so their
 * order in a test is part of what it checks.
 */
#include "network/connection/CommandUtil.h"
#include "network/connection/ConnectionFixture.h"
#include "network/connection/ReconnectManager.h"
#include "network/connection/ServerAPI.h"
#include "network/wire/BKEvent.h"
#include "network/wire/BufferReader.h"
#include "network/wire/BufferWriter.h"
#include "network/wire/Events.h"

namespace tolvy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RoutingTest : public ConnectionFixture {
protected:
    /// Notes the name and the payload's first byte.
    Handler note(const std::string& name)
    {
        // The number is joined to the name, so value 1 for "older" is noted as "older1".
        return [this, name](BufferReader* in) { heard.push_back(name + std::to_string(in->readByte())); };
    }

    void serve(uint8_t code, uint8_t value = 0)
    {
        arrive(code, {value});
        driver.step();
    }

    /// Waits for that reply, in turn with others that wait for it.
    Replies on(Event reply, const std::string& name) { return {{{Events::get(reply), note(name)}}, Answer::inTurn()}; }

    static BufferWriter* payload(int8_t value)
    {
        auto* writer = make<BufferWriter>();
        writer->writeByte(value);
        return writer;
    }

    std::vector<std::string> heard;
};

TEST_F(RoutingTest, AnEventGoesToTheOldestRequestThenTheSceneThenTheApplication)
{
    ServerAPI::global(Event::Discard, note("app"));
    ServerAPI::when(Event::Discard, note("scene"));
    Replies older = on(Event::Discard, "older");
    // A request may wait for several codes. The first reply ends it with all its handlers, so the
    // 5 served below is noted by nobody.
    older.handlers[Events::get(Event::LoginFailure)] = note("dropped");
    CommandUtil::send(Event::Discard, nullptr, older);
    // An empty handler still claims its reply: value 2 is used up here without a note, and 3 is
    // the first to reach the scene.
    CommandUtil::send(Event::Discard, nullptr, {{{Events::get(Event::Discard), {}}}, Answer::inTurn()});

    for (const uint8_t value : {1, 2, 3})
        arrive(28, {value});
    driver.step();
    EXPECT_THAT(heard, ElementsAre("older1")) << "one event a frame";
    driver.runFor(0.1);
    serve(5);
    enter(Place::Other);
    serve(28, 4);
    EXPECT_THAT(heard, ElementsAre("older1", "scene3", "app4"));
    EXPECT_EQ(ReconnectManager::getInstance()->getSyncIndex(), 1) << "only what the scene handled is counted";
}

TEST_F(RoutingTest, AHandlerOutlivesTheSceneSwitchThatItMakes)
{
    // At 100 characters the text lives on the heap, so the handler would read freed memory if the
    // switch destroyed it while it runs.
    const std::string name(100, 'x');
    ServerAPI::when(Event::Discard, [this, name](BufferReader*) {
        screen.switchTo(Place::Room, {});
        heard.push_back(name);
    });
    serve(28);
    EXPECT_THAT(heard, ElementsAre(name));
}

TEST_F(RoutingTest, ATimeOutHandlerRunsOnceInAnIdleFrameAndTheReplyIsStillTaken)
{
    CommandUtil::send(Event::GetProfile, nullptr, on(Event::GetProfile, "reply"), kDefaultTimeout,
                      [&] { heard.emplace_back("late"); });
    driver.runFor(7.9);
    arrive(34);
    // The clock is now at 7.9 + 0.2 = 8.1 seconds, past the time-out, but this frame has an event
    // to serve, so "late" has to wait for an idle one.
    driver.step(0.2);
    EXPECT_THAT(heard, IsEmpty());
    driver.runFor(20);
    serve(99, 7);
    EXPECT_THAT(heard, ElementsAre("late", "reply7"));
    EXPECT_EQ(screen.place(), Place::MainLobby);
}

TEST_F(RoutingTest, ARedoSendsAgainEachRequestThatAskedForItAndEachReplyFindsItsOwn)
{
    // Two profiles, which their replies name, and a request that is not to be sent again.
    for (const uint8_t player : {1, 2}) {
        auto* writer = make<BufferWriter>();
        writer->writeInt(player);
        CommandUtil::sendRedo(
            Event::GetProfile, writer,
            {{{99, [this, player](BufferReader*) { heard.push_back("profile" + std::to_string(player)); }}},
             Answer::naming("playerId", player)});
    }
    // Sent without a redo, this request ends with the link: it is not among the frames below, and
    // the 28 that arrives later finds no handler of its own.
    CommandUtil::send(Event::Discard, payload(4), on(Event::Discard, "discard"));
    CommandUtil::sendRedo(Event::CheckUpdates);
    driver.runFor(7);

    ServerAPI::linkLost();
    network->reset();
    connect();
    ServerAPI::redoPendingEvents();
    // The ping marks the end of what was sent again: as the next frame after the two profiles, it
    // shows that nothing else went before it.
    CommandUtil::send(Event::Ping);
    EXPECT_EQ(awaitFrame(), frame(99, {0, 0, 0, 1}));
    EXPECT_EQ(awaitFrame(), frame(99, {0, 0, 0, 2}));
    EXPECT_EQ(awaitFrame(), frame(168));
    // The replies come in the opposite order to the requests, so taking turns would mix them up;
    // the playerId in each one finds its request.
    arrive(99, {0, 0, 0, 2});
    arrive(99, {0, 0, 0, 1});
    arrive(28, {0});
    driver.runFor(0.5);
    EXPECT_THAT(heard, ElementsAre("profile2", "profile1"));
}

TEST_F(RoutingTest, ARequestWhoseSceneHasGoneNeverCutsTheLinkAndOnlyLetsTheNextGoWhenItsTimeIsUp)
{
    connect();
    CommandUtil::sendRedo(Event::GetProfile, payload(1), on(Event::GetProfile, "left"));
    EXPECT_EQ(awaitFrame(), frame(99, {1}));
    enter(Place::Other);
    CommandUtil::sendRedo(Event::GetProfile, payload(2), on(Event::GetProfile, "next"));
    // After 7 seconds the left request still holds the turn. The 2 seconds further down take it
    // past its time-out, and the next one goes out on the same link.
    driver.runFor(7);
    linger();
    EXPECT_TRUE(peer.takeFrame().empty()) << "the next waits for its turn";

    driver.runFor(2);
    EXPECT_EQ(awaitFrame(), frame(99, {2}));
    driver.runFor(5);
    linger();
    EXPECT_FALSE(peer.isClosedByClient());
    EXPECT_EQ(screen.place(), Place::Other);
    // The left one's late answer comes first on the link, and is nobody's.
    serve(99, 1);
    serve(99, 2);
    EXPECT_THAT(heard, ElementsAre("next2"));
}

TEST_F(RoutingTest, AMoneyRequestWaitsAcrossScenesAndIsNeverSentAgain)
{
    const auto buy = [&](int8_t mark) {
        CommandUtil::sendKept(Event::BuyItem, payload(mark), on(Event::BuyItem, "bought"), Redo::Money,
                              [this, mark] { heard.push_back("lost" + std::to_string(mark)); });
    };
    connect();
    buy(1);
    EXPECT_EQ(awaitFrame(), frame(127, {1}));
    enter(Place::Other);
    // Neither the new scene nor this reset drops a money request, so reply 5 still reaches its
    // handler.
    ServerAPI::resetPendingEvents();
    serve(127, 5);
    EXPECT_THAT(heard, ElementsAre("bought5"));

    buy(2);
    EXPECT_EQ(awaitFrame(), frame(127, {2}));
    network->reset();
    connect();
    ServerAPI::redoPendingEvents();
    CommandUtil::send(Event::Ping);
    EXPECT_EQ(awaitFrame(), frame(168)) << "nothing is sent again";

    // The callbacks of lost requests are returned for the caller to run, and are handed out once:
    // the second call gives none.
    auto lost = ServerAPI::linkLost();
    ASSERT_EQ(lost.size(), 1u);
    lost[0]();
    EXPECT_TRUE(ServerAPI::linkLost().empty());
    serve(127, 6);
    EXPECT_THAT(heard, ElementsAre("bought5", "lost2")) << "a reply that comes after all is nobody's";
}

TEST_F(RoutingTest, AResetRequestStartsAfreshAndWaitsWithoutTimeOut)
{
    connect();
    // This event is still unserved when the reset comes. That screen.served stays empty shows that
    // it was dropped.
    arrive(34);
    CommandUtil::sendReset(Event::Login, payload(9), on(Event::LoginSuccess, "login"));
    // The close has to be seen before the next accept(), which lets go of the old connection and
    // clears closedByClient_.
    await([&] { return peer.isClosedByClient(); });
    await([&] { return peer.accept(); });
    EXPECT_EQ(awaitFrame(), frame(3, {9}));
    driver.runFor(30);
    EXPECT_THAT(screen.served, IsEmpty());
    peer.send(frame(3, {1}));
    await([&] { return !heard.empty(); });
    EXPECT_THAT(heard, ElementsAre("login1"));
}

TEST_F(RoutingTest, ARequestThatIsNeverSentLeavesNoHandlerBehind)
{
    std::optional<ConnectFailure> failure;
    CommandUtil::sendReset(Event::Login, nullptr, on(Event::LoginSuccess, "unconnected"),
                           [&](ConnectFailure why) { failure = why; });
    EXPECT_EQ(failure, ConnectFailure::NoNetwork);

    auto* tooLong = make<BufferWriter>();
    // The writer takes a string of this length, so the request is turned down only on sending. Had
    // it stayed pending, the redo below would put it ahead of the ping.
    ASSERT_TRUE(tooLong->writeString(std::string(65531, 'x')));
    CommandUtil::sendRedo(Event::GetProfile, tooLong, on(Event::GetProfile, "oversized"));

    serve(3);
    serve(99);
    EXPECT_THAT(heard, IsEmpty());
    connect();
    ServerAPI::redoPendingEvents();
    CommandUtil::send(Event::Ping);
    EXPECT_EQ(awaitFrame(), frame(168));
}

TEST_F(RoutingTest, AnInterceptedRequestNeverTouchesTheConnection)
{
    connect();
    // Returning true takes the command over, so the interceptor must see to the reply itself;
    // false lets the command go its usual way.
    CommandUtil::setInterceptor([](NetworkCommand* command, Replies& replies) {
        if (command->getEvent()->getType() != 3)
            return false;
        // The handlers are registered before the reply arrives, so that it finds the request
        // waiting.
        ServerAPI::addPendingEvents(command, std::move(replies));
        arrive(3, {5});
        return true;
    });
    CommandUtil::sendReset(Event::Login, nullptr, on(Event::LoginSuccess, "local"));
    CommandUtil::send(Event::Ping);
    // The ping comes over the link that connect() made, with no new accept(): the intercepted
    // reset did not replace it.
    EXPECT_EQ(awaitFrame(), frame(168));
    EXPECT_THAT(heard, ElementsAre("local5"));
}

} // namespace
} // namespace tolvy
