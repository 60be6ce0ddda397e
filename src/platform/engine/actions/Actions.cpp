/*
 * Builds the actions that nodes run, and the easing curves for them. Gradual changes are tweens
 * whose `Begin` reads the node when the tween first steps, not when it is built, so they start
 * from wherever earlier actions left the node. Sequences and spawns drive other actions: they
 * restart them, hand them the frame's time and pass on what is left. The factories at the end
 * combine these parts, and hold their children through retained handles.
 */
#include "platform/engine/actions/Actions.h"

#include "platform/engine/nodes/Sprite.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace tolvy::act {
namespace {

using Actions = std::vector<Retained<Action>>;

/// Takes no time.
class Instant : public Action {
public:
    explicit Instant(std::function<void(Node*)> effect) : effect_(std::move(effect)) {}

    void restart() override {}
    bool advance(Run& run, float&) override
    {
        // The time given is left untouched, so the next step of a sequence still gets all of it in
        // the same frame.
        effect_(run.target);
        return true;
    }
    float getDuration() const override { return 0; }
    // The effect has no opposite here: the reverse of hiding hides again.
    Action* reversed() const override { return make<Instant>(effect_); }

private:
    std::function<void(Node*)> effect_;
};

// The order is turned round as well, since a sequence must undo its last step first.
Actions reversedEach(const Actions& actions)
{
    Actions reverses;
    for (auto action = actions.rbegin(); action != actions.rend(); ++action)
        reverses.emplace_back((*action)->reversed());
    return reverses;
}

// Drops null entries, so callers may leave out a step by passing null.
Actions held(const std::vector<Action*>& actions)
{
    Actions present(actions.begin(), actions.end());
    std::erase(present, nullptr);
    return present;
}

/// One step after another, for some rounds.
class Sequence : public Action {
public:
    static constexpr int kEndless = std::numeric_limits<int>::max();

    // Without steps there are no rounds, which keeps `advance` from indexing an empty list and
    // from dividing by its size.
    Sequence(Actions steps, int rounds) : steps_(std::move(steps)), rounds_(steps_.empty() ? 0 : rounds) {}

    void restart() override
    {
        step_ = 0;
        round_ = 0;
        stepBegun_ = false;
    }

    // Runs as many steps as the time allows. A step of 0.03 s in a frame of 0.1 s leaves 0.07 s in
    // `seconds` for the next one, so no time is lost between steps.
    bool advance(Run& run, float& seconds) override
    {
        while (round_ < rounds_) {
            // Each step is restarted only when its turn comes, and again in every round, so a
            // repeated tween reads fresh start values.
            if (!std::exchange(stepBegun_, true))
                steps_[step_]->restart();
            // An effect may stop the whole run; then no later step may touch the node.
            if (!steps_[step_]->advance(run, seconds) || run.stopped)
                return false;
            stepBegun_ = false;
            step_ = (step_ + 1) % steps_.size();
            // An endless sequence never counts its rounds, so it can't reach `rounds_`.
            if (step_ == 0 && rounds_ != kEndless)
                ++round_;
            // An endless round of no length goes once a frame.
            if (step_ == 0 && rounds_ == kEndless && roundDuration() <= 0)
                return false;
        }
        return true;
    }

    float getDuration() const override { return roundDuration() * static_cast<float>(rounds_); }
    Action* reversed() const override { return make<Sequence>(reversedEach(steps_), rounds_); }

private:
    float roundDuration() const
    {
        float total = 0;
        for (const Action* step : steps_)
            total += step->getDuration();
        return total;
    }

    Actions steps_;
    int rounds_;
    size_t step_ = 0;
    int round_ = 0;
    bool stepBegun_ = false;
};

// Gives the same time to all its actions and drops each one as it completes. An empty one
// completes at once.
class Spawn : public Action {
public:
    explicit Spawn(Actions actions) : actions_(std::move(actions)) {}

    void restart() override
    {
        unfinished_ = actions_;
        for (Action* action : actions_)
            action->restart();
    }

    bool advance(Run& run, float& seconds) override
    {
        const float given = seconds;
        // Walks a copy, because finished actions are erased from `unfinished_` on the way.
        for (const auto& action : Actions(unfinished_)) {
            float left = given;
            if (!run.stopped && action->advance(run, left))
                std::erase(unfinished_, action);
            // The least rest counts: if one action leaves 0.07 s and another 0.02 s, the spawn has
            // used all but 0.02 s.
            seconds = std::min(seconds, left);
        }
        return unfinished_.empty();
    }

    float getDuration() const override
    {
        float longest = 0;
        for (const Action* action : actions_)
            longest = std::max(longest, action->getDuration());
        return longest;
    }

    Action* reversed() const override { return make<Spawn>(reversedEach(actions_)); }

private:
    Actions actions_;
    Actions unfinished_;
};

/// From the value that the node has at the start to `to`.
template <class Value, class Get, class Set>
Tween::Begin towards(Value to, Get get, Set set)
{
    return [=](Node* node) -> Tween::Apply {
        // `from` is read once, when the tween begins. A share above 1, as some easings give, goes
        // past `to`.
        return [=, from = Value(get(node))](float share) { set(node, from * (1 - share) + to * share); };
    };
}

/// From the value that the node has at the start to wherever `to` says in each frame.
template <class Value, class Get, class Set>
Tween::Begin following(std::function<Value()> to, Get get, Set set)
{
    return [=](Node* node) -> Tween::Apply {
        return [=, from = Value(get(node))](float share) { set(node, from * (1 - share) + to() * share); };
    };
}

/// Adds `amount` bit by bit, so that several such changes of one node add up.
template <class Value, class Add>
Tween* changeBy(float seconds, Value amount, Add add)
{
    // Each step adds only the difference to the share before. For a total of 10, shares of 0.25,
    // 0.75 and 1 add 2.5, 5 and 2.5.
    const auto by = [add](Value total) -> Tween::Begin {
        return [=](Node* node) -> Tween::Apply {
            // The share done so far is held by pointer because `Tween::advance` copies the
            // function before calling it; a plain value would be lost with the copy.
            return [=, done = std::make_shared<float>()](float share) {
                add(node, total * (share - std::exchange(*done, share)));
            };
        };
    };
    // The reverse has to be given: played backwards, the default would add nearly the whole amount
    // in its first step and take it off again.
    return make<Tween>(seconds, by(amount), by(-amount));
}

uint8_t toByte(float value)
{
    // Rounds to the nearest, 127.6 to 128, and keeps easings that overshoot from wrapping round.
    return static_cast<uint8_t>(std::clamp(value + 0.5f, 0.f, 255.f));
}

Tween::Begin towardsOpacity(float opacity)
{
    return towards(opacity, std::mem_fn(&Node::getOpacity),
                   [](Node* node, float now) { node->setOpacity(toByte(now)); });
}

} // namespace

Tween* moveTo(float seconds, Vec2 position)
{
    const auto place = [](Node* node, Vec2 now) { node->setPosition(now); };
    return make<Tween>(seconds, towards(position, std::mem_fn(&Node::getPosition), place));
}

Tween* moveTo(float seconds, std::function<Vec2()> position)
{
    const auto place = [](Node* node, Vec2 now) { node->setPosition(now); };
    return make<Tween>(seconds, following(std::move(position), std::mem_fn(&Node::getPosition), place));
}

Tween* moveBy(float seconds, Vec2 offset)
{
    return changeBy(seconds, offset, [](Node* node, Vec2 step) { node->setPosition(node->getPosition() + step); });
}

Tween* scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

Tween* scaleTo(float seconds, std::function<float()> scale)
{
    const auto set = [](Node* node, float now) { node->setScale(now); };
    // Only the horizontal scale is read as the start, but both axes are set, so an uneven scale
    // becomes even in the first step.
    return make<Tween>(seconds, following(std::move(scale), std::mem_fn(&Node::getScaleX), set));
}

Tween* scaleTo(float seconds, float scaleX, float scaleY)
{
    const auto get = [](Node* node) { return Vec2(node->getScaleX(), node->getScaleY()); };
    const auto set = [](Node* node, Vec2 now) { node->setScale(now.x, now.y); };
    return make<Tween>(seconds, towards(Vec2(scaleX, scaleY), get, set));
}

// The start angle is moved by whole turns to within 180 degrees of the goal. From 350 to 10 it
// becomes -10, so the node turns by 20 degrees and not by 340.
Tween* rotateTo(float seconds, float degrees)
{
    // The short way round.
    const auto get = [degrees](Node* node) { return degrees + std::remainder(node->getRotation() - degrees, 360.f); };
    return make<Tween>(seconds, towards(degrees, get, std::mem_fn(&Node::setRotation)));
}

Tween* rotateBy(float seconds, float degrees)
{
    return changeBy(seconds, degrees, [](Node* node, float step) { node->setRotation(node->getRotation() + step); });
}

Tween* fadeTo(float seconds, uint8_t opacity)
{
    return make<Tween>(seconds, towardsOpacity(opacity));
}

Tween* fadeIn(float seconds)
{
    // Starts from the present opacity, not from 0. The reverse fades to 0 whatever the opacity was
    // before.
    return make<Tween>(seconds, towardsOpacity(255), towardsOpacity(0));
}

Tween* fadeOut(float seconds)
{
    return make<Tween>(seconds, towardsOpacity(0), towardsOpacity(255));
}

Tween* tintTo(float seconds, Color color)
{
    return make<Tween>(seconds, [color](Node* node) -> Tween::Apply {
        return [=, from = node->getColor()](float share) {
            const auto mix = [share](float a, float b) { return toByte(std::lerp(a, b, share)); };
            // The alpha of `color` plays no part; the node's own opacity is a separate value.
            node->setColor({mix(from.r, color.r), mix(from.g, color.g), mix(from.b, color.b)});
        };
    });
}

Tween* blink(float seconds, int times)
{
    return make<Tween>(seconds, [times](Node* node) -> Tween::Apply {
        return [=, wasVisible = node->isVisible()](float share) {
            // Each blink is hidden in its first half and visible in its second. With 2 blinks the
            // node is hidden up to share 0.25 and shown until 0.5. The end restores the visibility
            // it began with.
            node->setVisible(share >= 1 ? wasVisible : std::fmod(share * static_cast<float>(times), 1.f) > 0.5f);
        };
    });
}

Tween* delay(float seconds)
{
    return tween(seconds, [](float) {});
}

Tween* tween(float seconds, Tween::Apply apply)
{
    return make<Tween>(seconds, [apply = std::move(apply)](Node*) { return apply; });
}

Tween* animate(std::vector<SpriteFrame> frames, float secondsPerFrame)
{
    const auto count = static_cast<float>(frames.size());
    return make<Tween>(secondsPerFrame * count, [count, frames = std::move(frames)](Node* node) -> Tween::Apply {
        return [=, sprite = dynamic_cast<Sprite*>(node)](float share) {
            // Of 4 frames, share 0.5 shows the one at index 2; share 1 would give index 4 and is
            // held at 3. The check for an empty list comes first because the clamp needs an upper
            // bound of at least 0.
            if (sprite && !frames.empty())
                sprite->setFrame(frames[static_cast<size_t>(std::clamp(share * count, 0.f, count - 1))]);
        };
    });
}

Action* call(std::function<void()> function)
{
    return make<Instant>([function = std::move(function)](Node*) {
        if (function)
            function();
    });
}

Action* show()
{
    return make<Instant>([](Node* node) { node->setVisible(true); });
}

Action* hide()
{
    return make<Instant>([](Node* node) { node->setVisible(false); });
}

Action* removeSelf()
{
    return make<Instant>([](Node* node) { node->removeFromParent(); });
}

Action* sequence(const std::vector<Action*>& steps)
{
    return make<Sequence>(held(steps), 1);
}

Action* spawn(const std::vector<Action*>& actions)
{
    return make<Spawn>(held(actions));
}

Action* repeat(Action* action, int times)
{
    // A sequence of one step. A null action or a count of 0 or less completes at once.
    return make<Sequence>(held({action}), times);
}

Action* forever(Action* action)
{
    return repeat(action, Sequence::kEndless);
}

Speed* speed(Action* action, float factor)
{
    return make<Speed>(action, factor);
}

} // namespace tolvy::act

namespace tolvy::ease {

Easing in(float rate)
{
    // A rate above 1 starts slowly, one below 1 quickly: halfway through the time, rate 2 stands
    // at 0.25 of the way.
    return [rate](float t) { return std::pow(t, rate); };
}

Easing out(float rate)
{
    return in(1 / rate);
}

float backIn(float t)
{
    constexpr float kOvershoot = 1.70158f;
    // Dips below 0 before it rises, to about -0.088 at t = 0.5, and reaches exactly 1 at the end.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float backOut(float t)
{
    return 1 - backIn(1 - t);
}

float bounceOut(float t)
{
    // A fall and three hops, each half as long as the last; time is counted in falls.
    const float time = t * 2.75f;
    // A parabola that touches 1 at both ends of the hop and sinks to 1 - halfLength² in its
    // middle: 0.75 in the first hop, 0.9375 in the second.
    const auto hop = [time](float middle, float halfLength) {
        return 1 + (time - middle) * (time - middle) - halfLength * halfLength;
    };
    return time < 1 ? time * time : time < 2 ? hop(1.5f, 0.5f) : time < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

float sineInOut(float t)
{
    // Slow at both ends: a quarter of the time covers about 0.15 of the way.
    return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
}

} // namespace tolvy::ease
