#pragma once

#include "ui/chrome/SubScene.h"

namespace tolvy {

class WebView;

/// A web page under a header with its title. The address is the scene state's `Key::PageUrl`.
class WebViewScene : public SubScene {
public:
    WebViewScene();

protected:
    void initContent(Node* content) override;
    void initFooter(Node*) override {}
    void onInit() override { showLoading(); }

private:
    void addHeaderControls();
    void initWebView();
    void showLoading();
    void showLoaded(const Words& title);
    void setTitle(const Words& title);
    /// Scales a title that would run under the buttons down to the room between them.
    void fitTitle();
    void leave();

    Retained<WebView> webView_;
    Retained<Label> titleLabel_;
    Retained<Node> indicator_;
};

} // namespace tolvy
