// These tests pass by surviving, so they tell most under the sanitizers.

#include "core/settings/AppSettings.h"
#include "hostile/Mischief.h"

namespace tolvy {
namespace {

class HostileServer : public Mischief, public testing::WithParamInterface<SceneId> {};

TEST_P(HostileServer, ForgedFramesLeaveTheClientAbleToPlay)
{
    logIn();
    forgeReplies();
    for (int round = rounds(600); round > 0; --round) {
        returnTo(GetParam());
        inject(forge(anyEvent()));
        app.step();
        if (oneIn(4))
            actAtRandom();
    }
    expectAGame();
}

INSTANTIATE_TEST_SUITE_P(Scenes, HostileServer, testing::ValuesIn(playersScenes()),
                         [](const auto& test) { return std::to_string(static_cast<int>(test.param)); });

class RandomPlayer : public Mischief, public testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(RandomPlayer, TapsOnEverySceneOverABadLink)
{
    AppSettings::getInstance()->set(Setting::RefCounting, std::get<0>(GetParam()));
    AppSettings::getInstance()->set(Setting::RefPool, std::get<1>(GetParam()));
    logIn();
    for (const SceneId scene : playersScenes()) {
        for (int round = rounds(60); round > 0; --round) {
            if (round % 15 == 0)
                returnTo(scene);
            if (oneIn(5))
                server.delay(anyEvent(), pick(10));
            if (oneIn(150))
                server.cut();
            actAtRandom();
        }
    }
    expectAGame();
}

INSTANTIATE_TEST_SUITE_P(Ownership, RandomPlayer, testing::Combine(testing::Bool(), testing::Bool()));

} // namespace
} // namespace tolvy
