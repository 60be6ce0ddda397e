#pragma once

#include "platform/engine/base/Color.h"
#include "platform/engine/base/Geometry.h"
#include "platform/engine/base/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace tolvy {

class Action;
class Listener;
class Renderer;

/// An element of the scene tree. Its position is where its anchor lies, from the parent's bottom-left corner.
/// Children draw and take touches outside their parent's box too; those with a negative z order lie behind it.
/// Actions, timers and listeners work only while the node is in the running scene, and end with the node.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    static Node* create();
    Node();
    ~Node() override;

    // The tree

    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    /// With `cleanup`, the child's actions and timers stop, and those of all below it.
    void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    Node* getParent() const { return parent_; }
    /// In drawing order.
    const std::vector<Retained<Node>>& getChildren() const;
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    /// True for the node itself too.
    bool isWithin(const Node* ancestor) const;

    template <class T>
    T* findAncestor() const
    {
        for (Node* node = parent_; node; node = node->parent_) {
            if (auto* found = dynamic_cast<T*>(node))
                return found;
        }
        return nullptr;
    }

    int getZOrder() const { return zOrder_; }
    /// A changed order puts the node in front of its siblings of the same order.
    void setZOrder(int zOrder);
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// Keeps an object, such as the node's component, alive as long as the node lives.
    void keep(Ref* object);
    const std::vector<Retained<Ref>>& getKept() const { return kept_; }

    // Place and size

    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }

    Vec2 getAnchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// A node that ignores its anchor is placed by its bottom-left corner, but still scales and turns about the anchor.
    bool ignoresAnchor() const { return ignoresAnchor_; }
    void setIgnoresAnchor(bool ignores) { ignoresAnchor_ = ignores; }

    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }

    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    virtual Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }

    Transform getTransformToParent() const;
    Transform getTransformToWorld() const;
    Vec2 toWorld(Vec2 local) const { return getTransformToWorld().apply(local); }
    Vec2 toLocal(Vec2 world) const { return getTransformToWorld().inverse().apply(world); }
    /// The upright box around the node, in its parent's coordinates.
    Rect getBoundingBox() const;
    Rect getWorldBox() const;
    /// Whether a point of the world lies in the node's own box, edges included.
    bool containsWorldPoint(Vec2 world) const;

    // Look

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// Visible together with every ancestor.
    bool isShown() const;

    /// The tint; its alpha is ignored.
    Color getColor() const { return tint_.withAlpha(255); }
    void setColor(Color color) { tint_ = color.withAlpha(tint_.a); }
    uint8_t getOpacity() const { return tint_.a; }
    void setOpacity(uint8_t opacity) { tint_.a = opacity; }
    /// Whether the children take on the node's tint, or its opacity. Both are off at first.
    void setCascadeColor(bool cascade) { cascadeColor_ = cascade; }
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }

    // Actions and timers

    /// The action makes its first step in the next frame, so nothing is called back from here.
    void runAction(Action* action);
    void stopAction(Action* action);
    void stopActionsByTag(int tag);
    void stopAllActions();
    bool hasActions() const { return !actions_.empty(); }

    /// Calls back every `interval` seconds, at most once a frame. With a live key, only the interval changes.
    void schedule(const std::string& key, float interval, std::function<void()> callback);
    void scheduleOnce(const std::string& key, float delay, std::function<void()> callback);
    bool isScheduled(const std::string& key) const;
    void unschedule(const std::string& key);
    /// Has `update` called once a frame.
    void scheduleUpdate();
    void unscheduleUpdate() { updates_ = false; }
    /// Stops the timers and the update.
    void unscheduleAll();

    /// Binds a listener to the node: nodes drawn on top hear touches and keys first.
    void addListener(Listener* listener);
    void removeAllListeners();
    const std::vector<Retained<Listener>>& getListeners() const { return listeners_; }

    // Life cycle. An override calls its base.

    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionFinished();
    virtual void onExit();
    /// Stops the actions and timers of the node and all below it. Listeners stay.
    virtual void cleanup();
    virtual void update(float /*seconds*/) {}

    /// Draws the node and all below it.
    void visit(Renderer& renderer, const Transform& parentTransform, Color parentTint);

protected:
    /// Draws the node's own picture; `tint` is its colour and opacity after cascading.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*transform*/, Color /*tint*/) {}
    /// Draws the children behind, the node, and the children in front. Nodes that clip wrap it.
    virtual void drawTree(Renderer& renderer, const Transform& transform, Color tint);
    /// Where added children go; a scroll view hands them to its container.
    virtual Node* childHolder() { return this; }
    /// Adds a child to this very node.
    void attach(Node* child);

private:
    friend class Listener;
    friend class Ticker;

    struct Timer;

    std::vector<Retained<Node>> copyOfChildren() const { return getChildren(); }
    void addTimer(const std::string& key, float interval, bool repeats, std::function<void()> callback);
    void stepActions(float seconds);
    void stepTimers(float seconds);
    bool hasWork() const { return updates_ || !actions_.empty() || !timers_.empty(); }

    Node* parent_ = nullptr;
    mutable std::vector<Retained<Node>> children_;
    mutable bool childrenSorted_ = true;
    int zOrder_ = 0;
    uint64_t arrival_ = 0;
    int tag_ = kNoTag;
    std::string name_;
    std::vector<Retained<Ref>> kept_;

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Size contentSize_;
    Color tint_;
    bool ignoresAnchor_ = false;
    bool visible_ = true;
    bool cascadeColor_ = false;
    bool cascadeOpacity_ = false;

    std::vector<Retained<Action>> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<Retained<Listener>> listeners_;
    bool updates_ = false;
    bool ticking_ = false;
    bool running_ = false;
    bool transitionFinished_ = false;
};

} // namespace tolvy
