/*
 * Visits the scenes in a fixed order and does 40 random actions in each, on a server that now and
 * then delays a reply or cuts the line. The choices come from one seeded generator that act(),
 * visit() and the point pickers share, so an added or dropped draw changes what follows. The test
 * itself checks only that each scene is reached.
 */
#include "core/settings/AppSettings.h"
#include "platform/engine/Director.h"
#include "platform/engine/input/TextInput.h"
#include "support/Environment.h"
#include "support/Scenario.h"
#include "ui/layout/TUI.h"
#include "ui/scene/SceneManager.h"

#include <random>
#include <thread>

namespace tolvy {
namespace {

using enum SceneId;

const SceneId kScenes[] = {GameLobby, Table,   Shop,     Profile,     Vip,     Friends,          Promotion, Chat,
                           Nearby,    VipMail, FlipCoin, FootballBet, WebView, AnimationPreview, Debug,     MainLobby};
// The twenty nines do not fit a 64-bit integer.
const char* const kTyped[] = {"", "7", "99999999999999999999", "tiến lên", "<b>[x]{0}%s", ":))", "20101026"};

/// Someone who presses anything, anywhere, on a bad line. The sanitizers are the judge. TOLVY_TEST_ACTIONS and
/// TOLVY_TEST_SEED make longer and other runs.
class RandomUse : public Scenario, public testing::WithParamInterface<std::tuple<bool, bool>> {
protected:
    // Gives 0 to count - 1; count must not be 0.
    int pick(size_t count) { return static_cast<int>(random_() % count); }
    // Multiplying first keeps the fraction: 1920 * 500 / 1000 is 960, where 500 / 1000 in integers
    // is 0.
    Vec2 anyPoint() { return {TUI::screenWidth() * pick(1000) / 1000, TUI::screenHeight() * pick(1000) / 1000}; }

    /// The middle of something that listens, since most of a screen does not.
    Vec2 anyTarget()
    {
        // Starts with one random point, so pick() has something to choose from even if nothing
        // listens.
        std::vector<Vec2> targets{anyPoint()};
        const std::function<void(Node*)> collect = [&](Node* node) {
            // An invisible node hides its children too, so the whole branch is skipped.
            if (!node->isVisible())
                return;
            if (!node->getListeners().empty())
                targets.push_back(node->toWorld(node->getContentSize().center()));
            std::ranges::for_each(node->getChildren(), collect);
        };
        collect(app.dialog() ? static_cast<Node*>(app.dialog()) : app.scene());
        return targets[pick(targets.size())];
    }

    void act()
    {
        // With a text box focused, 0 to 59 types; otherwise those fall through to a tap on a
        // target. 94 to 97 only let time pass, as do 90 to 93 in the login scene.
        const int choice = pick(100);
        if (TextInput::focused() && choice < 60)
            TextInput::focused()->insertText(kTyped[pick(std::size(kTyped))]);
        else if (choice < 70)
            app.tapAt(anyTarget());
        else if (choice < 80)
            app.tapAt(anyPoint());
        else if (choice < 90)
            app.dragAt(anyTarget(), (anyPoint() - anyPoint()) * 0.4f, 0.05);
        else if (choice < 94 && app.sceneId() != Login)
            app.pressBack();
        else if (choice == 98)
            server.delay(static_cast<Op>(pick(256)), 3);
        else if (choice == 99)
            server.cut();
        app.step(pick(3) * 0.15);
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }

    void visit(SceneId id)
    {
        if (id != Table)
            return SceneManager::getInstance()->switchScene(id);
        // The player has to sit at a table on the server before the client can switch to it.
        if (!server.player().table)
            server.openTable({.bots = 1 + pick(3)}).sit(server.player());
        SceneManager::getInstance()->switchToTable(static_cast<int8_t>(server.table().setup.room), server.table().id);
    }

    // Seed 1 gives 4 to 7 over the four combinations and seed 2 gives 8 to 11, so runs do not
    // share a sequence.
    std::mt19937 random_{static_cast<unsigned>(fromEnvironment("TOLVY_TEST_SEED", 1) * 4 + std::get<0>(GetParam()) * 2 +
                                               std::get<1>(GetParam()))};
};

TEST_P(RandomUse, BreaksNothing)
{
    AppSettings::getInstance()->set(Setting::RefCounting, std::get<0>(GetParam()));
    AppSettings::getInstance()->set(Setting::RefPool, std::get<1>(GetParam()));
    // A link that is tapped must find no browser to open.
    setenv("PATH", "/nonexistent", 1);
    logIn();

    constexpr int kActionsInVisit = 40;
    constexpr double kSceneSeconds = 30;
    // 640 / 40 is 16 visits, one for each scene. Fewer actions leave scenes out, and the count at
    // the end fails.
    const int visits = fromEnvironment("TOLVY_TEST_ACTIONS", 640) / kActionsInVisit;
    std::set<SceneId> seen;
    for (int i = 0; i < visits; ++i) {
        const SceneId scene = kScenes[i % std::size(kScenes)];
        visit(scene);
        // A scene may take a while to come, on a loaded machine or behind a delayed reply.
        app.waitUntil([&] { return app.sceneId() == scene; }, kSceneSeconds, "the scene");
        seen.insert(app.sceneId());
        for (int action = 0; action < kActionsInVisit; ++action)
            act();
        Director::getInstance()->collect(TUI::screenSize());
    }
    EXPECT_EQ(seen.size(), std::size(kScenes));
}

INSTANTIATE_TEST_SUITE_P(AnyOwnership, RandomUse, testing::Combine(testing::Bool(), testing::Bool()));

} // namespace
} // namespace tolvy
