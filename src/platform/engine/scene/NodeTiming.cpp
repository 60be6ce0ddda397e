// A node's actions and timers.

#include "platform/engine/actions/Action.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Ticker.h"

#include <algorithm>

namespace tolvy {

// The defaults apply when `addTimer` builds one from the first four fields: nothing has elapsed,
// and the current tick is noted so that `stepTimers` can leave it alone until the next.
struct Node::Timer {
    std::string key;
    float interval = 0;
    bool repeats = false;
    std::function<void()> callback;
    uint64_t startTick = Ticker::currentTick();
    double elapsed = 0;
};

// An action already in the list is taken out first, so it starts over and is never listed twice.
// `held` keeps it alive between leaving the list and entering it again.
void Node::runAction(Action* action)
{
    if (!action)
        return;
    const Retained<Action> held = action;
    stopAction(action);
    action->restart();
    action->run_ = {this};
    action->startTick_ = Ticker::currentTick();
    actions_.push_back(held);
    Ticker::enlist(this);
}

void Node::stopAction(Action* action)
{
    const auto found = std::find(actions_.begin(), actions_.end(), action);
    if (found == actions_.end())
        return;
    // Held until the list is in order again: what the action's callbacks own may come back here as it is destroyed.
    const Retained<Action> held = *found;
    // `stepActions` walks a copy of the list, so erasing alone would not keep it from stepping
    // this action; the mark does.
    action->run_.stopped = true;
    actions_.erase(found);
}

void Node::stopActionsByTag(int tag)
{
    // A copy, because `stopAction` erases from the list being searched.
    for (Action* action : std::vector(actions_)) {
        if (action->getTag() == tag)
            stopAction(action);
    }
}

void Node::stopAllActions()
{
    // The list is emptied before the first action is let go, so code that runs as they are
    // destroyed finds it in order.
    for (Action* action : std::exchange(actions_, {}))
        action->run_.stopped = true;
}

void Node::stepActions(float seconds)
{
    for (Action* action : std::vector(actions_)) {
        const auto isDue = [&] { return !action->run_.stopped && action->startTick_ != Ticker::currentTick(); };
        float left = seconds;
        // Due is asked again after the step, because a callback may have stopped the action or run
        // it anew. One run anew bears the current tick and must stay in the list.
        if (running_ && isDue() && action->advance(action->run_, left) && isDue())
            stopAction(action);
    }
}

void Node::schedule(const std::string& key, float interval, std::function<void()> callback)
{
    addTimer(key, interval, true, std::move(callback));
}

void Node::scheduleOnce(const std::string& key, float delay, std::function<void()> callback)
{
    addTimer(key, delay, false, std::move(callback));
}

void Node::addTimer(const std::string& key, float interval, bool repeats, std::function<void()> callback)
{
    for (const auto& timer : timers_) {
        if (timer->key == key) {
            // The time already elapsed stays: a timer 0.8 s into an interval of 1 s that is set to
            // 0.5 s fires at its next step.
            timer->interval = interval;
            return;
        }
    }
    timers_.push_back(std::make_shared<Timer>(Timer{key, interval, repeats, std::move(callback)}));
    Ticker::enlist(this);
}

bool Node::isScheduled(const std::string& key) const
{
    return std::ranges::any_of(timers_, [&](const auto& timer) { return timer->key == key; });
}

void Node::unschedule(const std::string& key)
{
    // Keeps the erased timer, and whatever its callback owns, alive until the list is whole again.
    const auto held = timers_;
    std::erase_if(timers_, [&](const auto& timer) { return timer->key == key; });
}

void Node::scheduleUpdate()
{
    updates_ = true;
    Ticker::enlist(this);
}

void Node::unscheduleAll()
{
    updates_ = false;
    const auto held = std::exchange(timers_, {});
}

void Node::stepTimers(float seconds)
{
    // Sums of frame times fall a hair short of the interval that they should make.
    constexpr double kSlack = 1e-5;
    // Callbacks may add and remove timers, so the loop runs over a copy and looks each one up in
    // the real list. The search compares pointers, so a new timer under an old key does not pass
    // for the removed one.
    for (const auto& timer : std::vector(timers_)) {
        if (!running_ || timer->startTick == Ticker::currentTick() ||
            std::ranges::find(timers_, timer) == timers_.end())
            continue;
        timer->elapsed += seconds;
        if (timer->elapsed + kSlack < timer->interval)
            continue;
        // The remainder keeps the beat; after a long frame the beats that were missed are not made up.
        const double late = timer->elapsed - timer->interval;
        // With an interval of 1, 1.15 elapsed leaves 0.15 for the next beat, while 2.6 leaves 0.
        // An interval of 0 leaves 0 too and fires at each step.
        timer->elapsed = late < timer->interval ? late : 0;
        // Removed before the call, so the callback can schedule the same key again. The copy keeps
        // the timer alive meanwhile.
        if (!timer->repeats)
            std::erase(timers_, timer);
        if (timer->callback)
            timer->callback();
    }
}

} // namespace tolvy
