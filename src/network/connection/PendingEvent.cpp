#include "network/connection/PendingEvent.h"

#include "core/util/GameTime.h"
#include "network/wire/BKEvent.h"
#include "network/wire/NetworkPackage.h"

#include <algorithm>

namespace tolvy {

PendingEvent::PendingEvent(NetworkCommand* command, Replies replies, Waiting waiting, Wallet::Stamp owner,
                           float turnSeconds)
    : command_(command),
      handlers_(std::move(replies.handlers)),
      answer_(std::move(replies.answer)),
      waiting_(std::move(waiting)),
      owner_(owner),
      turnSeconds_(turnSeconds),
      start_(GameTime::getTime())
{}

int8_t PendingEvent::getCode() const
{
    return command_->getEvent()->getType();
}

const Handler* PendingEvent::findHandler(int8_t code) const
{
    const auto found = handlers_.find(code);
    return found == handlers_.end() ? nullptr : &found->second;
}

bool PendingEvent::isAnsweredBy(const BKEvent& event) const
{
    return findHandler(event.getType()) && answer_.accepts(event);
}

bool PendingEvent::isConfusedWith(const PendingEvent& other) const
{
    const LevelUp mine = waiting_.levelUp;
    const LevelUp theirs = other.waiting_.levelUp;
    if (awaitsLevelUp() && other.awaitsLevelUp() && (mine == LevelUp::MayAnswer || theirs == LevelUp::MayAnswer))
        return true;
    return std::ranges::any_of(handlers_, [&](const auto& entry) {
        return other.findHandler(entry.first) && answer_.isConfusedWith(other.answer_, entry.first);
    });
}

bool PendingEvent::isSameAs(const PendingEvent& other) const
{
    const NetworkPackage* mine = command_->getEvent()->getSource();
    const NetworkPackage* theirs = other.command_->getEvent()->getSource();
    return mine && theirs && mine->getFrame() == theirs->getFrame();
}

HandlerMap PendingEvent::abandon()
{
    isAbandoned_ = true;
    clearTimeout();
    waiting_.onTimeout = {};
    waiting_.onLost = {};
    waiting_.onSent = {};
    HandlerMap handlers;
    for (auto& [code, handler] : handlers_)
        handlers[code] = std::exchange(handler, {});
    return handlers;
}

bool PendingEvent::isTurnOver() const
{
    return holdsTurn_ && !hasTimedOut() && start_ + turnSeconds_ < GameTime::getTime();
}

bool PendingEvent::hasTimedOut() const
{
    return waiting_.timeout > 0 && start_ + waiting_.timeout < GameTime::getTime();
}

void PendingEvent::sentOn(int link)
{
    start_ = GameTime::getTime();
    link_ = link;
    holdsTurn_ = true;
}

void PendingEvent::go(int link)
{
    sentOn(link);
    if (const auto sent = std::exchange(waiting_.onSent, {}))
        Wallet::handle(owner_, sent);
    command_->enqueue();
}

} // namespace tolvy
