#pragma once

#include "platform/engine/nodes/Sprite.h"

namespace tolvy {

/// A picture stretched to its content size with its corners kept as they are. It starts at the picture's size.
class NineSlice : public Node {
public:
    /// `caps` are the widths of the four borders; all zero means thirds. Null without a sprite.
    static NineSlice* create(Sprite* sprite, Margins caps = {});

    NineSlice(Sprite* sprite, Margins caps);

    /// Holds the picture and whether it is grey; it is no child.
    Sprite* getSprite() const { return sprite_; }
    Margins getCaps() const { return caps_; }
    void setCaps(Margins caps) { caps_ = caps; }
    void setGray(bool gray) { sprite_->setGray(gray); }

protected:
    void draw(Renderer& renderer, const Transform& transform, Color tint) override;

private:
    Retained<Sprite> sprite_;
    Margins caps_;
};

} // namespace tolvy
