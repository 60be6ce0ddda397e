/*
 * Shows a web page below a header with its title, a loading mark and buttons to go back and to
 * reload. The page's events drive the header: a start of loading goes to showLoading, and the end,
 * good or bad, to showLoaded, which sets the title, shows the page and takes the mark away. The
 * header's parts are made before the web view, because its handlers write to them.
 */
#include "scenes/web/WebViewScene.h"

#include "core/util/Log.h"
#include "core/util/Utf8.h"
#include "ids/Key.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "platform/engine/web/WebView.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Loadings.h"

namespace tolvy {
namespace {

constexpr float kTitleFontSize = 50;
constexpr int kMaxTitleCharacters = 40;
constexpr float kButtonInset = 20;
constexpr float kButtonGap = 30;
constexpr float kLoadSeconds = 60;

} // namespace

WebViewScene::WebViewScene() : SubScene(SceneId::WebView, {}, false, "base_assets/bg_header.png") {}

void WebViewScene::initContent(Node* content)
{
    SubScene::initContent(content);
    header_->getBackButton()->onClick([this] { leave(); });
    addHeaderControls();
    initWebView();
}

void WebViewScene::addHeaderControls()
{
    // Steps back through the pages visited and leaves the scene when there are none, whereas the
    // header's own back button leaves at once.
    Node* back = named("pageBack", Buttons::simple(Picture::WebBackButton,
                                                   [this] { webView_->canGoBack() ? webView_->goBack() : leave(); }))
                     ->getNode();
    header_->addChild(back);

    Node* reload =
        named("reload", Buttons::simple(Picture::WebReloadButton, [this] { webView_->reload(); }))->getNode();
    header_->addChild(reload);

    header_->addChild(indicator_ = Node::create());
    indicator_->setContentSize(TUI::size(reload));
    // The order matters: each control is placed by the one before it, and fitTitle measures from
    // the left edge of the last.
    TUI::keepPlaced(back, [this, back, reload] {
        TUI::alignMiddleRight(back, {-kButtonInset, 0});
        TUI::onLeft(reload, back, {-kButtonGap, 0});
        TUI::onLeft(indicator_, reload, {-kButtonInset, 0});
    });

    header_->addChild(titleLabel_ = named("pageTitle", Labels::text("", kTitleFontSize)));
    setTitle(Text::PageLoading);
    TUI::keepPlaced(titleLabel_, [this] { fitTitle(); });
}

void WebViewScene::initWebView()
{
    body_->addChild(webView_ = WebView::create(TUI::size(body_)));
    TUI::keepPlaced(webView_, [this] { TUI::alignTopCenter(webView_); });
    const std::string url = getState()->getParams()->getString(Key::PageUrl);
    debug("WebViewScene::initWebView load url: %s", url);
    webView_->loadUrl(url);
    webView_->setScalesPageToFit(true);
    // Hidden until the first showLoaded; a later page loads with the one before still showing.
    webView_->setVisible(false);

    webView_->onShouldStartLoading = [this](WebView*, const std::string&) {
        showLoading();
        return true;
    };
    webView_->onDidFinishLoading = guarded(this, [this](WebView* view, const std::string&) {
        showLoaded(shorten(view->getTitle(), kMaxTitleCharacters));
    });
    webView_->onDidFailLoading = guarded(this, [this](WebView*, const std::string&) { showLoaded(Text::PageFailed); });
}

void WebViewScene::showLoading()
{
    setTitle(Text::PageLoading);
    // A page that neither finishes nor fails within 60 seconds changes the title alone.
    Loadings::lockNodeTimeout(indicator_, kLoadSeconds, [this] { setTitle(Text::PageFailed); });
}

void WebViewScene::showLoaded(const Words& title)
{
    setTitle(title);
    webView_->setVisible(true);
    Loadings::unlockNode(indicator_);
}

void WebViewScene::setTitle(const Words& title)
{
    titleLabel_->setText(title);
    fitTitle();
}

void WebViewScene::fitTitle()
{
    // On a narrow screen a long title would run under the buttons.
    const float room = 2 * TUI::left(indicator_) - TUI::width(header_);
    // A centred title needs equal room on both sides: with a header 1200 wide and the mark
    // starting at 900, the room is 2 * 900 - 1200 = 600, and a title 800 wide is scaled to 0.75. A
    // short title isn't enlarged, and the inner max keeps an empty one from dividing by zero.
    titleLabel_->setScale(std::min(1.f, room / std::max(1.f, TUI::width(titleLabel_))));
    TUI::center(titleLabel_);
}

void WebViewScene::leave()
{
    webView_->setVisible(false);
    switchBack();
}

} // namespace tolvy
