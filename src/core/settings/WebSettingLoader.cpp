/*
 * Walks the list of URLs through the failure callback: each failure requests the next index, a
 * success ends the walk, and running past the last URL reports failure.
 */
#include "core/settings/WebSettingLoader.h"

#include "core/cache/HttpUtil.h"
#include "core/util/Log.h"

namespace tolvy {

WebSettingLoader::WebSettingLoader(std::function<void(const std::string&)> onSuccess, std::function<void()> onFailure)
    : onSuccess_(std::move(onSuccess)), onFailure_(std::move(onFailure))
{}

void WebSettingLoader::load(std::vector<std::string> urls)
{
    urls_ = std::move(urls);
    // An empty list goes straight to `onFailure_`.
    loadFrom(0);
}

void WebSettingLoader::loadFrom(size_t index)
{
    if (index < urls_.size()) {
        debug("WebSettingLoader::load %s", urls_[index]);
        HttpUtil::get(urls_[index], onSuccess_, [this, index](int) { loadFrom(index + 1); });
    } else if (onFailure_) {
        onFailure_();
    }
}

} // namespace tolvy
