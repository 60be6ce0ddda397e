#include "platform/engine/nodes/ShapeNode.h"

#include <numbers>

namespace tolvy {

void ShapeNode::fillPolygon(const std::vector<Vec2>& points, Color color)
{
    Shape& shape = shapes_.emplace_back(Shape{{}, color});
    for (const Vec2 point : points)
        shape.corners.push_back({point});
}

void ShapeNode::fillRect(const Rect& rect, Color color)
{
    fillPolygon({rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}},
                color);
}

void ShapeNode::fillCircle(Vec2 center, float radius, Color color)
{
    constexpr int kSides = 64;
    std::vector<Vec2> points;
    for (int side = 0; side < kSides; ++side) {
        const double angle = 2 * std::numbers::pi * side / kSides;
        points.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    fillPolygon(points, color);
}

void ShapeNode::drawLine(Vec2 from, Vec2 to, float width, Color color)
{
    if (from == to)
        return;
    const Vec2 across = Vec2(from.y - to.y, to.x - from.x) * (width / 2 / from.distance(to));
    fillPolygon({from - across, to - across, to + across, from + across}, color);
}

void ShapeNode::draw(Renderer& renderer, const Transform& transform, Color tint)
{
    for (const Shape& shape : shapes_)
        renderer.drawFan({Texture::white(), shape.color * tint}, transform, shape.corners);
}

} // namespace tolvy
