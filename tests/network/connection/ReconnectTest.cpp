#include "core/session/Global.h"
#include "core/text/R.h"
#include "ids/Text.h"
#include "network/commands/ProfileCommands.h"
#include "network/commands/SessionCommands.h"
#include "network/commands/SocialCommands.h"
#include "network/connection/CommandUtil.h"
#include "network/connection/ConnectionFixture.h"
#include "network/connection/ReconnectManager.h"
#include "network/connection/ServerAPI.h"
#include "network/connection/Wallet.h"
#include "network/data/account/LoginData.h"
#include "network/data/account/ProfileRecords.h"
#include "network/wire/BufferWriter.h"
#include "network/wire/Events.h"
#include "platform/engine/base/Clock.h"

namespace tolvy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Bytes kCredentials{0, 2, 'a', 'n', 0, 2, 'p', 'w'};

BufferWriter* payload(uint8_t value)
{
    auto* writer = make<BufferWriter>();
    writer->writeByte(static_cast<int8_t>(value));
    return writer;
}

LoginData* player(int32_t id = 0)
{
    auto* login = make<LoginData>();
    login->playerId = id;
    login->loginName = "an";
    login->loginPassword = "pw";
    return login;
}

constexpr int32_t kPlayer = 7;

/// Waits for a reply of that code, and notes that it heard one.
Replies noting(Event reply, int& heard)
{
    return {{{Events::get(reply), [&heard](BufferReader*) { ++heard; }}}, Answer::inTurn()};
}

class ReconnectTest : public ConnectionFixture {
protected:
    explicit ReconnectTest(Peer::Mood mood = Peer::Mood::Accepts) : ConnectionFixture(mood)
    {
        startHost();
        Wallet::signIn(player());
        ServerAPI::global(Event::Disconnect, [this](BufferReader*) {
            network->disconnect();
            network->raiseDisconnect();
        });
    }

    static PlayerLocation& location() { return *Global::getInstance()->getLocation(); }

    void sitDown()
    {
        location() = {7, 2, 5};
        enter(Place::Table);
    }

    /// The player's own card asks for their profile and is left unanswered for another scene; then the balances are in
    /// doubt, and their read sends the same bytes. Gives those bytes.
    Bytes leaveTheOwnProfileThenDoubt()
    {
        Wallet::signIn(player(kPlayer));
        connect();
        GetProfileOverviewCommand::send(kPlayer, [](PlayerProfileData*) {});
        const Bytes asked = awaitFrame();
        enter(Place::Friends);
        Wallet::doubt();
        return asked;
    }

    /// The first frame of the next connection.
    Bytes awaitRetry()
    {
        await([&] { return peer.accept(); });
        return awaitFrame();
    }

    /// The codes of what the client sends up to its check for updates, with which every recovery ends.
    Bytes awaitRecovery()
    {
        Bytes codes;
        for (uint8_t code = 0; (code = awaitFrame()[2]) != 126;)
            codes.push_back(code);
        return codes;
    }

    /// Lets an unanswered request run out of time, accepts the new connection that follows, and gives the codes of
    /// what the client sends again.
    Bytes timeOutAndResume()
    {
        driver.runFor(8.1);
        EXPECT_EQ(awaitRetry()[2], 58);
        peer.send(frame(58));
        return awaitRecovery();
    }

    void acceptLogin(std::optional<uint8_t> table = {}, int32_t id = 0)
    {
        LoginData* login = player(id);
        login->isInGame = table.has_value();
        login->roomId = 1;
        login->tableId = table.value_or(0);
        BufferWriter out;
        LoginData::write(&out, login);
        peer.send(frame(3, out.getPayload()));
    }

    ReconnectManager* manager = ReconnectManager::getInstance();
};

/// The server is down, and the first retry has just been made.
class RetryLadderTest : public ReconnectTest {
protected:
    RetryLadderTest() : ReconnectTest(Peer::Mood::Refuses)
    {
        driver.runFor(10);
        sitDown();
        network->onConnectFailure([this] { failedAt.push_back(std::lround(Clock::now() - start_)); });
        start_ = Clock::now();
        manager->startReconnect();
    }

    /// Lets each retry fail before the clock moves on.
    void runTo(int second)
    {
        for (; now_ < second; ++now_) {
            await([&] { return std::ssize(failedAt) > std::min(now_ / 8, 9); });
            driver.runFor(1);
        }
    }

    std::vector<long> failedAt;

private:
    double start_ = 0;
    int now_ = 0;
};

TEST_F(RetryLadderTest, ClimbsFromBadgeToAlertToTheLoginScene)
{
    runTo(11);
    EXPECT_FALSE(screen.showsBadge);
    runTo(13);
    EXPECT_TRUE(screen.showsBadge);
    runTo(27);
    EXPECT_FALSE(screen.showsAlert());
    runTo(29);
    ASSERT_TRUE(screen.showsAlert());

    screen.closeReconnectAlert();
    runTo(43);
    EXPECT_FALSE(screen.showsAlert()) << "a dismissed alert sits one retry out";
    runTo(45);
    EXPECT_TRUE(screen.showsAlert());

    runTo(79);
    EXPECT_EQ(screen.place(), Place::Table);
    runTo(81);
    EXPECT_EQ(screen.place(), Place::Login);
    EXPECT_EQ(screen.toast, R::text(Text::ConnectionLost));
    EXPECT_THAT(failedAt, ElementsAre(0, 8, 16, 24, 32, 40, 48, 56, 64, 72));
}

TEST_F(RetryLadderTest, EndsWhenTheServerIsBack)
{
    runTo(29);
    peer.listen();
    driver.runFor(3);
    EXPECT_EQ(awaitRetry(), frame(18, kCredentials));
    peer.send(frame(18));
    EXPECT_THAT(awaitRecovery(), IsEmpty());
    EXPECT_FALSE(screen.showsBadge || screen.showsAlert());
    EXPECT_THAT(screen.asked, ElementsAre("resumeReconnect"));
    driver.runFor(8.1);
    EXPECT_EQ(awaitFrame(), frame(168)) << "pings, where it would have retried";
}

TEST_F(RetryLadderTest, EndsWhenThePlayerGivesUp)
{
    runTo(29);
    screen.giveUp();
    peer.listen();
    driver.runFor(30);
    linger();
    EXPECT_EQ(screen.place(), Place::Login);
    EXPECT_FALSE(peer.accept());
}

TEST_F(ReconnectTest, AnAnsweredPingKeepsTheConnectionAndASilentServerLosesIt)
{
    settings->set(Setting::PingInterval, 8000);
    connect();
    sitDown();
    driver.runFor(8.1);
    EXPECT_EQ(awaitFrame(), frame(168));
    peer.send(frame(168));
    await([&] { return !screen.served.empty(); });
    driver.runFor(8);
    EXPECT_EQ(awaitFrame(), frame(168));
    driver.runFor(7.8);
    EXPECT_TRUE(network->isConnected());
    driver.runFor(0.2);
    EXPECT_EQ(awaitRetry(), frame(18, kCredentials));
}

TEST_F(ReconnectTest, AnUnansweredRequestIsSentAgainOverANewConnection)
{
    connect();
    bool isAnswered = false;
    CommandUtil::sendRedo(Event::GetProfile, nullptr,
                          {{{99, [&](BufferReader*) { isAnswered = true; }}}, Answer::inTurn()});
    EXPECT_EQ(awaitFrame(), frame(99));
    EXPECT_THAT(timeOutAndResume(), ElementsAre(99));
    peer.send(frame(99));
    await([&] { return isAnswered; });
}

TEST_F(ReconnectTest, ARequestThatIsNeverAnsweredDoesNotHoldItsKindForTheRestOfTheSession)
{
    connect();
    CommandUtil::sendRedo(Event::GetProfile, payload(1), {{{99, [](BufferReader*) {}}}, Answer::inTurn()});
    EXPECT_EQ(awaitFrame(), frame(99, {1}));
    EXPECT_THAT(timeOutAndResume(), ElementsAre(99)) << "sent again, and again never answered";
    driver.runFor(8.1);

    enter(Place::Friends);
    bool isAnswered = false;
    CommandUtil::sendRedo(Event::GetProfile, payload(2),
                          {{{99, [&](BufferReader*) { isAnswered = true; }}}, Answer::inTurn()});
    EXPECT_EQ(awaitFrame(), frame(99, {2}));
    // The first answer on the link may be the left one's, late, and is taken for nobody's; so this one goes again at
    // once on the same link, for an answer of its own.
    peer.send(frame(99));
    EXPECT_EQ(awaitFrame(), frame(99, {2}));
    EXPECT_FALSE(isAnswered);
    peer.send(frame(99));
    await([&] { return isAnswered; });
    driver.runFor(20);
    linger();
    EXPECT_FALSE(peer.isClosedByClient()) << "nothing cuts the link";
}

TEST_F(ReconnectTest, OnANewLinkTheRequestThatResumesTheSessionIsTheFirstFrameAndWhatWaitedFollowsIt)
{
    connect();
    std::vector<int> heard;
    for (const uint8_t partner : {1, 2, 3}) {
        CommandUtil::sendRedo(
            Event::GetChatHistory, payload(partner),
            {{{39, [&heard, partner](BufferReader*) { heard.push_back(partner); }}}, Answer::inTurn()});
    }
    CommandUtil::send(Event::Ping);
    EXPECT_EQ(awaitFrame(), frame(39, {1}));
    EXPECT_EQ(awaitFrame(), frame(168));
    peer.close();

    EXPECT_EQ(awaitRetry()[2], 58);
    CommandUtil::send(Event::Ping);
    linger();
    EXPECT_TRUE(peer.takeFrame().empty()) << "nothing goes before the session's answer";
    peer.send(frame(58));
    EXPECT_THAT(awaitRecovery(), ElementsAre(39, 168)) << "the one on its way goes again, then what waited";
    for (int answered = 0; answered < 3; ++answered) {
        peer.send(frame(39));
        if (answered < 2)
            EXPECT_EQ(awaitFrame()[2], 39);
    }
    await([&] { return heard.size() == 3; });
    EXPECT_THAT(heard, ElementsAre(1, 2, 3));
}

TEST_F(ReconnectTest, ARefusedRetryLogsInAndGoesWhereTheServerSays)
{
    struct Case {
        Place from;
        std::optional<uint8_t> table;
        Place to;
        Bytes requests;
    };
    const Case cases[] = {
        {Place::MainLobby, 0x90, Place::Table},
        {Place::Table, {}, Place::MainLobby},
        {Place::Friends, {}, Place::Friends, {134}},
    };
    connect();
    for (const Case& each : cases) {
        enter(each.from);
        peer.close();
        awaitRetry();
        peer.send(frame(216));
        EXPECT_EQ(awaitRetry()[2], 3);
        acceptLogin(each.table);
        EXPECT_EQ(awaitRecovery(), each.requests);
        EXPECT_EQ(screen.place(), each.to);
        EXPECT_EQ(screen.toast, each.to == Place::MainLobby ? R::text(Text::SeatLostWhileAway) : "");
        EXPECT_EQ(location().table, each.table ? 0x90 : -1);
    }
}

TEST_F(ReconnectTest, LoggingInIsRetriedUntilItIsRefused)
{
    manager->startReconnect();
    awaitRetry();
    peer.send(frame(196));
    EXPECT_EQ(awaitRetry()[2], 3);
    driver.runFor(8);
    EXPECT_EQ(awaitRetry()[2], 3);
    peer.send(frame(5, {1}));
    await([&] { return screen.place() == Place::Login; });
}

TEST_F(ReconnectTest, ResumeModeTakesThePlaceFromTheReply)
{
    settings->set(Setting::ResumeMode, true);
    sitDown();
    manager->startReconnect();
    EXPECT_EQ(awaitRetry(), frame(24, kCredentials));
    peer.send(frame(9, {3, 0xFF, 0xFF, 0xFF, 0xFF}));
    awaitRecovery();
    EXPECT_EQ(screen.place(), Place::Room);
    EXPECT_EQ(location().room, 3);
}

TEST_F(ReconnectTest, NobodyIsReconnectedWhoIsNotLoggedIn)
{
    Wallet::signOut();
    manager->startReconnect();
    EXPECT_EQ(screen.place(), Place::Login);

    Wallet::signIn(player());
    manager->startReconnect();
    driver.runFor(20);
    linger();
    EXPECT_TRUE(manager->isReconnecting());
    EXPECT_FALSE(peer.accept());
}

TEST_F(ReconnectTest, ComingBackCatchesUpUnlessTheSessionHasEnded)
{
    sitDown();
    ServerAPI::when(Event::Discard, [](BufferReader*) {});
    manager->resetSyncEvent(INT16_MAX);
    arrive(28);
    arrive(28);
    manager->unpause();
    EXPECT_THAT(screen.asked, ElementsAre("resumePause"));
    driver.step();
    EXPECT_TRUE(manager->isSpeedingUp());
    EXPECT_EQ(manager->getSyncIndex(), INT16_MIN);
    driver.step();
    EXPECT_FALSE(manager->isSpeedingUp());

    for (const uint8_t ending : {16, 20, 216}) {
        arrive(28);
        arrive(ending);
        manager->unpause();
        EXPECT_EQ(awaitRetry()[2], 3);
    }
    EXPECT_EQ(screen.asked.size(), 1u);
}

// The link is lost and the server is slow to answer the new connection; meanwhile the player goes to chat, then to
// friends, whose list waits for the session.
TEST_F(ReconnectTest, TheRequestThatResumesTheSessionOutlivesTheScenesThatThePlayerGoesTo)
{
    for (const bool isAnsweredLate : {true, false}) {
        SCOPED_TRACE(isAnsweredLate ? "answered late" : "never answered");
        Wallet::signIn(player(kPlayer));
        enter(Place::MainLobby);
        connect();
        peer.close();
        EXPECT_EQ(awaitRetry()[2], 58);
        enter(Place::Other);
        enter(Place::Friends);
        int listed = 0;
        CommandUtil::sendRedo(Event::GetFriends, nullptr, noting(Event::GetFriends, listed));
        driver.runFor(4);
        if (!isAnsweredLate) {
            driver.runFor(4.1);
            EXPECT_EQ(awaitRetry()[2], 58) << "the retries go on in the new scene";
        }
        peer.send(frame(58));
        EXPECT_THAT(awaitRecovery(), ElementsAre(89)) << "the session is resumed where the player is";
        EXPECT_EQ(awaitFrame()[2], 238) << "money may have moved while the link was down";
        peer.send(frame(89, {0}));
        await([&] { return listed == 1; });
        network->disconnect();
    }
}

TEST_F(ReconnectTest, ASignOutThatWaitedForTheSessionIsNotMadeAfterTheNextSignIn)
{
    Wallet::signIn(player(kPlayer));
    connect();
    peer.close();
    EXPECT_EQ(awaitRetry()[2], 58);
    LogoutCommand::send();
    // As the login scene does, where the back button leads.
    enter(Place::Login);
    Wallet::signOut();

    CommandUtil::sendReset(Event::Login, nullptr,
                           {{{3, [](BufferReader*) { Wallet::signIn(player(kPlayer)); }}}, Answer::inTurn()});
    EXPECT_EQ(awaitRetry()[2], 3);
    peer.send(frame(3));
    await([&] { return Wallet::signedIn().player == kPlayer; });
    CommandUtil::send(Event::Ping);
    EXPECT_EQ(awaitFrame(), frame(168)) << "the sign-out belonged to the sign-in before";

    // The reconnection ended with the session that it was resuming: no retry of it cuts the new one.
    enter(Place::MainLobby);
    driver.runFor(settings->getFloat(Setting::ReconnectInterval) * 2);
    CommandUtil::send(Event::Ping);
    EXPECT_EQ(awaitFrame(), frame(168));
    EXPECT_FALSE(peer.accept());
}

TEST_F(ReconnectTest, WhatWasAskedBeforeTheClientSignsInAgainGoesUnderItsNewRecord)
{
    Wallet::signIn(player(kPlayer));
    connect();
    peer.close();
    EXPECT_EQ(awaitRetry()[2], 58);
    int listed = 0;
    CommandUtil::sendRedo(Event::GetFriends, nullptr, noting(Event::GetFriends, listed));
    CommandUtil::send(Event::Ping);
    peer.send(frame(216));
    EXPECT_EQ(awaitRetry()[2], 3);
    acceptLogin({}, kPlayer);
    EXPECT_THAT(awaitRecovery(), ElementsAre(89, 168));
}

// At the table the link is lost with the session. A purchase went on it, so the balances are read as the client signs
// in again; the friends list waited for the session, and the table asks where the game stands as it resumes.
TEST_F(ReconnectTest, WhatWaitedAndWhatTheSceneAsksAsTheClientSignsInAgainGoUnderTheNewRecord)
{
    Wallet::signIn(player(kPlayer));
    sitDown();
    connect();
    int bought = 0;
    CommandUtil::sendMoney(Event::BuyItem, nullptr, noting(Event::BuyItem, bought));
    EXPECT_EQ(awaitFrame()[2], 127);
    peer.close();
    EXPECT_EQ(awaitRetry()[2], 18);
    int listed = 0;
    CommandUtil::sendRedo(Event::GetFriends, nullptr, noting(Event::GetFriends, listed));
    int told = 0;
    screen.onResume = [&told] { CommandUtil::sendRedo(Event::GetTableInfo, nullptr, noting(Event::TableInfo, told)); };
    peer.send(frame(216));
    EXPECT_EQ(awaitRetry()[2], 3);
    acceptLogin(5, kPlayer);
    EXPECT_THAT(awaitRecovery(), testing::UnorderedElementsAre(238, 89, 59));
}

// The own profile is asked for, and the scene left before its answer; then the money moves, and the balances are read
// with the same bytes. The server answers each in its turn, the first with the figures from before.
TEST_F(ReconnectTest, AReadOfTheBalancesTakesNoAnswerToARequestAskedBeforeIt)
{
    const auto overview = [](int64_t gold) {
        auto* profile = make<PlayerProfileData>();
        profile->playerId = kPlayer;
        profile->golds = gold;
        BufferWriter out;
        PlayerProfileData::write(&out, profile);
        return frame(238, out.getPayload());
    };
    const Bytes asked = leaveTheOwnProfileThenDoubt();
    peer.send(overview(1'000));
    EXPECT_EQ(awaitFrame(), asked);
    peer.send(overview(2'000));
    await([] { return Wallet::isSure(); });
    EXPECT_EQ(Global::getInstance()->getPlayerInfo()->getGold(), 2'000);
}

// The balances are read while they wait for a left request of the same bytes; the player signs out, and in again.
TEST_F(ReconnectTest, AReadOfTheBalancesThatASignOutEndsLetsTheNextSignInReadThem)
{
    const Bytes asked = leaveTheOwnProfileThenDoubt();
    Wallet::signOut();
    Wallet::signIn(player(kPlayer));
    peer.send(frame(238, {0, 0, 0, kPlayer}));
    Wallet::doubt();
    EXPECT_EQ(awaitFrame(), asked);
}

// The player adds one friend while the server is slow to answer, then another, and goes on to the friends scene.
TEST_F(ReconnectTest, AnActionThatWaitsItsTurnIsMadeWhateverTheScene)
{
    connect();
    int added = 0;
    RequestFriendCommand::send(1, [&added](int32_t) { ++added; });
    EXPECT_EQ(awaitFrame(), frame(88, {0, 0, 0, 1}));
    RequestFriendCommand::send(2, [&added](int32_t) { ++added; });
    enter(Place::Friends);
    peer.send(frame(207, {0, 0, 0, 1}));
    EXPECT_EQ(awaitFrame(), frame(88, {0, 0, 0, 2}));
    peer.send(frame(207, {0, 0, 0, 2}));
    await([&] { return screen.served.size() == 2; });
    EXPECT_EQ(added, 0) << "the answers go where a push of their code goes";
}

// A list is never answered; the player leaves, and comes back once its turn is over.
TEST_F(ReconnectTest, AListAskedAgainAfterALeftOneThatIsNeverAnsweredTakesTheAnswer)
{
    connect();
    int listed = 0;
    CommandUtil::sendRedo(Event::GetFriends, nullptr, noting(Event::GetFriends, listed));
    EXPECT_EQ(awaitFrame()[2], 89);
    enter(Place::MainLobby == screen.place() ? Place::Other : Place::MainLobby);
    driver.runFor(8.5);
    enter(Place::Friends);
    CommandUtil::sendRedo(Event::GetFriends, nullptr, noting(Event::GetFriends, listed));
    EXPECT_EQ(awaitFrame()[2], 89);
    peer.send(frame(89, {0}));
    await([&] { return listed == 1; });
    driver.runFor(20);
    linger();
    EXPECT_FALSE(peer.isClosedByClient());
}

// The player buys, and sends the app away at once for longer than the reply time-out; the answer comes soon after the
// app is back, on a link that never broke.
TEST_F(ReconnectTest, TimeAwayCountsForNoRequest)
{
    connect();
    int answered = 0;
    bool isTimedOut = false;
    CommandUtil::sendRedo(Event::GetProfile, nullptr, noting(Event::GetProfile, answered));
    CommandUtil::send(Event::GetMainProfile, nullptr, noting(Event::GetMainProfile, answered), kDefaultTimeout,
                      [&] { isTimedOut = true; });
    EXPECT_EQ(awaitFrame()[2], 99);
    EXPECT_EQ(awaitFrame()[2], 211);
    manager->pause();
    driver.runFor(20);
    manager->unpause();
    driver.runFor(1.5);
    peer.send(frame(99));
    await([&] { return answered == 1; });
    EXPECT_FALSE(isTimedOut);
    EXPECT_FALSE(peer.isClosedByClient());
    driver.runFor(6.7);
    EXPECT_TRUE(isTimedOut) << "the clock goes on once the app is back";
}

} // namespace
} // namespace tolvy
