#include "network/connection/PendingEvent.h"

#include "core/util/GameTime.h"
#include "network/wire/BKEvent.h"
#include "network/wire/NetworkPackage.h"

#include <algorithm>

namespace tolvy {

PendingEvent::PendingEvent(NetworkCommand* command, Replies replies, Redo redo, Wallet::Stamp owner)
    : command_(command),
      handlers_(std::move(replies.handlers)),
      answer_(std::move(replies.answer)),
      redo_(redo),
      owner_(owner)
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
    onTimeout_ = {};
    onLost_ = {};
    HandlerMap handlers;
    for (auto& [code, handler] : handlers_)
        handlers[code] = std::exchange(handler, {});
    return handlers;
}

void PendingEvent::setTimeout(float seconds, std::function<void()> onTimeout)
{
    start_ = GameTime::getTime();
    timeout_ = seconds;
    onTimeout_ = std::move(onTimeout);
}

bool PendingEvent::hasTimedOut() const
{
    return timeout_ > 0 && start_ + timeout_ < GameTime::getTime();
}

void PendingEvent::sentOn(int link)
{
    start_ = GameTime::getTime();
    link_ = link;
}

void PendingEvent::resend(int link)
{
    sentOn(link);
    command_->enqueue();
}

} // namespace tolvy
