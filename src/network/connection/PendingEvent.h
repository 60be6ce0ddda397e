#pragma once

#include "ids/Event.h"
#include "network/connection/NetworkCommand.h"

namespace tolvy {

/// A request that waits for one of its replies.
class PendingEvent : public Ref {
public:
    /// `owner` is the player who was signed in when it was sent, or 0.
    PendingEvent(NetworkCommand* command, HandlerMap handlers, Redo redo, int32_t owner);

    int8_t getCode() const;
    int32_t getOwner() const { return owner_; }
    bool isRedo() const { return redo_ == Redo::Yes; }
    bool movesMoney() const { return redo_ == Redo::Money; }
    /// Whether it goes on waiting for its reply in the next scene.
    bool outlivesScene() const { return redo_ == Redo::Money || redo_ == Redo::Balances; }

    void when(Event event, Handler handler);
    /// Null when the request does not wait for that code.
    const Handler* findHandler(int8_t code) const;

    /// Starts the clock. With 0 seconds or less the request never times out.
    void setTimeout(float seconds, std::function<void()> onTimeout);
    void clearTimeout() { timeout_ = 0; }
    bool hasTimedOut() const;
    const std::function<void()>& getTimeoutHandler() const { return onTimeout_; }
    /// What to call at once when the link drops before the reply comes.
    void whenLost(std::function<void()> onLost) { onLost_ = std::move(onLost); }
    const std::function<void()>& getLostHandler() const { return onLost_; }

    /// Queues the request again and starts its clock afresh.
    void resend();

private:
    Retained<NetworkCommand> command_;
    HandlerMap handlers_;
    Redo redo_;
    int32_t owner_;
    double start_ = 0;
    float timeout_ = 0;
    std::function<void()> onTimeout_;
    std::function<void()> onLost_;
};

} // namespace tolvy
