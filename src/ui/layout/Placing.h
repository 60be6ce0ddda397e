#pragma once

#include "ui/layout/TUI.h"

namespace tolvy {

constexpr Margins allRound(float margin)
{
    return {margin, margin, margin, margin};
}

/// Adds the child, puts its point on the same point of the parent, and hands it back.
template <class Child>
Child* place(Node* parent, Child* child, Align where, Vec2 offset = {})
{
    parent->addChild(child);
    TUI::relative(child, where, where, offset);
    return child;
}

/// Adds the child like `place`, and keeps it on that point of its parent when the screen takes another shape.
template <class Child>
Child* addAndKeepPlaced(Node* parent, Child* child, Align where, Vec2 offset = {})
{
    parent->addChild(child);
    TUI::keepPlaced(child, [child, where, offset] { TUI::relative(child, where, where, offset); });
    return child;
}

} // namespace tolvy
