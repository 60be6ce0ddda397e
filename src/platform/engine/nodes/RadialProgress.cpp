#include "platform/engine/nodes/RadialProgress.h"

#include <algorithm>
#include <numbers>

namespace tolvy {

RadialProgress::RadialProgress(Sprite* sprite) : sprite_(sprite)
{
    setAnchor({0.5f, 0.5f});
    Node::setContentSize(sprite->getTextureRect().size);
}

void RadialProgress::setPercentage(float percentage)
{
    percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

void RadialProgress::draw(Renderer& renderer, const Transform& transform, Color tint)
{
    const Rect source = sprite_->getTextureRect();
    const auto cornerAt = [&](Vec2 fromMiddle) {
        const Vec2 point((1 + fromMiddle.x) * source.size.width / 2, (1 + fromMiddle.y) * source.size.height / 2);
        return Corner{point, {source.minX() + point.x, source.maxY() - point.y}};
    };
    const auto edgeAt = [&](float turns) {
        const float angle = (reversed_ ? -2.f : 2.f) * std::numbers::pi_v<float> * turns;
        const Vec2 ray(std::sin(angle), std::cos(angle));
        return cornerAt(ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };

    const float swept = percentage_ / 100;
    std::vector<Corner> fan{cornerAt({}), edgeAt(0)};
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner < swept)
            fan.push_back(edgeAt(corner));
    }
    fan.push_back(edgeAt(swept));
    renderer.drawFan(sprite_->paint(tint * sprite_->getColor().withAlpha(sprite_->getOpacity())), transform, fan);
}

} // namespace tolvy
