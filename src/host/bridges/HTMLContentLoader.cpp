#include "host/bridges/HTMLContentLoader.h"

#include "core/util/ExString.h"
#include "platform/jni/JavaMethod.h"

namespace tolvy {
namespace {

constexpr const char* kHostClass = "k/vn/tolvy/HTMLContentLoader";

std::string valueById(const std::string& html, const std::string& attribute, int id)
{
    return HTMLContentLoader::getTagValue(html, attribute + "=\"" + std::to_string(id) + "\"");
}

} // namespace

std::string HTMLContentLoader::loadFromURL(const std::string& url)
{
    return JavaMethod(kHostClass, "getHtmlContent", "(Ljava/lang/String;)Ljava/lang/String;").call<std::string>(url);
}

std::string HTMLContentLoader::getTagValue(const std::string& html, const std::string& tag)
{
    return JavaMethod(kHostClass, "getTagValue", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;")
        .call<std::string>(html, tag);
}

std::string HTMLContentLoader::getInformDescription(const std::string& html, int id)
{
    return valueById(html, "informId", id);
}

std::string HTMLContentLoader::getEventHtmlUrl(const std::string& html, int id)
{
    return valueById(html, "eventUrlId", id);
}

std::string HTMLContentLoader::getEventHtmlTitle(const std::string& html, int id)
{
    return valueById(html, "eventTitleId", id);
}

std::string HTMLContentLoader::getEventHtmlDescription(const std::string& html, int id)
{
    return valueById(html, "eventDescId", id);
}

std::string HTMLContentLoader::getNewsInfo(const std::string& html, int id)
{
    return valueById(html, "newsId", id);
}

std::string HTMLContentLoader::removeUnusedMetaTag(const std::string& html)
{
    const size_t tagEnd = html.find('>');
    const std::string rest = tagEnd == std::string::npos ? html : html.substr(tagEnd + 1);
    return rest.substr(0, rest.find('<'));
}

std::vector<std::string> HTMLContentLoader::getComponentFromString(const std::string& text,
                                                                   const std::string& separator)
{
    return ExString::split(text, separator);
}

} // namespace tolvy
