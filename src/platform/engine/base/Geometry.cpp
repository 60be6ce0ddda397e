/*
 * Works out the boxes and affine maps that are too long for the header. Nothing here keeps state.
 */
#include "platform/engine/base/Geometry.h"

#include <algorithm>

namespace tolvy {

Rect Rect::united(const Rect& other) const
{
    // An empty rectangle still counts with its origin, and stretches the result to reach it.
    const Vec2 low(std::min(minX(), other.minX()), std::min(minY(), other.minY()));
    return {low, {std::max(maxX(), other.maxX()) - low.x, std::max(maxY(), other.maxY()) - low.y}};
}

Rect Rect::intersected(const Rect& other) const
{
    const Vec2 low(std::max(minX(), other.minX()), std::max(minY(), other.minY()));
    const Vec2 high(std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY()));
    // Rectangles that lie apart would give a negative size, which is cut to 0.
    return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
}

Rect Transform::apply(const Rect& rect) const
{
    const Vec2 middle = apply(rect.center());
    // Each side gathers what both mapped edges span along its axis: a quarter turn makes a 4 by 2
    // box 2 by 4.
    const Size size(std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                    std::abs(b * rect.size.width) + std::abs(d * rect.size.height));
    return {middle - size.center(), size};
}

Transform Transform::operator*(const Transform& inner) const
{
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

Transform Transform::inverse() const
{
    constexpr float kFarAway = -1e9f;
    const float det = a * d - b * c;
    // Guards the divisions below; with all four factors 0, every point lands on the same far one.
    if (det == 0)
        return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace tolvy
