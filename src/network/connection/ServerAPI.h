#pragma once

#include "ids/Event.h"
#include "network/connection/NetworkCommand.h"

namespace tolvy {

class PendingEvent;

/// Routes each received message: to the oldest request that waits for it (where a reply names its player, the one that
/// asked for that player), else to the active scene's handler, else to
/// the application's. Events that share a code share a handler. Main thread only.
class ServerAPI {
public:
    /// Handles a reply to the request that is sent next.
    static void once(Event event, Handler handler);
    /// The request that is sent next waits only for a reply that names this player first, as a profile does.
    static void naming(int32_t playerId);
    /// Handles an event until the scene is left.
    static void when(Event event, Handler handler);
    /// Handles an event for as long as the application runs.
    static void global(Event event, Handler handler);

    /// Hands over the handlers given to `once` since the last send.
    static HandlerMap getCallbacks();
    /// Makes a request wait for its replies; without handlers there is nothing to wait for. It takes the player given
    /// to `naming`.
    static void addPendingEvents(NetworkCommand* command, const HandlerMap& handlers, float timeout = kDefaultTimeout,
                                 std::function<void()> onTimeout = {}, Redo redo = Redo::No,
                                 std::function<void()> onLost = {});

    static void processEvent(BKEvent* event);

    /// Whether a request waits for a reply that a change of scene would drop.
    static bool isWaiting();
    /// Whether a request that moves money waits for its reply.
    static bool awaitsMoney();
    /// Whether a request that outlives its scene, as one that moves money does, waits for a message of that code.
    static bool awaitsKeptReply(int8_t code);
    /// The oldest pending request whose time is up, or null.
    static PendingEvent* getTimedoutEvent();
    /// Lets every pending request wait without time-out.
    static void resetTimeout();
    /// Forgets the pending requests, but for those that outlive their scene.
    static void resetPendingEvents();
    /// Forgets everything but the application's handlers and the requests that outlive their scene.
    static void reset();
    /// After a reconnection: sends the newest request of each kind again if it asked for that, and drops the others.
    /// A request that outlives its scene is never sent again from here.
    static void redoPendingEvents();
    /// Forgets the requests that outlive their scene, whose replies are lost with the link, and gives what each of
    /// them asked to be called then (possibly empty).
    static std::vector<std::function<void()>> dropMoneyRequests();
};

} // namespace tolvy
