#pragma once

#include "ids/Picture.h"
#include "ids/Text.h"
#include "ui/Words.h"
#include "ui/layout/TSprite.h"
#include "ui/layout/TUI.h"

/// The small nodes from which the mini-games' screens are put together.
namespace tolvy::pieces {

/// Between the gold icon and its amount.
constexpr float kIconGap = 12;

Sprite* goldIcon(float height = 45);
/// One line, which ends in "…" where it would be wider than a `maxWidth` above 0.
Label* line(const Words& text, float size, Color color = Color::White, float maxWidth = 0);
Node* box(Size size);

/// Adds the node with one of its points on the same point of the parent; the offset runs right and down.
template <class Kind>
Kind* put(Node* parent, Kind* node, Align point = Align::MiddleCenter, Vec2 offset = {})
{
    parent->addChild(node);
    TUI::relative(node, point, point, offset);
    return node;
}

inline Sprite* put(Node* parent, Picture picture, Align point = Align::MiddleCenter, Vec2 offset = {})
{
    return put(parent, TSprite::sprite(picture), point, offset);
}

/// Adds the node to the right of a neighbour, level with it.
template <class Kind>
Kind* putAfter(Node* neighbour, Kind* node, float gap)
{
    neighbour->getParent()->addChild(node);
    TUI::onRight(node, neighbour, {gap, 0});
    return node;
}

/// Adds the node under a neighbour, starting at its left edge.
template <class Kind>
Kind* putUnder(Node* neighbour, Kind* node, float gap)
{
    neighbour->getParent()->addChild(node);
    TUI::onBottom(node, neighbour, Align::Left, {0, gap});
    return node;
}

} // namespace tolvy::pieces
