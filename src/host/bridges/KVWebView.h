#pragma once

#include "platform/engine/base/Ref.h"

#include <string>

namespace tolvy {

/// Hears how the loading of a page goes.
class KVWebViewDelegate {
public:
    virtual ~KVWebViewDelegate() = default;
    virtual void onPageStarted() = 0;
    virtual void onPageFinished() = 0;
    virtual void onPageFailed(int code) = 0;
};

/// The host's own web view, laid over the game. Rectangles are in design units.
class KVWebView : public Ref {
public:
    ~KVWebView() override;

    KVWebViewDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KVWebViewDelegate* delegate) { delegate_ = delegate; }

    void showWebView(const std::string& url, float x, float y, float width, float height);
    void updateURL(const std::string& url);
    void updateVew(float x, float y, float width, float height);
    void removeWebView();
    std::string getWebTitle();
    bool canGoBack();
    void goBack();

private:
    KVWebViewDelegate* delegate_ = nullptr;
};

} // namespace tolvy
