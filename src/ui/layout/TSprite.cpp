/*
 * Turns picture names into textures and sprites, and swaps the picture of a sprite that already
 * exists. Lookups go through texture, which logs a missing picture and returns null. A swap may
 * have to wait for a download, so each sprite keeps a counter of its requests, and an answer that
 * is no longer the newest is ignored when it arrives.
 */
#include "ui/layout/TSprite.h"

#include "core/cache/FileCache.h"
#include "core/storage/ResourceManager.h"
#include "core/util/Log.h"
#include "ids/Picture.h"
#include "ids/Token.h"
#include "ui/layout/TUI.h"

namespace tolvy {
namespace {

/// Counts a sprite's requests for a picture, so that only the newest is answered.
struct PictureRequests : Ref {
    static PictureRequests* of(Sprite* sprite)
    {
        for (Ref* kept : sprite->getKept()) {
            if (auto* requests = dynamic_cast<PictureRequests*>(kept))
                return requests;
        }
        auto* requests = make<PictureRequests>();
        // The sprite keeps the counter, so later calls find the same one and it lives as long as
        // the sprite needs it.
        sprite->keep(requests);
        return requests;
    }

    int newest = 0;
};

bool isUrl(const std::string& path)
{
    return path.starts_with(R::text(Token::HttpPrefix)) || path.starts_with(R::text(Token::HttpsPrefix));
}

} // namespace

Texture* TSprite::texture(const PictureName& name, bool cacheToDisk)
{
    Texture* found = name.path.empty() ? nullptr : ResourceManager::getInstance()->getTexture(name.path, cacheToDisk);
    if (!found)
        warn("TSprite::sprite missing %s", name.path);
    return found;
}

Sprite* TSprite::sprite(const PictureName& name, bool cacheToDisk)
{
    return Sprite::create(texture(name, cacheToDisk));
}

Sprite* TSprite::sprite(const PictureName& name, Sprite* fallback)
{
    Texture* found = texture(name);
    // The fallback is handed back as it is, so a null fallback gives null; the missing picture is
    // still logged.
    return found ? Sprite::create(found) : fallback;
}

Sprite* TSprite::sprite(Color color, Size size)
{
    Sprite* block = TUI::rect(color, size);
    block->setOpacity(color.a);
    return block;
}

NineSlice* TSprite::scaleSprite(Margins caps, const PictureName& name)
{
    return NineSlice::create(sprite(name), caps);
}

void TSprite::updateTexture(Sprite* sprite, const PictureName& pathOrUrl, std::function<void(Sprite*)> done)
{
    debug("TSprite::updateTexture %s", pathOrUrl.path);
    // Local pictures count too, so one set during a download outdates it: the download holds
    // request 1, the local picture makes the newest 2, and the late answer is dropped.
    const int request = ++PictureRequests::of(sprite)->newest;
    auto show = guarded(sprite, [sprite, request, done = std::move(done)](const std::string& path, bool /*isFile*/) {
        if (request != PictureRequests::of(sprite)->newest)
            return;
        // A path that yields no texture leaves the old picture in place, and the callback still
        // runs.
        if (Texture* loaded = texture(path))
            sprite->setTexture(loaded);
        if (done)
            done(sprite);
    });
    if (isUrl(pathOrUrl.path))
        FileCache::getInstance()->getUrlPath(pathOrUrl.path, "", show, {}, {});
    else
        show(pathOrUrl.path, true);
}

Sprite* TSprite::spriteWithURL(const std::string& url, std::function<void(Sprite*)> done)
{
    Sprite* placeholder = sprite(Picture::Blank);
    // For a path that is not a web address the callback runs before this method returns, so it
    // must not rely on the caller having the sprite yet.
    updateTexture(placeholder, url, std::move(done));
    return placeholder;
}

} // namespace tolvy
