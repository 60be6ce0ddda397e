#include "network/connection/ServerAPI.h"

#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "core/util/Log.h"
#include "network/connection/MoneyRequests.h"
#include "network/connection/PendingEvent.h"
#include "network/connection/ReconnectManager.h"
#include "network/wire/BKEvent.h"
#include "network/wire/BufferReader.h"
#include "network/wire/Events.h"

#include <algorithm>
#include <functional>

namespace tolvy {
namespace {

/// The handlers of the server's events: those gathered for the next request, the scene's, the application's, and
/// those of the requests that wait.
struct Routes {
    HandlerMap tempEvents;
    int32_t namedPlayer = 0;
    HandlerMap sceneEvents;
    HandlerMap globalEvents;
    /// Oldest first.
    std::vector<Retained<PendingEvent>> pendingEvents;
};

Routes& routes()
{
    static auto* shared = new Routes;
    return *shared;
}

void call(const Handler& handler, const BKEvent& event)
{
    if (handler)
        handler(make<BufferReader>(event));
}

bool routeToRequest(const BKEvent& event)
{
    auto& pending = routes().pendingEvents;
    const auto found = std::ranges::find_if(pending, [&](auto& request) { return request->isAnsweredBy(event); });
    if (found == pending.end())
        return false;
    const Retained<PendingEvent> answered = *found;
    pending.erase(found);
    const Handler& handler = *answered->findHandler(event.getType());
    if (answered->movesMoney())
        MoneyRequests::answered(answered->getOwner(), handler, make<BufferReader>(event));
    else
        call(handler, event);
    return true;
}

bool routeTo(const HandlerMap& handlers, const BKEvent& event)
{
    const auto found = handlers.find(event.getType());
    if (found == handlers.end())
        return false;
    // A copy, because a handler that switches scene, or registers another, destroys the one in the map.
    call(Handler(found->second), event);
    return true;
}

} // namespace

void ServerAPI::once(Event event, Handler handler)
{
    routes().tempEvents[Events::get(event)] = std::move(handler);
}

void ServerAPI::naming(int32_t playerId)
{
    routes().namedPlayer = playerId;
}

void ServerAPI::when(Event event, Handler handler)
{
    routes().sceneEvents[Events::get(event)] = std::move(handler);
}

void ServerAPI::global(Event event, Handler handler)
{
    routes().globalEvents[Events::get(event)] = std::move(handler);
}

HandlerMap ServerAPI::getCallbacks()
{
    return std::exchange(routes().tempEvents, {});
}

void ServerAPI::addPendingEvents(NetworkCommand* command, const HandlerMap& handlers, float timeout,
                                 std::function<void()> onTimeout, Redo redo, std::function<void()> onLost)
{
    const int32_t namedPlayer = std::exchange(routes().namedPlayer, 0);
    if (handlers.empty())
        return;
    if (timeout == kDefaultTimeout)
        timeout = AppSettings::getInstance()->getFloat(Setting::ReplyTimeout);
    auto request =
        Retained<PendingEvent>::adopt(new PendingEvent(command, handlers, redo, Wallet::handling(), namedPlayer));
    request->setTimeout(timeout, std::move(onTimeout));
    request->whenLost(std::move(onLost));
    routes().pendingEvents.push_back(std::move(request));
}

void ServerAPI::processEvent(BKEvent* event)
{
    if (!MoneyRequests::isUnasked(*event) && routeToRequest(*event))
        return;
    if (routeTo(routes().sceneEvents, *event))
        ReconnectManager::getInstance()->processEvent(event);
    else
        routeTo(routes().globalEvents, *event);
}

bool ServerAPI::isWaiting()
{
    return std::ranges::any_of(routes().pendingEvents, [](auto& request) { return !request->outlivesScene(); });
}

bool ServerAPI::awaitsMoney()
{
    return std::ranges::any_of(routes().pendingEvents, &PendingEvent::movesMoney);
}

bool ServerAPI::awaitsKeptReply(int8_t code)
{
    return std::ranges::any_of(routes().pendingEvents, [code](auto& request) {
        return request->outlivesScene() && request->findHandler(code);
    });
}

PendingEvent* ServerAPI::getTimedoutEvent()
{
    const auto& pending = routes().pendingEvents;
    const auto found = std::ranges::find_if(pending, [](auto& request) { return request->hasTimedOut(); });
    return found == pending.end() ? nullptr : found->get();
}

void ServerAPI::resetTimeout()
{
    for (const auto& request : routes().pendingEvents)
        request->clearTimeout();
}

namespace {

/// Takes the pending requests for which `drops` holds out of the list, and gives them to the caller to destroy: the
/// list is whole again before their handlers die, since what those hold may come back here as it is destroyed.
template <class Predicate>
std::vector<Retained<PendingEvent>> dropPending(Predicate drops)
{
    auto& pending = routes().pendingEvents;
    std::vector<Retained<PendingEvent>> dropped;
    std::vector<Retained<PendingEvent>> kept;
    for (auto& request : std::exchange(pending, {}))
        (std::invoke(drops, *request) ? dropped : kept).push_back(std::move(request));
    pending = std::move(kept);
    return dropped;
}

} // namespace

void ServerAPI::resetPendingEvents()
{
    const auto dropped = dropPending([](const PendingEvent& request) { return !request.outlivesScene(); });
}

std::vector<std::function<void()>> ServerAPI::dropMoneyRequests()
{
    std::vector<std::function<void()>> lost;
    for (const auto& request : dropPending(&PendingEvent::outlivesScene))
        lost.push_back(request->getLostHandler());
    return lost;
}

void ServerAPI::reset()
{
    const HandlerMap oneShot = getCallbacks();
    const HandlerMap scene = std::exchange(routes().sceneEvents, {});
    resetPendingEvents();
}

void ServerAPI::redoPendingEvents()
{
    auto& pending = routes().pendingEvents;
    const auto before = std::exchange(pending, {});
    std::map<int8_t, const PendingEvent*> newest;
    for (const auto& request : before)
        newest[request->getCode()] = request;
    for (const auto& request : before) {
        if (request->outlivesScene() || (request->isRedo() && newest[request->getCode()] == request.get()))
            pending.push_back(request);
    }

    debug("ServerAPI::redoPendingEvents %d events", pending.size());
    for (const auto& request : pending) {
        if (request->isRedo())
            request->resend();
    }
}

} // namespace tolvy
