#include "network/connection/PendingEvent.h"

#include "core/util/GameTime.h"
#include "network/wire/BKEvent.h"
#include "network/wire/BufferReader.h"
#include "network/wire/Events.h"

namespace tolvy {

PendingEvent::PendingEvent(NetworkCommand* command, HandlerMap handlers, Redo redo, Wallet::Stamp owner,
                           int32_t namedPlayer)
    : command_(command), handlers_(std::move(handlers)), redo_(redo), owner_(owner), namedPlayer_(namedPlayer)
{}

int8_t PendingEvent::getCode() const
{
    return command_->getEvent()->getType();
}

void PendingEvent::when(Event event, Handler handler)
{
    handlers_[Events::get(event)] = std::move(handler);
}

const Handler* PendingEvent::findHandler(int8_t code) const
{
    const auto found = handlers_.find(code);
    return found == handlers_.end() ? nullptr : &found->second;
}

bool PendingEvent::isAnsweredBy(const BKEvent& event) const
{
    return findHandler(event.getType()) && (namedPlayer_ == 0 || BufferReader(event).readInt() == namedPlayer_);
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

void PendingEvent::resend()
{
    start_ = GameTime::getTime();
    command_->enqueue();
}

} // namespace tolvy
