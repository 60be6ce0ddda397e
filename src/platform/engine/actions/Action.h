#pragma once

#include "platform/engine/base/Ref.h"

#include <cstdint>
#include <functional>

namespace tolvy {

class Node;

/// Something that happens to a node over time. `Actions.h` has the kinds; each object runs on one node at a time.
class Action : public Ref {
public:
    /// What the parts of a running action share.
    struct Run {
        Node* target = nullptr;
        bool stopped = false;
    };

    /// Rewinds the action. It reads its start values in its first step.
    virtual void restart() = 0;
    /// Uses up to `seconds` and leaves the rest in it. True once the action is complete.
    virtual bool advance(Run& run, float& seconds) = 0;
    virtual float getDuration() const = 0;
    /// An action that undoes this one.
    virtual Action* reversed() const = 0;

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

private:
    friend class Node;

    Run run_;
    uint64_t startTick_ = 0;
    int tag_ = -1;
};

/// Maps the share of the time that has passed to the share of the way.
using Easing = std::function<float(float)>;

/// A gradual change of fixed length.
class Tween : public Action {
public:
    /// Shows the node at a share of the way.
    using Apply = std::function<void(float)>;
    /// Reads the start values from the node.
    using Begin = std::function<Apply(Node*)>;

    /// Without `beginReverse`, the reverse is the same way gone backwards.
    Tween(float seconds, Begin begin, Begin beginReverse = {});

    Tween* eased(Easing easing);

    void restart() override;
    bool advance(Run& run, float& seconds) override;
    float getDuration() const override { return duration_; }
    Action* reversed() const override;

private:
    float duration_;
    float elapsed_ = 0;
    Begin begin_;
    Begin beginReverse_;
    Apply apply_;
    Easing easing_;
};

/// Runs another action faster or slower.
class Speed : public Action {
public:
    Speed(Action* inner, float factor) : inner_(inner), factor_(factor) {}

    void setFactor(float factor) { factor_ = factor; }

    void restart() override { inner_->restart(); }
    bool advance(Run& run, float& seconds) override;
    float getDuration() const override { return inner_->getDuration() / factor_; }
    Action* reversed() const override { return make<Speed>(inner_->reversed(), factor_); }

private:
    Retained<Action> inner_;
    float factor_;
};

} // namespace tolvy
