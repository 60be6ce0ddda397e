#pragma once

#include "ids/Event.h"
#include "network/connection/Answer.h"
#include "network/connection/NetworkCommand.h"
#include "network/connection/Wallet.h"

namespace tolvy {

/// A request that waits for one of its replies: first for its turn, then on its way.
class PendingEvent : public Ref {
public:
    /// `owner` is the login record under which it was asked for. Its turn lasts `turnSeconds` from each time that it
    /// goes, whatever becomes of its time-out.
    PendingEvent(NetworkCommand* command, Replies replies, Waiting waiting, Wallet::Stamp owner, float turnSeconds);

    int8_t getCode() const;
    Wallet::Stamp getOwner() const { return owner_; }
    bool isRedo() const { return waiting_.redo == Redo::Yes; }
    bool movesMoney() const { return waiting_.redo == Redo::Money; }
    /// Whether it goes on waiting for its reply in the next scene.
    bool outlivesScene() const { return movesMoney() || waiting_.redo == Redo::Balances; }
    /// Whether its turn lasts until a read asked after its answer is in.
    bool awaitsLevelUp() const { return waiting_.levelUp != LevelUp::Unrelated; }

    /// It opens or resumes the session, and so is the first frame on its link.
    void opensSession() { opensSession_ = true; }
    bool isSessionOpener() const { return opensSession_; }

    /// Null when the request does not wait for that code.
    const Handler* findHandler(int8_t code) const;
    /// Whether the message is its answer.
    bool isAnsweredBy(const BKEvent& event) const;
    /// Whether a message could answer both this request and `other`, or a level-up could follow the one and answer the
    /// other, so that the two may not be in flight together.
    bool isConfusedWith(const PendingEvent& other) const;
    /// Whether the two send the same bytes.
    bool isSameAs(const PendingEvent& other) const;

    /// Its scene has gone: it still waits for its answer, so that no other request takes it, but does nothing with
    /// it and never times out. Gives back the handlers, for the caller to destroy once the list of requests is whole
    /// again.
    HandlerMap abandon();
    bool isAbandoned() const { return isAbandoned_; }

    /// Whether a request that a message could take for its own answer waits until this one is answered.
    bool holdsTurn() const { return holdsTurn_; }
    /// Its turn has lasted its time, and its time-out, if it still has one, has not yet been dealt with.
    bool isTurnOver() const;
    /// Stops the clock, and lets the next go (`ServerAPI::giveUp`).
    void giveUp() { clearTimeout(), holdsTurn_ = false; }

    void clearTimeout() { waiting_.timeout = 0; }
    bool hasTimedOut() const;
    const std::function<void()>& getTimeoutHandler() const { return waiting_.onTimeout; }
    const std::function<void()>& getLostHandler() const { return waiting_.onLost; }

    /// It is on its way, on the link of that number: starts its clock and its turn afresh.
    void sentOn(int link);
    /// Queues the request on the link of that number, as `sentOn` has it.
    void go(int link);
    /// It only waits for the session to be open, and then goes without waiting for anything.
    bool waitsForNothing() const { return handlers_.empty(); }
    /// Which link it went on: its answer comes on no other.
    int getLink() const { return link_; }

private:
    Retained<NetworkCommand> command_;
    HandlerMap handlers_;
    Answer answer_;
    Waiting waiting_;
    Wallet::Stamp owner_;
    float turnSeconds_;
    bool opensSession_ = false;
    bool isAbandoned_ = false;
    bool holdsTurn_ = true;
    int link_ = 0;
    double start_ = 0;
};

} // namespace tolvy
