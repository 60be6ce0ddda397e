#pragma once

#include "platform/engine/graphics/Renderer.h"
#include "platform/engine/scene/Node.h"

namespace tolvy {

/// Shows shapes of plain colour, drawn in its own coordinates.
class ShapeNode : public Node {
public:
    static ShapeNode* create() { return make<ShapeNode>(); }

    void clear() { shapes_.clear(); }
    /// The polygon must be convex.
    void fillPolygon(const std::vector<Vec2>& points, Color color);
    void fillRect(const Rect& rect, Color color);
    void fillCircle(Vec2 center, float radius, Color color);
    void drawLine(Vec2 from, Vec2 to, float width, Color color);

protected:
    void draw(Renderer& renderer, const Transform& transform, Color tint) override;

private:
    struct Shape {
        std::vector<Corner> corners;
        Color color;
    };

    std::vector<Shape> shapes_;
};

} // namespace tolvy
