#include "ui/avatars/AvatarPicture.h"

#include "core/content/AvatarMap.h"
#include "ui/layout/TUI.h"

namespace tolvy {

void AvatarPicture::show(const AvatarData* avatar)
{
    if (!avatar)
        return;
    const auto ready = guarded(this, [this, request = ++newestRequest_](const std::string& name, bool /*isFile*/) {
        if (request == newestRequest_)
            load(name);
    });
    const auto standIn = [ready = ready]() mutable { ready(AvatarMap::getInstance()->getFacebookDefault(), false); };
    AvatarMap::getInstance()->getAsync(avatar, ready, standIn, standIn);
}

void AvatarPicture::show(const PictureName& picture)
{
    ++newestRequest_;
    load(picture);
}

void AvatarPicture::load(const PictureName& picture)
{
    TSprite::updateTexture(this, picture, [this](Sprite*) {
        // A photo that is not square would reach out of its frame.
        const Size whole = getContentSize();
        const float side = std::min(whole.width, whole.height);
        if (whole.width != whole.height)
            setTextureRect({(whole.width - side) / 2, (whole.height - side) / 2, side, side});
        setWidth(width_);
    });
}

void AvatarPicture::setWidth(float width)
{
    width_ = width;
    TUI::scaleToWidth(this, width);
}

} // namespace tolvy
