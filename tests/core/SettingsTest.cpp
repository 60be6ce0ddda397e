/*
 * Checks which layer of AppSettings answers for a key, what of it reaches the disk, and what must
 * stay out of the file and the log. Server values beat web values, those beat the user's own, and
 * the defaults come last. Where a restart matters, a child process does the writing and the parent
 * asks for its singleton only after the child has ended, so its answers come from storage. Names
 * of settings can be replaced by server texts, which is why some tests change those texts
 * alongside the settings.
 */
#include "core/settings/AppSettings.h"
#include "core/storage/PathUtil.h"
#include "ids/Token.h"
#include "support/OtherProcess.h"

#include <gmock/gmock.h>
#include <thread>

namespace tolvy {
namespace {

using namespace testing;

std::string userFile()
{
    return PathUtil::getDataFile("TUserDefault.xml");
}

TEST(Settings, AnswerFromTheHighestLayerThatHasTheKeyAlsoAfterARestart)
{
    // Runs in the child right after the writes and again in the parent, so both the live and the
    // reloaded layers must give the same answers.
    const auto expectLayers = [] {
        const AppSettings* settings = AppSettings::getInstance();
        // The user set 3, the web 9 and the server 12.7, so the server wins. As an int the value
        // is cut to 12, not rounded.
        EXPECT_EQ(settings->getString(Setting::TurnSeconds), "12.7");
        EXPECT_EQ(settings->getInt(Setting::TurnSeconds), 12);
        // The server sends no tax, so the web's "8" beats the user's 3 and is read as a number
        // although it came as text.
        EXPECT_EQ(settings->getInt(Setting::TaxPercent), 8);
        // The first message contains '|' and still has to come back as one item.
        EXPECT_THAT(settings->getStringArray(Setting::ShareMessages), ElementsAre("a|b", "đ"));
        EXPECT_EQ(settings->getInt(Setting::ReconnectAttempts), 3);
        EXPECT_EQ(settings->getInt(Setting::ServerPort), 19090);
        EXPECT_EQ(settings->getString("unknown"), "");
        EXPECT_FALSE(settings->getBool(Setting::SoundOn)) << "even null answers";
        EXPECT_TRUE(settings->getBool(Setting::MusicOn)) << "a word that is no bool gives the default";
    };
    inOtherProcess([&] {
        AppSettings* settings = AppSettings::getInstance();
        for (const Setting key : {Setting::TurnSeconds, Setting::TaxPercent, Setting::ReconnectAttempts})
            settings->set(key, 3);
        settings->set(Setting::MusicOn, "sure");
        settings->updateWebSettings(R"({"turn_seconds": 9, "tax_percent": "8", "share_messages": ["a|b", "đ"]})");
        settings->updateServerSettings(R"({"turn_seconds": 12.7, "sound_on": null})");
        expectLayers();
        // Never saved: the parent still expects the default 19090. The values set earlier reach
        // the file with the updates that follow them.
        settings->set(Setting::ServerPort, 1);
    });
    expectLayers();
    EXPECT_THAT(AppSettings::getInstance()->getLayer(AppSettings::Layer::Server),
                ElementsAre(Pair("sound_on", ""), Pair("turn_seconds", "12.7")));
}

TEST(Settings, StartWithTheDefaultsWhenTheFileIsDamaged)
{
    // Both files hold a complete port of 1 before they break off, once in the XML and once in the
    // JSON inside it. Getting 19090 proves that no part of a damaged file is used.
    for (const char* damaged :
         {"<userDefaultRoot><server_port>1</server_port><mus",
          R"(<userDefaultRoot><web_settings_json>{"server_port": 1</web_settings_json></userDefaultRoot>)"}) {
        PathUtil::write(userFile(), std::string(damaged));
        EXPECT_EQ(AppSettings().getInt(Setting::ServerPort), 19090);
    }
}

TEST(Settings, KeepCredentialsOutOfTheFileAndTheLog)
{
    // A password already in the file must be gone after the next save.
    PathUtil::write(userFile(), std::string("<r><login_password>secret-0</login_password></r>"));
    inOtherProcess([] {
        // Capturing has to begin before the first credential is set, or its log line would be
        // missed.
        internal::CaptureStderr();
        AppSettings* settings = AppSettings::getInstance();
        settings->set(Setting::FacebookToken, "secret-1");
        // Changes the name of the password setting. The protection has to follow the setting
        // itself, and the parent, which lacks this text, must still find the value.
        R::setServerTexts({{std::to_string(static_cast<int>(Setting::LoginPassword)), "renamed"}});
        settings->set(Setting::LoginPassword, "secret-2");
        EXPECT_TRUE(settings->save());
        EXPECT_THAT(internal::GetCapturedStderr(), Not(HasSubstr("secret")));
    });
    EXPECT_THAT(PathUtil::readText(userFile()),
                Not(AnyOf(HasSubstr("secret"), HasSubstr("password"), HasSubstr("token"))));

    AppSettings* settings = AppSettings::getInstance();
    // The server layer outranks the user's, so a password accepted here would replace the stored
    // one. It is dropped on arrival and the layer stays empty.
    settings->updateServerSettings(R"({"login_password": "planted"})");
    EXPECT_EQ(settings->getString(Setting::FacebookToken), "secret-1");
    EXPECT_EQ(settings->getString(Setting::LoginPassword), "secret-2");
    EXPECT_THAT(settings->getLayer(AppSettings::Layer::Server), IsEmpty());

    EXPECT_TRUE(settings->clearUserSettings());
    EXPECT_EQ(settings->getString(Setting::LoginPassword), "");
}

TEST(Settings, FreshWebSettingsCanDemandAnUpdateAndShowANotice)
{
    std::vector<std::string> shown;
    AppSettings::onUpdateRequired = [&] { shown.emplace_back("update"); };
    AppSettings::onWebNotice = [&](const std::string& message) { shown.push_back(message); };
    AppSettings::getInstance()->updateWebSettings(R"({"update_required": false})");
    AppSettings::getInstance()->updateWebSettings(R"({"update_required": true, "web_notice": "B\u1ea3o trì"})");
    // Loads the stored web settings, which still demand the update, but only a fresh answer may
    // call the handlers. Hence each is heard just once.
    const AppSettings restarted;
    EXPECT_THAT(shown, ElementsAre("update", "Bảo trì"));
}

TEST(Settings, ListTheWebAddressesWithDeviceValuesEncoded)
{
    R::setServerTexts({{std::to_string(static_cast<int>(Token::ClientPlatform)), "a&b c#"}});
    AppSettings* settings = AppSettings::getInstance();
    settings->set(Setting::ServerHostOverride, "first");
    // A pattern with an unclosed brace is passed over, and the address is built in the usual form
    // around the host.
    settings->set(Setting::WebSettingsPattern, "{broken");
    // The empty item between the commas is skipped. A full address only gets the query added,
    // while a bare host such as "third" gets scheme and port too.
    settings->set(Setting::WebSettingsMoreSources, "https://second/s,,third");
    settings->set(Setting::WebSettingsLastUrl, "last");
    EXPECT_THAT(settings->getWebSettingUrls(),
                ElementsAre(AllOf(StartsWith("http://first:19091/settings.json?"), HasSubstr("=a%26b%20c%23&")),
                            StartsWith("https://second/s?"), StartsWith("http://third:19091/"), "last"));
}

TEST(Settings, CanBeReadByAnotherThreadWhileTheyAreReplaced)
{
    AppSettings* settings = AppSettings::getInstance();
    // Leaving the test asks the thread to stop and joins it, so the loop needs no flag of its own.
    const std::jthread reader([&](const std::stop_token& stop) {
        while (!stop.stop_requested())
            ASSERT_THAT(settings->getInt(Setting::ReconnectInterval), AnyOf(8, 5));
    });
    for (int round = 0; round < 20; ++round) {
        // Odd rounds set 5, even ones empty the layer and bring back the default 8. The reader may
        // see either, but nothing in between.
        settings->updateServerSettings(round % 2 ? R"({"reconnect_interval": 5})" : "");
        // Replaces the texts at the same time, since the name of a setting is looked up in them.
        R::setServerTexts({{"2", std::to_string(round)}});
    }
}

} // namespace
} // namespace tolvy
