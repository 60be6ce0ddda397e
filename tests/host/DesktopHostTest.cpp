/*
 * Drives the native host bridges against the desktop Java classes and checks both what a caller is
 * told and what reaches the disk or the link opener. Native, SharedDataManager and the smaller
 * bridges often reach the same data by different ways, so several tests compare their answers.
 * Files are kept below the sandbox root, and opened links are read back from the scripted host. A
 * test that needs a fresh launch runs a host in another process, and one that needs time to pass
 * takes over the clock.
 */
#include "core/settings/AppSettings.h"
#include "core/text/R.h"
#include "host/JniCaller.h"
#include "host/Native.h"
#include "host/SharedDataManager.h"
#include "host/bridges/DeviceBridges.h"
#include "host/bridges/HTMLContentLoader.h"
#include "host/bridges/RGDatePickerImpl.h"
#include "ids/HostName.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/services/Files.h"
#include "support/OtherProcess.h"
#include "support/Sandbox.h"
#include "support/ScriptedHost.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <httplib.h>

namespace tolvy {
namespace {

using namespace testing;

// The host is declared first, so it is running before the other member is set and is destroyed
// after it. The fixture does not own native and never deletes it.
class DesktopHost : public Test {
protected:
    ScriptedHost host{ScriptedHost::Classes::Desktop};
    Native* native = Native::getInstance();
};

// Starts a host in another process and returns its client id and MAC address, joined by a space.
// The values come back through a file, since nothing the other process keeps in memory is visible
// here. Each call overwrites the same file and reads it at once.
std::string identityOfALaunch()
{
    const std::string report = Sandbox::root() + "/identity";
    inOtherProcess([&] {
        const ScriptedHost host(ScriptedHost::Classes::Desktop);
        Files::write(report, SharedDataManager::getClientId() + " " + SharedDataManager::getMacAddress());
    });
    return Files::readText(report);
}

TEST(DesktopIdentity, IsRandomAndSurvivesARestart)
{
    // The second digit of the MAC address may only be 2, 6, a or e: these have the bit for a
    // locally administered address set and the multicast bit clear. For example 6 is 0110 in
    // binary, with bit 1 set and bit 0 clear.
    const auto wellFormed = MatchesRegex("[0-9a-f]{32} [0-9a-f][26ae](:[0-9a-f]{2}){5}");
    const std::string first = identityOfALaunch();
    EXPECT_THAT(first, wellFormed);
    EXPECT_EQ(identityOfALaunch(), first);

    // A damaged id file must lead to a new identity in the right form. Handing back the damaged
    // text would fail the pattern.
    Files::write(Sandbox::writableFolder() + "device-id", "damaged");
    EXPECT_THAT(identityOfALaunch(), AllOf(wellFormed, Ne(first)));
}

TEST_F(DesktopHost, DescribesTheDevice)
{
    // The value 9 is the last field of the client info, but the first argument of getClientInfo
    // below. Using 9 and 5 makes a swap of the two show up.
    AppSettings::getInstance()->set(AppSettings::kDeviceSettingBitset, 9);
    const std::string version = native->getAppVersion();
    EXPECT_THAT(version, MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
    EXPECT_EQ(SharedDataManager::buildClientInfo(), "linux;" + native->getClientId() + ";" + version + ";5;9");
    EXPECT_EQ(native->getClientInfo(9, 5, version), SharedDataManager::buildClientInfo());
    EXPECT_EQ(native->getMacAddress(), SharedDataManager::getMacAddress());
    EXPECT_TRUE(native->isInstalled(native->getAppId()) &&
                PromoteAppHandler::isInstalled(SharedDataManager::getAppId()));
    EXPECT_FALSE(native->isInstalled("other.app"));
    EXPECT_TRUE(native->isInternetAvailable());
    EXPECT_GT(native->getFreeMem(), 0);
    EXPECT_LE(native->getFreeMem(), native->getTotalMem());
    EXPECT_GT(native->getTotalMem(), 100);
}

TEST_F(DesktopHost, HasTheMethodsWhoseAnswersAreEmpty)
{
    // A method the host lacks also gives an empty answer, but leaves a line on stderr. Only the
    // silence checked at the end shows that the methods exist.
    internal::CaptureStderr();
    // The joined text is empty only if each part is, so one comparison covers them all.
    EXPECT_EQ(native->getSubContentProvider() + native->getTelcoName() + native->getTelcoMCCMNC() +
                  native->getTelcoMNC() + native->getTelcoMCC() + native->getTelcoIsoMCC(),
              "");
    EXPECT_EQ(SharedDataManager::getReferrer() + SharedDataManager::getTelcoName() + SharedDataManager::getTelcoMCC() +
                  SharedDataManager::getTelcoMNC() + SharedDataManager::getTelcoIsoMCC(),
              "");
    EXPECT_EQ(native->getContentProviderId() + SharedDataManager::getContentProviderId(), 0);
    EXPECT_FALSE(SharedDataManager::isReviewByHuman());
    EXPECT_EQ(native->getCoordinateRoot(), Vec2());
    native->vibrate();
    native->playSystemNotifySound();
    AppStoreNavigator::vibrate();
    RGDatePickerImpl::setViewRect(1, 2, 3, 4);
    RGDatePickerImpl::setVisible(false);
    EXPECT_EQ(internal::GetCapturedStderr(), "");
}

TEST_F(DesktopHost, OpensOnlyExpectedSchemesAndAsOneArgument)
{
    // Nothing here may reach the opener, and the exact list of links at the end would show it if
    // it did. "httpx" proves that starting with "http" is not enough, and "tel:113" that a call
    // cannot be started through openUrl.
    for (const char* refused : {"file:///etc/passwd", "/bin/sh", "--help", "tel:113", "httpx://a", ""})
        native->openUrl(refused);
    native->navigateMarket("fb://profile/1");

    // A shell would split this at the space and semicolon and run the part in brackets. It has to
    // arrive whole.
    native->openUrl("https://127.0.0.1/a b;$(id)");
    native->openMarket("http://127.0.0.1/market");
    // The scheme is matched whatever its case and comes out in lower case.
    native->navigateMarket("HTTP://127.0.0.1/update");
    AppStoreNavigator::navigateForRating("http://127.0.0.1/rate");
    // The space is dropped from the number, giving tel:+841900. The # of the next number becomes
    // %23, since a bare # would start a fragment.
    native->goiDien("+84 1900");
    PhoneDialer::dial("*101#");
    // The body is percent-encoded as UTF-8, so Ạ becomes %E1%BA%A0 and the & becomes %26 instead
    // of starting another field.
    native->guiTin("8x77", "NẠP a&b");
    // A question mark inside a recipient is escaped, here and in the mail below, so the recipient
    // cannot add a body or an attachment of its own.
    NSMessageCompose::navigateToSMS("1?body=x", "y");
    native->sendMail("a@b.test?attach=/etc/passwd");
    NSMessageCompose::sendMailTo("c@d.test");
    FacebookService::getInstance()->viewProfile("../a?b");
    // Eleven calls above should open a link, one each. They are compared in any order.
    EXPECT_THAT(host.openedLinks(11),
                UnorderedElementsAre("https://127.0.0.1/a b;$(id)", "http://127.0.0.1/market",
                                     "http://127.0.0.1/update", "http://127.0.0.1/rate", "tel:+841900", "tel:*101%23",
                                     "sms:8x77?body=N%E1%BA%A0P%20a%26b", "sms:1%3Fbody%3Dx?body=y",
                                     "mailto:a@b.test%3Fattach%3D%2Fetc%2Fpasswd", "mailto:c@d.test",
                                     "fb://profile/..%2Fa%3Fb"));
}

TEST_F(DesktopHost, LogsALinkThatNothingCanOpen)
{
    // With no folder to search, no opener program can be found. The log then names only the kind
    // of link, not the number.
    setenv("PATH", "/absent", 1);
    native->goiDien("1900");
    const std::string log = native->getExternalStoragePath() + "/host.log";
    native->exportLogs(log);
    EXPECT_THAT(Files::readText(log), HasSubstr("no opener for a tel link"));
}

TEST_F(DesktopHost, TheServerCannotRedirectACall)
{
    // Server texts are keyed by number, and this one tries to replace a method name by exportLogs,
    // which also takes one text. If it were obeyed, the call below would write a log to the given
    // path.
    R::setServerTexts({{std::to_string(static_cast<int>(HostName::NavigateMarket)), "exportLogs"}});
    native->navigateMarket(Sandbox::root() + "/victim");
    EXPECT_FALSE(Files::isFile(Sandbox::root() + "/victim"));
}

TEST_F(DesktopHost, CopiesFilesAndDeletesFolders)
{
    const std::string kept = Sandbox::writableFolder() + "kept";
    const std::string folder = native->getExternalStoragePath() + "/thư mục 🃏";
    // Stops the test before deleteFolder could work on a path outside the sandbox.
    ASSERT_THAT(folder, StartsWith(Sandbox::root()));
    Files::write(kept, "content");
    // The test creates neither the folder nor "inner", so the copy has to. The failed copy after
    // it must leave the earlier content in place.
    EXPECT_TRUE(native->copyFile(kept, folder + "/inner/copy"));
    EXPECT_FALSE(native->copyFile(kept + "-absent", folder + "/inner/copy"));
    EXPECT_EQ(Files::readText(folder + "/inner/copy"), "content");
    EXPECT_EQ(std::filesystem::status(folder + "/inner/copy").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "only the user may read it";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder + "/inner"), {}), 1) << "no temporary is left";

    // The link leads to the folder that holds the kept file. Deleting must remove the link and not
    // follow it, which the last line of the test proves.
    ASSERT_EQ(symlink(Sandbox::writableFolder().c_str(), (folder + "/link").c_str()), 0);
    EXPECT_TRUE(native->deleteFolder(folder));
    EXPECT_FALSE(Files::isFolder(folder));
    // From here an empty path taken as the current folder would delete the kept file.
    ASSERT_EQ(chdir(Sandbox::writableFolder().c_str()), 0);
    for (const std::string& notAFolder : {folder, kept, std::string()})
        EXPECT_FALSE(native->deleteFolder(notAFolder));
    EXPECT_TRUE(Files::isFile(kept));
}

TEST_F(DesktopHost, StampedValuesGoStale)
{
    using Data = SharedDataManager;
    Clock::takeOver();
    Data::setIntDataWithTimeStamp("a.int", 3);
    Data::setDoubleDataWithTimeStamp("a.double", 0.5);
    Data::setBoolDataWithTimeStamp("b.bool", true);
    Data::setStringDataWithTimeStamp("b.text", "vàng");
    // The empty key is ignored: the six keys counted below are the two under "a.", the two under
    // "b." and the two under "c.".
    Data::setIntDataWithTimeStamp("", 4);
    Data::setTimeStampForKey("c.late", 5e9);
    // A negative stamp stands for the present moment.
    Data::setTimeStampForKey("c.now", -1);
    EXPECT_THAT(Data::getAllKeys("a."), ElementsAre("a.double", "a.int"));
    EXPECT_THAT(Data::getAllKeys(""), SizeIs(6));
    EXPECT_EQ(Data::getTimeStampForKey("c.late"), 5e9);
    EXPECT_NEAR(Data::getTimeStampForKey("c.now"), Clock::epochSeconds(), 1);

    // The fallbacks 7, false and "-" all differ from the stored values, so a stale answer cannot
    // pass for a fresh one.
    const auto values = [] {
        return std::tuple(
            Data::getIntDataForLifeSpan("a.int", 7, 60), Data::getDoubleDataForLifeSpan("a.double", 7, 60),
            Data::getBoolDataForLifeSpan("b.bool", false, 60), Data::getStringDataForLifeSpan("b.text", "-", 60));
    };
    // 58 seconds is within the life span of 60; the 3 seconds added later make 61, which is past
    // it.
    Clock::advance(58);
    EXPECT_THAT(values(), FieldsAre(3, 0.5, true, "vàng"));
    Clock::advance(3);
    EXPECT_THAT(values(), FieldsAre(7, 7, false, "-"));
}

TEST_F(DesktopHost, FormatsAndKeepsDates)
{
    // This moment falls in the middle of November 2023, so the month is the same in every time
    // zone.
    EXPECT_EQ(SharedDataManager::systemFormatDate(1.7e9, "MM/yyyy"), "11/2023");
    RGDatePickerImpl::setDate("02/09/2020", "dd/MM/yyyy");
    // There is no 31 February, so this is refused and the date set before it stays.
    RGDatePickerImpl::setDate("31/02/2021", "dd/MM/yyyy");
    EXPECT_EQ(RGDatePickerImpl::getDate("yyyy-MM-dd"), "2020-09-02");
}

TEST(HTMLContentLoader, LoadsAPageAndFindsItsValues)
{
    using Loader = HTMLContentLoader;
    // The element with id 12 comes before the one with id 1, so a search that matched only the
    // start of an id would return "no".
    const std::string page = R"(<p informId="12">no</p><p informId="1">Tin mới</p><a eventUrlId="2" x>url</a>)"
                             R"(<b eventTitleId="2">title</b><i eventDescId="2">about</i><p newsId="3">news</p>)";
    // The server comes first: it takes over SIGPIPE, which a running JVM would remark on.
    httplib::Server server;
    const ScriptedHost host(ScriptedHost::Classes::Desktop);
    // Closes the connection after one answer, so stopping the server need not wait for an idle
    // one.
    server.set_keep_alive_max_count(1);
    server.Get("/", [&](const auto&, httplib::Response& out) { out.set_content(page, "text/html"); });
    // The port is bound before the thread starts, so the request cannot arrive too early.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    EXPECT_EQ(Loader::loadFromURL("http://127.0.0.1:" + std::to_string(port) + "/"), page);
    server.stop();
    thread.join();
    EXPECT_EQ(Loader::loadFromURL("file:///etc/passwd"), "");

    EXPECT_THAT((std::array{Loader::getInformDescription(page, 1), Loader::getEventHtmlUrl(page, 2),
                            Loader::getEventHtmlTitle(page, 2), Loader::getEventHtmlDescription(page, 2),
                            Loader::getNewsInfo(page, 3), Loader::getNewsInfo(page, 4)}),
                ElementsAre("Tin mới", "url", "title", "about", "news", ""));
}

TEST(HTMLContentLoader, StripsATagWhetherOrNotItsMarksAreThere)
{
    // Either mark may be missing: "<b>open" loses only its start, "shut</b" only its end, and a
    // text with neither is returned unchanged.
    const std::pair<const char*, const char*> cases[] = {{"<title>Tolvy</title>", "Tolvy"},
                                                         {"<b>open", "open"},
                                                         {"shut</b", "shut"},
                                                         {"plain", "plain"},
                                                         {">", ""},
                                                         {"", ""}};
    for (const auto& [html, text] : cases)
        EXPECT_EQ(HTMLContentLoader::removeUnusedMetaTag(html), text);
}

TEST_F(DesktopHost, AHundredThousandCallsLeaveMemoryFlat)
{
    // Collects garbage first, so that what remains is mostly what is still referenced.
    const auto heapInUse = [] {
        JavaMethod getRuntime("java/lang/Runtime", "getRuntime", "()Ljava/lang/Runtime;");
        const jobject runtime = getRuntime.call<jobject>();
        JavaMethod(runtime, "gc", "()V").call();
        const auto total = JavaMethod(runtime, "totalMemory", "()J").call<int64_t>();
        return total - JavaMethod(runtime, "freeMemory", "()J").call<int64_t>();
    };
    // Every kind of reference: arguments, results, arrays, and the error of a failed lookup.
    const auto callMany = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            ASSERT_EQ(HTMLContentLoader::getTagValue("<b>value</b>", "b"), "value");
            ASSERT_TRUE(native->isInstalled("k.vn.tolvy"));
            ASSERT_EQ(JniCaller("k/vn/tolvy/MainActivity", "getCoordinateRoot").getIntArray().size(), 2u);
            ASSERT_FALSE(JavaMethod("k/vn/tolvy/MainActivity", "absent", "()V").exists());
        }
    };
    // Lets classes load and caches fill before the first measurement, so they do not count as
    // growth.
    callMany(100);
    const int64_t before = heapInUse();
    // 25,000 rounds of four calls make the hundred thousand.
    callMany(25'000);
    // A failed measurement would read 0 and make the comparison below meaningless.
    EXPECT_GT(before, 0);
    // The limit is 262,144 bytes, less than three per call, so one object kept by each call would
    // go well past it.
    EXPECT_LT(heapInUse() - before, 256 << 10);
}

} // namespace
} // namespace tolvy
