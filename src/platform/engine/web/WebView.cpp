/*
 * Shows one page at a time in the scroll area and keeps the visited addresses as a stack. loadUrl,
 * reload and goBack end in navigate and differ in how many entries they keep; a timer then asks
 * the owner, startLoading replaces the loader, and the result passes through show and
 * scrollToAnchor before the owner hears of it. A result that arrives while the question is open is
 * held, then dropped or run according to the answer.
 */
#include "platform/engine/web/WebView.h"

#include "platform/engine/graphics/Renderer.h"
#include "platform/engine/web/WebAddress.h"

#include <algorithm>
#include <memory>

namespace tolvy {
namespace {

/// Makes a full-width view 800 CSS pixels wide, like a phone held sideways.
constexpr float kUnitsPerCssPixel = 2.4f;
constexpr Color kBlankColor = Color::hex(0x000000, 90);
constexpr const char* kNavigationTimer = "navigate";

} // namespace

WebView::WebView(Size size) : page_{.background = kBlankColor}
{
    setName("webView");
    setDirection(ScrollDirection::Both);
    ScrollView::setContentSize(size);
}

// Keeps one entry fewer than there are, so the page replaces itself: of three entries two stay,
// and the third is pushed again.
void WebView::reload()
{
    if (!history_.empty())
        navigate(history_.back(), history_.size() - 1);
}

void WebView::goBack()
{
    if (canGoBack())
        navigate(history_[history_.size() - 2], history_.size() - 2);
}

void WebView::navigate(const std::string& url, size_t kept)
{
    if (url.empty())
        return;
    // Of two calls in a row, the later address wins. The closure copies the address because reload
    // and goBack pass a reference into history_, which startLoading resizes.
    unschedule(kNavigationTimer);
    deciding_ = true;
    scheduleOnce(kNavigationTimer, 0, guarded(this, [this, url, kept] {
                     deciding_ = false;
                     if (!onShouldStartLoading || onShouldStartLoading(this, url)) {
                         heldOutcome_ = {};
                         startLoading(url, kept);
                     } else if (heldOutcome_) {
                         std::exchange(heldOutcome_, {})();
                     }
                 }));
}

void WebView::startLoading(const std::string& url, size_t kept)
{
    history_.resize(std::min(kept, history_.size()));
    history_.push_back(url);
    const WebAddress address = WebAddress::split(url);
    const auto whenDone = [this, address](const std::string& foundAt, std::optional<WebPage> page) {
        auto loaded = std::make_shared<std::optional<WebPage>>(std::move(page));
        auto finish = [this, address, foundAt, loaded] {
            // The callback is copied and runs last, so it finds the new history entry, title and
            // scroll position, and may replace itself or load another page.
            const auto report = *loaded ? onDidFinishLoading : onDidFailLoading;
            history_.back() = WebAddress{foundAt, address.fragment}.full();
            show(loaded->value_or(WebPage{.background = kBlankColor}));
            scrollToAnchor(address.fragment);
            if (report)
                report(this, foundAt);
        };
        if (deciding_)
            heldOutcome_ = std::move(finish);
        else
            finish();
    };
    loader_ = Retained<WebLoader>::adopt(
        new WebLoader(address.document, getViewSize() / kUnitsPerCssPixel, guarded(this, whenDone)));
}

void WebView::show(WebPage page)
{
    getContainer()->removeAllChildren();
    page_ = std::move(page);
    if (!page_.content)
        return setInnerSize({});
    const float scale = scalesToFit_ ? getViewSize().width / page_.size.width : kUnitsPerCssPixel;
    setInnerSize(page_.size * scale);
    page_.content->setScale(scale);
    page_.content->setPosition(0, getInnerSize().height);
    addChild(page_.content);
}

void WebView::scrollToAnchor(const std::string& name)
{
    const auto found = page_.anchors.find(name);
    // An unknown name leads to the top. With a minimum offset of -1000, an anchor 300 down at
    // scale 2 gives -400; the cap at 0 keeps a late anchor from scrolling past the bottom.
    const float depth = found == page_.anchors.end() ? 0 : std::max(0.f, found->second * page_.content->getScaleY());
    animateOffset({0, std::min(0.f, getMinOffset().y + depth)}, 0);
}

void WebView::onTouchEnded(Touch* touch)
{
    // Must be read before the base call, which clears the tracking and dragging state.
    const bool isTap = isTracking() && !isTouchMoved();
    ScrollView::onTouchEnded(touch);
    if (!isTap || !page_.content)
        return;
    // Link boxes measure downward from the top of the page, where local y is negative, so the sign
    // is turned.
    const Vec2 local = page_.content->toLocal(touch->location);
    const auto link = std::ranges::find_if(page_.links, [&](const WebPage::Link& candidate) {
        return candidate.box.contains({local.x, -local.y});
    });
    if (link != page_.links.end())
        follow(link->url);
}

void WebView::follow(const std::string& url)
{
    const WebAddress target = WebAddress::split(url);
    // A link within the same document scrolls without a load or a new history entry.
    if (target.document == WebAddress::split(history_.back()).document)
        scrollToAnchor(target.fragment);
    else
        loadUrl(url);
}

void WebView::draw(Renderer& renderer, const Transform& transform, Color tint)
{
    renderer.drawQuad({Texture::white(), page_.background * tint}, transform, {{}, getViewSize()}, {0, 0, 1, 1});
}

} // namespace tolvy
