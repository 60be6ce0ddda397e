#include "platform/engine/nodes/NineSlice.h"

#include <array>

namespace tolvy {
namespace {

/// The four cuts along one axis; caps that don't fit shrink together.
std::array<float, 4> cuts(float length, float firstCap, float lastCap)
{
    const float fit = firstCap + lastCap > length ? length / (firstCap + lastCap) : 1;
    return {0, firstCap * fit, length - lastCap * fit, length};
}

} // namespace

NineSlice* NineSlice::create(Sprite* sprite, Margins caps)
{
    return sprite ? make<NineSlice>(sprite, caps) : nullptr;
}

NineSlice::NineSlice(Sprite* sprite, Margins caps) : sprite_(sprite), caps_(caps)
{
    setAnchor({0.5f, 0.5f});
    Node::setContentSize(sprite->getTextureRect().size);
}

void NineSlice::draw(Renderer& renderer, const Transform& transform, Color tint)
{
    const Rect source = sprite_->getTextureRect();
    const Size size = getContentSize();
    if (size.isEmpty() || source.size.isEmpty())
        return;
    const Size third = source.size / 3;
    const Margins caps = caps_ == Margins() ? Margins{third.width, third.height, third.width, third.height} : caps_;

    const auto x = cuts(size.width, caps.left, caps.right);
    const auto y = cuts(size.height, caps.top, caps.bottom);
    const auto u = cuts(source.size.width, caps.left, caps.right);
    const auto v = cuts(source.size.height, caps.top, caps.bottom);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            renderer.drawQuad(
                sprite_->paint(tint), transform,
                {x[column], size.height - y[row + 1], x[column + 1] - x[column], y[row + 1] - y[row]},
                {source.origin + Vec2(u[column], v[row]), {u[column + 1] - u[column], v[row + 1] - v[row]}});
        }
    }
}

} // namespace tolvy
