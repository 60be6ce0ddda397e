/*
 * Moves one request through its stages, from waiting for its turn to done. Whoever keeps the
 * requests reports each happening to `meet`, which sets the new stage and returns an `Act` that
 * the caller must carry out, since nothing is written or called back from there. `go` then stamps
 * the link, clock and order and queues the command. The time checks only report; the stage moves
 * when their result comes back through `meet`. The codes are kept apart from the handlers, so a
 * request whose scene has gone still recognises its answer.
 */
#include "network/connection/PendingEvent.h"

#include "network/wire/BKEvent.h"
#include "network/wire/NetworkPackage.h"

#include <algorithm>

namespace tolvy {
namespace {

// Never gives `Session`: that scope comes only from `opensSession`, called after construction.
// `No` and `Yes` both end as `Scene`; they differ later, when the link is lost.
PendingEvent::Scope scopeOf(Redo redo)
{
    switch (redo) {
    case Redo::Write:
    case Redo::Once: return PendingEvent::Scope::Player;
    case Redo::Money:
    case Redo::Balances: return PendingEvent::Scope::Money;
    case Redo::No:
    case Redo::Yes: break;
    }
    return PendingEvent::Scope::Scene;
}

} // namespace

// `scope_` is worked out from `waiting_`, not from the parameter, which has been moved from by
// then. This relies on `waiting_` being declared before `scope_` in the class.
PendingEvent::PendingEvent(NetworkCommand* command, Replies replies, Waiting waiting, Wallet::Stamp owner,
                           float turnSeconds)
    : command_(command),
      handlers_(std::move(replies.handlers)),
      answer_(std::move(replies.answer)),
      waiting_(std::move(waiting)),
      owner_(owner),
      turnSeconds_(turnSeconds),
      scope_(scopeOf(waiting_.redo))
{
    for (const auto& entry : handlers_)
        codes_.insert(entry.first);
}

// The one place where a request's stage changes. Each happening applies to the stages named in its case, and leaves
// every other stage as it is.
PendingEvent::Act PendingEvent::meet(Happening happening, bool isSameAs)
{
    // Taken before the switch, so the cases judge the stage that the request had when the
    // happening arrived.
    const bool isWritten = takesAnswer();
    Act act = Act::Nothing;
    switch (happening) {
    case Happening::TurnCame:
        if (stage_ == Stage::Waiting) {
            act = Act::Write;
            // With no codes there is no answer to wait for, so writing it ends it. With codes but
            // no handlers its scene left while it waited, so it starts out as `Left`.
            stage_ = waitsForNothing() ? Stage::Done : isAskersStill() ? Stage::OnItsWay : Stage::Left;
        }
        break;
    case Happening::OwnerGone:
        if (stage_ == Stage::Waiting)
            stage_ = Stage::Done;
        break;
    case Happening::SignedOut:
        // The session that its request would resume is the record's that has ended.
        if (stage_ == Stage::Waiting || stage_ == Stage::ToSendAgain || (scope_ == Scope::Session && isWritten))
            stage_ = Stage::Done;
        break;
    case Happening::Answered:
        // Only a top-up whose asker still waits goes on holding its turn; any other written
        // request ends with its first answer.
        if (isWritten)
            stage_ = awaitsLevelUp() && isAskersStill() ? Stage::Settling : Stage::Done;
        break;
    case Happening::TurnOver:
        if (stage_ == Stage::OnItsWay)
            stage_ = Stage::OutOfTime;
        else if (stage_ == Stage::Left)
            stage_ = Stage::Stale;
        break;
    case Happening::TimedOut:
        if (stage_ == Stage::OnItsWay)
            stage_ = Stage::OutOfTime;
        break;
    case Happening::SceneLeft:
        if (scope_ == Scope::Money || scope_ == Scope::Session || stage_ == Stage::Done || stage_ == Stage::Settling)
            break;
        // A read still waiting dies with its scene, but one that waits for no answer stays and is
        // sent on its turn. A `Player` request due to go again returns to `Waiting`, because no
        // scene is left to ask for the redo.
        if (scope_ == Scope::Scene &&
            (stage_ == Stage::ToSendAgain || (stage_ == Stage::Waiting && !waitsForNothing())))
            stage_ = Stage::Done;
        else if (stage_ == Stage::ToSendAgain)
            stage_ = Stage::Waiting;
        else if (stage_ == Stage::OnItsWay)
            stage_ = Stage::Left;
        else if (stage_ == Stage::OutOfTime)
            stage_ = Stage::Stale;
        leave();
        break;
    case Happening::SceneDropped:
        if (scope_ == Scope::Scene)
            stage_ = Stage::Done;
        break;
    case Happening::LinkLost: stage_ = afterLinkLost(act); break;
    case Happening::Redone:
        // When a later request sends the same bytes, this one ends unsent and the later one does
        // the work.
        if (stage_ == Stage::ToSendAgain) {
            act = isSameAs ? Act::Nothing : Act::Write;
            stage_ = isSameAs ? Stage::Done : isAskersStill() ? Stage::OnItsWay : Stage::Left;
        }
        break;
    case Happening::KindGoes:
        // One answer serves both.
        if ((stage_ == Stage::Stale || stage_ == Stage::Left) && isSameAs)
            stage_ = Stage::Done;
        break;
    case Happening::AnswerDoubted:
        // It goes again, for an answer of its own; should the first have been its own after all, the second is
        // nobody's.
        if (stage_ == Stage::OnItsWay && mayGoTwice())
            act = Act::Write;
        break;
    case Happening::Settled:
        if (stage_ == Stage::Settling)
            stage_ = Stage::Done;
        break;
    }
    // Every way to `Done` passes here, so a finished request holds no reply handlers beyond those
    // set aside in `retired_`.
    if (stage_ == Stage::Done)
        leave();
    return act;
}

// Gives the stage that follows a lost link, and sets `act` only where the asker must be told. A
// written `Once` request, for example, gives `Done` with `TellLost`, as the server may or may not
// have acted on it.
Stage PendingEvent::afterLinkLost(Act& act) const
{
    const Redo redo = waiting_.redo;
    if (stage_ == Stage::Waiting) {
        // What asks for money goes on the link that it was asked on, or not at all.
        if (scope_ != Scope::Money)
            return Stage::Waiting;
        act = Act::TellLost;
        return Stage::Done;
    }
    // A request that was settling ends here and frees its turn; one already due to go again stays
    // so through a second loss.
    if (!takesAnswer())
        return stage_ == Stage::ToSendAgain ? Stage::ToSendAgain : Stage::Done;
    switch (redo) {
    case Redo::Yes: return isAskersStill() ? Stage::ToSendAgain : Stage::Done;
    case Redo::Write:
        // Doing it twice does it once, so it goes again, for whoever asked, or for nobody.
        return isAskersStill() ? Stage::ToSendAgain : Stage::Waiting;
    case Redo::Once:
    case Redo::Money:
    case Redo::Balances: act = Act::TellLost; return Stage::Done;
    case Redo::No: break;
    }
    return Stage::Done;
}

// `onLost` is kept on purpose: `meet` calls this on reaching `Done`, and the caller may still have
// to run the lost handler for the `TellLost` that it gets back. A second call finds `handlers_`
// empty and leaves `retired_` as it was.
void PendingEvent::leave()
{
    waiting_.timeout = 0;
    waiting_.onTimeout = {};
    waiting_.onSent = {};
    for (auto& [code, handler] : std::exchange(handlers_, {}))
        retired_[code] = std::move(handler);
}

int8_t PendingEvent::getCode() const
{
    return command_->getEvent()->getType();
}

bool PendingEvent::takesAnswer() const
{
    switch (stage_) {
    case Stage::OnItsWay:
    case Stage::OutOfTime:
    case Stage::Left:
    case Stage::Stale: return true;
    case Stage::Waiting:
    case Stage::ToSendAgain:
    case Stage::Settling:
    case Stage::Done: break;
    }
    return false;
}

const Handler* PendingEvent::findHandler(int8_t code) const
{
    // The pointer leads into `handlers_`, so it must not be kept across a `meet` that may call
    // `leave`.
    const auto found = handlers_.find(code);
    return found == handlers_.end() ? nullptr : &found->second;
}

bool PendingEvent::isAnsweredBy(const BKEvent& event) const
{
    return codes_.contains(event.getType()) && answer_.accepts(event);
}

bool PendingEvent::isConfusedWith(const PendingEvent& other) const
{
    const LevelUp mine = waiting_.levelUp;
    const LevelUp theirs = other.waiting_.levelUp;
    // Two top-ups clash whatever their codes as soon as a level-up may answer either of them.
    if (awaitsLevelUp() && other.awaitsLevelUp() && (mine == LevelUp::MayAnswer || theirs == LevelUp::MayAnswer))
        return true;
    return std::ranges::any_of(codes_, [&](int8_t code) {
        return other.codes_.contains(code) && answer_.isConfusedWith(other.answer_, code);
    });
}

bool PendingEvent::isSameAs(const PendingEvent& other) const
{
    const NetworkPackage* mine = command_->getEvent()->getSource();
    const NetworkPackage* theirs = other.command_->getEvent()->getSource();
    // Without a source on both sides there are no bytes to compare, and the two count as
    // different.
    return mine && theirs && mine->getFrame() == theirs->getFrame();
}

bool PendingEvent::isTurnOver(double now) const
{
    // A time-out that is up goes first, so that it is dealt with before the turn ends. With no
    // time-out, a start at 100 and a turn of 10 seconds, the turn is still on at 110 and over just
    // after.
    return (stage_ == Stage::OnItsWay || stage_ == Stage::Left) && !hasTimedOut(now) && start_ + turnSeconds_ < now;
}

bool PendingEvent::hasTimedOut(double now) const
{
    // A time-out of 0 means none. Only `OnItsWay` can time out, so once `TimedOut` has been met
    // this stays false.
    return stage_ == Stage::OnItsWay && waiting_.timeout > 0 && start_ + waiting_.timeout < now;
}

void PendingEvent::sentOn(int link, double now, int64_t order)
{
    start_ = now;
    link_ = link;
    order_ = order;
}

void PendingEvent::go(int link, double now, int64_t order)
{
    sentOn(link, now, order);
    // Taken out before it is called, so a request that is written again does not report its
    // sending twice.
    if (const auto sent = std::exchange(waiting_.onSent, {}))
        Wallet::handle(owner_, sent);
    command_->enqueue();
}

} // namespace tolvy
