/*
 * Loads a page in rounds: the HTML first, then the files that a layout reports missing, then
 * another layout once all of them have answered. The replies fill source_, which every layout
 * reads afresh.
 */
#include "platform/engine/web/WebLoader.h"

#include "platform/engine/services/HttpClient.h"

namespace tolvy {
namespace {

constexpr int kMaxFiles = 64;
constexpr size_t kMaxStyleSheetBytes = 512 << 10;

bool isSuccess(const HttpResponse& response)
{
    return response.completed && response.status / 100 == 2;
}

} // namespace

WebLoader::WebLoader(const std::string& url, Size viewport, Done done)
    : source_{.url = url}, viewport_(viewport), done_(std::move(done))
{
    HttpClient::send(HttpMethod::Get, url, guarded(this, [this](const HttpResponse& html) { whenHtmlArrives(html); }));
}

void WebLoader::whenHtmlArrives(const HttpResponse& response)
{
    if (!isSuccess(response))
        return done_(source_.url, std::nullopt);
    // References on the page resolve against this address, so it must be set before the first
    // layout.
    source_.url = response.url;
    source_.html.assign(response.body.begin(), response.body.end());
    layOut();
}

// Only a layout tells which files a page needs, and a style sheet may need more; so it is repeated until none is new.
void WebLoader::layOut()
{
    std::optional<WebPage> page = WebPage::layOut(source_, viewport_);
    if (page) {
        for (const std::string& url : page->missingStyleSheets) {
            fetch(url, [this, url](const std::vector<uint8_t>& bytes) {
                // An oversized sheet is kept as an empty entry. Without an entry the next layout
                // would ask for it again.
                source_.styleSheets[url] =
                    bytes.size() > kMaxStyleSheetBytes ? "" : std::string(bytes.begin(), bytes.end());
            });
        }
        for (const std::string& url : page->missingPictures) {
            fetch(url, [this, url](const std::vector<uint8_t>& bytes) {
                std::optional<Image> image = Image::decode(bytes);
                source_.pictures[url] = image ? Texture::create(std::move(*image)) : nullptr;
            });
        }
    }
    // While files are awaited this page is dropped, and the last reply builds a new one.
    if (awaited_ == 0)
        done_(source_.url, std::move(page));
}

void WebLoader::fetch(const std::string& url, std::function<void(const std::vector<uint8_t>&)> keep)
{
    // Style sheets and pictures share this limit over all rounds. Once it is reached nothing more
    // is awaited, so the page is delivered without the rest.
    if (requested_ == kMaxFiles)
        return;
    ++requested_;
    ++awaited_;
    HttpClient::send(HttpMethod::Get, url, guarded(this, [this, keep = std::move(keep)](const HttpResponse& response) {
                         // A failed request still reaches `keep`, with no bytes, so that its
                         // address gets an entry too.
                         keep(isSuccess(response) ? response.body : std::vector<uint8_t>());
                         if (--awaited_ == 0)
                             layOut();
                     }));
}

} // namespace tolvy
