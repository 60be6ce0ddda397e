// Sizing, fitting and scaling.

#include "platform/engine/Director.h"
#include "ui/layout/Scaler.h"
#include "ui/layout/TUI.h"

namespace tolvy::TUI {
namespace {

/// A picture that is missing has no size, and is left as it is.
float ratio(float wanted, float present)
{
    return present != 0 ? wanted / present : 1;
}

Size roomInParent(Node* node, Margins margins)
{
    return size(parent(node)) - UI::getPaddingSize(margins);
}

} // namespace

Size screenSize()
{
    return Director::getInstance()->getWinSize();
}

Size worldSize(Node* node)
{
    const Vec2 diagonal = node->toWorld({width(node), height(node)}) - node->toWorld({});
    return {diagonal.x, diagonal.y};
}

void size(Node* node, Size size)
{
    if (auto* sprite = dynamic_cast<Sprite*>(node))
        sprite->setTextureRect({{}, size});
    else
        node->setContentSize(size);
}

void width(Node* node, float wanted, bool keepRatio)
{
    size(node, wanted, height(node) * (keepRatio ? ratio(wanted, width(node)) : 1));
}

void height(Node* node, float wanted, bool keepRatio, bool moveChildren)
{
    if (moveChildren) {
        for (Node* child : node->getChildren())
            posY(child, posY(child) + wanted - height(node));
    }
    size(node, width(node) * (keepRatio ? ratio(wanted, height(node)) : 1), wanted);
}

void scaleToWidth(Node* node, float wanted, bool both)
{
    const float factor = ratio(wanted, width(node));
    node->setScale(factor, both ? factor : scaleY(node));
}

void scaleToHeight(Node* node, float wanted, bool both)
{
    const float factor = ratio(wanted, height(node));
    node->setScale(both ? factor : scaleX(node), factor);
}

void scaleTo(Node* node, Size size)
{
    scaleToWidth(node, size.width, false);
    scaleToHeight(node, size.height, false);
}

void scaleByScreenWidth(Node* node)
{
    scale(node, Scaler::scale());
}

void scaleFit(Node* node, bool keepRatio, bool inside)
{
    scaleTo(node, size(parent(node)));
    if (keepRatio)
        scale(node, inside ? std::min(scaleX(node), scaleY(node)) : std::max(scaleX(node), scaleY(node)));
    center(node);
}

void scaleFit(Node* node, Margins margins)
{
    scaleTo(node, roomInParent(node, margins));
    alignTopLeft(node, {margins.left, margins.top});
}

void scaleFitWidth(Node* node, float leftMargin, float rightMargin, bool both)
{
    scaleToWidth(node, width(parent(node)) - leftMargin - rightMargin, both);
    left(node, leftMargin);
}

void scaleFitHeight(Node* node, float topMargin, float bottomMargin, bool both)
{
    scaleToHeight(node, height(parent(node)) - topMargin - bottomMargin, both);
    bottom(node, bottomMargin);
}

void scaleFitScreen(Node* node)
{
    const Size world = worldSize(node);
    node->setScale(ratio(screenWidth(), world.width * worldScaleX(parent(node))),
                   ratio(screenHeight(), world.height * worldScaleY(parent(node))));
    center(node);
}

void scaleFitWidth(Node* node)
{
    const Size world = worldSize(node) * worldScaleX(parent(node));
    node->setScale(ratio(screenWidth(), world.width), ratio(screenHeight(), world.height));
    center(node);
}

void fitScreen(Node* node, Size design)
{
    const Size screen = screenSize();
    const float byWidth = ratio(screen.width, design.width);
    const float byHeight = ratio(screen.height, design.height);
    const float factor = design.width <= 0 ? byHeight : design.height <= 0 ? byWidth : std::max(byWidth, byHeight);
    size(node, design.width > 0 ? design.width : screen.width / factor,
         design.height > 0 ? design.height : screen.height / factor);
    scale(node, factor);
    left(node, 0);
    bottom(node, 0);
}

void fitScreen(Node* node, FitMode mode, float length)
{
    fitScreen(node, mode == FitMode::FixedHeight ? Size(0, length) : Size(length, 0));
}

void fit(Node* node, Margins margins)
{
    const Size room = roomInParent(node, margins);
    size(node, ratio(room.width, scaleX(node)), ratio(room.height, scaleY(node)));
    alignTopLeft(node, {margins.left, margins.top});
}

void fitWidth(Node* node)
{
    width(node, ratio(width(parent(node)), scaleX(node)));
    centerX(node);
}

void fitHeight(Node* node)
{
    height(node, ratio(height(parent(node)), scaleY(node)));
    centerY(node);
}

void stretchLeft(Node* node, float x)
{
    width(node, rightMost(node) - x);
    left(node, x);
}

void stretchRight(Node* node, float margin)
{
    width(node, width(parent(node)) - margin - left(node));
    right(node, margin);
}

void stretchTop(Node* node, float margin, bool moveChildren)
{
    height(node, bottomMost(node) - margin, false, moveChildren);
    top(node, margin);
}

void stretchBottom(Node* node, float margin, bool moveChildren)
{
    height(node, height(parent(node)) - margin - top(node), false, moveChildren);
    bottom(node, margin);
}

} // namespace tolvy::TUI
