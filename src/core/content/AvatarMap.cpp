/*
 * Turns a player's avatar into something that can be shown: a packaged picture, reported before
 * getAsync returns, or a downloaded one that goes through FileCache. A downloaded file reaches the
 * caller only after it has loaded as a texture.
 */
#include "core/content/AvatarMap.h"

#include "core/cache/AsyncCallbacks.h"
#include "core/storage/PathUtil.h"
#include "core/storage/ResourceManager.h"
#include "core/util/ExString.h"
#include "core/util/Formats.h"
#include "ids/Picture.h"
#include "ids/Token.h"
#include "network/data/AvatarData.h"

namespace tolvy {
namespace {

constexpr int kBuiltInCount = 10;

/// The picture is named by another player, so an id must not be able to steer the request elsewhere.
std::string pictureUrl(const std::string& picture)
{
    if (picture.starts_with(R::text(Token::UrlScheme)))
        return picture;
    return Formats::format(Token::AvatarUrl, ExString::urlEncode(picture));
}

int download(const std::string& url, const FileCache::OnReady& onReady, const std::function<void()>& onStart,
             const std::function<void()>& onFail)
{
    // The callbacks are captured by value, because the download may end after the caller's own
    // copies are gone.
    const auto check = [onReady, onFail](const std::string& path, bool isFile) {
        if (ResourceManager::getInstance()->getTexture(path, true))
            return onReady(path, isFile);
        // The next request downloads it again.
        PathUtil::deleteFile(path);
        // onFail is optional, and calling an empty std::function throws.
        if (onFail)
            onFail();
    };
    FileCache* cache = FileCache::getInstance();
    return cache->getUrlPath(url, FileCache::AVATAR, check, onStart, onFail);
}

} // namespace

AvatarMap* AvatarMap::getInstance()
{
    static auto* instance = new AvatarMap;
    return instance;
}

AvatarMap::AvatarMap()
{
    // Relies on the ten pictures having consecutive ids from AvatarRat on; the position in the
    // list is the index that AvatarData carries.
    for (int index = 0; index < kBuiltInCount; ++index)
        avatars_.push_back(R::text(idAfter(Picture::AvatarRat, index)));
}

std::string AvatarMap::getFacebookDefault() const
{
    return R::text(Picture::AvatarDefault);
}

int AvatarMap::getAsync(const AvatarData* avatar, FileCache::OnReady onReady, std::function<void()> onStart,
                        std::function<void()> onFail) const
{
    // This id serves the packaged pictures only; a download returns the one from FileCache. For a
    // packaged picture onReady runs before the caller has the id, and onStart and onFail are not
    // called.
    const int id = AsyncCallbacks::getInstance()->next();
    if (avatar && avatar->kind == AvatarKind::Picture) {
        if (!avatar->picture.empty())
            return download(pictureUrl(avatar->picture), onReady, onStart, onFail);
        onReady(getFacebookDefault(), false);
        return id;
    }
    const int index = avatar && avatar->kind == AvatarKind::BuiltIn ? avatar->index : 0;
    // A null avatar, another kind or an index outside 0 to 9 ends at picture 0; an index of 10,
    // for example, gives the first picture.
    onReady(avatars_[index >= 0 && index < kBuiltInCount ? index : 0], false);
    return id;
}

} // namespace tolvy
