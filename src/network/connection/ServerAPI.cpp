#include "network/connection/ServerAPI.h"

#include "core/settings/AppSettings.h"
#include "core/util/GameTime.h"
#include "core/util/Log.h"
#include "network/connection/MoneyRequests.h"
#include "network/connection/PendingEvent.h"
#include "network/connection/ReconnectManager.h"
#include "network/wire/BKEvent.h"
#include "network/wire/BufferReader.h"
#include "network/wire/Events.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace tolvy {
namespace {

using Requests = std::vector<Retained<PendingEvent>>;
using Lost = std::vector<std::function<void()>>;
using Act = PendingEvent::Act;

/// The handlers of the server's events: the scene's, the application's, and the requests, whose stages say the rest.
struct Routes {
    HandlerMap sceneEvents;
    HandlerMap globalEvents;
    /// Every request that is not done, in the order asked for.
    Requests requests;
    /// Counts the links lost.
    int link = 0;
    /// Counts the requests written, so that an answer goes to the oldest on its way.
    int64_t written = 0;
    /// Whether the request that opens the session on this link has been answered: until then nothing else goes.
    bool isSessionOpen = true;
    /// The time that the app has spent away, and since when it is, while it is.
    double away = 0;
    std::optional<double> awaySince;
};

Routes& routes()
{
    static auto* shared = new Routes;
    return *shared;
}

/// The time that the app has spent in front, which is the only time that a request's clock counts.
double now()
{
    return routes().awaySince.value_or(GameTime::getTime()) - routes().away;
}

/// Empties a map of handlers. They die once it is empty, since what they hold may register others as it dies.
void retire(HandlerMap& handlers)
{
    const HandlerMap retired = std::exchange(handlers, {});
}

void call(const Handler& handler, const BKEvent& event)
{
    if (handler)
        handler(make<BufferReader>(event));
}

/// Takes the finished requests out of the list, and the handlers that the others have let go of. They die as this
/// returns, with the list whole again, since what they hold may come back here as it dies.
void sweep()
{
    std::vector<HandlerMap> retired;
    Requests finished;
    auto& requests = routes().requests;
    for (const auto& request : requests)
        retired.push_back(request->takeRetired());
    for (auto& request : std::exchange(requests, {}))
        (request->stage() == Stage::Done ? finished : requests).push_back(std::move(request));
}

/// Lets each request meet what has happened, and gathers the lost handlers that it asks to be called.
template <class Happened>
Lost meetEach(Happened happened)
{
    Lost lost;
    // A copy, because writing a request may run what asks for another.
    for (const Requests requests = routes().requests; const auto& request : requests) {
        const Act act = happened(*request);
        if (act == Act::Write)
            request->go(routes().link, now(), ++routes().written);
        else if (act == Act::TellLost && request->getLostHandler())
            lost.push_back(request->getLostHandler());
    }
    return lost;
}

/// Whether a request asked while the player was signed in as now may go.
bool isOwnersSignIn(const PendingEvent& request)
{
    return request.getOwner().player == 0 || request.getOwner() == Wallet::signedIn();
}

/// Whether one answer serves both `other`, asked before, and `request`: they send the same bytes, and the answer to
/// the earlier one would do for the later.
bool servesBoth(const PendingEvent& other, const PendingEvent& request)
{
    return other.isSameAs(request) && request.isServedByAnEarlierAnswer();
}

/// Whether `other`, on its way, gives up its one answer to `request`: it was left behind, and one answer serves both.
bool yieldsTo(const PendingEvent& other, const PendingEvent& request)
{
    return other.stage() == Stage::Left && servesBoth(other, request);
}

/// Whether something could take the answer of the request at `index`, which waits: a request asked before it that
/// waits too, or one that holds its turn.
bool isKeptWaiting(size_t index)
{
    const auto& requests = routes().requests;
    const PendingEvent& request = *requests[index];
    for (size_t other = 0; other < requests.size(); ++other) {
        const PendingEvent& before = *requests[other];
        if (other == index || !before.isConfusedWith(request))
            continue;
        if ((other < index && before.stage() == Stage::Waiting) || (before.holdsTurn() && !yieldsTo(before, request)))
            return true;
    }
    return false;
}

/// Sends the requests whose turn has come, oldest first.
void sendWhoseTurnHasCome()
{
    auto& requests = routes().requests;
    for (size_t index = 0; routes().isSessionOpen && index < requests.size(); ++index) {
        const Retained<PendingEvent> request = requests[index];
        if (request->stage() != Stage::Waiting)
            continue;
        if (!isOwnersSignIn(*request)) {
            info("ServerAPI: %s was asked under a login record no longer in force",
                 Events::getName(request->getCode()));
            request->meet(Happening::OwnerGone);
            continue;
        }
        if (isKeptWaiting(index))
            continue;
        for (const Requests others = requests; const auto& other : others) {
            if (other->takesAnswer() && other->isConfusedWith(*request))
                other->meet(Happening::KindGoes, servesBoth(*other, *request));
        }
        if (request->meet(Happening::TurnCame) == Act::Write)
            request->go(routes().link, now(), ++routes().written);
    }
    sweep();
}

/// A top-up's turn goes on until a read asked after its answer is in, so that the level-up that may follow the answer
/// has come too.
void settle(const Retained<PendingEvent>& answered)
{
    Wallet::afterNextRead([answered] {
        answered->meet(Happening::Settled);
        sendWhoseTurnHasCome();
    });
}

/// The oldest request on its way that the message answers, or null.
PendingEvent* findAnswered(const BKEvent& event)
{
    PendingEvent* oldest = nullptr;
    for (const auto& request : routes().requests) {
        if (request->takesAnswer() && request->isAnsweredBy(event) &&
            (!oldest || request->getOrder() < oldest->getOrder()))
            oldest = request.get();
    }
    return oldest;
}

/// A request left behind past its turn may never be answered, and then takes the answer of the next of its kind.
/// Those that went after it are sent again where they may be, so that each has an answer of its own.
void doubtTheAnswersAfter(const PendingEvent& stale)
{
    meetEach([&stale](PendingEvent& request) {
        const bool isDoubted = request.getOrder() > stale.getOrder() && request.isConfusedWith(stale);
        return isDoubted ? request.meet(Happening::AnswerDoubted) : Act::Nothing;
    });
}

/// Whether the message was a request's answer, and that request's own handler took it.
bool routeToRequest(const BKEvent& event)
{
    const Retained<PendingEvent> answered = findAnswered(event);
    if (!answered)
        return false;
    // That of a request whose asker has gone is nobody's answer, and goes where a push of its code goes.
    const bool isTaken = answered->isAskersStill();
    const Handler handler = isTaken ? *answered->findHandler(event.getType()) : Handler();
    if (answered->stage() == Stage::Stale)
        doubtTheAnswersAfter(*answered);
    answered->meet(Happening::Answered);
    if (answered->isSessionOpener() && answered->getLink() == routes().link)
        routes().isSessionOpen = true;
    if (answered->stage() == Stage::Settling)
        settle(answered);
    if (isTaken) {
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

bool isScenes(const PendingEvent& request)
{
    return request.isAskersStill() && !request.outlivesScene() && request.stage() != Stage::Settling;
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
    routes().requests.push_back(makeRequest(command, std::move(replies), std::move(waiting)));
    sendWhoseTurnHasCome();
}

void ServerAPI::open(NetworkCommand* command, Replies replies, Waiting waiting)
{
    auto request = makeRequest(command, std::move(replies), std::move(waiting));
    request->opensSession();
    routes().requests.push_back(request);
    if (request->meet(Happening::TurnCame) == Act::Write)
        request->go(routes().link, now(), ++routes().written);
}

void ServerAPI::addPendingEvents(NetworkCommand* command, Replies replies, Waiting waiting)
{
    if (replies.handlers.empty())
        return;
    auto request = makeRequest(command, std::move(replies), std::move(waiting));
    request->meet(Happening::TurnCame);
    request->sentOn(routes().link, now(), ++routes().written);
    routes().requests.push_back(std::move(request));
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

bool ServerAPI::isSessionOpen()
{
    return routes().isSessionOpen;
}

void ServerAPI::giveUp(PendingEvent& request)
{
    request.meet(Happening::TimedOut);
    sendWhoseTurnHasCome();
}

bool ServerAPI::isWaiting()
{
    return std::ranges::any_of(routes().requests, [](auto& request) { return isScenes(*request); });
}

bool ServerAPI::awaitsMoney()
{
    return std::ranges::any_of(
        routes().requests, [](auto& request) { return request->movesMoney() && request->stage() != Stage::Settling; });
}

bool ServerAPI::awaitsKeptReply(int8_t code)
{
    return std::ranges::any_of(routes().requests, [code](auto& request) {
        return request->outlivesScene() && request->takesAnswer() && request->findHandler(code);
    });
}

PendingEvent* ServerAPI::getTimedoutEvent()
{
    const auto& requests = routes().requests;
    const double time = now();
    bool isTurnFreed = false;
    for (const auto& request : requests) {
        if (request->isTurnOver(time)) {
            request->meet(Happening::TurnOver);
            isTurnFreed = true;
        }
    }
    if (isTurnFreed)
        sendWhoseTurnHasCome();
    const auto found = std::ranges::find_if(requests, [time](auto& request) { return request->hasTimedOut(time); });
    return found == requests.end() ? nullptr : found->get();
}

void ServerAPI::resetTimeout()
{
    for (const auto& request : routes().requests) {
        if (request->stage() != Stage::Waiting)
            request->clearTimeout();
    }
}

void ServerAPI::appAway()
{
    if (!routes().awaySince)
        routes().awaySince = GameTime::getTime();
}

void ServerAPI::appBack()
{
    if (const auto since = std::exchange(routes().awaySince, std::nullopt))
        routes().away += GameTime::getTime() - *since;
}

void ServerAPI::resetPendingEvents()
{
    meetEach([](PendingEvent& request) { return request.meet(Happening::SceneDropped); });
    sendWhoseTurnHasCome();
}

void ServerAPI::reset()
{
    retire(routes().sceneEvents);
    meetEach([](PendingEvent& request) { return request.meet(Happening::SceneLeft); });
    sendWhoseTurnHasCome();
}

void ServerAPI::forgetHandlers()
{
    retire(routes().sceneEvents);
}

std::vector<std::function<void()>> ServerAPI::linkLost()
{
    ++routes().link;
    routes().isSessionOpen = false;
    Lost lost = meetEach([](PendingEvent& request) { return request.meet(Happening::LinkLost); });
    sweep();
    return lost;
}

void ServerAPI::redoPendingEvents()
{
    routes().isSessionOpen = true;
    const Requests requests = routes().requests;
    debug("ServerAPI::redoPendingEvents %d events",
          std::ranges::count_if(requests, [](auto& request) { return request->stage() == Stage::ToSendAgain; }));
    for (auto request = requests.begin(); request != requests.end(); ++request) {
        if (!isOwnersSignIn(**request)) {
            (*request)->meet(Happening::OwnerGone);
            continue;
        }
        const bool isSentAgainLater = std::any_of(std::next(request), requests.end(), [&](const auto& later) {
            return later->stage() == Stage::ToSendAgain && later->isSameAs(**request);
        });
        if ((*request)->meet(Happening::Redone, isSentAgainLater) == Act::Write)
            (*request)->go(routes().link, now(), ++routes().written);
    }
    sendWhoseTurnHasCome();
}

void ServerAPI::signedOut()
{
    meetEach([](PendingEvent& request) { return request.meet(Happening::SignedOut); });
    sweep();
}

void ServerAPI::carryOn(Wallet::Stamp before)
{
    const Wallet::Stamp after = Wallet::signedIn();
    if (before.player == 0 || after.player != before.player)
        return;
    for (const auto& request : routes().requests) {
        if (request->getOwner() == before)
            request->carryOn({after.player, after.login, request->getOwner().asOf});
    }
}

} // namespace tolvy
