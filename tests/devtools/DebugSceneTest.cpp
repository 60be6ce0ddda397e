/*
 * Drives the developer panel through the running client as a player would, with taps, drags and
 * typed text, then looks at the scene, the text on screen, the settings and the exported files.
 * Tests that need the panel directly call openDebugScene(), which sets the mode's flag before it
 * logs in. They change settings through the shared instance or the panel, but check what was saved
 * through newly constructed AppSettings objects, so a value has to have been stored to be seen.
 */
#include "devtools/DebugScene.h"

#include "core/cache/FileCache.h"
#include "core/content/AnimationMap.h"
#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "core/storage/PathUtil.h"
#include "core/util/Log.h"
#include "devtools/Debugger.h"
#include "ids/FileName.h"
#include "ids/Text.h"
#include "network/data/account/LoginData.h"
#include "platform/engine/widgets/ScrollView.h"
#include "support/Scenario.h"

#include <gmock/gmock.h>

namespace tolvy {
namespace {

using testing::HasSubstr;
using testing::Not;

class DeveloperTools : public Scenario {
protected:
    void stroke(Vec2 offset) { app.dragAt(Director::getInstance()->getWinSize().center(), offset); }

    void openDebugScene()
    {
        settings->set(Setting::DeveloperMode, true);
        logIn();
        open(SceneId::Debug);
    }

    /// Scrolls a row of the list into sight first.
    void tapRow(const std::string& text)
    {
        // ASSERT_TRUE leaves only this helper: after a missing row the calling test still runs on.
        Node* label = app.find(text);
        ASSERT_TRUE(label) << text;
        auto* list = label->findAncestor<ScrollView>();
        // Shifts the offset by the distance from the label to the list's centre. With an offset of
        // -300, the list's centre at 500 and the label's at 200, it gives 0, which moves the label
        // up to 500. Rows near the ends can't reach the centre, hence the clamp, whose lower bound
        // must not be above 0.
        const float wanted = list->getOffset().y + list->getWorldBox().center().y - label->getWorldBox().center().y;
        list->setOffset({0, std::clamp(wanted, list->getMinOffset().y, 0.f)});
        app.tap(label->getParent());
    }

    void tapRow(Text text) { tapRow(R::text(text)); }
    void selectTab(int index, Text title)
    {
        app.waitUntil([&] { return !app.isVisible(R::text(Text::DebugActionDone)); });
        ASSERT_THAT(app.textOf("tabs"), HasSubstr(R::text(title)));
        // The three tabs are one node, so the tap aims at the middle of a third: index 1 gives 1.5
        // / 3 = 0.5 of the width.
        app.tap("tabs", {(index + 0.5f) / 3, 0.5f});
    }

    static std::string exported(FileName name) { return PathUtil::readText(PathUtil::getExternalFile(R::text(name))); }

    AppSettings* settings = AppSettings::getInstance();
};

TEST_F(DeveloperTools, FiftyTapsAndAnXOpenThePanelAndItsButtonEndsTheMode)
{
    // Without a server the client stays at the login scene, where the logo is, but raises a dialog
    // that has to be closed first.
    server.setListening(false);
    app.launch();
    app.waitForScene(SceneId::Login);
    app.waitForDialog();
    app.pressBack();
    app.waitForNoDialog();
    const auto tapLogo = [&](int times) {
        while (times-- > 0)
            app.tap("logo");
    };
    const auto drawX = [&] {
        stroke({-200, -200});
        stroke({200, -200});
    };

    // These 98 taps must not count as fifty, because the pause between them starts the count
    // again.
    tapLogo(49);
    app.runFor(2.1);
    tapLogo(49);
    drawX();
    EXPECT_EQ(app.sceneId(), SceneId::Login);
    // The fiftieth tap of the second run: the X drawn just before neither opened the panel nor
    // broke the run.
    tapLogo(1);
    app.waitForText(R::text(Text::DeveloperModeOn));
    app.runFor(0.5);
    app.screenshot("debug-mode-on");

    // Too short, too steep, and too late.
    for (const auto& [second, pause] : {std::pair{Vec2(-190, 190), 0.0}, {{-100, 300}, 0.0}, {{-200, 200}, 1.0}}) {
        stroke({200, 200});
        app.runFor(pause);
        stroke(second);
        EXPECT_EQ(app.sceneId(), SceneId::Login);
        // Lets the last stroke expire. Otherwise the good stroke (-200, 200) of the final round
        // could form an X with the first stroke of drawX().
        app.runFor(1.1);
    }
    drawX();
    app.waitForScene(SceneId::Debug);

    app.tap("turnOff");
    app.waitForDialog();
    app.tap("confirm");
    app.waitForScene(SceneId::Login);
    EXPECT_FALSE(Debugger::getIntance()->isActivated());
    EXPECT_FALSE(AppSettings().getBool(Setting::DeveloperMode));
}

TEST_F(DeveloperTools, TheServerAndTheSwitchesAreSavedAtOnce)
{
    openDebugScene();
    app.screenshot("debug-tab");
    tapRow("localhost");
    EXPECT_EQ(AppSettings().getString(Setting::ServerHostOverride), "localhost");
    app.type("host", "10.0.0.7");
    app.tap("saveHost");
    EXPECT_EQ(AppSettings().getString(Setting::ServerHostOverride), "10.0.0.7");

    tapRow(Text::DebugVibration);
    tapRow(Text::DebugMemoryBadge);
    EXPECT_FALSE(AppSettings().getBool(Setting::VibrationOn));
    app.screenshot("debug-switches");
    // Switching the badge on doesn't change the open scene; it shows from the next scene on.
    EXPECT_FALSE(app.showsText(" MB"));
    tapRow(Text::DebugPreviewAnimations);
    app.waitForScene(SceneId::AnimationPreview);
    EXPECT_TRUE(app.showsText(" MB"));
    app.screenshot("debug-badge");
}

TEST_F(DeveloperTools, TheLogKeepsItsNewestLinesAndCutsThemBetweenCharacters)
{
    openDebugScene();
    for (int line = 0; line < 100; ++line)
        info("line %d.", line);
    // "100% " and 94 letters make 99 bytes, and "ữ" adds three in UTF-8. The cut falls inside that
    // character, so all of it must go and 99 bytes stay. The "%" must survive as well: read as a
    // printf format, "% a" would be a conversion.
    const std::string longest = std::string(99, 'a');
    info("100% " + longest.substr(5) + "ữ");
    info("newest");
    // The connection's threads may log between these lines, so only the ends are certain.
    const auto& logs = Debugger::getIntance()->getLogs();
    EXPECT_EQ(logs.size(), 101u);
    EXPECT_THAT(logs, Not(testing::Contains("line 0.")));
    EXPECT_THAT(logs, testing::Contains("newest"));

    selectTab(1, Text::DebugLogsTab);
    EXPECT_TRUE(app.isVisible("100% " + longest.substr(5)));
    app.screenshot("debug-logs");
    app.tap("clearLog");
    EXPECT_EQ(app.textOf("logList"), "");
    EXPECT_THAT(Debugger::getIntance()->getLogs(), Not(testing::Contains("newest")));
}

TEST_F(DeveloperTools, NoSecretIsShownLoggedOrExportedAndClearingForgetsThemAll)
{
    settings->set(Setting::PushToken, "SECRET-push");
    settings->set(Setting::FacebookToken, "SECRET-access");
    openDebugScene();
    const std::string password = Global::getInstance()->getPlayerInfo()->getData()->loginPassword;
    ASSERT_NE(password, "");
    settings->set(Setting::LoginPassword, password);
    settings->updateServerSettings(
        R"({"iap_secret": "SECRET-iap", "login_password": "SECRET-password", "tax_percent": 7})");
    // The token inside "more" checks that nested values are hidden too, not just top-level keys.
    settings->updateWebSettings(R"({"billing_secret": "SECRET-billing", "more": {"push_token": "SECRET-nested"}})");

    tapRow(Text::DebugExport);
    app.waitForText(R::text(Text::DebugActionDone));
    selectTab(2, Text::DebugSettingsTab);
    app.screenshot("debug-settings");
    // Proves first that the settings and the log really are there, with the token masked rather
    // than left out; blank output would pass the checks below.
    EXPECT_THAT(app.screenText(), HasSubstr("push_token = •"));
    EXPECT_THAT(exported(FileName::ExportedSettings), HasSubstr("tax_percent"));
    EXPECT_THAT(exported(FileName::ExportedLog), HasSubstr("Scenes::create"));
    for (const std::string& text :
         {app.screenText(), exported(FileName::ExportedSettings), exported(FileName::ExportedLog)}) {
        EXPECT_THAT(text, Not(HasSubstr("SECRET")));
        EXPECT_THAT(text, Not(HasSubstr(password)));
    }

    FileCache::getInstance()->add("http://site.test/a", "", std::vector<uint8_t>{1});
    selectTab(0, Text::DebugTab);
    tapRow(Text::DebugClearData);
    const AppSettings nextLaunch;
    EXPECT_THAT(nextLaunch.getLayer(AppSettings::Layer::User), testing::IsEmpty());
    EXPECT_EQ(nextLaunch.getFirst({Setting::LoginPassword, Setting::FacebookToken}), "");
    EXPECT_FALSE(FileCache::getInstance()->exists("http://site.test/a", ""));
}

TEST_F(DeveloperTools, AFailedExportSaysSo)
{
    openDebugScene();
    // Writing a file beneath the export's own name makes that name a folder, so the export can't
    // write its file there.
    PathUtil::write(PathUtil::getExternalFile(R::text(FileName::ExportedSettings) + "/in-the-way"), "");
    tapRow(Text::DebugExport);
    app.waitForText(R::text(Text::DebugActionFailed));
}

TEST_F(DeveloperTools, ThePanelsWithoutATabWork)
{
    openDebugScene();
    // The cast is unchecked and relies on openDebugScene() having just opened this scene.
    auto* scene = static_cast<DebugScene*>(app.scene());
    app.find("debugList")->setVisible(false);
    Node* tests = scene->createUTTab();
    tapRow("c2");
    // Compares only the text before the first placeholder, as the filled-in part differs; without
    // a "{" the whole text is compared.
    const std::string passed = R::text(Text::SelfTestPassed);
    EXPECT_TRUE(app.showsText(passed.substr(0, passed.find('{'))));
    app.screenshot("debug-tests");
    tests->setVisible(false);
    scene->createScenesTab();
    tapRow(Text::MainLobbySceneName);
    app.waitForScene(SceneId::MainLobby);
}

TEST_F(DeveloperTools, ThePreviewPlaysEveryClipOfEveryAnimation)
{
    constexpr int kPictureHeight = 270;
    logIn();
    open(SceneId::AnimationPreview);
    const auto& catalogue = AnimationMap::getInstance()->getAll();
    EXPECT_EQ(catalogue.size(), 15u);
    int withAmount = 0;
    for (const auto& [id, entry] : catalogue) {
        for (const std::string& clip : entry.clips) {
            EXPECT_EQ(app.textOf("clipName"), entry.armature + " - " + clip);
            const Image first = app.capture(kPictureHeight);
            bool moved = false;
            // Looks up to ten times, 0.7 seconds in all, and stops at the first picture that
            // differs, so a clip may hold still for a moment at its start.
            for (int look = 0; look < 10 && !moved; ++look) {
                app.runFor(0.07);
                moved = app.capture(kPictureHeight).rgba != first.rgba;
            }
            EXPECT_TRUE(moved) << entry.armature << ' ' << clip;
            app.tap("animation");
        }
        // The tap after the last clip has to lead back to the first.
        EXPECT_EQ(app.textOf("clipName"), entry.armature + " - " + entry.clips.front());
        app.runFor(0.6);
        if (app.isVisible("sampleAmount") && ++withAmount)
            app.screenshot("preview-amount");
        app.tap("next");
    }
    EXPECT_GT(withAmount, 0);
    // One "next" for each entry has come round to the first again, so "previous" must wrap to the
    // last one in the catalogue's order.
    app.tap("previous");
    EXPECT_THAT(app.textOf("clipName"), testing::StartsWith(catalogue.rbegin()->second.armature));
}

} // namespace
} // namespace tolvy
