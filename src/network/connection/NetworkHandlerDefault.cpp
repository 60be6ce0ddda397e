/*
 * Keeps received events in one locked queue and serves one a call. Time-outs are looked at only
 * when the queue is empty and no reconnection is running, so a reply that is already queued is
 * served before its request can be given up. The lock is held only while the queue itself is read
 * or changed, not while an event is handled.
 */
#include "network/connection/NetworkHandlerDefault.h"

#include "core/util/Log.h"
#include "network/connection/MoneyRequests.h"
#include "network/connection/PendingEvent.h"
#include "network/connection/ReconnectManager.h"
#include "network/connection/ServerAPI.h"
#include "network/connection/Wallet.h"
#include "network/wire/BKEvent.h"
#include "network/wire/Events.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace tolvy {
namespace {

/// The events that the input thread has read and no scene has served yet.
struct EventQueue {
    std::mutex lock;
    std::deque<Retained<BKEvent>> events;
};

// Never destroyed: the input thread may still be running when the process ends.
EventQueue& queue()
{
    static auto* shared = new EventQueue;
    return *shared;
}

Retained<BKEvent> takeOldest()
{
    // Stays null when the queue is empty, which sends `serveNextEvent` on to the time-outs.
    Retained<BKEvent> oldest;
    const std::lock_guard guard(queue().lock);
    if (auto& events = queue().events; !events.empty()) {
        oldest = events.front();
        events.pop_front();
    }
    return oldest;
}

void serveTimeout(PendingEvent& request)
{
    // A copy, because the handler may drop the request.
    if (const auto onTimeout = request.getTimeoutHandler()) {
        // Comes before the handler, since `request` may no longer exist once that has run.
        ServerAPI::giveUp(request);
        onTimeout();
        return;
    }
    const int8_t code = request.getCode();
    debug("NetworkHandlerDefault::serveNextEvent timedout %s (%d)", Events::getName(code), int{code});
    ServerAPI::resetTimeout();
    ReconnectManager::getInstance()->startReconnect();
}

bool endsSession(const BKEvent* event)
{
    return std::ranges::any_of(std::array{Event::LoggedOutByServer, Event::Kicked, Event::SessionRefused},
                               [event](Event ending) { return Events::get(ending) == event->getType(); });
}

} // namespace

void NetworkHandlerDefault::queueEvent(BKEvent* event)
{
    enqueue(event);
}

void NetworkHandlerDefault::enqueue(Retained<BKEvent> event)
{
    const std::lock_guard guard(queue().lock);
    queue().events.push_back(std::move(event));
}

void NetworkHandlerDefault::serveNextEvent()
{
    if (const Retained<BKEvent> event = takeOldest()) {
        onCustomEvent(event);
        return;
    }
    // A time-out served now could call `startReconnect` while a reconnection is already under way.
    if (ReconnectManager::getInstance()->isReconnecting())
        return;
    if (PendingEvent* request = ServerAPI::getTimedoutEvent())
        serveTimeout(*request);
}

int NetworkHandlerDefault::count()
{
    const std::lock_guard guard(queue().lock);
    return static_cast<int>(queue().events.size());
}

void NetworkHandlerDefault::reset()
{
    debug("NetworkHandlerDefault::reset");
    size_t dropped = 0;
    {
        // The block frees the lock before the wallet and the reconnection are called, as a call
        // back into this queue would deadlock.
        const std::lock_guard guard(queue().lock);
        // With ten events queued, three of them about money, those three stay in their order,
        // `dropped` is 7 and the balances are put in doubt.
        dropped = std::erase_if(queue().events,
                                [](const Retained<BKEvent>& event) { return !MoneyRequests::isMoney(*event); });
    }
    if (dropped > 0)
        Wallet::doubt();
    ReconnectManager::getInstance()->reset();
}

bool NetworkHandlerDefault::isDisconnected()
{
    return std::ranges::any_of(getEvents(), endsSession);
}

std::vector<BKEvent*> NetworkHandlerDefault::getEvents()
{
    const std::lock_guard guard(queue().lock);
    // These are plain pointers without a handle of their own, so one may dangle once its event has
    // been served or dropped by `reset`.
    return {queue().events.begin(), queue().events.end()};
}

} // namespace tolvy
