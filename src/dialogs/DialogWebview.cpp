/*
 * Shows a web page in a dialog, behind a loading lock until the page is ready. createContent
 * builds the panel, title, close button and web view and starts the load; onInit locks the panel,
 * so panel_ must be set by then. The wait ends in one of three ways: the page finishes and is
 * revealed, it fails and the dialog closes, or time runs out and the dialog closes with a message.
 */
#include "dialogs/DialogWebview.h"

#include "core/util/Log.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "network/data/account/NoticeRecords.h"
#include "platform/engine/web/WebView.h"
#include "ui/layout/TUI.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Loadings.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr float kMaskOpacity = 0.5f;
constexpr float kTitleFontSize = 54;
constexpr float kTitleTop = 170;
constexpr float kTitleWidth = 900;
constexpr Vec2 kCloseOffset{20, 195};
constexpr Size kViewSize{1245, 640};
constexpr float kViewTop = 285;
constexpr float kLoadSeconds = 60;

} // namespace

DialogWebview::DialogWebview(DialogWebviewData* page) : page_(page) {}

Node* DialogWebview::createMask()
{
    Sprite* mask = TSprite::sprite(Picture::Mask);
    TUI::opacity(mask, kMaskOpacity);
    addChild(mask);
    return mask;
}

Node* DialogWebview::createContent()
{
    addChild(panel_ = TSprite::sprite(Picture::WebPanel));
    TUI::center(panel_);

    Label* title = Labels::fitLine(page_->title, kTitleFontSize, kTitleWidth, FontStyle::Bold, TextAlign::Center);
    title->setColor(Color::Yellow);
    panel_->addChild(title);
    TUI::alignTopCenter(title, {0, kTitleTop});

    // Above the loading overlay, which would otherwise keep the player waiting for a page that they don't want.
    Node* closeButton = named("close", Buttons::simple(Picture::WebCloseButton, [this] { close(true); }))->getNode();
    panel_->addChild(closeButton, std::numeric_limits<int>::max());
    TUI::alignTopRight(closeButton, kCloseOffset);

    initWebView();
    return panel_;
}

void DialogWebview::initWebView()
{
    WebView* view = WebView::create(kViewSize);
    panel_->addChild(view);
    TUI::alignTopCenter(view, {0, kViewTop});
    debug("DialogWebview::initWebView load url: %s", page_->url);
    view->loadUrl(page_->url);
    view->setScalesPageToFit(true);
    // Hidden so that a half-loaded page is not seen; only onDidFinishLoading shows it.
    view->setVisible(false);

    // Both callbacks use this and go through whileOpen, as a page may finish or fail after the
    // player has closed the dialog.
    view->onDidFinishLoading = whileOpen([this](WebView* loaded, const std::string&) {
        loaded->setVisible(true);
        Loadings::unlockNode(panel_);
    });
    view->onDidFailLoading = whileOpen([this](WebView*, const std::string&) { close(true); });
}

void DialogWebview::onInit()
{
    // A page that loads within kLoadSeconds ends this lock through unlockNode. Unlike a failed
    // load, a timeout also tells the player why the dialog closed.
    Loadings::lockNodeTimeout(panel_, kLoadSeconds, whileOpen([this] {
                                  close(true);
                                  Toasts::top(Text::LoadingTimedOut);
                              }));
}

} // namespace tolvy
