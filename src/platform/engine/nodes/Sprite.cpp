#include "platform/engine/nodes/Sprite.h"

namespace tolvy {

Sprite* Sprite::create(Texture* texture)
{
    auto* sprite = make<Sprite>();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::create(const SpriteFrame& frame)
{
    auto* sprite = make<Sprite>();
    sprite->setFrame(frame);
    return sprite;
}

Sprite* Sprite::fromFile(const std::string& path)
{
    Texture* texture = TextureCache::load(path);
    return texture ? create(texture) : nullptr;
}

Sprite::Sprite()
{
    setAnchor({0.5f, 0.5f});
}

void Sprite::setTexture(Texture* texture)
{
    setFrame({texture, {{}, texture ? texture->getSize() : Size()}});
}

void Sprite::setFrame(const SpriteFrame& frame)
{
    texture_ = frame.texture;
    setTextureRect(frame.rect);
}

void Sprite::setTextureRect(const Rect& rect)
{
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const Transform& transform, Color tint)
{
    const Rect source(flippedX_ ? rect_.maxX() : rect_.minX(), flippedY_ ? rect_.maxY() : rect_.minY(),
                      flippedX_ ? -rect_.size.width : rect_.size.width,
                      flippedY_ ? -rect_.size.height : rect_.size.height);
    renderer.drawQuad(paint(tint), transform, {{}, rect_.size}, source);
}

} // namespace tolvy
