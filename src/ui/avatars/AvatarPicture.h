#pragma once

#include "ui/layout/TSprite.h"

namespace tolvy {

struct AvatarData;

/// A player's picture at a set width. While a download is under way, and when it fails, the default picture shows.
/// Only the newest request is answered.
class AvatarPicture : public Sprite {
public:
    static AvatarPicture* create() { return make<AvatarPicture>(); }

    /// Null is ignored.
    void show(const AvatarData* avatar);
    /// A packaged picture, a file or an address. One that does not load changes nothing.
    void show(const PictureName& picture);
    void setWidth(float width);

private:
    void load(const PictureName& picture);

    float width_ = 0;
    int newestRequest_ = 0;
};

} // namespace tolvy
