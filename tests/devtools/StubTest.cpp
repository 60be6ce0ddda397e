/*
 * Checks the stub that answers the client's commands in place of a server. Tests send commands
 * with callbacks made by expect(), which counts them as asked and checks each reply when it comes.
 * The replies arrive only in later steps of the app, which the test bodies never take; TearDown()
 * takes them and compares the counts. A predicate that fails is therefore reported from there,
 * after the body has ended.
 */
#include "devtools/stub/ServerAPIStub.h"
#include "devtools/stub/StubData.h"
#include "network/commands/LobbyCommands.h"
#include "network/commands/MiniGameCommands.h"
#include "network/commands/ProfileCommands.h"
#include "network/commands/SessionCommands.h"
#include "network/commands/ShopCommands.h"
#include "network/commands/SocialCommands.h"
#include "network/commands/TableCommands.h"
#include "network/commands/VipCommands.h"
#include "network/connection/NetworkManager.h"
#include "network/connection/ServerAPI.h"
#include "network/wire/ApiVersion.h"
#include "network/wire/BufferReader.h"
#include "support/App.h"
#include "ui/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace tolvy {
namespace {

/// The client over an empty scene, with every scenario of the stub on and no server. The parameter is the protocol
/// version.
class Stub : public testing::TestWithParam<int>, public SceneFactory {
protected:
    // The app gets this object as its scene factory and uses it while the constructor still runs.
    // That works because the overrides are in Stub itself; those of a derived class would not be
    // reached yet.
    Stub()
    {
        app.launch(this);
        app.waitForScene(SceneId::MainLobby);
        ApiVersion::set(GetParam());
        using S = ServerAPIStub;
        // The initialisers share one signature, so one list of member pointers holds them. A
        // command without a scenario gets no answer, which the last test relies on.
        for (const auto init :
             {&S::initLoginStubs, &S::initHomeStubs, &S::initLobbyStubs, &S::initProfileStubs, &S::initMaNhanQuaStubs,
              &S::initFriendStubs, &S::initIngameStubs, &S::initLeaderStubs, &S::initFootballBetStub, &S::initVipStub})
            std::invoke(init, S::getInstance());
    }

    void TearDown() override
    {
        // Nothing has stepped the app since the commands were sent, so a count above 0 means that
        // a callback ran inside send() or a push, before the caller could go on.
        EXPECT_EQ(answered, 0) << "answered from inside the call";
        // Ends only when no handler is left, so each has to be used up or dropped.
        while (NetworkHandlerDefault::count() > 0)
            app.step();
        // A reply that never came, or a refusal in place of the expected answer, leaves `answered`
        // below `asked`.
        EXPECT_EQ(answered, asked);
        EXPECT_FALSE(NetworkManager::getInstance()->isConnected());
    }

    TScene* create(SceneId id) override { return make<TScene>(id); }
    std::string getSceneName(SceneId) override { return {}; }
    SceneId getDefaultSceneId() override { return SceneId::MainLobby; }

    /// A reply callback that has to be called, with a reply for which `holds` is true.
    template <class Predicate>
    auto expect(Predicate holds, int line = __builtin_LINE())
    {
        // Counts when the callback is made, not when it is handed over, so each result of expect()
        // must go to one command or event that answers once. The default argument for `line` is
        // evaluated at the call, so a failure names the line that called expect().
        ++asked;
        // Takes any number and type of arguments, so the same helper fits every reply. It keeps
        // `this`, so the fixture has to outlive the pending replies.
        return [this, holds, line](const auto&... reply) {
            ++answered;
            EXPECT_TRUE(holds(reply...)) << "the reply expected in line " << line;
        };
    }

    auto expectAny()
    {
        return expect([](const auto&...) { return true; });
    }

    App app;
    int asked = 0;
    int answered = 0;
};

TEST_P(Stub, AnswersLoginsAndProfiles)
{
    const auto isLogin = [](LoginData* login) {
        return login->golds == 1'000'000'000 && !login->hidePayment && !login->isInGame;
    };
    // The callbacks left empty are for other outcomes. They count nothing, so if one of those came
    // instead, the counts in TearDown() would differ.
    LoginCommand::send("a", "b", "", expect(isLogin), {}, {});
    LoginFacebookCommand::send("a", "b", "", 0, "", "", expect(isLogin), {}, {});
    RegisterCommand::send("a", "b", "", 0, "", "", expect(isLogin), {}, {});
    ForgotPasswordCommand::send("a", "", expect([](const std::string& name) { return !name.empty(); }), {});
    GetProfileCommand::send(1, expect([](ProfileData* profile) { return profile->secondCount == 1'003; }));
    GetTopRichestCommand::send(false, expect([](RankingData* ranking) { return ranking->myRank == 2; }));
}

TEST_P(Stub, AnswersTheLobby)
{
    // The stub seats the player at the same table whatever was asked: JoinTableCommand is sent
    // with 5 and still gets table 37 in room 1.
    const auto isSeated = [](JoinTableData* seat) { return seat->roomId == 1 && seat->tableId == 37; };
    AutoFindTableCommand::send(expect(isSeated), {});
    QuickPlayCommand::send(expect(isSeated), {});
    JoinTableCommand::send(5, "", expect(isSeated), {});
    CreateTableCommand::send(CreateTableData::create(), expect(isSeated), {});
    JoinGameCommand::send(1, expect([](JoinGameData* game) { return game->gameId == 1; }));
    GetRoomTablesCommand::send(expectAny());
    GetRoomVipsCommand::send(expect([](RoomVipListData* list) { return list->vips.at(2)->tableId == 1113; }));
    GetWaitingTablesCommand::send(expect([](BufferReader* in) { return in->isReadable(); }));
    GetWaitingPlayersCommand::send(expect([](const auto& players) { return players.empty(); }));

    // The test never pushes these two events itself; they have to follow from the commands, and
    // TearDown() misses them if they don't.
    ServerAPI::when(Event::RoomTablesUpdate, expectAny());
    ServerAPI::when(Event::RoomVipsUpdate, expectAny());
    // Asks for room 2, but the fixed reply names room 1.
    SwitchRoomCommand::send(2, expect([](JoinRoomData* room) { return room->roomId == 1; }));
}

TEST_P(Stub, AnswersFriendsAndGiftCodes)
{
    const auto areFriends = [](FriendListData* list) { return list->friends.at(4)->distance == 10'000; };
    GetFriendsCommand::send(expect(areFriends));
    SearchFriendNameCommand::send(SearchFriendNameCommand::Kind::Friends, "a", expect(areFriends));
    SearchFriendNearbyCommand::send(0, 0, 0, 1, expect(areFriends));
    // Unlike the fixed replies, this one has to return the id that was sent.
    RequestFriendCommand::send(73, expect([](int32_t id) { return id == 73; }));
    GetChatContactsCommand::send(
        0, expect([](BufferReader* in) { return EnterFriendsChatData::read(in)->contacts.at(0)->unreadCount == 1; }));
    GetChatHistoryCommand::send(
        1, expect([](BufferReader* in) { return ChatHistoryData::read(in)->messages.at(3)->mine; }));

    GetMaNhanQuaListCommand::send(
        expect([](const auto& list) { return list.size() == 10 && list[0]->giftCode == StubData::kGiftCode; }));
    using Send = void (*)(const std::string&, Reply<MaNhanQuaData>, Reply<MaNhanQuaInvalidData>);
    // Gives the claim the same signature as the lookup, so that the loop can call both through one
    // type. The lambda must capture nothing, or it would not convert to a function pointer.
    const auto claim = [](const std::string& code, Reply<MaNhanQuaData> claimed, Reply<MaNhanQuaInvalidData> refused) {
        ClaimMaNhanQuaCommand::send(code, std::move(claimed), std::move(refused));
    };
    for (const Send send : {Send(GetMaNhanQuaCommand::send), Send(claim)}) {
        // The known code must reach the first callback and the other code the second; the callback
        // that must stay silent is left empty.
        send(StubData::kGiftCode, expect([](MaNhanQuaData* gift) { return gift->message == "3000000"; }), {});
        send("20101027", {}, expectAny());
    }
}

TEST_P(Stub, AnswersFootball)
{
    FootballBetInfoCommand::send(expect([](auto* summary) { return summary->unclaimedCount == 11; }));
    FootballAllTranDauCommand::send(expect([](auto* list) { return list->matches.at(11)->team2Id == 24; }));
    FootballAllPlayerCuocCommand::send(expect([](auto* list) { return list->cuocs.at(4)->amount == 180'000'000; }));
    FootballLastedCuocCommand::send(
        expect([](auto* list) { return list->cuocs.at(4)->keo->kind == KeoKind::ExactScore; }));
    FootballAllWinningCommand::send(expect([](auto* list) { return list->cuocs.at(4)->cuoc->winAmount > 0; }));
    FootballPlayerCuocsCommand::send(1, expect([](auto* list) { return list->cuocs.at(2)->amount == 1'800'000; }));
    // A stake of 200'000 is accepted and comes back in the reply, while one more, 200'001, is
    // refused.
    FootballPlaceCuocCommand::send(1, KeoKind::Over, 200'000, -1, -1,
                                   expect([](auto* bet) { return bet->amount == 200'000; }), {});
    FootballPlaceCuocCommand::send(1, KeoKind::Over, 200'001, -1, -1, {}, expectAny());
    // Claim 7 is paid and claim 8 refused, so the stub's answer depends on the id.
    FootballClaimWinCuocCommand::send(
        7, expect([](auto* claim) { return claim->golds == 1'800'000 && claim->rank == 1; }), {});
    FootballClaimWinCuocCommand::send(8, {}, expectAny());
}

TEST_P(Stub, AnswersVipMail)
{
    GetVipInboxCommand::send(
        expect([](auto* inbox) { return !inbox->mails.at(0)->isRead && inbox->mails.at(6)->isRead; }));
    GetVipRankingCommand::send(expect([](auto* ranking) { return ranking->members.size() == 12; }));
    SentMailCommand::send("a", "b", expectAny(), {});
    DeleteMailCommand::send({1}, expectAny());
    // The first pair sets the element type for the plain braces after it. `rating` is captured by
    // copy because the replies come long after the loop has ended.
    for (const auto& [id, rating] : {std::pair{1, -1}, {2, 0}, {3, 1}, {9, 2}})
        GetMailContentCommand::send(
            id, expect([rating = rating](auto* mail) { return mail->items.size() == 7 && mail->rating == rating; }));
    // The text comes back as it was sent, but the time is the stub's constant.
    ReplyMailCommand::send(1, "hi",
                           expect([](auto* item) { return item->text == "hi" && item->time == StubData::kTime; }));
}

TEST_P(Stub, PushesTableEventsAndLeavesOtherRequestsAlone)
{
    // The listeners are set before anything is pushed. Those that get a BufferReader decode it
    // with the client's own reading code, so what the stub writes has to match what the client
    // reads, under both protocol versions.
    ServerAPI::when(Event::FinishGame,
                    expect([](BufferReader* in) { return FinishGameData::read(in)->getPlayer(3)->cards.size() == 4; }));
    ServerAPI::when(Event::JoinTable,
                    expect([](BufferReader* in) { return TablePlayerData::read(in)->vipLevel == 7; }));
    // The byte read here is the 5 handed to sendTableAutoStart() below.
    ServerAPI::when(Event::TableAutoStart, expect([](BufferReader* in) { return in->readByte() == 5; }));
    ServerAPI::when(Event::TableSync,
                    expect([](BufferReader* in) { return TableSyncData::read(in)->lastCards.size() == 2; }));
    ServerAPI::when(Event::TableInfo,
                    expect([](BufferReader* in) { return TableInfoData::read(in)->jackpot == 3'700; }));
    ServerAPI::when(Event::Discard, expect([](BufferReader* in) { return CardData::read(in).size() == 13; }));
    ServerAPIStub::sendFinishGame(StubData::getFinishGameData());
    ServerAPIStub::sendTableJoinPush(StubData::getTablePlayerData());
    ServerAPIStub::sendTableAutoStart(5);
    ServerAPIStub::sendTableSync(StubData::getTableSyncPlaying());
    ServerAPIStub::sendTableInfo(StubData::getGameTableInfo());
    ServerAPIStub::sendDiscard(StubData::getDealCardsData()->cards);

    // This callback is not made by expect(), so it isn't counted as asked; it fails the test if an
    // answer comes, even as late as in TearDown().
    GetContentProviderCommand::send([](ContentProviderData*) { ADD_FAILURE() << "answered without a scenario"; });
}

// Runs each test above once for version 0 and once for version 1, with a new fixture each time.
INSTANTIATE_TEST_SUITE_P(ProtocolVersion, Stub, testing::Values(0, 1));

} // namespace
} // namespace tolvy
