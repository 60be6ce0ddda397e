// These tests pass by surviving, so they tell most under the sanitizers.

#include "core/settings/AppSettings.h"
#include "hostile/Mischief.h"

#include <fmt/format.h>

namespace tolvy {
namespace {

// The parameter is the scene in which the forged frames arrive.
class HostileServer : public Mischief, public testing::WithParamInterface<SceneId> {};

TEST_P(HostileServer, ForgedFramesLeaveTheClientAbleToPlay)
{
    logIn();
    forgeReplies();
    for (int round = rounds(300); round > 0; --round) {
        // A forged event or a random action may have led elsewhere, so each round goes back to the
        // scene under test.
        returnTo(GetParam());
        inject(forge(anyEvent()));
        app.step();
        // About a quarter of the rounds also act as a player would, so later frames meet a changed
        // state.
        if (oneIn(4))
            actAtRandom();
    }
    expectAGame();
}

// Each scene gets its own test, named by its number because test names allow no punctuation.
INSTANTIATE_TEST_SUITE_P(Scenes, HostileServer, testing::ValuesIn(playersScenes()),
                         [](const auto& test) { return std::to_string(static_cast<int>(test.param)); });

class HostileConfiguration : public Mischief {
protected:
    /// The shipped texts have fewer rows than this.
    static constexpr int kTextIds = 2000;

    void replaceByNonsense()
    {
        std::map<std::string, std::string> texts;
        for (int id = 0; id < kTextIds; ++id) {
            // Replaces about 250 of the 2000 ids, chosen afresh on each call.
            if (oneIn(8))
                texts[std::to_string(id)] = nonsense();
        }
        std::string json;
        for (const auto& [key, usual] : AppSettings::getInstance()->getLayer(AppSettings::Layer::Defaults)) {
            std::string value = nonsense();
            // The value is put between quotes unescaped, so a quote inside would end it early: a"b
            // becomes ab.
            std::erase_if(value, [](unsigned char byte) { return byte == '"' || byte < ' ' || byte > '~'; });
            if (oneIn(4))
                json += fmt::format(R"({}"{}":"{}")", json.empty() ? "" : ",", key, value);
        }
        configure(std::move(texts), json);
    }

    static void configure(std::map<std::string, std::string> texts, const std::string& members)
    {
        // Clears the previous texts first, so the settings are not updated under the last round's
        // nonsense.
        R::setServerTexts({});
        AppSettings::getInstance()->updateServerSettings('{' + members + '}');
        R::setServerTexts(std::move(texts));
    }
};

TEST_F(HostileConfiguration, NonsenseForTextsAndSettingsDoesNoLastingHarm)
{
    logIn();
    const std::vector<SceneId> scenes = playersScenes();
    // With five scenes and five rounds the indexes run 0, 4, 3, 2, 1, so each scene gets a turn.
    for (int round = rounds(std::ssize(scenes)); round > 0; --round) {
        stayLoggedIn();
        replaceByNonsense();
        returnTo(scenes[round % scenes.size()]);
        for (int action = 0; action < 25; ++action)
            actAtRandom();
        // Takes the nonsense away before the next login or the final game.
        configure({}, {});
    }
    expectAGame();
}

} // namespace
} // namespace tolvy
