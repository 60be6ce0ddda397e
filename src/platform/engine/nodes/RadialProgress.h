#pragma once

#include "platform/engine/nodes/Sprite.h"

namespace tolvy {

/// Shows a sector of a sprite, swept clockwise from twelve o'clock around its middle. The sprite's colour tints it.
class RadialProgress : public Node {
public:
    static RadialProgress* create(Sprite* sprite) { return make<RadialProgress>(sprite); }
    explicit RadialProgress(Sprite* sprite);

    Sprite* getSprite() const { return sprite_; }
    float getPercentage() const { return percentage_; }
    /// Kept within 0 to 100.
    void setPercentage(float percentage);
    /// Sweeps against the clock.
    void setReversed(bool reversed) { reversed_ = reversed; }

protected:
    void draw(Renderer& renderer, const Transform& transform, Color tint) override;

private:
    Retained<Sprite> sprite_;
    float percentage_ = 0;
    bool reversed_ = false;
};

} // namespace tolvy
