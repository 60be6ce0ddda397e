// The tree, the look and the small makers.

#include "ui/layout/TUI.h"

#include "core/settings/AppSettings.h"
#include "core/text/R.h"
#include "core/util/Utf8.h"
#include "ids/Setting.h"
#include "ids/Token.h"
#include "platform/engine/widgets/Scroller.h"

namespace tolvy::TUI {
namespace {

constexpr int kFirstZOrder = 730;
constexpr int kBorderTag = 999;
constexpr int kBorderZOrder = 999;
constexpr size_t kEllipsisBytes = 3;

// Colour, opacity, anchor and position are not copied; whoever clones a node sets those.
void copyShape(Node* from, Node* to)
{
    to->setScale(from->getScaleX(), from->getScaleY());
    to->setRotation(from->getRotation());
    to->setContentSize(from->getContentSize());
}

} // namespace

void add(Node* child, Node* parent)
{
    if (!child || child->getParent() == parent)
        return;
    // The shift must be read while the child still has its old parent. With the old origin at
    // (100, 50) and the new one at (40, 50), a child at (10, 0) moves to (70, 0) and stays where
    // it was on the screen, provided neither parent is scaled or rotated. A child without a parent
    // keeps its position.
    const Vec2 shift = child->getParent() ? child->getParent()->toWorld({}) - parent->toWorld({}) : Vec2();
    parent->addChild(child);
    child->setPosition(child->getPosition() + shift);
}

void remove(Node* node)
{
    if (node)
        node->removeFromParent();
}

Node* child(Node* node, int index)
{
    // The lower bound matters for lastChild, which asks for index -1 when the node has no
    // children.
    return index >= 0 && index < std::ssize(node->getChildren()) ? node->getChildren()[index].get() : nullptr;
}

std::vector<Node*> children(Node* node)
{
    // The list is a copy, so a caller can remove children from the node while going through it. It
    // holds plain pointers and keeps no child alive.
    return {node->getChildren().begin(), node->getChildren().end()};
}

std::vector<Node*> childrenByTag(Node* node, int tag)
{
    std::vector<Node*> tagged = children(node);
    std::erase_if(tagged, [tag](Node* child) { return child->getTag() != tag; });
    return tagged;
}

int nextZOrder()
{
    // One counter serves the whole program: the first call gives 731, the next 732. Touch
    // priorities run the other way, from -731 down.
    static int last = kFirstZOrder;
    return ++last;
}

int nextTouchPriority()
{
    static int last = -kFirstZOrder;
    return --last;
}

void show(Node* node)
{
    if (node)
        node->setVisible(true);
}

void hide(Node* node)
{
    if (node)
        node->setVisible(false);
}

void toggle(Node* node)
{
    if (node)
        node->setVisible(!node->isVisible());
}

Sprite* rect(Color color, Size size)
{
    Sprite* block = Sprite::create({Texture::white(), {{}, size}});
    block->setColor(color);
    return block;
}

void fill(Node* node, Color color)
{
    Sprite* block = rect(color, size(node));
    // The block takes the node's size at this moment and does not follow a later resize. It is
    // added before it is centred, because centring measures against the parent.
    node->addChild(block);
    center(block);
}

Sprite* clone(Sprite* sprite)
{
    Sprite* copy = Sprite::create({sprite->getTexture(), sprite->getTextureRect()});
    copy->setFlippedX(sprite->isFlippedX());
    copy->setFlippedY(sprite->isFlippedY());
    copyShape(sprite, copy);
    return copy;
}

NineSlice* clone(NineSlice* slice)
{
    NineSlice* copy = NineSlice::create(clone(slice->getSprite()), slice->getCaps());
    copyShape(slice, copy);
    return copy;
}

Node* cloneMask(Node* node, float share, Color color)
{
    Node* mask = nullptr;
    if (auto* sprite = dynamic_cast<Sprite*>(node))
        mask = clone(sprite);
    else if (auto* slice = dynamic_cast<NineSlice*>(node))
        mask = clone(slice);
    if (mask) {
        // The share is a float from 0 to 1 and so picks the overload that multiplies by 255: 0.5
        // becomes 127. An int here would be taken as the opacity itself.
        opacity(mask, share);
        mask->setColor(color);
    }
    return mask;
}

bool isInside(Node* node, Vec2 world)
{
    const auto* scroller = dynamic_cast<Scroller*>(node);
    return scroller ? scroller->isInView(world) : node->containsWorldPoint(world);
}

void labelWidth(Label* label, float maxWidth)
{
    if (maxWidth > fullWidth(label))
        return;
    // The text is copied first, because the label is changed before the shortened text is built.
    const std::string text = label->getText();
    label->setDimensions({maxWidth, 0});
    // The minimum keeps the unsigned subtraction from wrapping round: a text of 2 bytes is cut to
    // nothing, and only the ellipsis remains.
    label->setText(utf8Cut(text, text.size() - std::min(text.size(), kEllipsisBytes)) + R::text(Token::Ellipsis));
}

void border(Node* node, Color color)
{
    if (!AppSettings::getInstance()->getBool(Setting::DebugFrames))
        return;
    // Earlier lines are found by their tag and removed, so a second call replaces the frame. Other
    // children must not use this tag, or they go as well.
    for (Node* line : childrenByTag(node, kBorderTag))
        line->removeFromParent();
    const auto [w, h] = size(node);
    // The lines are 1 thick and lie inside the box: for 100 by 40, the right one starts at x 99
    // and the top one at y 39.
    for (const Rect& edge : {Rect(0, 0, 1, h), Rect(w - 1, 0, 1, h), Rect(0, h - 1, w, 1), Rect(0, 0, w, 1)}) {
        Sprite* line = rect(color, edge.size);
        line->setPosition(edge.center());
        node->addChild(line, kBorderZOrder, kBorderTag);
    }
}

} // namespace tolvy::TUI
