/*
 * Drives the lobby of a running app the way a player would: each test logs in, and most then tap
 * buttons by name, wait for a scene or dialog, and check what is shown or what the server
 * received. A callback given to logIn shapes the account, such as its features or gold. Server
 * behaviour such as a delay or a cut is set after login but before the tap that sends the request
 * concerned.
 */
#include "core/util/Formats.h"
#include "lobby/LobbyScenario.h"
#include "network/connection/Wallet.h"
#include "scenes/Scenes.h"
#include "ui/dialog/TDialog.h"
#include "ui/scene/NotificationManager.h"
#include "ui/scene/TScene.h"

namespace tolvy {
namespace {

using MainLobbyTest = LobbyScenario;

TEST_F(MainLobbyTest, EachButtonLeadsToItsSceneAndBack)
{
    logIn();
    app.runFor(0.5);
    app.screenshot("lobby-main");
    // Two buttons, "shop" and "coins", lead to the same scene, so seven buttons cover six scenes.
    const std::pair<const char*, SceneId> roads[] = {
        {"profile", SceneId::Profile}, {"chat", SceneId::Chat}, {"shop", SceneId::Shop},
        {"coins", SceneId::Shop},      {"vip", SceneId::Vip},   {"news", SceneId::WebView},
        {"play", SceneId::GameLobby},
    };
    for (const auto& [button, scene] : roads) {
        app.tap(button);
        app.waitForScene(scene);
        waitForLists();
        app.pressBack();
        app.waitForScene(SceneId::MainLobby);
    }
    // An id that matches no scene falls back to the login scene; the result is dereferenced at
    // once, so it must not be null.
    EXPECT_EQ(Scenes().create(static_cast<SceneId>(99))->sceneId(), SceneId::Login);
}

TEST_F(MainLobbyTest, ANewShapeLaysTheOpenDialogOutInPlaceAndFillsTheScreen)
{
    logIn();
    EXPECT_GT(app.find("settings")->getWorldBox().maxX(), 1800);
    app.tap("settings");
    // Held weakly so that the test does not itself keep the dialog alive across the resize.
    const Weak<TDialog> dialog = app.waitForDialog();
    app.resize({960, 640});
    ASSERT_EQ(app.dialog(), dialog.get()) << "the same dialog stays open";
    // The height stays 1080 and the width follows the window's shape: 960 / 640 = 1.5, and 1080 *
    // 1.5 = 1620, which puts the middle at 810.
    const Rect panel = dialog->getContent()->getWorldBox();
    EXPECT_NEAR(panel.center().x, 810, 1) << "in the middle of 1620";
    EXPECT_EQ(dialog->getMask()->getWorldBox().size, Size(1620, 1080));
    app.screenshot("lobby-main-settings");
    app.pressBack();
    app.waitForNoDialog();
    const float right = app.find("settings")->getWorldBox().maxX();
    EXPECT_GT(right, 1500);
    EXPECT_LT(right, 1620);
    app.screenshot("lobby-main");
}

TEST_F(MainLobbyTest, OffersOnlyWhatTheServerHasSwitchedOn)
{
    using enum loopback::Feature;
    logIn([](Account& own) { own.features = {SimpleTheme, NoFlipCoin, NoVip}; });
    for (const char* hidden : {"giftCode", "news", "flipCoin", "vip"})
        EXPECT_FALSE(app.isVisible(hidden)) << hidden;
    for (const char* offered : {"share", "settings", "football"})
        EXPECT_TRUE(app.isVisible(offered)) << offered;
}

TEST_F(MainLobbyTest, FollowsThePlayersMoneyAndClearsABadgeThatWasSeen)
{
    logIn();
    Wallet::setGold(1'500'000);
    EXPECT_EQ(app.textOf("gold"), "1.5M");

    NotificationManager::getInstance()->set(Notification::GiftCode, true, 1);
    EXPECT_TRUE(app.isVisible("giftCodeBadge"));
    app.tap("giftCode");
    app.waitForDialog();
    EXPECT_FALSE(app.isVisible("giftCodeBadge"));
}

TEST_F(MainLobbyTest, ARequiredUpdateCannotBeDismissed)
{
    logIn([](Account& own) { own.features = {loopback::Feature::MajorUpdate}; });
    app.waitForDialog();
    app.pressBack();
    // Time has to pass here, since a dialog that did react to the back key would otherwise not
    // have had the chance to close.
    app.runFor(1);
    EXPECT_EQ(app.sceneId(), SceneId::MainLobby);
    EXPECT_TRUE(app.showsText(R::text(Text::UpdateRequired)));
}

TEST_F(MainLobbyTest, QuickPlayWithoutGoldOffersTheShop)
{
    logIn([](Account& own) { own.gold = 0; });
    app.tap("quickPlay");
    app.waitForDialog();
    expectText(Text::QuickPlayRefused);
    app.tap("confirm");
    app.waitForScene(SceneId::Shop);
}

TEST_F(MainLobbyTest, ASeatThatComesAfterTheOverlayStillLeadsToTheTable)
{
    logIn();
    server.delay(Op::JoinTable, 9);
    app.tap("quickPlay");
    app.waitForScene(SceneId::Table);
}

TEST_F(MainLobbyTest, RepeatsARequestThatABrokenLinkLeftUnanswered)
{
    logIn();
    settle();
    server.cutAt(Op::JoinRoom);
    app.tap("play");
    app.waitForScene(SceneId::GameLobby);
    // One tap yields two JoinRoom requests, the one that the cut left unanswered and its repeat.
    EXPECT_EQ(server.received(Op::NewConnection).size(), 1u);
    EXPECT_EQ(server.received(Op::JoinRoom).size(), 2u);
}

} // namespace
} // namespace tolvy
