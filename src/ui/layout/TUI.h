#pragma once

#include "platform/engine/input/Listeners.h"
#include "platform/engine/nodes/Label.h"
#include "platform/engine/nodes/NineSlice.h"
#include "ui/layout/Align.h"

/// How screens size, place and listen to nodes. An offset given as a `Vec2` runs right and DOWN; a single number runs
/// along the parent's own axis, right or up. "Full" sizes are content sizes times scale. A node without a parent is
/// measured against the screen.
namespace tolvy::TUI {

// The tree

void add(Node* child, Node* parent);
void remove(Node* node);
inline void empty(Node* node)
{
    node->removeAllChildren();
}
inline Node* parent(Node* node)
{
    return node->getParent();
}
inline Node* childByTag(Node* node, int tag)
{
    return node->getChildByTag(tag);
}
Node* child(Node* node, int index);
inline Node* firstChild(Node* node)
{
    return child(node, 0);
}
inline Node* lastChild(Node* node)
{
    return child(node, static_cast<int>(node->getChildren().size()) - 1);
}
std::vector<Node*> children(Node* node);
std::vector<Node*> childrenByTag(Node* node, int tag);

inline int tag(Node* node)
{
    return node->getTag();
}
inline void tag(Node* node, int tag)
{
    node->setTag(tag);
}
inline int zOrder(Node* node)
{
    return node->getZOrder();
}
inline void zOrder(Node* node, int zOrder)
{
    node->setZOrder(zOrder);
}
int nextZOrder();
int nextTouchPriority();
inline void topMost(Node* node)
{
    node->setZOrder(nextZOrder());
}

// Look

void show(Node* node);
void hide(Node* node);
void toggle(Node* node);
inline bool isVisible(Node* node, bool recursive = false)
{
    return recursive ? node->isShown() : node->isVisible();
}
inline bool isHidden(Node* node, bool recursive = false)
{
    return !isVisible(node, recursive);
}
inline int opacity(Node* node)
{
    return node->getOpacity();
}
inline void opacity(Node* node, int opacity)
{
    node->setOpacity(static_cast<uint8_t>(opacity));
}
inline void opacity(Node* node, float share)
{
    opacity(node, static_cast<int>(share * 255));
}
inline void color(Node* node, Color color)
{
    node->setColor(color);
}
inline float rotate(Node* node)
{
    return node->getRotation();
}
inline void rotate(Node* node, float degrees)
{
    node->setRotation(degrees);
}

// Position, anchor and scale

inline Vec2 pos(Node* node)
{
    return node->getPosition();
}
inline void pos(Node* node, Vec2 position)
{
    node->setPosition(position);
}
inline void pos(Node* node, float x, float y)
{
    node->setPosition(x, y);
}
inline float posX(Node* node)
{
    return node->getPosition().x;
}
inline float posY(Node* node)
{
    return node->getPosition().y;
}
inline void posX(Node* node, float x)
{
    node->setPositionX(x);
}
inline void posY(Node* node, float y)
{
    node->setPositionY(y);
}
inline Vec2 worldPos(Node* node, Vec2 point = {})
{
    return node->toWorld(point);
}
inline Vec2 localPos(Node* node, Vec2 world)
{
    return node->toLocal(world);
}

/// Zero for a node that ignores its anchor, and the middle for no node.
Vec2 anchor(Node* node);
/// Leaves a node that ignores its anchor alone.
void anchor(Node* node, Vec2 anchor);
inline void anchor(Node* node, float x, float y)
{
    anchor(node, Vec2(x, y));
}
void anchor(Node* node, Align horizontal, Align vertical);
inline float anchorX(Node* node)
{
    return anchor(node).x;
}
inline float anchorY(Node* node)
{
    return anchor(node).y;
}
/// These two make the node heed its anchor.
void anchorX(Node* node, float x);
void anchorY(Node* node, float y);

inline void scale(Node* node, float scale)
{
    node->setScale(scale);
}
inline float scaleX(Node* node)
{
    return node->getScaleX();
}
inline float scaleY(Node* node)
{
    return node->getScaleY();
}
inline void scaleX(Node* node, float scale)
{
    node->setScaleX(scale);
}
inline void scaleY(Node* node, float scale)
{
    node->setScaleY(scale);
}
inline float worldScaleX(Node* node)
{
    return node ? node->getScaleX() * worldScaleX(node->getParent()) : 1;
}
inline float worldScaleY(Node* node)
{
    return node ? node->getScaleY() * worldScaleY(node->getParent()) : 1;
}

// Size

Size screenSize();
inline float screenWidth()
{
    return screenSize().width;
}
inline float screenHeight()
{
    return screenSize().height;
}
inline Size size(Node* node)
{
    return node ? node->getContentSize() : screenSize();
}
inline float width(Node* node)
{
    return size(node).width;
}
inline float height(Node* node)
{
    return size(node).height;
}
inline float fullWidth(Node* node)
{
    return width(node) * node->getScaleX();
}
inline float fullHeight(Node* node)
{
    return height(node) * node->getScaleY();
}
inline Size fullSize(Node* node)
{
    return {fullWidth(node), fullHeight(node)};
}
Size worldSize(Node* node);

/// A sprite's texture rectangle follows, so its edge pixels repeat; it is not stretched.
void size(Node* node, Size size);
inline void size(Node* node, float width, float height)
{
    size(node, Size(width, height));
}
void width(Node* node, float width, bool keepRatio = false);
/// With `moveChildren` they keep their distance from the top edge.
void height(Node* node, float height, bool keepRatio = false, bool moveChildren = false);

void scaleToWidth(Node* node, float width, bool both = true);
void scaleToHeight(Node* node, float height, bool both = true);
void scaleTo(Node* node, Size size);
inline void scaleTo(Node* node, float width, float height)
{
    scaleTo(node, Size(width, height));
}
void scaleByScreenWidth(Node* node);
/// Scales it to its parent, inside it or covering it, and centres it.
void scaleFit(Node* node, bool keepRatio, bool inside);
void scaleFit(Node* node, Margins margins);
void scaleFitWidth(Node* node, float left, float right, bool both);
void scaleFitHeight(Node* node, float top, float bottom, bool both);
void scaleFitScreen(Node* node);
void scaleFitWidth(Node* node);

enum class FitMode { FixedWidth, FixedHeight };

/// Gives the node the design size and scales it over the screen; a side of 0 follows the screen's shape.
void fitScreen(Node* node, Size design);
inline void fitScreen(Node* node)
{
    fitScreen(node, screenSize());
}
void fitScreen(Node* node, FitMode mode, float length);
/// Sizes and places it to fill its parent up to the margins.
void fit(Node* node, Margins margins = {});
void fitWidth(Node* node);
void fitHeight(Node* node);
void stretchLeft(Node* node, float x);
void stretchRight(Node* node, float margin);
void stretchTop(Node* node, float margin, bool moveChildren = false);
void stretchBottom(Node* node, float margin, bool moveChildren = false);

// Edges: each is the distance from the same edge of the parent, except `rightMost` (from its left edge) and
// `bottomMost` (from its top edge).

float left(Node* node);
float bottom(Node* node);
float top(Node* node);
float right(Node* node);
inline float rightMost(Node* node)
{
    return left(node) + fullWidth(node);
}
inline float bottomMost(Node* node)
{
    return top(node) + fullHeight(node);
}
void left(Node* node, float x);
void bottom(Node* node, float y);
void top(Node* node, float margin);
void right(Node* node, float margin);
inline void rightMost(Node* node, float x)
{
    left(node, x - fullWidth(node));
}
void centerX(Node* node, float dx = 0);
/// Here `dy` runs down.
void centerY(Node* node, float dy = 0);
void center(Node* node, Vec2 offset = {});
void ensureInside(Node* node);

// Placing by alignment. A null target is the parent.

/// What has to be added to the node's position to put its point on the target's point.
Vec2 getOffset(Node* node, Align nodeCode, Align targetCode, Node* target);
void offsetX(Node* node, Align nodeCode, Align targetCode, Node* target, float dx);
void offsetY(Node* node, Align nodeCode, Align targetCode, Node* target, float dy);
void relative(Node* node, Align nodeCode, Align targetCode, Node* target = nullptr, Vec2 offset = {});
void relative(Node* node, Align nodeCode, Align targetCode, Vec2 offset);
/// How much lower a font-file label is put when it is placed by its middle; 0 for any other node.
float labelCorrection(Node* node);

/// Puts a point of a node on the same point of its parent, or of a target.
struct SamePoint {
    Align code;

    void operator()(Node* node, Node* target = nullptr, Vec2 offset = {}) const
    {
        relative(node, code, code, target, offset);
    }
    void operator()(Node* node, Vec2 offset) const { relative(node, code, code, offset); }
};

inline constexpr SamePoint alignTopLeft{Align::TopLeft};
inline constexpr SamePoint alignTopCenter{Align::TopCenter};
inline constexpr SamePoint alignTopRight{Align::TopRight};
inline constexpr SamePoint alignMiddleLeft{Align::MiddleLeft};
inline constexpr SamePoint alignCenter{Align::MiddleCenter};
inline constexpr SamePoint alignMiddleRight{Align::MiddleRight};
inline constexpr SamePoint alignBottomLeft{Align::BottomLeft};
inline constexpr SamePoint alignBottomCenter{Align::BottomCenter};
inline constexpr SamePoint alignBottomRight{Align::BottomRight};

/// Puts a node outside one edge of a target; `along` says how the two line up along that edge.
struct Beside {
    Align nodeEdge;
    Align targetEdge;
    Align usuallyAlong;

    void operator()(Node* node, Node* target, Align along, Vec2 offset = {}) const
    {
        relative(node, along | nodeEdge, along | targetEdge, target, offset);
    }
    void operator()(Node* node, Node* target, Vec2 offset = {}) const { (*this)(node, target, usuallyAlong, offset); }
    void operator()(Node* node, Vec2 offset) const { (*this)(node, nullptr, offset); }
};

inline constexpr Beside onLeft{Align::Right, Align::Left, Align::Middle};
inline constexpr Beside onRight{Align::Left, Align::Right, Align::Middle};
inline constexpr Beside onTop{Align::Bottom, Align::Top, Align::Center};
inline constexpr Beside onBottom{Align::Top, Align::Bottom, Align::Center};

/// Moves a node along one axis only, so that its edge meets an edge of the target.
struct Edge {
    void (*move)(Node*, Align, Align, Node*, float);
    Align nodeCode;
    Align targetCode;

    void operator()(Node* node, Node* target, float distance = 0) const
    {
        move(node, nodeCode, targetCode, target, distance);
    }
};

inline constexpr Edge alignLeft{offsetX, Align::TopLeft, Align::TopLeft};
inline constexpr Edge alignRight{offsetX, Align::BottomRight, Align::BottomRight};
inline constexpr Edge alignCenterX{offsetX, Align::MiddleCenter, Align::MiddleCenter};
inline constexpr Edge alignTop{offsetY, Align::TopLeft, Align::TopLeft};
inline constexpr Edge alignBottom{offsetY, Align::BottomRight, Align::BottomRight};
inline constexpr Edge alignMiddle{offsetY, Align::MiddleCenter, Align::MiddleCenter};
/// Named after the node's own edge: `relateLeft` puts the node to the right of the target.
inline constexpr Edge relateLeft{offsetX, Align::TopLeft, Align::BottomRight};
inline constexpr Edge relateRight{offsetX, Align::BottomRight, Align::TopLeft};
inline constexpr Edge relateTop{offsetY, Align::TopLeft, Align::BottomRight};
inline constexpr Edge relateBottom{offsetY, Align::BottomRight, Align::TopLeft};

/// The point in the node's own coordinates, y up.
Vec2 anchorPos(Node* node, Align code);
inline float anchorPosX(Node* node, Align code)
{
    return anchorPos(node, code).x;
}
inline float anchorPosY(Node* node, Align code)
{
    return anchorPos(node, code).y;
}
/// Moves the node so that its point lies there in the parent, y up.
void anchorPos(Node* node, Align code, Vec2 point);
void anchorPosX(Node* node, Align part, float x);
void anchorPosY(Node* node, Align part, float y);

// Placing again for a new shape of the screen

/// Runs the placing now, and again each time the screen takes another shape. The node keeps it and it goes with the
/// node, so it may refer to whatever lives at least as long as the node: the node itself, its ancestors, and what an
/// ancestor keeps for as long as it lives, such as a sibling or a node below a sibling (a mark over a seat is placed
/// by the seat's avatar, and a bar by the buttons beside it). It must not refer to what may go first, such as a cell
/// that a list takes back or a dialog.
void keepPlaced(Node* node, std::function<void()> place);
/// Runs the kept placings of the node and of everything below it, each node's before its children's, so that a child
/// is placed in its parent's new size. Siblings come in drawing order, so a placing that reads where another node lies
/// sees it placed again only when that node comes first, as an ancestor's earlier child does.
void placeAgain(Node* root);

// Small makers and tests

Sprite* rect(Color color, Size size);
void fill(Node* node, Color color);
Sprite* clone(Sprite* sprite);
NineSlice* clone(NineSlice* slice);
/// A tinted copy to lay over a sprite or a nine-slice; null for any other node.
Node* cloneMask(Node* node, float opacity, Color color);
/// A scroll view counts with its visible part.
bool isInside(Node* node, Vec2 world);
inline bool isOutside(Node* node, Vec2 world)
{
    return !isInside(node, world);
}
void labelWidth(Label* label, float maxWidth);
inline void toast(const std::string& /*text*/, int /*style*/, float /*seconds*/) {}
/// Frames the node, while the debug frames are switched on.
void border(Node* node, Color color);

// Listening. Nothing is heard while the node or an ancestor is hidden.

/// Swallows the touches that begin on the node; one that also ends there is a click.
TouchHandler* onClick(Node* node, std::function<void(Node*)> clicked = {});
TouchHandler* onTouchOutside(Node* node, std::function<void()> touched);
/// Hears every touch ahead of all nodes, without swallowing it; `ended` follows when `began` answers true.
TouchHandler* onScreenTouch(Node* node, std::function<bool(Vec2, bool inside)> began,
                            std::function<void(Vec2, bool inside)> ended = {});
/// Like a click, but a scroll view around the node still scrolls, and a touch that scrolled is no longer inside.
TouchHandler* onTouch(Node* node, std::function<void(Node*)> began, std::function<void(Node*, bool inside)> ended,
                      std::function<void(bool inside)> moved = {}, std::function<void()> cancelled = {});
KeyHandler* onKey(Node* node, std::function<void(Node*, KeyCode)> pressed);

} // namespace tolvy::TUI
