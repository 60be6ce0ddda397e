#include "platform/engine/scene/Node.h"

#include "platform/engine/actions/Action.h"
#include "platform/engine/input/Listeners.h"

#include <algorithm>
#include <numbers>

namespace tolvy {
namespace {

uint64_t nextArrival()
{
    static uint64_t count = 0;
    return ++count;
}

} // namespace

Node* Node::create()
{
    return make<Node>();
}

Node::Node() = default;

Node::~Node()
{
    stopAllActions();
    removeAllListeners();
    for (Node* child : children_)
        child->parent_ = nullptr;
}

void Node::addChild(Node* child)
{
    childHolder()->attach(child);
}

void Node::addChild(Node* child, int zOrder)
{
    if (child)
        child->setZOrder(zOrder);
    addChild(child);
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (child)
        child->tag_ = tag;
    addChild(child, zOrder);
}

void Node::attach(Node* child)
{
    if (!child || child->parent_ == this)
        return;
    const Retained<Node> held = child;
    child->removeFromParent(false);
    child->parent_ = this;
    child->arrival_ = nextArrival();
    childrenSorted_ &= children_.empty() || children_.back()->zOrder_ <= child->zOrder_;
    children_.push_back(held);
    if (running_)
        child->onEnter();
    if (transitionFinished_ && child->running_ && !child->transitionFinished_)
        child->onEnterTransitionFinished();
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child || (child->parent_ != this && child->parent_ != childHolder()))
        return;
    const Retained<Node> held = child;
    const Retained<Node> parent = child->parent_;
    if (child->running_)
        child->onExit();
    if (cleanup)
        child->cleanup();
    // One of its hooks may have moved it already.
    if (child->parent_ == parent) {
        child->parent_ = nullptr;
        std::erase(parent->children_, held);
    }
}

void Node::removeAllChildren(bool cleanup)
{
    for (Node* child : childHolder()->copyOfChildren())
        removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup)
{
    if (parent_)
        parent_->removeChild(this, cleanup);
}

const std::vector<Retained<Node>>& Node::getChildren() const
{
    if (!std::exchange(childrenSorted_, true)) {
        std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
            return std::pair(a->zOrder_, a->arrival_) < std::pair(b->zOrder_, b->arrival_);
        });
    }
    return children_;
}

Node* Node::getChildByTag(int tag) const
{
    const auto found = std::ranges::find_if(children_, [&](Node* child) { return child->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::getChildByName(std::string_view name) const
{
    const auto found = std::ranges::find_if(children_, [&](Node* child) { return child->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

bool Node::isWithin(const Node* ancestor) const
{
    return this == ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Node::setZOrder(int zOrder)
{
    if (std::exchange(zOrder_, zOrder) == zOrder || !parent_)
        return;
    arrival_ = nextArrival();
    parent_->childrenSorted_ = false;
}

void Node::keep(Ref* object)
{
    kept_.emplace_back(object);
}

Transform Node::getTransformToParent() const
{
    Transform transform{scale_.x, 0, 0, scale_.y};
    if (rotation_ != 0) {
        const float angle = -rotation_ * std::numbers::pi_v<float> / 180;
        transform = Transform{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)} * transform;
    }
    const Size size = getContentSize();
    const Vec2 pivot(anchor_.x * size.width, anchor_.y * size.height);
    const Vec2 origin = position_ + (ignoresAnchor_ ? pivot : Vec2()) - transform.apply(pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::getTransformToWorld() const
{
    return parent_ ? parent_->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

Rect Node::getBoundingBox() const
{
    return getTransformToParent().apply(Rect({}, getContentSize()));
}

Rect Node::getWorldBox() const
{
    return getTransformToWorld().apply(Rect({}, getContentSize()));
}

bool Node::containsWorldPoint(Vec2 world) const
{
    return Rect({}, getContentSize()).contains(toLocal(world));
}

bool Node::isShown() const
{
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::addListener(Listener* listener)
{
    listeners_.emplace_back(listener);
    listener->node_ = this;
    listener->bound_ = true;
}

void Node::removeAllListeners()
{
    while (!listeners_.empty())
        listeners_.back()->remove();
}

// The hooks of a child may add, remove and move nodes, so each pass works on a copy and checks before it calls.

void Node::onEnter()
{
    running_ = true;
    for (Node* child : copyOfChildren()) {
        if (running_ && child->parent_ == this && !child->running_)
            child->onEnter();
    }
}

void Node::onEnterTransitionFinished()
{
    transitionFinished_ = true;
    for (Node* child : copyOfChildren()) {
        if (child->running_ && !child->transitionFinished_)
            child->onEnterTransitionFinished();
    }
}

void Node::onExit()
{
    running_ = transitionFinished_ = false;
    for (Node* child : copyOfChildren()) {
        if (child->parent_ == this && child->running_)
            child->onExit();
    }
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAll();
    for (Node* child : copyOfChildren()) {
        if (child->parent_ == this)
            child->cleanup();
    }
}

void Node::visit(Renderer& renderer, const Transform& parentTransform, Color parentTint)
{
    if (visible_)
        drawTree(renderer, parentTransform * getTransformToParent(), tint_ * parentTint);
}

void Node::drawTree(Renderer& renderer, const Transform& transform, Color tint)
{
    const Color handedDown = (cascadeColor_ ? tint : Color::White).withAlpha(cascadeOpacity_ ? tint.a : 255);
    const auto& children = getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder_ < 0; ++child)
        (*child)->visit(renderer, transform, handedDown);
    draw(renderer, transform, tint);
    for (; child != children.end(); ++child)
        (*child)->visit(renderer, transform, handedDown);
}

} // namespace tolvy
