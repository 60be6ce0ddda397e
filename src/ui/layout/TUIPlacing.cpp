// Anchors, edges and alignment.

#include "ui/layout/TUI.h"

namespace tolvy::TUI {
namespace {

/// How much lower a font-file label goes when it is placed by its middle, in lines.
constexpr float kFontFileDrop = 1.f / 6;

/// A point of `owner` in the coordinates of `space`; null is the screen for both.
Vec2 pointIn(Node* space, Node* owner, Align code)
{
    const Vec2 point = anchorPos(owner, code);
    // The short ways also work under an ancestor that is scaled to nothing.
    if (owner == space)
        return point;
    if (owner && owner->getParent() == space)
        return owner->getTransformToParent().apply(point);
    const Vec2 world = owner ? owner->toWorld(point) : point;
    return space ? space->toLocal(world) : world;
}

/// A placing that a node keeps for the screen's next shape.
class KeptPlacing : public Ref {
public:
    explicit KeptPlacing(std::function<void()> place) : place_(std::move(place)) {}

    void operator()() const { place_(); }

private:
    std::function<void()> place_;
};

} // namespace

void keepPlaced(Node* node, std::function<void()> place)
{
    place();
    node->keep(make<KeptPlacing>(std::move(place)));
}

void placeAgain(Node* root)
{
    const Retained<Node> held = root;
    for (const Retained<Ref>& kept : std::vector(root->getKept())) {
        if (const auto* placing = dynamic_cast<const KeptPlacing*>(kept.get()))
            (*placing)();
    }
    // A placing may take children away, and those are placed no more.
    for (Node* child : std::vector<Retained<Node>>(root->getChildren())) {
        if (child->getParent() == root)
            placeAgain(child);
    }
}

Vec2 anchor(Node* node)
{
    return !node ? Vec2(0.5f, 0.5f) : node->ignoresAnchor() ? Vec2() : node->getAnchor();
}

void anchor(Node* node, Vec2 anchor)
{
    if (!node->ignoresAnchor())
        node->setAnchor(anchor);
}

void anchor(Node* node, Align horizontal, Align vertical)
{
    const Vec2 point = plainPointOf(horizontal | vertical, {1, 1});
    anchor(node, point.x, 1 - point.y);
}

void anchorX(Node* node, float x)
{
    node->setIgnoresAnchor(false);
    node->setAnchor({x, node->getAnchor().y});
}

void anchorY(Node* node, float y)
{
    node->setIgnoresAnchor(false);
    node->setAnchor({node->getAnchor().x, y});
}

float left(Node* node)
{
    return posX(node) - fullWidth(node) * anchorX(node);
}

float bottom(Node* node)
{
    return posY(node) - fullHeight(node) * anchorY(node);
}

float top(Node* node)
{
    return height(parent(node)) - bottom(node) - fullHeight(node);
}

float right(Node* node)
{
    return width(parent(node)) - rightMost(node);
}

void left(Node* node, float x)
{
    posX(node, x + fullWidth(node) * anchorX(node));
}

void bottom(Node* node, float y)
{
    posY(node, y + fullHeight(node) * anchorY(node));
}

void top(Node* node, float margin)
{
    bottom(node, height(parent(node)) - fullHeight(node) - margin);
}

void right(Node* node, float margin)
{
    rightMost(node, width(parent(node)) - margin);
}

void centerX(Node* node, float dx)
{
    left(node, (width(parent(node)) - fullWidth(node)) / 2 + dx);
}

void centerY(Node* node, float dy)
{
    top(node, (height(parent(node)) - fullHeight(node)) / 2 + dy + labelCorrection(node));
}

void center(Node* node, Vec2 offset)
{
    centerX(node, offset.x);
    centerY(node, offset.y);
}

void ensureInside(Node* node)
{
    if (right(node) < 0)
        right(node, 0);
    if (left(node) < 0)
        left(node, 0);
    if (bottom(node) < 0)
        bottom(node, 0);
    if (top(node) < 0)
        top(node, 0);
}

Vec2 getOffset(Node* node, Align nodeCode, Align targetCode, Node* target)
{
    Node* space = parent(node);
    return pointIn(space, target ? target : space, targetCode) - pointIn(space, node, nodeCode);
}

void offsetX(Node* node, Align nodeCode, Align targetCode, Node* target, float dx)
{
    posX(node, posX(node) + getOffset(node, nodeCode, targetCode, target).x + dx);
}

void offsetY(Node* node, Align nodeCode, Align targetCode, Node* target, float dy)
{
    posY(node, posY(node) + getOffset(node, nodeCode, targetCode, target).y + dy);
}

void relative(Node* node, Align nodeCode, Align targetCode, Node* target, Vec2 offset)
{
    for (Align* code : {&nodeCode, &targetCode}) {
        if (*code == Align::Center || *code == Align::Middle)
            *code = Align::MiddleCenter;
    }
    node->setPosition({});
    Vec2 position = getOffset(node, nodeCode, targetCode, target) + Vec2(offset.x, -offset.y);
    if (hasPart(nodeCode, Align::Middle))
        position.y -= labelCorrection(node);
    if (hasPart(targetCode, Align::Middle))
        position.y += labelCorrection(target ? target : parent(node));
    // A mirrored node's corners have changed sides.
    position += {scaleX(node) < 0 ? width(node) : 0, scaleY(node) < 0 ? -height(node) : 0};
    node->setPosition(position);
}

void relative(Node* node, Align nodeCode, Align targetCode, Vec2 offset)
{
    relative(node, nodeCode, targetCode, nullptr, offset);
}

float labelCorrection(Node* node)
{
    const auto* label = dynamic_cast<Label*>(node);
    return label && label->getKind() != LabelKind::SystemFont ? label->getLineHeight() * kFontFileDrop : 0;
}

Vec2 anchorPos(Node* node, Align code)
{
    const Size box = size(node);
    const Vec2 point = pointOf(code, box);
    return {point.x, box.height - point.y};
}

void anchorPos(Node* node, Align code, Vec2 point)
{
    const Vec2 own = pointOf(code, fullSize(node));
    left(node, point.x - own.x);
    bottom(node, point.y - fullHeight(node) + own.y);
}

void anchorPosX(Node* node, Align part, float x)
{
    if (part != Align::None && part == horizontalPart(part))
        left(node, x - plainPointOf(part, fullSize(node)).x);
}

void anchorPosY(Node* node, Align part, float y)
{
    if (part != Align::None && part == verticalPart(part))
        bottom(node, y - fullHeight(node) + plainPointOf(part, fullSize(node)).y);
}

} // namespace tolvy::TUI
