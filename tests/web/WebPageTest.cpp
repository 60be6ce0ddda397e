/*
 * Checks address resolving by itself, then drives a WebView against a local web server that
 * records the requests it gets. Most loads go through outcomeOf(), which starts one and steps the
 * driver until a callback has reported; show() serves the given markup at /page first. The tests
 * then read the title, offsets, sizes, drawn colours or request list.
 */
#include "platform/engine/web/WebAddress.h"
#include "platform/engine/web/WebView.h"
#include "server/Web.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace tolvy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(WebAddress, ResolvesReferencesAndRefusesOtherSchemes)
{
    // The base has a directory, a query and a fragment, so the cases show what a reference
    // replaces: b.html drops the query, while #top keeps it and changes only the fragment. Letters
    // outside ASCII are escaped by UTF-8 byte, ũ giving %C5%A9. A refused scheme gives an empty
    // address.
    const std::pair<const char*, const char*> cases[] = {
        {"b.html", "http://site.test/dir/b.html"},
        {"../c?x=1#end", "http://site.test/c?x=1#end"},
        {"#top", "http://site.test/dir/a?q=1#top"},
        {"//other.test/d", "http://other.test/d"},
        {"HTTPS://other.test/", "https://other.test/"},
        {"/hũ a.png", "http://site.test/h%C5%A9%20a.png"},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"mailto:a@site.test", ""},
    };
    for (const auto& [reference, expected] : cases)
        EXPECT_EQ(WebAddress::resolve("http://site.test/dir/a?q=1#old", reference).full(), expected) << reference;
}

class WebViewTest : public testing::Test {
protected:
    WebViewTest()
    {
        driver.show(Node::create())->addChild(view);
        view->onDidFinishLoading = [this](WebView*, const std::string&) { outcomes.emplace_back("loaded"); };
        view->onDidFailLoading = [this](WebView*, const std::string&) { outcomes.emplace_back("failed"); };
    }

    std::string outcomeOf(const std::string& url)
    {
        // Cleared first, or an earlier load's outcome would end the wait at once. It must still be
        // empty after loadUrl(), since callbacks have to come from a later step.
        outcomes.clear();
        view->loadUrl(url);
        EXPECT_THAT(outcomes, IsEmpty()) << "called back from inside the load call";
        driver.waitUntil([&] { return !outcomes.empty(); });
        return outcomes.back();
    }

    std::string show(const std::string& html)
    {
        web.serve("/page", {html});
        return outcomeOf(web.url("/page"));
    }

    /// The colour at a point of the screen, given as shares of it from the top-left corner.
    Color colorAt(float x, float y)
    {
        const Image screen = driver.capture();
        // Shares have to stay below 1: at a width of 1000, 0.9 gives column 900, but 1 gives 1000,
        // one past the last.
        return screen.pixel(static_cast<int>(x * screen.width), static_cast<int>(y * screen.height));
    }

    loopback::Web web{0};
    Driver driver;
    Retained<WebView> view = WebView::create(Director::getInstance()->getWinSize());
    std::vector<std::string> outcomes;
};

TEST_F(WebViewTest, DrawsStylesAndPicturesButRunsNoScript)
{
    // The sheet imports itself, so loading must notice the circle; the request list below expects
    // each sheet once.
    web.serve("/css/main.css", {"@import url(more.css); @import url(main.css); html { background: #0000FF }"});
    web.serve("/css/more.css", {"div { height: 40px; background: url(tile.png) } p { text-transform: uppercase }"});
    web.serve("/css/tile.png", loopback::Page::png(8, [](double, double) { return 0xFF0000FF; }));
    EXPECT_EQ(show(R"(<title>Hũ vàng</title><link rel="stylesheet" href="css/main.css"><div></div><p>tới trắng</p>
                      <script>document.write("ran")</script><script src="/script.js"></script>
                      <img src="/missing.png"><img src="file:///etc/hostname">)"),
              "loaded");

    EXPECT_EQ(view->getTitle(), "Hũ vàng");
    EXPECT_TRUE(driver.showsText("TỚI TRẮNG"));
    EXPECT_FALSE(driver.showsText("ran"));
    // Near the top the point lies in the div, covered by the tile; near the bottom only the blue
    // of the html rule is left.
    EXPECT_EQ(colorAt(0.3f, 0.06f), Color::Red);
    EXPECT_EQ(colorAt(0.9f, 0.9f), Color::Blue);
    // Neither the script nor the file address reaches the server, and the missing picture is asked
    // for without failing the page.
    EXPECT_THAT(web.requests(), testing::UnorderedElementsAre("/page", "/css/main.css", "/css/more.css",
                                                              "/css/tile.png", "/missing.png"));
}

TEST_F(WebViewTest, ScrollsWithoutFollowingALinkAndJumpsToAnAnchor)
{
    show(
        R"(<a href="#end">down</a><a href="/next" style="display: block; height: 2000px">tall</a><p id="end">end</p>)");
    const float top = view->getOffset().y;
    // The drag starts on the tall link, so it also shows that scrolling does not follow it.
    driver.drag(view, {0, 300});
    driver.runFor(2);
    EXPECT_GT(view->getOffset().y, top + 200);

    // Brings the "down" link back into view for the tap. The jump stays within the page, so /page
    // remains the only request.
    view->scrollToTop();
    driver.tap("down");
    EXPECT_TRUE(view->isInView(driver.find("end")->getWorldBox().center()));
    EXPECT_THAT(web.requests(), ElementsAre("/page"));
}

TEST_F(WebViewTest, AWidePageShrinksOnlyWhenAskedTo)
{
    const std::string wide = R"(<div style="width: 3000px">wide</div>)";
    show(wide);
    EXPECT_GT(view->getInnerSize().width, 2 * view->getViewSize().width);
    view->setScalesPageToFit(true);
    // Shown again so that the page is laid out with the new setting.
    show(wide);
    EXPECT_NEAR(view->getInnerSize().width, view->getViewSize().width, 0.1);
}

TEST_F(WebViewTest, FailsOnWhatItCannotOrMustNotLoad)
{
    for (const std::string& url :
         {web.url("/missing"), std::string("http://127.0.0.1:1/"), std::string("file:///etc/hostname")})
        EXPECT_EQ(outcomeOf(url), "failed") << url;

    // Builds pages that are too deep or too long: 3000 nested divs, 30 nested tables and 30,000
    // line breaks each have to be reported as failed.
    const auto repeated = [](const std::string& tags, int count) {
        std::string html;
        while (count-- > 0)
            html += tags;
        return html;
    };
    EXPECT_EQ(show(repeated("<div>", 3000)), "failed");
    EXPECT_EQ(show(repeated("<table><tr><td>", 30)), "failed");
    EXPECT_EQ(show(repeated("<br>", 30'000)), "failed");
    // Odd content is no failure: an empty page, broken bytes and tags, and extreme sizes still
    // load.
    for (const char* odd : {"", "\xFF\xFE<p <b>\xC3", R"(<p style="font-size: 9999999px; margin: -99999px">x)"})
        EXPECT_EQ(show(odd), "loaded") << odd;
}

TEST_F(WebViewTest, ARefusedOrReplacedLoadIsNeverReported)
{
    show("<title>first</title>");
    view->onShouldStartLoading = [](WebView*, const std::string& url) { return !url.ends_with("/refused"); };
    view->loadUrl(web.url("/refused"));
    driver.runFor(0.1);
    // A refused load leaves no entry in the history.
    EXPECT_FALSE(view->canGoBack());

    view->loadUrl(web.url("/missing"));
    // The load of /missing is given one step before show() replaces it. show() clears the
    // outcomes, so a late report of the old load would appear beside "loaded".
    driver.step();
    show("<title>second</title>");
    driver.runFor(0.5);
    EXPECT_THAT(outcomes, ElementsAre("loaded"));
    EXPECT_EQ(view->getTitle(), "second");
}

} // namespace
} // namespace tolvy
