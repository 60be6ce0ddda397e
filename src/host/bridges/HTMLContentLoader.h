#pragma once

#include <string>
#include <vector>

namespace tolvy {

/// Has the host fetch a page, and picks values out of its markup.
class HTMLContentLoader {
public:
    /// Blocks until the page has arrived.
    static std::string loadFromURL(const std::string& url);
    /// Sends nothing on this platform.
    static std::string postToServer(const std::string&) { return {}; }

    /// The text of the element whose opening tag holds `tag`.
    static std::string getTagValue(const std::string& html, const std::string& tag);
    static std::string getInformDescription(const std::string& html, int id);
    static std::string getEventHtmlUrl(const std::string& html, int id);
    static std::string getEventHtmlTitle(const std::string& html, int id);
    static std::string getEventHtmlDescription(const std::string& html, int id);
    static std::string getNewsInfo(const std::string& html, int id);

    /// What stands between the first ">" and the next "<"; the text's own start or end serves for a missing mark.
    static std::string removeUnusedMetaTag(const std::string& html);
    static std::vector<std::string> getComponentFromString(const std::string& text, const std::string& separator);
};

} // namespace tolvy
