/*
 * Drives whole scenes, dialogs and toasts through the app fixture, and server messages through
 * push and queue. Most tests hand note callbacks to the code under test and then compare the
 * journal, which shows both what ran and in which order. Waiting matters: dialogs close over
 * several frames, so checks follow runFor or one of the waitFor calls. The Scenes tests cover
 * navigation, dialogs, toasts and a lost connection. The Pushes tests write a payload field by
 * field and check the player, the stores or the screen.
 */
#include "core/cache/FileCache.h"
#include "core/session/Features.h"
#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "ids/Setting.h"
#include "ids/Text.h"
#include "network/commands/VipUpgrade.h"
#include "network/connection/ReconnectManager.h"
#include "network/connection/ServerAPI.h"
#include "network/data/account/LoginData.h"
#include "network/data/account/NoticeRecords.h"
#include "network/data/social/ChatRecords.h"
#include "network/entities/ServerEntities.h"
#include "network/wire/BufferReader.h"
#include "ui/UiFixture.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/scene/GlobalHandlers.h"
#include "ui/scene/NotificationManager.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Loadings.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Scenes = UiFixture;
using Pushes = UiFixture;

PlayerInfo* player()
{
    return Global::getInstance()->getPlayerInfo();
}

TEST_F(Scenes, BackKeyWaitsForTheLockThenClosesTheDialogThenGoesBackThenEnds)
{
    scenes()->switchScene(SceneId::Shop, note("first visit"));
    // Asking for the same scene again while the first switch is under way does nothing, and its
    // hook is dropped with it.
    scenes()->switchScene(SceneId::Shop, note("ignored"));
    app.waitForScene(SceneId::Shop);
    goTo(SceneId::Vip);
    DialogNotice::confirm("?", note("yes"), note("no"));
    Loadings::lockScreen();
    app.runFor(0.5);
    // While the screen is locked a tap cannot reach the button, and the back key leaves the dialog
    // open.
    EXPECT_THROW(app.tap("confirm"), std::runtime_error);
    app.pressBack();
    EXPECT_TRUE(app.dialog());

    Loadings::unlockScreen();
    // Back answers the dialog first, as "no". Only the presses after it walk through the history,
    // and the one at the main lobby ends the app.
    app.pressBack();
    app.waitForNoDialog();
    for (const SceneId earlier : {SceneId::Shop, SceneId::MainLobby}) {
        app.pressBack();
        app.waitForScene(earlier);
    }
    EXPECT_THAT(journal, ElementsAre("first visit", "no"));
    EXPECT_FALSE(Director::getInstance()->hasEnded());
    app.pressBack();
    EXPECT_TRUE(Director::getInstance()->hasEnded());
}

TEST_F(Scenes, GoingBackRebuildsWithoutTheInitHookAndHeldNoticesFollowTheNextHook)
{
    scenes()->switchScene(SceneId::Shop, note("shop up"));
    app.waitForScene(SceneId::Shop);
    goTo(SceneId::Table);
    // At the table the action is held. It runs after the next scene's own hook, hence "vip up"
    // before "held".
    scenes()->addPendingAction(note("held"));
    scenes()->switchScene(SceneId::Vip, note("vip up"));
    app.waitForScene(SceneId::Vip);
    // Going back builds Shop anew, but "shop up" stays single because the hook belonged to the
    // first visit alone.
    for (const SceneId earlier : {SceneId::Table, SceneId::Shop}) {
        app.pressBack();
        app.waitForScene(earlier);
    }
    EXPECT_THAT(journal, ElementsAre("shop up", "vip up", "held"));

    // Signing in straight into a running game keeps them waiting until the table is left.
    journal.clear();
    goTo(SceneId::Login);
    scenes()->addPendingAction(note("held at sign-in"));
    goTo(SceneId::Table);
    EXPECT_TRUE(journal.empty());
    scenes()->switchScene(SceneId::GameLobby, note("lobby up"));
    app.waitForScene(SceneId::GameLobby);
    EXPECT_THAT(journal, ElementsAre("lobby up", "held at sign-in"));
}

TEST_F(Scenes, DialogReplacesItsNamesakeAndAVetoKeepsItOpen)
{
    const auto dialog = [this](const std::string& name, const std::string& label) {
        auto* made = make<TDialog>(name);
        made->openedHook = note(label + " opened");
        // The label is captured by value, since the hook runs long after this lambda has returned.
        made->closedHook = [this, label](bool dismissed) {
            journal.push_back(label + (dismissed ? " dismissed" : ""));
        };
        made->open();
        return made;
    };
    dialog("same", "older");
    TDialog* newer = dialog("same", "newer");
    TDialog* unnamed = dialog({}, "unnamed");
    TDialog* top = dialog({}, "top");
    app.runFor(1);
    // The older namesake is gone, while the two dialogs made without a name stand side by side.
    EXPECT_THAT(app.scene()->getDialogManager()->getDialogs(), ElementsAre(newer, unnamed, top));

    // The veto also discards the callback given to close, so "never" does not appear. forceClose
    // does not ask the hook.
    top->closingHook = [](bool) { return false; };
    top->close(true, note("never"));
    app.runFor(1);
    EXPECT_FALSE(top->isClosed());
    top->forceClose(false);
    app.runFor(1);
    // Only the uppermost of the remaining dialogs shows; the one below it stays open but hidden.
    EXPECT_TRUE(unnamed->isVisible());
    EXPECT_FALSE(newer->isVisible());
    // A dialog that is replaced is dismissed then and there.
    EXPECT_THAT(journal,
                ElementsAre("older opened", "older dismissed", "newer opened", "unnamed opened", "top opened", "top"));
}

TEST_F(Scenes, ADialogIsBuiltBelowItsSiblingsThenPutBack)
{
    // Records the z-order during onInit, the only moment at which the temporary value can be seen.
    // The initial 0 differs from -9999, so the check also proves that onInit ran.
    struct Building : TDialog {
        void onInit() override { zOrderWhileBuilt = getZOrder(); }
        int zOrderWhileBuilt = 0;
    };
    auto* lower = make<Building>();
    lower->open();
    auto* upper = make<Building>();
    upper->open();
    EXPECT_EQ(upper->zOrderWhileBuilt, -9999);
    EXPECT_GT(upper->getZOrder(), lower->getZOrder());
    EXPECT_GT(lower->getZOrder(), 0);
}

TEST_F(Scenes, OnlyTheNewestDialogShowsAndTheOneBelowReturns)
{
    DialogNotice::alert("dưới", note("ok"), note("dismissed"));
    // This hook vetoes dismissals only: the tap on "close" changes nothing and "no" is not noted,
    // while "confirm" still goes through.
    DialogNotice::confirm("trên", note("yes"), note("no"))->closingHook = [&](bool dismissed) { return !dismissed; };
    app.waitForDialog();
    EXPECT_FALSE(app.isVisible("dưới"));
    app.tap("close");
    app.tap("confirm");
    app.waitFor("dưới");
    app.waitForDialog();
    // A tap outside the box dismisses the alert.
    app.tapAt({10, 10});
    app.waitForNoDialog();
    EXPECT_THAT(journal, ElementsAre("yes", "dismissed"));

    DialogNotice::majorUpdate("cập nhật", note("update"));
    app.waitForDialog();
    // Confirming the update runs its callback but leaves the dialog up, and neither a tap outside
    // nor the back key removes it.
    app.tap("confirm");
    app.tapAt({10, 10});
    app.pressBack();
    app.runFor(1);
    EXPECT_EQ(journal.back(), "update");
    EXPECT_TRUE(app.isVisible("cập nhật"));
}

TEST_F(Scenes, WhatADialogsButtonAskedIsDoneOnceFromTheTapWhateverComesDuringItsClosing)
{
    // Each case interferes either in the frame of the tap or after it, and leaves the other
    // function unset. The answer must be noted exactly once, and it must be that of the tapped
    // button, although back alone would have answered "no".
    const struct {
        const char* what;
        std::function<void()> sameFrame;
        std::function<void()> after;
    } cases[] = {
        {"back in the frame of the tap", [&] { app.pressBackInThisFrame(); }, {}},
        {"back in the next frame", {}, [&] { app.pressBack(); }},
        {"back halfway through the closing",
         {},
         [&] {
             app.runFor(0.1);
             app.pressBack();
         }},
        {"a change of scene", {}, [&] { scenes()->switchScene(SceneId::Vip); }},
        {"a dialog of the same name pushed over it", {}, [&] { DialogNotice::alert("tin mới"); }},
    };
    for (const auto& each : cases) {
        for (const char* button : {"confirm", "cancel"}) {
            // The round before may have gone back or changed the scene, so each one returns to the
            // same starting point.
            goTo(SceneId::MainLobby);
            goTo(SceneId::Shop);
            journal.clear();
            DialogNotice::confirm("?", note("yes"), note("no"));
            app.waitForDialog();
            app.tapThen(button, each.sameFrame);
            callIfSet(each.after);
            app.runFor(0.5);
            // The std::string makes this a comparison of characters; two char pointers would
            // compare addresses.
            EXPECT_THAT(journal, ElementsAre(button == std::string("confirm") ? "yes" : "no"))
                << each.what << ", " << button;
        }
    }

    // The form that hands over its answer once it has closed.
    auto* dialog = make<TDialog>();
    dialog->open();
    app.waitForDialog();
    // Here the callback waits for the end of the closing, and the back key pressed meanwhile must
    // not lose it.
    dialog->close(false, note("after"));
    app.pressBack();
    app.runFor(0.5);
    EXPECT_EQ(journal.back(), "after");
}

TEST_F(Scenes, LockedDialogGivesUpAndSaysSo)
{
    Loadings::lockDialog(DialogNotice::alert("chờ"));
    // The lock gives up between 7.5 and 8.5 seconds: still loading now, gone within the one second
    // allowed below.
    app.runFor(7.5);
    EXPECT_TRUE(app.isVisible("loading"));
    app.waitForNoDialog(1);
    EXPECT_THAT(app.screenText(), HasSubstr(R::text(Text::LoadingTimedOut).substr(0, 10)));
}

TEST_F(Scenes, ToastsReplaceByNameAndStickyOnesWaitForATouch)
{
    Toasts::top("cũ", 30, "same");
    // The shared name makes this replace the toast of 30 seconds, which would otherwise still show
    // in both checks.
    Toasts::top("mới", 1, "same");
    Toasts::top("dính", Toasts::kUntilTouched);
    Toasts::topFixed("mãi", Toasts::kUntilHidden);
    app.runFor(0.5);
    // Texts of the screen are joined without a separator.
    EXPECT_EQ(app.screenText(), "mớidínhmãi");
    app.runFor(5);
    EXPECT_EQ(app.screenText(), "dínhmãi");
    // The touch removes the sticky toast, while the one that lasts until hidden stays.
    app.tapAt({500, 100});
    app.runFor(0.5);
    EXPECT_EQ(app.screenText(), "mãi");
}

TEST_F(Scenes, AToastStaysOverADialogThatOpensAfterIt)
{
    Toasts::top("vẫn đọc được", 30);
    app.runFor(0.5);
    DialogNotice::alert("hộp");
    app.runFor(0.5);
    Node* content = SceneManager::getInstance()->getActiveContent();
    // Climbs to the ancestor that is a direct child of the content, because z-orders compare only
    // among siblings. It gives null for a node outside the content.
    const auto onContent = [content](Node* node) {
        while (node && node->getParent() != content)
            node = node->getParent();
        return node;
    };
    Node* toast = onContent(app.find("vẫn đọc được"));
    Node* dialog = onContent(app.find("hộp"));
    ASSERT_TRUE(toast && dialog);
    EXPECT_GT(toast->getZOrder(), dialog->getZOrder()) << "the dialog's mask would dim it";
}

TEST_F(Scenes, LostConnectionShowsItsBadgeThenLetsThePlayerGiveUp)
{
    // Nothing listens there.
    AppSettings::getInstance()->set(Setting::ServerPort, 1);
    // The badge appears while reconnecting goes on, and the dialog comes later; cancelling it
    // leads to the login.
    push(0);
    app.waitFor("connectionBadge", 15);
    app.screenshot("reconnecting");
    app.waitForDialog();
    app.tap("cancel");
    app.waitForScene(SceneId::Login, 2);
}

TEST_F(Pushes, MoneyIsAppliedAtOnceButExplainedOnlyAwayFromTheTable)
{
    goTo(SceneId::Table);
    // The comma operator runs the writes from left to right, so the fields go out in the order in
    // which they stand.
    push(249, [](BufferWriter& out) { out.writeLong(25000), out.writeInt(30); });
    // The player had 1000 to begin with.
    EXPECT_EQ(player()->getGold(), 26000);
    EXPECT_EQ(player()->getChargedCoin(), 30);
    EXPECT_THAT(journal, ElementsAre("gold 26000")) << "the table's own seat follows the wallet";
    EXPECT_FALSE(app.dialog());
    journal.clear();

    goTo(SceneId::GameLobby);
    // The notice held back at the table appears once the player is in the lobby, with the
    // thousands set apart by a dot.
    EXPECT_THAT(app.textOf(app.waitForDialog()), HasSubstr("25.000"));
    app.screenshot("money-notice");
    // Amounts of zero add no second dialog to the one already open.
    push(177, [](BufferWriter& out) { out.writeByte(0), out.writeLong(0), out.writeInt(0); });
    EXPECT_EQ(app.scene()->getDialogManager()->count(), 1);
    // From 26000 the gold goes to 20000, then 20500 and 20501. The journal is noted at each step,
    // even with a dialog open.
    push(177, [](BufferWriter& out) { out.writeByte(0), out.writeLong(-6000), out.writeInt(-5); });
    push(117, [](BufferWriter& out) { out.writeByte(0), out.writeLong(500); });
    push(118, [](BufferWriter& out) { out.writeLong(1); });
    EXPECT_THAT(journal, ElementsAre("gold 20000", "gold 20500", "gold 20501"));
    EXPECT_EQ(player()->getChargedCoin(), 30) << "coins taken away unbuy nothing";
    app.waitForDialog();
    app.tap("confirm");
    app.waitForScene(SceneId::Shop);
}

TEST_F(Pushes, NoticesReachTheScreen)
{
    push(164, [](BufferWriter& out) { out.writeString("bánh mì"); });
    push(185, [](BufferWriter& out) { out.writeString("tin nóng"); });
    push(192, [](BufferWriter& out) { out.writeByte(93); });
    EXPECT_EQ(app.textOf("toast"), "bánh mì");
    EXPECT_EQ(app.textOf("runningText"), "tin nóng");
    EXPECT_THAT(app.textOf(app.dialog()), HasSubstr("93"));

    for (const int kick : {16, 20}) {
        // Each kick ends at the login, so the next one needs a scene to be thrown out of.
        goTo(SceneId::Shop);
        push(kick);
        app.waitForScene(SceneId::Login);
        EXPECT_TRUE(app.isVisible("toast"));
    }
}

TEST_F(Pushes, ChangeTheSessionAndTheStores)
{
    FileCache* cache = FileCache::getInstance();
    cache->add("logo", FileCache::FOOTBALL, Bytes{1});
    // A version other than the one in use empties the cached logos, then becomes the version in
    // use.
    push(137, [](BufferWriter& out) { out.writeString("{\"" + R::text(Setting::TeamLogoVersion) + "\": 2}"); });
    EXPECT_FALSE(cache->exists("logo", FileCache::FOOTBALL));
    EXPECT_EQ(AppSettings::getInstance()->getInt(Setting::TeamLogoVersionInUse), 2);

    push(151, [](BufferWriter& out) { out.writeByte(5); });
    EXPECT_EQ(Global::getInstance()->getInvitationByte(), 5);

    // Starts from flags read out of a single zero byte, so that the simple theme can only come
    // from the push.
    const Retained<BufferReader> flags = make<BufferReader>(Bytes{0}, 0);
    player()->getData()->features = FlagData::read(flags);
    push(125, [](BufferWriter& out) { out.writeBool(true); });
    EXPECT_TRUE(Features::isSimpleTheme());

    const auto shopNews = [](BufferWriter& out) { out.writeByte(1), out.writeByte(2), out.writeLong(100); };
    push(136, shopNews);
    EXPECT_TRUE(NotificationManager::getInstance()->getNotification(Notification::Shop));
    NotificationManager::getInstance()->clear(Notification::Shop);
    // The same bytes a second time are old news, so the mark that was cleared stays off.
    push(136, shopNews);
    EXPECT_FALSE(NotificationManager::getInstance()->getNotification(Notification::Shop));

    push(126, [](BufferWriter& out) { out.writeByte(1), out.writeByte(7), out.writeByte(9), out.writeByte(0); });
    EXPECT_EQ(ServerEntities::getInstance()->getVersions().back(), 9);
}

TEST_F(Pushes, AreHandedUpOneAFrame)
{
    VipUpgrade::onUpgraded = [&](int level, int) { journal.push_back("vip " + std::to_string(level)); };
    GlobalHandlers::onWebPage = [&](DialogWebviewData* page) { journal.push_back(page->title); };
    GlobalHandlers::onChat = [&](ChatData* chat) { journal.push_back(chat->text); };
    queue(131, [](BufferWriter& out) { out.writeByte(4), out.writeInt(10); });
    queue(135, [](BufferWriter& out) { out.writeString("trang"), out.writeString("http://127.0.0.1/"); });
    // A chat message without a payload must be passed over without a journal entry and without
    // stopping the one behind it.
    queue(23);
    queue(23,
          [](BufferWriter& out) { ChatData::write(&out, ChatData::create("chào", false, 9, "Tí", ChatType::Lobby)); });
    app.step();
    // Four messages are waiting, but one step hands up just the first. The tenth of a second after
    // it has frames enough for the rest.
    EXPECT_EQ(journal.size(), 1u);
    app.runFor(0.1);
    EXPECT_THAT(journal, ElementsAre("vip 4", "trang", "chào"));
}

} // namespace
} // namespace tolvy
