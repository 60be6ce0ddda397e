/*
 * Runs steps that may finish later, one by one, together or as a queue. run stores a callback and
 * calls start; the step ends through complete, which calls it, or through cancel or strand, which
 * drop it. Each run and each ending raises generation_, and callbacks made by continuation compare
 * it, so a late one from an earlier run does nothing. NodeActionManager lists the steps animating
 * a node, so that an exclusive step can complete those before it.
 */
#include "ui/actions/ScriptAction.h"

#include "core/settings/AppSettings.h"
#include "ids/Setting.h"
#include "network/connection/ReconnectManager.h"
#include "platform/engine/actions/Actions.h"

#include <algorithm>

namespace tolvy {

void ScriptAction::run(Done done)
{
    const Retained<ScriptAction> held = this;
    ++generation_;
    running_ = true;
    cancelled_ = false;
    done_ = std::move(done);
    start();
}

void ScriptAction::cancel()
{
    cancelled_ = true;
    abandon();
}

void ScriptAction::abandon()
{
    ++generation_;
    running_ = false;
    // The callback may be the last holder of this step.
    const Done dropped = std::exchange(done_, nullptr);
}

void ScriptAction::strand()
{
    const Retained<ScriptAction> owner = owner_.lock();
    abandon();
    // The outermost step is left alone: it may be a queue that has gone on to other work.
    if (owner && owner->owner_)
        owner->strand();
}

void ScriptAction::complete()
{
    // Taken out first, because abandon drops it, and called last, because it may run this step
    // again.
    const Done done = std::exchange(done_, nullptr);
    abandon();
    if (done)
        done();
}

ScriptAction::Done ScriptAction::continuation(Done next)
{
    // A callback made at generation 5 works while the number is 5; completing or cancelling makes
    // it 6 and the callback is spent. It also keeps the step alive for as long as it is held.
    return [self = Retained(this), generation = generation_, next = std::move(next)] {
        if (self->generation_ == generation)
            next();
    };
}

void FuncAction::start()
{
    if (function_)
        function_();
    complete();
}

void FutureAction::start()
{
    // Made before the factory runs, so if the factory cancels this step, done finds a newer
    // generation and does nothing.
    const Done done = continuation([this] { complete(); });
    produced_ = factory_ ? factory_() : nullptr;
    if (!produced_ || !isRunning())
        return done();
    own(produced_);
    produced_->run(done);
}

void FutureAction::cancel()
{
    const Retained<ScriptAction> produced = produced_;
    ScriptAction::cancel();
    if (produced)
        produced->cancel();
}

void ManualAction::start()
{
    // The step holds itself until complete or cancel, since the body is given only a plain
    // pointer.
    self_ = this;
    body_(this);
}

void ManualAction::complete()
{
    const auto held = std::exchange(self_, nullptr);
    ScriptAction::complete();
}

void ManualAction::cancel()
{
    const auto held = std::exchange(self_, nullptr);
    ScriptAction::cancel();
}

void NodeAction::start()
{
    const Retained<Node> node = node_.lock();
    if (!node || !action_)
        return complete();
    if (exclusive_)
        node->stopAllActions();
    NodeActionManager::getInstance()->add(this, exclusive_);
    // Completing the node's earlier steps may have cancelled this one.
    if (!isRunning())
        return;

    // The action is used up: a second run finds none and completes at once. The step leaves the
    // list before completing, so a follower on the same node does not find it there.
    Action* whole = act::sequence({std::exchange(action_, nullptr), act::call(continuation([this] {
                                       NodeActionManager::getInstance()->remove(this);
                                       complete();
                                   }))});
    if (ReconnectManager::getInstance()->isSpeedingUp())
        whole = act::speed(whole, std::max(1.f, AppSettings::getInstance()->getFloat(Setting::CatchUpSpeed)));
    node->runAction(whole);
}

void NodeAction::cancel()
{
    const Retained<NodeAction> held = this;
    // Read before cancelling clears it; a finished step must not stop actions that others have
    // since started on the node.
    const bool wasRunning = isRunning();
    ScriptAction::cancel();
    NodeActionManager::getInstance()->remove(this);
    if (wasRunning && node_)
        node_->stopAllActions();
}

DelayAction* DelayAction::create(Node* node, float seconds)
{
    return make<DelayAction>(node, act::delay(seconds), "", true);
}

NodeActionManager* NodeActionManager::getInstance()
{
    static auto* instance = new NodeActionManager;
    return instance;
}

template <class Predicate>
std::vector<Retained<NodeAction>> NodeActionManager::takeOut(Predicate matches)
{
    std::vector<Retained<NodeAction>> taken;
    // Newest first. The steps leave the list before their callbacks run, since those may add or
    // remove steps, and the copies keep them alive meanwhile.
    std::copy_if(steps_.rbegin(), steps_.rend(), std::back_inserter(taken), matches);
    std::erase_if(steps_, matches);
    return taken;
}

void NodeActionManager::add(NodeAction* step, bool exclusive)
{
    prune();
    // The new step is not listed yet, so it is not completed with the others; their callbacks may
    // cancel it, hence the check below.
    if (exclusive)
        removeForNode(step->node_);
    if (step->isRunning())
        steps_.emplace_back(step);
}

void NodeActionManager::remove(NodeAction* step)
{
    takeOut([step](NodeAction* listed) { return listed == step; });
}

std::vector<Retained<NodeAction>> NodeActionManager::removeForNode(Node* node)
{
    auto taken = takeOut([node](NodeAction* step) { return step->node_ == node; });
    for (NodeAction* step : taken)
        step->complete();
    return taken;
}

void NodeActionManager::prune()
{
    for (NodeAction* step : takeOut([](NodeAction* listed) { return !listed->node_; }))
        step->strand();
}

GroupAction::GroupAction(const std::vector<ScriptAction*>& steps, const std::string& name) : ScriptAction(name)
{
    for (ScriptAction* step : steps)
        add(step);
}

void GroupAction::add(ScriptAction* step)
{
    if (step)
        own(steps_.emplace_back(step));
}

void GroupAction::clear()
{
    const auto dropped = std::exchange(steps_, {});
    abandon();
}

void GroupAction::finish()
{
    // Emptied before completing, as the callback may queue new steps.
    const auto dropped = std::exchange(steps_, {});
    complete();
}

void SequenceAction::runFrom(size_t index)
{
    index_ = index;
    if (index < steps().size())
        steps()[index]->run(continuation([this, index] { runFrom(index + 1); }));
    else
        finish();
}

void SequenceAction::cancel()
{
    const Retained<ScriptAction> current = isRunning() && index_ < steps().size() ? steps()[index_] : nullptr;
    GroupAction::cancel();
    if (current)
        current->cancel();
}

void SpawnAction::start()
{
    // One more than there are steps, so that it cannot finish before all have been started.
    unfinished_ = steps().size() + 1;
    // With three steps the count starts at 4, and the closing call takes off the extra one. An
    // empty group goes from 1 to 0 and finishes at once.
    const Done oneDone = continuation([this] {
        if (--unfinished_ == 0)
            finish();
    });
    for (ScriptAction* step : std::vector(steps())) {
        if (isRunning())
            step->run(oneDone);
    }
    oneDone();
}

void SpawnAction::cancel()
{
    const auto all = steps();
    GroupAction::cancel();
    for (ScriptAction* step : all)
        step->cancel();
}

void ScriptDirector::enqueue(ScriptAction* step)
{
    // Added first, so that a run started here finds it; a queue already running reaches it too,
    // since runFrom reads the size afresh each time.
    add(step);
    if (!isRunning())
        run([this] { raiseCompleted(); });
}

void ScriptDirector::cancel()
{
    const Retained<ScriptDirector> held = this;
    SequenceAction::cancel();
    clear();
}

void ScriptDirector::raiseCompleted()
{
    // Calls a copy, so the listener may replace itself.
    if (const Done completed = completed_)
        completed();
}

} // namespace tolvy
