#include "server/Mailboxes.h"
#include "shop/ShopScenario.h"

namespace tolvy {
namespace {

/// The moments at which Back may come after the tap that confirms.
struct BackAt {
    const char* what;
    int frames;
};

constexpr BackAt kBackAt[] = {{"in the frame of the tap", 0}, {"in the next frame", 1}, {"mid-effect", 6}};

class ConfirmedAction : public ShopScenario, public testing::WithParamInterface<BackAt> {
protected:
    /// Confirms the dialog that says so, then presses Back at the moment that the case names.
    void confirmThenBack(const Words& question)
    {
        app.waitUntil([&] { return app.dialog() && app.textOf(app.dialog()).find(question) != std::string::npos; });
        app.waitForDialog();
        app.tapThenBack("confirm", GetParam().frames);
    }

    void buyThenBack(const Words& question)
    {
        // The answer comes after the Back, in the lobby.
        server.delay(Op::BuyItem, 1);
        confirmThenBack(question);
    }

    void expectBoughtOnceInTheLobby(int64_t gold)
    {
        app.waitForScene(SceneId::MainLobby);
        answer(Text::SuccessTitle);
        EXPECT_EQ(server.received(Op::BuyItem).size(), 1u);
        EXPECT_EQ(server.player().gold, gold);
        expectGoldAndCoins(server.player().gold, server.player().coins);
    }
};

TEST_P(ConfirmedAction, AGoldPackIsBought)
{
    enter(SceneId::Shop);
    app.tap("goldPack1");
    buyThenBack("5.000.000");
    expectBoughtOnceInTheLobby(25'000'000);
}

TEST_P(ConfirmedAction, TheVipOfferIsBought)
{
    enter(SceneId::Vip, [](Account& player) {
        player.vipLevel = 3;
        player.chargedCoins = 6'000;
        player.features = {Switch::VipGoldOffer};
    });
    app.tap("vipOffer");
    buyThenBack("85.000.000");
    expectBoughtOnceInTheLobby(105'000'000);
}

TEST_P(ConfirmedAction, AMailIsRated)
{
    auto& mail = server.state<loopback::Mailboxes>();
    const int id = mail.start(enter(SceneId::Vip, [](Account& player) { player.vipLevel = 3; }).id, "Hỏi", "Xu?");
    tapTab(Text::InboxTab);
    waitUntilIdle();
    app.tap("mail0");
    app.waitForScene(SceneId::VipMail);
    waitUntilIdle();
    app.tap("rating2");
    confirmThenBack(R::text(Text::RatingPoor));
    waitUntilIdle();
    EXPECT_EQ(server.received(Op::RateAdmin).size(), 1u);
    EXPECT_EQ(mail.threads.at(id).rating, 2);
}

INSTANTIATE_TEST_SUITE_P(Back, ConfirmedAction, testing::ValuesIn(kBackAt),
                         [](const testing::TestParamInfo<BackAt>& info) { return std::to_string(info.param.frames); });

} // namespace
} // namespace tolvy
