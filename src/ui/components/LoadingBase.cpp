/*
 * Runs a busy overlay as a small state machine that update drives frame by frame. A start makes it
 * Pending and hidden, and a later update shows it. The calls that lower the count change nothing
 * at once: the next update sees zero and finishes.
 */
#include "ui/components/LoadingBase.h"

#include "ui/layout/TUI.h"

namespace tolvy {

LoadingBase::LoadingBase(Node* content, Node* blocker) : blocker_(blocker)
{
    setName("loading");
    Node::setContentSize(content->getContentSize());
    addChild(content);
    TUI::alignCenter(content);
    if (blocker)
        TUI::onClick(blocker);
}

void LoadingBase::start()
{
    if (state_ == State::Idle) {
        setVisible(false);
        elapsed_ = 0;
        callIfSet(started_);
    }
    state_ = State::Pending;
    ++count_;
}

void LoadingBase::finish()
{
    // Going Idle first makes a second finish, such as one from within a callback, return here.
    if (std::exchange(state_, State::Idle) == State::Idle)
        return;
    // Removal from the parent may drop the last other reference, and finished_ is still to be
    // called.
    const Retained<Node> held = this;
    TUI::remove(blocker_);
    removeFromParent();
    callIfSet(finished_);
}

void LoadingBase::onTimeout(Callback timedOut, float seconds)
{
    timedOut_ = std::move(timedOut);
    timeout_ = seconds > 0 ? seconds : MAX_DURATION;
}

void LoadingBase::onEnter()
{
    scheduleUpdate();
    Node::onEnter();
}

void LoadingBase::update(float seconds)
{
    const float elapsed = elapsed_ += seconds;
    if (count_ == 0 && state_ != State::Idle)
        state_ = State::Stopping;

    if (state_ == State::Shown && elapsed >= timeout_) {
        callIfSet(timedOut_);
        finish();
    } else if (state_ == State::Stopping && elapsed >= MIN_DURATION) {
        finish();
    } else if (state_ == State::Pending && elapsed >= DELAY_DURATION) {
        setVisible(true);
        state_ = State::Shown;
    }
    if (state_ != State::Idle)
        callIfSet(updated_, elapsed, this);
}

} // namespace tolvy
