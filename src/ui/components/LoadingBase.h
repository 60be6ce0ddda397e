#pragma once

#include "ui/components/ComponentBase.h"

namespace tolvy {

/// The busy overlay. It counts the operations that are under way, leaves when none is, and gives up after a time-out
/// that runs from the first of them. The time-out counts only while the app is in front: what the overlay waits for
/// may well come while it is away, and is served on its return before any time-out.
class LoadingBase : public Node {
public:
    static constexpr float MAX_DURATION = 8;
    static constexpr float MIN_DURATION = 0;
    static constexpr float DELAY_DURATION = 0;

    /// The blocker, which may be null, swallows touches and leaves together with the overlay. The caller adds both.
    static LoadingBase* create(Node* content, Node* blocker) { return make<LoadingBase>(content, blocker); }
    LoadingBase(Node* content, Node* blocker);

    /// From the start on, and not only once the overlay shows in the next frame: a Back or a second tap that comes in
    /// the frame of the start must wait as well.
    bool isLoading() const { return state_ != State::Idle && count_ > 0; }
    void start();
    void stop() { --count_; }
    void forceStop() { count_ = 0; }
    void finish();

    void onStart(Callback started) { started_ = std::move(started); }
    void onUpdate(std::function<void(float elapsed, LoadingBase*)> updated) { updated_ = std::move(updated); }
    void onFinish(Callback finished) { finished_ = std::move(finished); }
    /// No seconds means `MAX_DURATION`.
    void onTimeout(Callback timedOut, float seconds = 0);

    void onEnter() override;
    void update(float seconds) override;

private:
    enum class State { Pending, Shown, Stopping, Idle };

    State state_ = State::Idle;
    int count_ = 0;
    float elapsed_ = 0;
    float timeout_ = MAX_DURATION;
    Weak<Node> blocker_;
    Callback started_;
    Callback finished_;
    Callback timedOut_;
    std::function<void(float, LoadingBase*)> updated_;
};

} // namespace tolvy
