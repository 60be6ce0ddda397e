#include "network/connection/CommandUtil.h"
#include "network/connection/ConnectionFixture.h"
#include "network/connection/ReconnectManager.h"
#include "network/connection/ServerAPI.h"
#include "network/wire/BKEvent.h"
#include "network/wire/BufferReader.h"
#include "network/wire/BufferWriter.h"

namespace tolvy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RoutingTest : public ConnectionFixture {
protected:
    /// Notes the name and the payload's first byte.
    Handler note(const std::string& name)
    {
        return [this, name](BufferReader* in) { heard.push_back(name + std::to_string(in->readByte())); };
    }

    void serve(uint8_t code, uint8_t value = 0)
    {
        arrive(code, {value});
        driver.step();
    }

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
    ServerAPI::once(Event::Discard, note("older"));
    ServerAPI::once(Event::LoginFailure, note("dropped"));
    CommandUtil::send(Event::Discard);
    ServerAPI::once(Event::Discard, {});
    CommandUtil::send(Event::Discard);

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
    ServerAPI::once(Event::GetProfile, note("reply"));
    CommandUtil::send(Event::GetProfile, nullptr, kDefaultTimeout, [&] { heard.emplace_back("late"); });
    driver.runFor(7.9);
    arrive(34);
    driver.step(0.2);
    EXPECT_THAT(heard, IsEmpty());
    driver.runFor(20);
    serve(99, 7);
    EXPECT_THAT(heard, ElementsAre("late", "reply7"));
    EXPECT_EQ(screen.place(), Place::MainLobby);
}

TEST_F(RoutingTest, ARedoSendsOnlyTheNewestOfEachKindAndOnlyIfItAsked)
{
    const auto request = [&](Event event, int8_t mark, Redo redo) {
        ServerAPI::once(event, note(std::to_string(mark) + ":"));
        (redo == Redo::Yes ? CommandUtil::sendRedo : CommandUtil::send)(event, payload(mark), kDefaultTimeout, {});
    };
    request(Event::GetProfile, 1, Redo::Yes);
    request(Event::Discard, 2, Redo::Yes);
    request(Event::GetProfile, 3, Redo::Yes);
    request(Event::Discard, 4, Redo::No);
    CommandUtil::sendRedo(Event::CheckUpdates);
    driver.runFor(7);

    network->reset();
    connect();
    ServerAPI::redoPendingEvents();
    CommandUtil::send(Event::Ping);
    EXPECT_EQ(awaitFrame(), frame(99, {3}));
    EXPECT_EQ(awaitFrame(), frame(168));
    driver.runFor(7);
    for (const uint8_t code : {28, 99, 99})
        serve(code);
    EXPECT_THAT(heard, ElementsAre("3:0"));
}

TEST_F(RoutingTest, AMoneyRequestWaitsAcrossScenesAndIsNeverSentAgain)
{
    const auto buy = [&](int8_t mark) {
        ServerAPI::once(Event::BuyItem, note("bought"));
        CommandUtil::sendKept(Event::BuyItem, payload(mark), Redo::Money,
                              [this, mark] { heard.push_back("lost" + std::to_string(mark)); });
    };
    connect();
    buy(1);
    EXPECT_EQ(awaitFrame(), frame(127, {1}));
    enter(Place::Other);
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

    auto lost = ServerAPI::dropMoneyRequests();
    ASSERT_EQ(lost.size(), 1u);
    lost[0]();
    EXPECT_TRUE(ServerAPI::dropMoneyRequests().empty());
    serve(127, 6);
    EXPECT_THAT(heard, ElementsAre("bought5", "lost2")) << "a reply that comes after all is nobody's";
}

TEST_F(RoutingTest, AResetRequestStartsAfreshAndWaitsWithoutTimeOut)
{
    connect();
    arrive(34);
    ServerAPI::once(Event::LoginSuccess, note("login"));
    CommandUtil::sendReset(Event::Login, payload(9));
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
    ServerAPI::once(Event::LoginSuccess, note("unconnected"));
    std::optional<ConnectFailure> failure;
    CommandUtil::sendReset(Event::Login, nullptr, [&](ConnectFailure why) { failure = why; });
    EXPECT_EQ(failure, ConnectFailure::NoNetwork);

    auto* tooLong = make<BufferWriter>();
    ASSERT_TRUE(tooLong->writeString(std::string(65531, 'x')));
    ServerAPI::once(Event::GetProfile, note("oversized"));
    CommandUtil::sendRedo(Event::GetProfile, tooLong);

    CommandUtil::send(Event::Ping);
    serve(3);
    serve(99);
    EXPECT_THAT(heard, IsEmpty());
    connect();
    EXPECT_EQ(awaitFrame(), frame(168));
}

TEST_F(RoutingTest, AnInterceptedRequestNeverTouchesTheConnection)
{
    connect();
    CommandUtil::setInterceptor([](NetworkCommand* command) {
        if (command->getEvent()->getType() != 3)
            return false;
        ServerAPI::addPendingEvents(command, ServerAPI::getCallbacks());
        arrive(3, {5});
        return true;
    });
    ServerAPI::once(Event::LoginSuccess, note("local"));
    CommandUtil::sendReset(Event::Login);
    CommandUtil::send(Event::Ping);
    EXPECT_EQ(awaitFrame(), frame(168));
    EXPECT_THAT(heard, ElementsAre("local5"));
}

} // namespace
} // namespace tolvy
