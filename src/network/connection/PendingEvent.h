#pragma once

#include "ids/Event.h"
#include "network/connection/Answer.h"
#include "network/connection/NetworkCommand.h"
#include "network/connection/Wallet.h"

#include <set>

namespace tolvy {

/// Where a request stands in its life. It changes only through `PendingEvent::meet`.
enum class Stage {
    /// Nothing of it is written yet: it waits for its turn, or for the session to be open.
    Waiting,
    /// Written on the current link. It holds its turn until its answer, the link's loss or the end of its turn, and
    /// times out when its time-out is up.
    OnItsWay,
    /// On its way but out of time: its time-out was dealt with, or it has none and its turn is over. It takes its
    /// answer should that come, but holds nothing.
    OutOfTime,
    /// On its way, but the scene that asked for it has gone: it holds its turn until that is over, and takes one
    /// answer, which is nobody's and goes where a push of its code goes.
    Left,
    /// Left, and its turn over. It still takes one answer of its own, but holds nothing.
    Stale,
    /// Went on a link that was lost, and goes again once its scene says that it is back (`redoPendingEvents`).
    ToSendAgain,
    /// An answered top-up, holding the turn of the other top-ups until a read asked after its answer is in.
    Settling,
    /// Answered, sent for nothing, dropped or forgotten.
    Done,
};

/// What can happen to a request.
enum class Happening {
    /// Its turn has come on an open session, under the login record that it belongs to.
    TurnCame,
    /// Its turn has come, but the login record that it was asked under is no longer in force.
    OwnerGone,
    Answered,
    /// Its turn has lasted its time.
    TurnOver,
    /// Its time-out is up, and is being dealt with: by its handler, or by a reconnection.
    TimedOut,
    SceneLeft,
    /// The scene drops what it waits for: the received events are gone with it.
    SceneDropped,
    LinkLost,
    /// The scene is back after a reconnection; `isSentAgainLater` when a later request sends the same bytes again.
    Redone,
    /// A request that could take its answer goes, and `isSameAs` it when the two send the same bytes and an answer to
    /// this one would do for that one too.
    KindGoes,
    /// A request left behind and out of its turn, which went before it and could take its answer, has taken an
    /// answer: one that may have been this one's.
    AnswerDoubted,
    /// A read asked after its answer is in.
    Settled,
    /// The player's login record has ended, and with it the session that it had.
    SignedOut,
};

/// A request that waits for one of its replies: first for its turn, then on its way.
class PendingEvent : public Ref {
public:
    /// How far a request outlives the scene that asked for it.
    enum class Scope {
        /// A read, or a move to a place: dropped with its scene unless it is on its way.
        Scene,
        /// Changes what the server keeps for the player: it goes whatever the scene, without the scene's handlers.
        Player,
        /// Moves money, or reads the balances: it keeps its handlers across scenes.
        Money,
        /// Opens or resumes the session: the first frame on its link, which it outlives no scene for.
        Session,
    };

    /// What the one who changed its stage is to do about it.
    enum class Act {
        Nothing,
        /// Write it on the current link.
        Write,
        /// Call its lost handler, once the list of requests is whole again.
        TellLost,
    };

    /// `owner` is the login record under which it was asked for. Its turn lasts `turnSeconds` from each time that it
    /// goes, whatever becomes of its time-out.
    PendingEvent(NetworkCommand* command, Replies replies, Waiting waiting, Wallet::Stamp owner, float turnSeconds);

    /// It opens or resumes the session.
    void opensSession() { scope_ = Scope::Session; }

    Stage stage() const { return stage_; }
    Scope scope() const { return scope_; }
    /// Changes its stage as the rules say for what has happened, and says what is to be done about it.
    Act meet(Happening happening, bool isSameAs = false);

    int8_t getCode() const;
    Wallet::Stamp getOwner() const { return owner_; }
    /// The client's own sign-in again gave the account another login record, which carries on what this one asked.
    void carryOn(Wallet::Stamp owner) { owner_ = owner; }
    bool movesMoney() const { return waiting_.redo == Redo::Money; }
    /// Whether sending it twice does what sending it once does.
    bool mayGoTwice() const { return waiting_.redo == Redo::Yes || waiting_.redo == Redo::Write; }
    bool outlivesScene() const { return scope_ == Scope::Money || scope_ == Scope::Session; }
    /// Whether its turn lasts until a read asked after its answer is in.
    bool awaitsLevelUp() const { return waiting_.levelUp != LevelUp::Unrelated; }
    bool isSessionOpener() const { return scope_ == Scope::Session; }
    /// It only waits for the session to be open, and then goes without waiting for anything.
    bool waitsForNothing() const { return codes_.empty(); }
    /// Whether the one who asked for it still waits for its answer: its scene, or the player wherever they are.
    bool isAskersStill() const { return !handlers_.empty(); }

    /// Whether it is written, and takes its answer should that come.
    bool takesAnswer() const;
    /// Whether a request that a message could take for its own answer waits until this one is done.
    bool holdsTurn() const { return stage_ == Stage::OnItsWay || stage_ == Stage::Left || stage_ == Stage::Settling; }

    /// Null when the request does not wait for that code.
    const Handler* findHandler(int8_t code) const;
    /// Whether the message is its answer.
    bool isAnsweredBy(const BKEvent& event) const;
    /// Whether a message could answer both this request and `other`, or a level-up could follow the one and answer the
    /// other, so that the two may not be in flight together.
    bool isConfusedWith(const PendingEvent& other) const;
    /// Whether the two send the same bytes.
    bool isSameAs(const PendingEvent& other) const;
    /// Whether the answer to a request asked before it, which sends the same bytes, would do for it: not for the read
    /// of the balances, nor for money, whose figures count only as of when it was asked.
    bool isServedByAnEarlierAnswer() const { return !movesMoney() && waiting_.redo != Redo::Balances; }

    /// Its turn has lasted its time, and it has no time-out still to be dealt with.
    bool isTurnOver(double now) const;
    bool hasTimedOut(double now) const;
    /// After a reconnection for a time-out, no request times out again; each turn still ends.
    void clearTimeout() { waiting_.timeout = 0; }
    const std::function<void()>& getTimeoutHandler() const { return waiting_.onTimeout; }
    const std::function<void()>& getLostHandler() const { return waiting_.onLost; }

    /// It is on its way, as the `order`th request written, on the link of that number, with its clock and turn
    /// started afresh at `now` (in the time that the app has spent in front).
    void sentOn(int link, double now, int64_t order);
    /// As `sentOn`, and queues it for the output thread.
    void go(int link, double now, int64_t order);
    /// Which link it went on: its answer comes on no other.
    int getLink() const { return link_; }
    /// Of two requests written, the one with the lower number went first.
    int64_t getOrder() const { return order_; }

    /// Gives up the handlers that it has let go of, for the caller to destroy once the list of requests is whole
    /// again: what they hold may come back to the list as it dies.
    HandlerMap takeRetired() { return std::exchange(retired_, {}); }

private:
    /// Its scene has gone: it keeps the codes that answer it, so that no other request takes its answer.
    void leave();
    Stage afterLinkLost(Act& act) const;

    Retained<NetworkCommand> command_;
    /// The codes of its replies, which it keeps when its scene goes and takes its handlers with it.
    std::set<int8_t> codes_;
    HandlerMap handlers_;
    HandlerMap retired_;
    Answer answer_;
    Waiting waiting_;
    Wallet::Stamp owner_;
    float turnSeconds_;
    Scope scope_;
    Stage stage_ = Stage::Waiting;
    int link_ = 0;
    int64_t order_ = 0;
    double start_ = 0;
};

} // namespace tolvy
