#pragma once

#include "ids/Event.h"
#include "network/connection/Answer.h"
#include "network/connection/NetworkCommand.h"

namespace tolvy {

class PendingEvent;

/// Routes each received message: to the request that it answers (`Answer`), else to the active scene's handler, else
/// to the application's. Events that share a code share a handler. Main thread only.
class ServerAPI {
public:
    /// Handles an event until the scene is left.
    static void when(Event event, Handler handler);
    /// Handles an event for as long as the application runs.
    static void global(Event event, Handler handler);

    /// Sends a request and makes it wait for its replies: at once, or when its turn comes, if a request in flight
    /// could take its answer. Without handlers it is sent at once and waits for nothing.
    static void send(NetworkCommand* command, Replies replies, float timeout = kDefaultTimeout,
                     std::function<void()> onTimeout = {}, Redo redo = Redo::No, std::function<void()> onLost = {});
    /// Makes a request that is already on its way wait for its replies.
    static void addPendingEvents(NetworkCommand* command, Replies replies, float timeout = kDefaultTimeout,
                                 std::function<void()> onTimeout = {}, Redo redo = Redo::No,
                                 std::function<void()> onLost = {});

    static void processEvent(BKEvent* event);

    /// Whether a request of the scene waits for a reply.
    static bool isWaiting();
    /// Whether a request that moves money waits for its reply.
    static bool awaitsMoney();
    /// Whether a request that outlives its scene, as one that moves money does, waits for a message of that code.
    static bool awaitsKeptReply(int8_t code);
    /// The oldest request whose time is up, or null. One whose scene has gone is out of time as any other: forgotten,
    /// its late answer could be taken for another's.
    static PendingEvent* getTimedoutEvent();
    /// The player has been told that a request is out of time: it still takes its answer, should that come, but lets
    /// the next of its kind go.
    static void giveUp(PendingEvent& request);
    /// Lets every pending request wait without time-out.
    static void resetTimeout();
    /// The messages that the requests wait for are gone: forgets the requests, but for those that outlive their scene.
    static void resetPendingEvents();
    /// At a change of scene: forgets the scene's handlers, and lets its requests go on waiting without theirs.
    static void reset();
    /// After a reconnection: sends again each request that asked for that, once however often it was made. A request
    /// that outlives its scene is never sent again from here.
    static void redoPendingEvents();
    /// The link is gone with every reply on it: forgets the requests on their way but for those to be sent again
    /// (`redoPendingEvents`), and those that wait for their turn but for the money's, and gives what each request that
    /// outlives its scene asked to be called then (possibly empty).
    static std::vector<std::function<void()>> linkLost();
};

} // namespace tolvy
