#pragma once

#include "ids/Event.h"
#include "network/connection/Answer.h"
#include "network/connection/NetworkCommand.h"

namespace tolvy {

class PendingEvent;

/// Routes each received message: to the request that it answers (`Answer`), else to the active scene's handler, else
/// to the application's. Events that share a code share a handler. It is also the one queue that decides when a
/// request may go:
/// - On every link the request that opens or resumes the session is the first frame written; what waits goes once its
///   answer has come.
/// - A request goes once no request on its way, nor one asked before it, could take its answer (`isConfusedWith`).
/// - Every turn ends: with the answer, with the link, or when its time is up. A live request whose time is up
///   reconnects, unless it has a time-out handler; one that the player has left behind, or that was out of time once
///   already, only lets the next go. Either still takes one answer of its own, should that come, until the link is
///   next lost, so that no other request takes it.
/// Main thread only.
class ServerAPI {
public:
    /// Handles an event until the scene is left.
    static void when(Event event, Handler handler);
    /// Handles an event for as long as the application runs.
    static void global(Event event, Handler handler);

    /// Sends a request and makes it wait for its replies: at once, or when its turn comes. Without handlers it waits
    /// for nothing, and goes at once or, while the session is being opened, once it is.
    static void send(NetworkCommand* command, Replies replies, Waiting waiting = {});
    /// Sends the request that opens or resumes the session on a new link, ahead of everything that waits.
    static void open(NetworkCommand* command, Replies replies, Waiting waiting);
    /// Makes a request that is already on its way wait for its replies.
    static void addPendingEvents(NetworkCommand* command, Replies replies, Waiting waiting = {});

    static void processEvent(BKEvent* event);

    /// Whether a request of the scene waits for a reply.
    static bool isWaiting();
    /// Whether a request that moves money waits for its reply.
    static bool awaitsMoney();
    /// Whether a request that outlives its scene, as one that moves money does, waits for a message of that code.
    static bool awaitsKeptReply(int8_t code);
    /// Lets the next go after each turn that is over, and gives the oldest live request whose time-out is up, or null.
    static PendingEvent* getTimedoutEvent();
    /// The player has been told that a request is out of time: it still takes its answer, should that come, but lets
    /// the next of its kind go.
    static void giveUp(PendingEvent& request);
    /// Lets every pending request wait without time-out; each turn still ends.
    static void resetTimeout();
    /// The messages that the requests wait for are gone: forgets the requests, but for those that outlive their scene.
    static void resetPendingEvents();
    /// At a change of scene: forgets the scene's handlers and the requests that it had not sent yet but for those that
    /// wait for nothing, and lets those on their way go on waiting without theirs.
    static void reset();
    /// After a reconnection, once the session is back: sends again each request that asked for that, once however
    /// often it was made, and then what waited. A request that outlives its scene is never sent again from here.
    static void redoPendingEvents();
    /// The link is gone with every reply on it: forgets the requests on their way but for those to be sent again
    /// (`redoPendingEvents`), and those that wait for their turn but for the money's, and gives what each request that
    /// outlives its scene asked to be called then (possibly empty). Nothing goes until a new session is opened.
    static std::vector<std::function<void()>> linkLost();
};

} // namespace tolvy
