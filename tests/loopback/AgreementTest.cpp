// The client and the server are written apart, so each checks the other's reading of the wire and of the rules.

#include "core/session/Global.h"
#include "game/logic/Hand.h"
#include "network/commands/LobbyCommands.h"
#include "network/commands/SessionCommands.h"
#include "network/commands/TableCommands.h"
#include "network/connection/ServerAPI.h"
#include "network/connection/Wallet.h"
#include "network/data/table/GameRecords.h"
#include "network/entities/ServerEntities.h"
#include "network/wire/ApiVersion.h"
#include "support/Scenario.h"
#include "ui/scene/SceneManager.h"

namespace tolvy {
namespace {

/// The client's network layer alone, under scenes that show nothing.
class Agreement : public Scenario, public SceneFactory, public testing::WithParamInterface<int> {
    // Any id gives a bare TScene, so the waits on MainLobby turn only on the scene's id.
    TScene* create(SceneId id) override { return make<TScene>(id); }
    std::string getSceneName(SceneId) override { return {}; }
    SceneId getDefaultSceneId() override { return SceneId::MainLobby; }
};

Hand* handOf(const loopback::Cards& cards)
{
    // No cards give a null Hand: that is how canPlayAgainst below is asked about a lead, when
    // lastCards is empty.
    return cards.empty() ? nullptr : Hand::create(CardData::parseCards(loopback::toText(cards)));
}

TEST_P(Agreement, TheClientReadsAWholeGameAndAllowsEveryPlay)
{
    // The version is set before launch, so the login and every message after it are exchanged
    // under the one being tested.
    ApiVersion::set(GetParam());
    app.launch(this);
    app.waitForScene(SceneId::MainLobby);
    // Retained keeps the reply's data for use after its callback has returned.
    Retained<LoginData> login;
    QuickLoginCommand::send("linux", 0, "02:aa", "", [&](LoginData* data) { login = data; }, {}, {});
    app.waitUntil([&] { return login != nullptr; });
    Wallet::signIn(login);
    EXPECT_EQ(login->golds, server.player().gold);
    EXPECT_TRUE(server.player().hasPassword(login->loginPassword));

    CheckUpdatesCommand::send(ServerEntities::getInstance()->getVersions());
    Retained<TableInfoData> info;
    Retained<DealCardsData> deal;
    Retained<FinishGameData> result;
    AutoFindTableCommand::send(
        [&](JoinTableData*) {
            GetGameTableInforCommand::send([&](BufferReader* in) { info = TableInfoData::read(in); });
        },
        {});
    ServerAPI::when(Event::DealCards, [&](BufferReader* in) { deal = DealCardsData::read(in); });
    ServerAPI::when(Event::FinishGame, [&](BufferReader* in) { result = FinishGameData::read(in); });
    app.waitUntil([&] { return deal != nullptr; });

    loopback::Table& table = server.table();
    // The table is paused so that the test itself makes the plays of all four seats and can check
    // each one first.
    table.isPaused = true;
    EXPECT_EQ(ServerEntities::getInstance()->betOptions()->bets.at(2).amounts.at(0), info->bet);
    EXPECT_EQ(info->getPlayer(int8_t{3})->playerName, table.seats[3].player->name);
    EXPECT_EQ(info->taxRate, loopback::Server::kTaxPercent);
    EXPECT_EQ(deal->activePos, table.active);
    // The cards are compared as text in the order dealt, so a hand in another order fails too.
    CardList dealt(deal->cards.begin(), deal->cards.end());
    EXPECT_EQ(CardData::toString(dealt), loopback::toText(table.seats[0].hand));

    while (table.status == loopback::Status::Playing) {
        // An empty suggestion is a pass. Any other is put to the client's rules against the cards
        // last played, before the server sees it.
        const loopback::Cards cards = table.suggestion();
        EXPECT_TRUE(cards.empty() || handOf(cards)->canPlayAgainst(handOf(table.lastCards)));
        if (table.active != 0) {
            // The other seats play directly on the server's table; only seat 0 goes through the
            // client and the wire.
            ASSERT_TRUE(table.play(cards));
            continue;
        }
        DiscardCommand::send(CardData::parseCards(loopback::toText(cards)));
        // The turn leaves seat 0 only after the server has taken the discard, so the next
        // suggestion is for another seat.
        app.waitUntil([&] { return table.active != 0; });
    }
    // The loop ends on the server's own status, which may run ahead of the client, so the last
    // messages are let through before the result is read.
    settle();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->winnerPos, table.winner);
    EXPECT_EQ(result->players.size(), 4u);
}

// The whole game is played once under each of the two protocol versions.
INSTANTIATE_TEST_SUITE_P(ProtocolVersion, Agreement, testing::Values(0, 1));

} // namespace
} // namespace tolvy
