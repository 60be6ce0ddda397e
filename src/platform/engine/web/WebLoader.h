#pragma once

#include "platform/engine/web/WebPage.h"

namespace tolvy {

struct HttpResponse;

/// Fetches one page with its style sheets and pictures, and lays it out. Letting go of it abandons the load.
class WebLoader : public Ref {
public:
    /// `url` is where the page was found after any redirects; there is no page when the load failed.
    using Done = std::function<void(const std::string& url, std::optional<WebPage> page)>;

    /// `done` runs once, on a later frame.
    WebLoader(const std::string& url, Size viewport, Done done);

private:
    void whenHtmlArrives(const HttpResponse& response);
    void layOut();
    void fetch(const std::string& url, std::function<void(const std::vector<uint8_t>&)> keep);

    WebSource source_;
    Size viewport_;
    Done done_;
    int requested_ = 0;
    int awaited_ = 0;
};

} // namespace tolvy
