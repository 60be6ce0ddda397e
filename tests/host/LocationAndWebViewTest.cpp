/*
 * Checks the two bridges through which the host calls back into C++: positions and web view
 * events. Both deliver on the main thread, so tests run the posted work by hand before they look
 * at the outcome. The scripted host supplies positions and page failures and records the requests
 * it gets. Much of the care goes to lifetimes: a callback replaced while it runs, and a view
 * destroyed while Java still holds its handle.
 */
#include "host/LocationBridge.h"
#include "host/bridges/KVWebView.h"
#include "platform/engine/Director.h"
#include "platform/engine/base/MainThread.h"
#include "platform/jni/JavaMethod.h"
#include "support/OtherProcess.h"
#include "support/ScriptedHost.h"

#include <gmock/gmock.h>

namespace tolvy {
namespace {

using namespace testing;

struct MockDelegate : KVWebViewDelegate {
    MOCK_METHOD(void, onPageStarted, (), (override));
    MOCK_METHOD(void, onPageFinished, (), (override));
    MOCK_METHOD(void, onPageFailed, (int), (override));
};

TEST(LocationBridge, HandsThePositionToTheLastCallbackAndKeepsIt)
{
    // The position is received in another process, so the last line can find it only in storage
    // and not in this process's memory.
    inOtherProcess([] {
        ScriptedHost host;
        LocationBridge* bridge = LocationBridge::getInstance();
        EXPECT_FALSE(bridge->isLocationServiceEnabled() || bridge->isLocationAvailable());
        bridge->openServiceSettings();
        EXPECT_THAT(host.requests(), ElementsAre("locationSettings"));

        host.setPosition(21.5, 105.75);
        EXPECT_TRUE(bridge->isLocationServiceEnabled());
        std::vector<std::pair<float, float>> heard;
        // The next call replaces this callback before any answer arrives, so it must never run.
        bridge->getLocation([](float, float) { ADD_FAILURE(); });
        // On its second run the callback replaces itself and then reads its captured string. That
        // works only if the bridge keeps the callable alive until it returns.
        bridge->getLocation([&, kept = std::string(64, 'x')](float longitude, float latitude) {
            heard.emplace_back(longitude, latitude);
            if (heard.size() == 2)
                bridge->getLocation(nullptr);
            EXPECT_EQ(kept.back(), 'x');
        });
        MainThread::runPosted();
        MainThread::runPosted();
        // The callback gets longitude first, the reverse of setPosition, and it stays registered
        // after the first answer.
        EXPECT_THAT(heard, ElementsAre(Pair(105.75f, 21.5f), Pair(105.75f, 21.5f)));
    });
    EXPECT_EQ(LocationBridge::getInstance()->getPositionText(), "lati=21.500000&longi=105.750000");
}

TEST(LocationBridge, TheDesktopHasNoPosition)
{
    const ScriptedHost host(ScriptedHost::Classes::Desktop);
    EXPECT_FALSE(LocationBridge::getInstance()->isLocationServiceEnabled());
    LocationBridge::getInstance()->getLocation([](float, float) { ADD_FAILURE(); });
    MainThread::runPosted();
}

TEST(KVWebView, ShowsAPageInPixelsAndReportsItsLoading)
{
    ScriptedHost host;
    Director::getInstance()->setView(View::offScreen({960, 540}));
    // A strict mock fails on any call not listed, which catches events arriving after the view has
    // gone.
    StrictMock<MockDelegate> delegate;
    const InSequence inOrder;
    EXPECT_CALL(delegate, onPageStarted());
    EXPECT_CALL(delegate, onPageFinished());
    EXPECT_CALL(delegate, onPageStarted());
    EXPECT_CALL(delegate, onPageFailed(4));
    {
        KVWebView view;
        view.setDelegate(&delegate);
        // In this window the rectangle is halved, and 601 / 2 = 300.5 is cut to 300 whole pixels.
        view.showWebView("one", 100, 50, 1000, 601);
        // Set after page one was requested, so it is page two that fails.
        host.failNext(4);
        view.updateURL("two");
        MainThread::runPosted();
        EXPECT_EQ(view.getWebTitle(), "two");
        EXPECT_FALSE(view.canGoBack());
        view.goBack();
        // The view is destroyed before this page can report, so the delegate hears nothing of it
        // although the host was asked.
        view.updateURL("late");
    }
    MainThread::runPosted();
    EXPECT_THAT(host.requests(),
                ElementsAre("webView 50 25 500 300", "page one", "page two", "goBack", "page late", "removeWebView"));
}

TEST(KVWebView, TheHostCannotBringBackAViewThatIsGone)
{
    const ScriptedHost host;
    constexpr const char* kClass = "org/pirn/utilities/KVWebView";
    const auto receiver = [] { return JavaMethod(kClass, "getWebViewDelegate", "()J").call<int64_t>(); };
    const auto setReceiver = [](int64_t handle) { JavaMethod(kClass, "setWebViewDelegate", "(J)V").call(handle); };

    auto view = std::make_unique<KVWebView>();
    view->showWebView("page", 0, 0, 10, 10);
    // The number under which Java knows the view. Java can hold on to it for longer than the view
    // exists.
    const int64_t handle = receiver();
    JavaMethod(kClass, "clearWebViewDelegate", "()V").call();
    EXPECT_EQ(receiver(), 0);
    // While the view lives, its handle can be put back.
    setReceiver(handle);
    EXPECT_NE(receiver(), 0);

    view.reset();
    // The same handle is now refused, so a late event has no destroyed object to reach.
    setReceiver(handle);
    EXPECT_EQ(receiver(), 0);
    MainThread::runPosted();
}

} // namespace
} // namespace tolvy
