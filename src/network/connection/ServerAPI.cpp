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

/// The handlers of the server's events: the scene's, the application's, and those of the requests.
struct Routes {
    HandlerMap sceneEvents;
    HandlerMap globalEvents;
    /// The requests on their way, oldest first.
    std::vector<Retained<PendingEvent>> pendingEvents;
    /// The requests that wait for their turn, oldest first.
    std::vector<Retained<PendingEvent>> waitingEvents;
    /// Counts the links lost.
    int link = 0;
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

/// Sends the requests whose turn has come: those that no request on its way, nor one older than them that waits,
/// could be confused with.
void sendWhoseTurnHasCome()
{
    auto& waiting = routes().waitingEvents;
    for (size_t index = 0; index < waiting.size();) {
        const Retained<PendingEvent> request = waiting[index];
        const auto isConfused = [&](const auto& other) { return request->isConfusedWith(*other); };
        const auto holdsTurn = [&](const auto& other) {
            return other->holdsTurn() && other->getLink() == routes().link && isConfused(other);
        };
        if (std::ranges::any_of(routes().pendingEvents, holdsTurn) ||
            std::any_of(waiting.begin(), waiting.begin() + static_cast<ptrdiff_t>(index), isConfused)) {
            ++index;
            continue;
        }
        waiting.erase(waiting.begin() + static_cast<ptrdiff_t>(index));
        routes().pendingEvents.push_back(request);
        request->resend(routes().link);
    }
}

bool routeToRequest(const BKEvent& event)
{
    auto& pending = routes().pendingEvents;
    const auto found = std::ranges::find_if(pending, [&](auto& request) { return request->isAnsweredBy(event); });
    if (found == pending.end())
        return false;
    const Retained<PendingEvent> answered = *found;
    pending.erase(found);
    sendWhoseTurnHasCome();
    // That of a request whose scene has gone is nobody's answer, and goes where a push of its code goes.
    if (answered->isAbandoned())
        return false;
    const Handler& handler = *answered->findHandler(event.getType());
    if (answered->movesMoney())
        MoneyRequests::answered(answered->getOwner(), handler, make<BufferReader>(event));
    else if (answered->getOwner().player == 0)
        call(handler, event);
    else
        Wallet::handle(answered->getOwner(), [&] { call(handler, event); });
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

Retained<PendingEvent> makeRequest(NetworkCommand* command, Replies replies, float timeout,
                                   std::function<void()> onTimeout, Redo redo, std::function<void()> onLost)
{
    if (timeout == kDefaultTimeout)
        timeout = AppSettings::getInstance()->getFloat(Setting::ReplyTimeout);
    auto request =
        Retained<PendingEvent>::adopt(new PendingEvent(command, std::move(replies), redo, Wallet::handling()));
    request->setTimeout(timeout, std::move(onTimeout));
    request->whenLost(std::move(onLost));
    return request;
}

/// Takes the requests for which `drops` holds out of `list`, and gives them to the caller to destroy: the list is
/// whole again before their handlers die, since what those hold may come back here as it is destroyed.
template <class Predicate>
std::vector<Retained<PendingEvent>> dropFrom(std::vector<Retained<PendingEvent>>& list, Predicate drops)
{
    std::vector<Retained<PendingEvent>> dropped;
    std::vector<Retained<PendingEvent>> kept;
    for (auto& request : std::exchange(list, {}))
        (std::invoke(drops, *request) ? dropped : kept).push_back(std::move(request));
    list = std::move(kept);
    return dropped;
}

template <class Predicate>
std::vector<Retained<PendingEvent>> dropPending(Predicate drops)
{
    auto dropped = dropFrom(routes().pendingEvents, drops);
    for (auto& request : dropFrom(routes().waitingEvents, drops))
        dropped.push_back(std::move(request));
    return dropped;
}

bool isScenes(const PendingEvent& request)
{
    return !request.outlivesScene() && !request.isAbandoned();
}

} // namespace

void ServerAPI::when(Event event, Handler handler)
{
    routes().sceneEvents[Events::get(event)] = std::move(handler);
}

void ServerAPI::global(Event event, Handler handler)
{
    routes().globalEvents[Events::get(event)] = std::move(handler);
}

void ServerAPI::send(NetworkCommand* command, Replies replies, float timeout, std::function<void()> onTimeout,
                     Redo redo, std::function<void()> onLost)
{
    if (replies.handlers.empty()) {
        command->enqueue();
        return;
    }
    routes().waitingEvents.push_back(
        makeRequest(command, std::move(replies), timeout, std::move(onTimeout), redo, std::move(onLost)));
    sendWhoseTurnHasCome();
}

void ServerAPI::addPendingEvents(NetworkCommand* command, Replies replies, float timeout,
                                 std::function<void()> onTimeout, Redo redo, std::function<void()> onLost)
{
    if (replies.handlers.empty())
        return;
    auto request = makeRequest(command, std::move(replies), timeout, std::move(onTimeout), redo, std::move(onLost));
    request->sentOn(routes().link);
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

void ServerAPI::giveUp(PendingEvent& request)
{
    request.giveUp();
    sendWhoseTurnHasCome();
}

bool ServerAPI::isWaiting()
{
    return std::ranges::any_of(routes().pendingEvents, [](auto& request) { return isScenes(*request); }) ||
           std::ranges::any_of(routes().waitingEvents, [](auto& request) { return isScenes(*request); });
}

bool ServerAPI::awaitsMoney()
{
    return std::ranges::any_of(routes().pendingEvents, &PendingEvent::movesMoney) ||
           std::ranges::any_of(routes().waitingEvents, &PendingEvent::movesMoney);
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

void ServerAPI::resetPendingEvents()
{
    const auto dropped = dropPending([](const PendingEvent& request) { return !request.outlivesScene(); });
}

void ServerAPI::reset()
{
    const HandlerMap scene = std::exchange(routes().sceneEvents, {});
    // One that went on a lost link waits for nothing any more.
    const auto forgotten = dropFrom(routes().pendingEvents, [](const PendingEvent& request) {
        return isScenes(request) && request.getLink() != routes().link;
    });
    std::vector<HandlerMap> abandoned;
    for (auto* list : {&routes().pendingEvents, &routes().waitingEvents}) {
        for (const auto& request : *list) {
            if (isScenes(*request))
                abandoned.push_back(request->abandon());
        }
    }
}

std::vector<std::function<void()>> ServerAPI::linkLost()
{
    ++routes().link;
    // One that waits for its turn has not been sent: what asks for money is not sent on another link, and what is
    // the scene's, or was, still goes.
    auto dropped = dropFrom(routes().pendingEvents, [](const PendingEvent& request) {
        return request.outlivesScene() || request.isAbandoned() || !request.isRedo();
    });
    for (auto& request : dropFrom(routes().waitingEvents, &PendingEvent::outlivesScene))
        dropped.push_back(std::move(request));
    std::vector<std::function<void()>> lost;
    for (const auto& request : dropped) {
        if (request->outlivesScene())
            lost.push_back(request->getLostHandler());
    }
    sendWhoseTurnHasCome();
    return lost;
}

void ServerAPI::redoPendingEvents()
{
    // Those that wait for their turn have not been sent yet, and go when it comes.
    auto& pending = routes().pendingEvents;
    const auto before = std::exchange(pending, {});
    for (auto request = before.begin(); request != before.end(); ++request) {
        const bool isSentAgainLater = std::any_of(std::next(request), before.end(), [&](const auto& later) {
            return later->isRedo() && !later->isAbandoned() && later->isSameAs(**request);
        });
        if ((*request)->outlivesScene() || ((*request)->isRedo() && !(*request)->isAbandoned() && !isSentAgainLater))
            pending.push_back(*request);
    }

    debug("ServerAPI::redoPendingEvents %d events", pending.size());
    for (const auto& request : pending) {
        if (request->isRedo())
            request->resend(routes().link);
    }
    sendWhoseTurnHasCome();
}

} // namespace tolvy
