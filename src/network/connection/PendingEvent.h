#pragma once

#include "ids/Event.h"
#include "network/connection/Answer.h"
#include "network/connection/NetworkCommand.h"
#include "network/connection/Wallet.h"

namespace tolvy {

/// A request that waits for one of its replies.
class PendingEvent : public Ref {
public:
    /// `owner` is the login record under which it was sent.
    PendingEvent(NetworkCommand* command, Replies replies, Redo redo, Wallet::Stamp owner);

    int8_t getCode() const;
    Wallet::Stamp getOwner() const { return owner_; }
    bool isRedo() const { return redo_ == Redo::Yes; }
    bool movesMoney() const { return redo_ == Redo::Money; }
    /// Whether it goes on waiting for its reply in the next scene.
    bool outlivesScene() const { return redo_ == Redo::Money || redo_ == Redo::Balances; }

    /// Null when the request does not wait for that code.
    const Handler* findHandler(int8_t code) const;
    /// Whether the message is its answer.
    bool isAnsweredBy(const BKEvent& event) const;
    /// Whether a message could answer both this request and `other`, so that the two may not be in flight together.
    bool isConfusedWith(const PendingEvent& other) const;
    /// Whether the two send the same bytes.
    bool isSameAs(const PendingEvent& other) const;

    /// Its scene has gone: it still waits for its answer, so that no other request takes it, but does nothing with
    /// it. Gives back the handlers, for the caller to destroy once the list of requests is whole again.
    HandlerMap abandon();
    bool isAbandoned() const { return isAbandoned_; }

    /// Whether a request that a message could take for its own answer waits until this one is answered.
    bool holdsTurn() const { return holdsTurn_; }
    /// Stops the clock, and lets the next go (`ServerAPI::giveUp`).
    void giveUp() { clearTimeout(), holdsTurn_ = false; }

    /// Starts the clock. With 0 seconds or less the request never times out.
    void setTimeout(float seconds, std::function<void()> onTimeout);
    void clearTimeout() { timeout_ = 0; }
    bool hasTimedOut() const;
    const std::function<void()>& getTimeoutHandler() const { return onTimeout_; }
    /// What to call at once when the link drops before the reply comes.
    void whenLost(std::function<void()> onLost) { onLost_ = std::move(onLost); }
    const std::function<void()>& getLostHandler() const { return onLost_; }

    /// It is on its way, on the link of that number: starts its clock afresh.
    void sentOn(int link);
    /// Queues the request on the link of that number, and starts its clock afresh.
    void resend(int link);
    /// Which link it went on: its answer comes on no other.
    int getLink() const { return link_; }

private:
    Retained<NetworkCommand> command_;
    HandlerMap handlers_;
    Answer answer_;
    Redo redo_;
    Wallet::Stamp owner_;
    bool isAbandoned_ = false;
    bool holdsTurn_ = true;
    int link_ = 0;
    double start_ = 0;
    float timeout_ = 0;
    std::function<void()> onTimeout_;
    std::function<void()> onLost_;
};

} // namespace tolvy
