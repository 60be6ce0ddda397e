/*
 * Drives the web page scene and the web dialog through the whole client, logged in to the
 * scenario's own server. openPage() switches to the scene with an address, while pushPage() has
 * the server send one that opens a dialog. The tests then follow titles, texts and the dialog's
 * closing.
 */
#include "ids/Key.h"
#include "ids/Text.h"
#include "support/Scenario.h"
#include "ui/scene/SceneManager.h"

namespace tolvy {
namespace {

// Nothing is expected to listen on port 1, so the connection is refused at once instead of running
// into a timeout.
constexpr const char* kDeadAddress = "http://127.0.0.1:1/";

class WebScreens : public Scenario {
protected:
    WebScreens() { logIn(); }

    void openPage(const std::string& url)
    {
        SceneState* state = SceneState::create(SceneId::WebView);
        state->getParams()->set(Key::PageUrl, url);
        SceneManager::getInstance()->switchScene(state);
        app.waitForScene(SceneId::WebView);
    }

    void waitForTitle(const std::string& title)
    {
        app.waitUntil([&] { return app.textOf("pageTitle") == title && !app.isVisible("loading"); }, 30, title);
    }

    void pushPage(const std::string& url)
    {
        server.push(Message(Op::WebDialog).text("Sự kiện tối nay").text(url));
        // Waits only until a dialog exists, because one whose page fails closes by itself.
        app.waitUntil([&] { return app.dialog(); });
    }
};

TEST_F(WebScreens, TheNewsShowFollowALinkGoBackAndReload)
{
    app.tap("news");
    app.waitForScene(SceneId::WebView);
    waitForTitle("Tin tức");
    EXPECT_TRUE(app.showsText("Hũ vàng đã mở ở mọi bàn"));
    EXPECT_TRUE(app.isVisible("webPicture"));
    app.screenshot("web-news");

    app.tap("luật");
    waitForTitle("Luật chơi");
    app.screenshot("web-help");
    app.tap("pageBack");
    waitForTitle("Tin tức");

    // The same address now serves another page, so the new title shows that reload fetches it
    // again. The title is cut after 40 characters.
    server.web.serve("/news", loopback::Page::html("Một tiêu đề rất dài, dài hơn bốn mươi chữ cái nhiều", "Mới"));
    app.tap("reload");
    waitForTitle("Một tiêu đề rất dài, dài hơn bốn mươi ch");
    app.screenshot("web-long-title");
    // With no earlier page left, the page's own back button leaves the scene.
    app.tap("pageBack");
    app.waitForScene(SceneId::MainLobby);
}

TEST_F(WebScreens, TheHeadersBackButtonLeavesDespiteTheHistory)
{
    openPage(server.web.url("/football-help"));
    waitForTitle("Luật cược bóng đá");
    app.screenshot("web-football");
    app.turnWheel("webView", {0, 5000});
    app.screenshot("web-football-end");
    app.tap("tức");
    waitForTitle("Tin tức");
    // One tap leaves, although the help page is still behind this one.
    app.tap("back");
    app.waitForScene(SceneId::MainLobby);
}

TEST_F(WebScreens, ADeadAddressFailsAtOnceAndAnEmptyOneAfterAMinute)
{
    openPage(kDeadAddress);
    waitForTitle(R::text(Text::PageFailed));
    app.screenshot("web-failed");
    app.pressBack();
    app.waitForScene(SceneId::MainLobby);

    openPage("");
    // An empty address is still loading after 59 seconds and must fail within the 30 that
    // waitForTitle() allows.
    app.runFor(59);
    EXPECT_EQ(app.textOf("pageTitle"), R::text(Text::PageLoading));
    waitForTitle(R::text(Text::PageFailed));
}

TEST_F(WebScreens, APushedPageOpensInADialog)
{
    pushPage(server.web.url("/event"));
    app.waitForDialog();
    app.waitForText("Đêm hội trống đồng");
    app.waitUntilGone("loading");
    EXPECT_TRUE(app.isVisible("webPicture"));
    app.screenshot("web-dialog");
    app.tap("luật");
    app.waitForText("13 lá");
    app.tap("close");
    app.waitForNoDialog();
}

TEST_F(WebScreens, APushedPageThatDoesNotLoadClosesItsDialog)
{
    pushPage(kDeadAddress);
    app.waitForNoDialog();
    // A refused connection closes the dialog without the timeout text, which belongs to the
    // minute's wait tested below.
    EXPECT_FALSE(app.showsText(R::text(Text::LoadingTimedOut)));

    pushPage("");
    app.waitForDialog();
    app.tap("close");
    app.waitForNoDialog();

    pushPage("");
    app.runFor(59);
    EXPECT_TRUE(app.dialog());
    app.waitForNoDialog();
    EXPECT_TRUE(app.showsText(R::text(Text::LoadingTimedOut)));
}

} // namespace
} // namespace tolvy
