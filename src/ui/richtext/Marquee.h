#pragma once

#include "platform/engine/nodes/ClipNode.h"

namespace tolvy {

/// A window through which its content travels step by step, and comes round again from the other side.
class Marquee : public ClipNode {
public:
    enum class Axis { Horizontal = 1, Vertical };
    using OnWrap = std::function<void(Axis)>;

    /// It starts as large as its content. The step runs up, as in the engine.
    static Marquee* create(Node* content, float interval, Vec2 step, OnWrap onWrap)
    {
        return make<Marquee>(content, interval, step, std::move(onWrap));
    }
    Marquee(Node* content, float interval, Vec2 step, OnWrap onWrap);

    Node* getContent() const { return content_; }

    void setContentSize(Size size) override;
    void onEnter() override;
    void update(float seconds) override;

private:
    std::optional<Axis> wrap();

    Retained<Node> content_;
    float interval_;
    float elapsed_ = 0;
    Vec2 step_;
    OnWrap onWrap_;
};

} // namespace tolvy
