#pragma once

#include "platform/engine/web/WebLoader.h"
#include "platform/engine/widgets/ScrollView.h"

namespace tolvy {

/// Shows web pages: it scrolls, follows links and remembers the way back. It runs no scripts, and loads only http and
/// https. Its callbacks come on later frames, and only once the view is in the running scene.
class WebView : public ScrollView {
public:
    static WebView* create(Size size) { return make<WebView>(size); }
    explicit WebView(Size size);

    /// An empty address loads nothing, and calls nobody back.
    void loadUrl(const std::string& url) { navigate(url, history_.size()); }
    void reload();
    bool canGoBack() const { return history_.size() > 1; }
    void goBack();

    /// Empty until a page has loaded, and after a failure.
    const std::string& getTitle() const { return page_.title; }
    /// Whether a page that is wider than the view shrinks to fit it, or scrolls sideways.
    void setScalesPageToFit(bool scales) { scalesToFit_ = scales; }

    void onTouchEnded(Touch* touch) override;

    /// False refuses the page.
    std::function<bool(WebView*, const std::string& url)> onShouldStartLoading;
    std::function<void(WebView*, const std::string& url)> onDidFinishLoading;
    std::function<void(WebView*, const std::string& url)> onDidFailLoading;

protected:
    void draw(Renderer& renderer, const Transform& transform, Color tint) override;

private:
    /// The page will follow the first `kept` entries of the history.
    void navigate(const std::string& url, size_t kept);
    void startLoading(const std::string& url, size_t kept);
    void show(WebPage page);
    void scrollToAnchor(const std::string& name);
    void follow(const std::string& url);

    WebPage page_;
    Retained<WebLoader> loader_;
    /// The last entry is the page on show, even if that failed to load.
    std::vector<std::string> history_;
    bool scalesToFit_ = false;
    /// While a new address waits to be allowed, the load before it may still end; what it brings waits here, and is
    /// dropped once the new one starts.
    bool deciding_ = false;
    std::function<void()> heldOutcome_;
};

} // namespace tolvy
