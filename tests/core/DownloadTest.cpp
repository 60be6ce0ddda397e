/*
 * Runs the download code against a local web server and compares what the callers hear with what
 * the server was asked. The Download fixture turns each callback into a string in one list, so a
 * test can check outcomes, their order and their number together. Answers may arrive later, so a
 * test starts its requests, waits for a condition and only then looks at the list. The FileCache
 * tests at the end need no server and check names and clearing on disk.
 */
#include "core/WebServer.h"
#include "core/cache/AsyncCallbacks.h"
#include "core/cache/HttpUtil.h"
#include "core/content/AvatarMap.h"
#include "core/settings/AppSettings.h"
#include "core/settings/WebSettingLoader.h"
#include "core/storage/PathUtil.h"
#include "ids/FileName.h"
#include "ids/Token.h"
#include "network/data/AvatarData.h"
#include "platform/engine/graphics/Image.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace tolvy {
namespace {

using namespace testing;

std::string pngBytes()
{
    const std::string path = Sandbox::root() + "/picture.png";
    Image::filled(2, 2, Color::Red).savePng(path);
    return PathUtil::readText(path);
}

class Download : public Test {
protected:
    auto note(const std::string& what)
    {
        // The text is copied into the callback, which may run long after this call has returned.
        return [this, what] { heard.push_back(what); };
    }

    FileCache::OnReady noteReady()
    {
        // A file is noted by its content, so a wrong or half-written one shows up in the
        // comparison. A packaged picture has only its name to note.
        return [this](const std::string& path, bool isFile) {
            heard.push_back(isFile ? PathUtil::readText(path) : "packaged " + path);
        };
    }

    // Returns the request's id, which AsyncCallbacks takes to cancel it.
    int fetch(const std::string& path)
    {
        return cache->getUrlPath(server.url(path), "f", noteReady(), {}, note("fail"));
    }
    void waitForCalls(size_t count)
    {
        WebServer::waitUntil([&] { return heard.size() >= count; });
    }

    // The length is given because the text would otherwise end at the zero byte. This member and
    // the next must stay above the server, whose initializer reads them.
    const std::string binary{"a\0b", 3};
    const std::string png = pngBytes();
    WebServer server{{{"/binary", binary},
                      {"/empty", ""},
                      {"/png", png},
                      {"/a", "A"},
                      {"/b", "B"},
                      {"/settings.json", R"({"tax_percent": 9})"}}};
    FileCache* cache = FileCache::getInstance();
    std::vector<std::string> heard;
};

TEST_F(Download, GivesTheBodyOrAFailureCode)
{
    // A server's refusal gives its status, here 404. Where no HTTP answer comes, through a refused
    // connection, another scheme, an empty address or a timeout, the code is -1. An empty body is
    // still a success.
    const std::pair<std::string, std::string> cases[] = {
        {server.url("/binary"), binary}, {server.url("/empty"), ""},   {server.url("/missing"), "404"},
        {WebServer::kRefusingUrl, "-1"}, {"file:///etc/passwd", "-1"}, {"", "-1"},
        {server.url("/stall"), "-1"},
    };
    for (const auto& [url, outcome] : cases) {
        heard.clear();
        // The timeout is shared by later requests, so it is set anew for each case. Only the
        // stalling address gets a short one.
        HttpClient::setTimeout(url.ends_with("/stall") ? 0.2 : 10);
        HttpUtil::get(
            url, [&](const std::string& body) { heard.push_back(body); },
            [&](int code) { heard.push_back(std::to_string(code)); });
        waitForCalls(1);
        EXPECT_THAT(heard, ElementsAre(outcome)) << url;
    }
}

TEST_F(Download, WebSettingsComeFromTheFirstSourceThatAnswers)
{
    HttpClient::setTimeout(1);
    AppSettings* settings = AppSettings::getInstance();
    settings->set(Setting::WebSettingsPattern, "http://{0}/settings.json");
    settings->set(Setting::WebSettingsSource, WebServer::kRefusingUrl);
    // The commas separate the sources and are not part of the paths. The last source is a bare
    // host, which the pattern turns into the address of /settings.json.
    settings->set(Setting::WebSettingsMoreSources, server.url("/stall,") + server.url("/missing,") + server.host());
    settings->set(Setting::WebSettingsLastUrl, server.url("/a"));
    settings->loadWebSettings();

    WebServer::waitUntil([&] { return settings->getInt(Setting::TaxPercent) == 9; });
    EXPECT_THAT(server.requests(), ElementsAre(StartsWith("/missing?"), StartsWith("/settings.json?")));
    // A new object has to read the value from storage, which shows that it was saved.
    EXPECT_EQ(AppSettings().getInt(Setting::TaxPercent), 9);
}

TEST_F(Download, WebSettingsFailOnceWhenNoSourceAnswers)
{
    WebSettingLoader loader([&](const std::string& body) { heard.push_back(body); }, note("fail"));
    // The empty entry is passed over without a request and without a failure of its own.
    loader.load({server.url("/missing"), "", server.url("/gone")});
    waitForCalls(1);
    EXPECT_THAT(heard, ElementsAre("fail"));
    EXPECT_THAT(server.requests(), ElementsAre("/missing", "/gone"));
}

TEST_F(Download, AFileIsFetchedOnceUntilItsFolderIsCleared)
{
    cache->getUrlPath(server.url("/a"), "f", noteReady(), note("start"));
    waitForCalls(2);
    // No wait follows, so the stored file has to be announced before getUrlPath() returns, and
    // without a start.
    cache->getUrlPath(server.url("/a"), "f", noteReady(), note("start"));
    EXPECT_THAT(heard, ElementsAre("start", "A", "A"));
    EXPECT_THAT(server.requests(), SizeIs(1));

    EXPECT_TRUE(cache->clear("other"));
    EXPECT_TRUE(cache->exists(server.url("/a"), "f"));
    EXPECT_TRUE(cache->clear());
    EXPECT_FALSE(cache->exists(server.url("/a"), "f"));
}

TEST_F(Download, AFailedRequestAndAFailedWriteAreBothReported)
{
    fetch("/missing");
    // A plain file in the folder's place makes storing /a fail although the server answers.
    PathUtil::write(PathUtil::getDataFile("cache/f"), std::string("a file where the folder belongs"));
    fetch("/a");
    waitForCalls(2);
    EXPECT_THAT(heard, ElementsAre("fail", "fail"));
}

TEST_F(Download, ACancelledRequestIsStoredButNotAnnounced)
{
    AsyncCallbacks::getInstance()->cancel(fetch("/a"));
    WebServer::waitUntil([&] { return cache->exists(server.url("/a"), "f"); });
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Download, AnAnswerForAClosedSceneIsDroppedEvenWhenItsIdIsInUseAgain)
{
    // The callback holds a copy of this pointer. Once use_count() is back to 1, the first request
    // has let go of its callback, which a test for silence could not tell otherwise.
    const auto request = std::make_shared<int>();
    const int staleId =
        cache->getUrlPath(server.url("/a"), "f", [request, ready = noteReady()](auto... answer) { ready(answer...); });
    AsyncCallbacks::getInstance()->clear();
    // Without the same id the test would prove nothing, so it stops here.
    ASSERT_EQ(fetch("/b"), staleId);

    WebServer::waitUntil([&] { return request.use_count() == 1 && !heard.empty(); });
    EXPECT_THAT(heard, ElementsAre("B"));
    // Unlike a cancelled request, one from a closed scene leaves no file behind.
    EXPECT_FALSE(cache->exists(server.url("/a"), "f"));
}

TEST_F(Download, AnAvatarsIdIsEncodedAndADamagedPictureIsFetchedAgain)
{
    R::setServerTexts({{std::to_string(static_cast<int>(Token::AvatarUrl)), server.url("/png?id={0}")}});
    const AvatarData avatar("../x&y=1");
    // Three bytes that are no picture, stored under the very address that the avatar's encoded id
    // leads to.
    cache->add(server.url("/png?id=..%2Fx%26y%3D1"), FileCache::AVATAR, std::vector<uint8_t>{1, 2, 3});

    // The first attempt meets the damaged file and fails; the second downloads the picture, which
    // takes the only request.
    for (int attempt = 0; attempt < 2; ++attempt)
        AvatarMap::getInstance()->getAsync(&avatar, noteReady(), note("start"), note("fail"));
    waitForCalls(3);
    EXPECT_THAT(heard, ElementsAre("fail", "start", png));
    EXPECT_THAT(server.requests(), ElementsAre("/png?id=..%2Fx%26y%3D1"));
}

TEST_F(Download, ThePictureLoaderKeepsOnlyPictures)
{
    for (const char* path : {"/png", "/a", "/missing", "/png"}) {
        HttpResourceLoader::loadImage(server.url(path), [&](const std::string&, auto status, const std::string& file) {
            const bool loaded = status == HttpResourceLoader::Status::Loaded;
            heard.emplace_back(loaded && Image::decode(PathUtil::readData(file)) ? "picture" : "fail");
        });
        // The second /png does not wait, since the list already has an entry. Its answer has to
        // come from the stored file before loadImage() returns.
        waitForCalls(std::string_view(path) == "/png" ? 1 : heard.size() + 1);
    }
    EXPECT_THAT(heard, ElementsAre("picture", "fail", "fail", "picture"));
    EXPECT_THAT(server.requests(), SizeIs(3));
}

TEST(FileCache, NamesFilesByTheHashOfTheirAddress)
{
    // Another hash would leave the files of earlier runs unfound, so the names are fixed here.
    const std::pair<const char*, const char*> cases[] = {
        {"", "3990065800"}, {"http://a/b.p", "2090404058"}, {"http://a/bcdắ", "1829375277"}};
    for (const auto& [url, name] : cases)
        EXPECT_EQ(FileCache::getInstance()->getPath(url, "f"), Sandbox::writableFolder() + "cache/f/" + name);
}

TEST(FileCache, ClearsNothingElseWhateverTheServerCallsItsFolder)
{
    const std::string settings = PathUtil::getDataFile("TUserDefault.xml");
    PathUtil::write(settings, std::string("kept"));
    // The first two name the data folder itself, the others lead through its parent. clear() has
    // to refuse them, or the settings would go too.
    for (const char* root : {"", ".", "..", "../tolvy"}) {
        R::setServerTexts({{std::to_string(static_cast<int>(FileName::CacheRoot)), root}});
        EXPECT_FALSE(FileCache::getInstance()->clear()) << root;
    }
    // With the usual root back, ".." as the folder would again mean the one that holds the
    // settings.
    R::setServerTexts({});
    EXPECT_FALSE(FileCache::getInstance()->clear(".."));
    EXPECT_TRUE(PathUtil::exists(settings));
}

} // namespace
} // namespace tolvy
