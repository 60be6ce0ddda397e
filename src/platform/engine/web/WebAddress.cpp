/*
 * Splits addresses at the '#' and resolves references against a base with libcurl's URL parser. A
 * reference is escaped and checked for its scheme before libcurl sees it, and the fragment is kept
 * aside and handed back unchanged.
 */
#include "platform/engine/web/WebAddress.h"

#include <curl/curl.h>
#include <memory>

namespace tolvy {
namespace {

std::string partOf(CURLU* url, CURLUPart part)
{
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text ? text : "";
}

/// Pages write blanks and Vietnamese letters into their addresses, which a request can't carry.
std::string escaped(const std::string& reference)
{
    constexpr const char* kDigits = "0123456789ABCDEF";
    std::string result;
    for (const unsigned char byte : reference) {
        // A '%' passes through, so what is already escaped isn't escaped twice. The letter "à",
        // bytes C3 A0, becomes %C3%A0.
        if (byte <= ' ' || byte > '~')
            result += {'%', kDigits[byte / 16], kDigits[byte % 16]};
        else
            result += static_cast<char>(byte);
    }
    return result;
}

bool hasOtherScheme(const std::string& reference)
{
    // Only a colon ahead of any slash or question mark ends a scheme: "mailto:x" has one, "a/b:c"
    // doesn't.
    const size_t end = reference.find_first_of(":/?");
    return end != std::string::npos && reference[end] == ':' && !curl_strnequal(reference.c_str(), "http:", 5) &&
           !curl_strnequal(reference.c_str(), "https:", 6);
}

} // namespace

WebAddress WebAddress::split(const std::string& url)
{
    const size_t mark = url.find('#');
    return {url.substr(0, mark), mark == std::string::npos ? "" : url.substr(mark + 1)};
}

WebAddress WebAddress::resolve(const std::string& base, const std::string& reference)
{
    const auto [path, fragment] = split(reference);
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    const auto follow = [&](const std::string& step) {
        // The base must be set first, since libcurl resolves the second address against the one
        // already held. A bare "#top" leaves an empty step and so keeps the base.
        return !hasOtherScheme(step) &&
               (step.empty() || curl_url_set(url.get(), CURLUPART_URL, escaped(step).c_str(), 0) == CURLUE_OK);
    };
    if (!follow(split(base).document) || !follow(path))
        return {};
    return {partOf(url.get(), CURLUPART_URL), fragment};
}

} // namespace tolvy
