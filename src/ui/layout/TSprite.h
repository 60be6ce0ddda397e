#pragma once

#include "core/text/R.h"
#include "platform/engine/nodes/NineSlice.h"

namespace tolvy {

/// The name of a picture: a row of the picture table, or a path.
struct PictureName {
    PictureName(Picture picture) : path(R::text(picture)) {}
    PictureName(std::string path) : path(std::move(path)) {}
    PictureName(const char* path) : path(path) {}

    std::string path;
};

/// Makes the sprites of every screen. A picture that is missing gives an empty node and a log line, never null.
class TSprite {
public:
    /// Null when there is no such picture.
    static Texture* texture(const PictureName& name, bool cacheToDisk = true);

    static Sprite* sprite(const PictureName& name, bool cacheToDisk = true);
    static Sprite* sprite(const PictureName& name, Sprite* fallback);
    /// A block of colour, as opaque as the colour is.
    static Sprite* sprite(Color color, Size size);
    static NineSlice* scaleSprite(Margins caps, const PictureName& name);
    static NineSlice* scaleSprite(const PictureName& name) { return scaleSprite({}, name); }

    /// Shows another picture: a local one at once, one from the web once it has arrived. A later call for the same
    /// sprite, or its end, cancels the download, and a failed one never calls back.
    static void updateTexture(Sprite* sprite, const PictureName& pathOrUrl, std::function<void(Sprite*)> done = {});
    static Sprite* spriteWithURL(const std::string& url, std::function<void(Sprite*)> done = {});
};

} // namespace tolvy
