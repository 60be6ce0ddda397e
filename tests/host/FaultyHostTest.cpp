/*
 * Calls the bridges on Java classes that throw, lack methods or give odd answers, and checks that
 * each call falls back to a default. Where stderr is captured, the exact message is checked as
 * well. Two tests then make an ordinary call, because one failed call must not spoil the next.
 */
#include "host/JniCaller.h"
#include "host/LocationBridge.h"
#include "host/Native.h"
#include "host/SharedDataManager.h"
#include "host/bridges/DeviceBridges.h"
#include "host/bridges/KVWebView.h"
#include "platform/engine/base/MainThread.h"
#include "support/ScriptedHost.h"

#include <gmock/gmock.h>

namespace tolvy {
namespace {

using namespace testing;

class FaultyHost : public Test {
protected:
    ScriptedHost host{ScriptedHost::Classes::Faulty};
    Native* native = Native::getInstance();
};

TEST_F(FaultyHost, AThrowingMethodGivesTheDefault)
{
    // The defaults differ: when its call fails, Native reports no connection, while the checker
    // below assumes there is one.
    EXPECT_FALSE(native->isInternetAvailable());
    EXPECT_TRUE(NetworkReachabilityChecker::networkAvailable());
    EXPECT_EQ(native->getClientId() + SharedDataManager::getClientId(), "");
    EXPECT_EQ(native->getFreeMem(), 0);
    EXPECT_FALSE(native->deleteFolder("/absent"));
    EXPECT_THAT(SharedDataManager::getAllKeys(""), IsEmpty());
    EXPECT_EQ(SharedDataManager::getTimeStampForKey("key"), 0);

    internal::CaptureStderr();
    native->vibrate();
    EXPECT_EQ(internal::GetCapturedStderr(), "Jni: vibrate threw java.lang.IllegalStateException: broken\n");
    // JNI forbids most calls while an exception is pending, so this works only if the last one was
    // cleared.
    EXPECT_TRUE(native->isInstalled("the next call works"));
}

TEST_F(FaultyHost, AMissingMethodOrClassGivesTheDefault)
{
    EXPECT_EQ(native->getContentProviderId() + SharedDataManager::getContentProviderId(), 0);
    EXPECT_EQ(native->getAppVersion() + SharedDataManager::buildClientInfo(), "");
    EXPECT_EQ(native->getTotalMem(), 0) << "it has another signature";
    EXPECT_FALSE(native->copyFile("/from", "/to"));
    EXPECT_THAT(JniCaller("no/such/Class", "method").getIntArray(1, 2.0, true, "text"), IsEmpty());
    EXPECT_FALSE(LocationBridge::getInstance()->isLocationServiceEnabled());
    // Neither this callback nor those of the invitation may run, now or once the posted work is
    // done.
    LocationBridge::getInstance()->getLocation([](float, float) { ADD_FAILURE(); });

    FacebookService* facebook = FacebookService::getInstance();
    EXPECT_EQ(facebook->getFBId(), "");
    EXPECT_FALSE(facebook->hasGrantedUserFriends() || facebook->isFBAppInstalled());
    facebook->showInviteDialog(
        {"1"}, [](const auto&) { ADD_FAILURE(); }, [](int) { ADD_FAILURE(); });
    MainThread::runPosted();

    KVWebView view;
    internal::CaptureStderr();
    native->goiDien("1900");
    // An unknown answer counts as yes here, unlike the other yes-or-no calls in this test.
    EXPECT_TRUE(view.canGoBack());
    EXPECT_EQ(view.getWebTitle(), "");
    EXPECT_EQ(
        internal::GetCapturedStderr(),
        "JniCaller::getMethod not found callSupporter\njni:canGoBack is undefined.\njni:getTitle is undefined.\n");
    EXPECT_TRUE(native->isInstalled("the next call works"));
}

TEST_F(FaultyHost, OddAnswersAreReadSafely)
{
    EXPECT_FALSE(PromoteAppHandler::isInstalled("answers 2"));
    EXPECT_EQ(native->getCoordinateRoot(), Vec2());
    EXPECT_EQ(native->getAppId(), "");
    EXPECT_TRUE(SharedDataManager::isReviewByHuman());
    // What cannot be read between the two letters becomes a replacement character, and the text
    // around it survives.
    EXPECT_EQ(SharedDataManager::getReferrer(), "a\uFFFDb");
}

TEST(JniCaller, JoinsJsonTextsIntoAnObject)
{
    // Each value is parsed and written anew, so "[1, 2]" loses its space. The lone brace does not
    // parse and becomes null instead of spoiling the whole object.
    EXPECT_EQ(JniCaller::toJSONString({{"a", "[1, 2]"}, {"b", "\"xu\""}, {"c", "{"}}),
              R"({"a":[1,2],"b":"xu","c":null})");
}

// No host is started by this test, so the defaults must hold without one.
TEST(NoHost, CallsGiveTheirDefaults)
{
    EXPECT_EQ(Native::getInstance()->getClientId(), "");
    EXPECT_TRUE(NetworkReachabilityChecker::networkAvailable());
}

} // namespace
} // namespace tolvy
