#include "network/connection/ServerAPI.h"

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

using Requests = std::vector<Retained<PendingEvent>>;

/// The handlers of the server's events: the scene's, the application's, and those of the requests.
struct Routes {
    HandlerMap sceneEvents;
    HandlerMap globalEvents;
    /// The requests on their way, oldest first.
    Requests pendingEvents;
    /// The requests that wait for their turn, oldest first.
    Requests waitingEvents;
    /// Answered top-ups whose level-up may still come: they hold the turn of the others until a read asked after
    /// their answer is in.
    Requests settling;
    /// Counts the links lost.
    int link = 0;
    /// Whether the request that opens the session on this link has been answered: until then nothing else goes.
    bool isSessionOpen = true;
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

/// Sends the requests whose turn has come: those that no request on its way or settling, nor one older than them that
/// waits, could be confused with.
void sendWhoseTurnHasCome()
{
    auto& waiting = routes().waitingEvents;
    for (size_t index = 0; routes().isSessionOpen && index < waiting.size();) {
        const Retained<PendingEvent> request = waiting[index];
        const auto isConfused = [&](const auto& other) { return request->isConfusedWith(*other); };
        const auto holdsTurn = [&](const auto& other) {
            return other->holdsTurn() && other->getLink() == routes().link && isConfused(other);
        };
        if (std::ranges::any_of(routes().pendingEvents, holdsTurn) ||
            std::ranges::any_of(routes().settling, isConfused) ||
            std::any_of(waiting.begin(), waiting.begin() + static_cast<ptrdiff_t>(index), isConfused)) {
            ++index;
            continue;
        }
        waiting.erase(waiting.begin() + static_cast<ptrdiff_t>(index));
        if (!request->waitsForNothing())
            routes().pendingEvents.push_back(request);
        // One that waits for nothing is the player's word, and no other player's.
        if (!request->waitsForNothing() || request->getOwner().player == Wallet::signedIn().player)
            request->go(routes().link);
    }
}

/// A top-up's turn goes on until a read asked after its answer is in, so that the level-up that may follow the answer
/// has come too.
void settle(const Retained<PendingEvent>& answered)
{
    routes().settling.push_back(answered);
    Wallet::afterNextRead([answered, link = routes().link] {
        if (link != routes().link)
            return;
        std::erase(routes().settling, answered);
        sendWhoseTurnHasCome();
    });
}

/// Whether the message was a request's answer, and that request's own handler took it.
bool routeToRequest(const BKEvent& event)
{
    auto& pending = routes().pendingEvents;
    const auto found = std::ranges::find_if(pending, [&](auto& request) { return request->isAnsweredBy(event); });
    if (found == pending.end())
        return false;
    const Retained<PendingEvent> answered = *found;
    pending.erase(found);
    if (answered->isSessionOpener() && answered->getLink() == routes().link)
        routes().isSessionOpen = true;
    // That of a request whose scene has gone is nobody's answer, and goes where a push of its code goes.
    const bool isTaken = !answered->isAbandoned();
    if (isTaken) {
        if (answered->awaitsLevelUp())
            settle(answered);
        const Handler& handler = *answered->findHandler(event.getType());
        if (answered->movesMoney())
            MoneyRequests::answered(answered->getOwner(), handler, make<BufferReader>(event));
        else if (answered->getOwner().player == 0)
            call(handler, event);
        else
            Wallet::handle(answered->getOwner(), [&] { call(handler, event); });
    }
    sendWhoseTurnHasCome();
    return isTaken;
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

Retained<PendingEvent> makeRequest(NetworkCommand* command, Replies replies, Waiting waiting)
{
    const float replyTimeout = AppSettings::getInstance()->getFloat(Setting::ReplyTimeout);
    if (waiting.timeout == kDefaultTimeout)
        waiting.timeout = replyTimeout;
    const float turn = waiting.timeout > 0 ? waiting.timeout : replyTimeout;
    return Retained<PendingEvent>::adopt(
        new PendingEvent(command, std::move(replies), std::move(waiting), Wallet::handling(), turn));
}

/// Takes the requests for which `drops` holds out of `list`, and gives them to the caller to destroy: the list is
/// whole again before their handlers die, since what those hold may come back here as it is destroyed.
template <class Predicate>
Requests dropFrom(Requests& list, Predicate drops)
{
    Requests dropped;
    Requests kept;
    for (auto& request : std::exchange(list, {}))
        (std::invoke(drops, *request) ? dropped : kept).push_back(std::move(request));
    list = std::move(kept);
    return dropped;
}

template <class Predicate>
Requests dropPending(Predicate drops)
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

void ServerAPI::send(NetworkCommand* command, Replies replies, Waiting waiting)
{
    if (replies.handlers.empty() && routes().isSessionOpen) {
        command->enqueue();
        return;
    }
    routes().waitingEvents.push_back(makeRequest(command, std::move(replies), std::move(waiting)));
    sendWhoseTurnHasCome();
}

void ServerAPI::open(NetworkCommand* command, Replies replies, Waiting waiting)
{
    auto request = makeRequest(command, std::move(replies), std::move(waiting));
    request->opensSession();
    routes().pendingEvents.push_back(request);
    request->go(routes().link);
}

void ServerAPI::addPendingEvents(NetworkCommand* command, Replies replies, Waiting waiting)
{
    if (replies.handlers.empty())
        return;
    auto request = makeRequest(command, std::move(replies), std::move(waiting));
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
    bool isTurnFreed = false;
    for (const auto& request : pending) {
        if (request->isTurnOver()) {
            request->giveUp();
            isTurnFreed = true;
        }
    }
    if (isTurnFreed)
        sendWhoseTurnHasCome();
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
    // One that has not gone, or went on a lost link, can have no late answer. One that waits for nothing has no
    // handler to lose, and still goes.
    const auto unsent = dropFrom(routes().waitingEvents, [](const PendingEvent& request) {
        return isScenes(request) && !request.waitsForNothing();
    });
    const auto forgotten = dropFrom(routes().pendingEvents, [](const PendingEvent& request) {
        return isScenes(request) && request.getLink() != routes().link;
    });
    std::vector<HandlerMap> abandoned;
    for (const auto& request : routes().pendingEvents) {
        if (isScenes(*request))
            abandoned.push_back(request->abandon());
    }
}

std::vector<std::function<void()>> ServerAPI::linkLost()
{
    ++routes().link;
    routes().isSessionOpen = false;
    const auto settled = std::exchange(routes().settling, {});
    // One that waits for its turn has not been sent: what asks for money is not sent on another link, and what is
    // the scene's still goes once the session is back.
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
    return lost;
}

void ServerAPI::redoPendingEvents()
{
    routes().isSessionOpen = true;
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
            request->go(routes().link);
    }
    sendWhoseTurnHasCome();
}

} // namespace tolvy
