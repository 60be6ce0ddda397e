#pragma once

#include "ids/Event.h"
#include "network/connection/NetworkCommand.h"
#include "network/connection/Wallet.h"

namespace tolvy {

/// A request that waits for one of its replies.
class PendingEvent : public Ref {
public:
    /// `owner` is the login record under which it was sent. With a `namedPlayer`, it waits only for a reply that
    /// names that player first.
    PendingEvent(NetworkCommand* command, HandlerMap handlers, Redo redo, Wallet::Stamp owner, int32_t namedPlayer = 0);

    int8_t getCode() const;
    Wallet::Stamp getOwner() const { return owner_; }
    bool isRedo() const { return redo_ == Redo::Yes; }
    bool movesMoney() const { return redo_ == Redo::Money; }
    /// Whether it goes on waiting for its reply in the next scene.
    bool outlivesScene() const { return redo_ == Redo::Money || redo_ == Redo::Balances; }

    void when(Event event, Handler handler);
    /// Null when the request does not wait for that code.
    const Handler* findHandler(int8_t code) const;
    /// Whether the message is one of its replies.
    bool isAnsweredBy(const BKEvent& event) const;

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
    Wallet::Stamp owner_;
    int32_t namedPlayer_;
    double start_ = 0;
    float timeout_ = 0;
    std::function<void()> onTimeout_;
    std::function<void()> onLost_;
};

} // namespace tolvy
