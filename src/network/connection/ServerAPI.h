#pragma once

#include "ids/Event.h"
#include "network/connection/Answer.h"
#include "network/connection/NetworkCommand.h"
#include "network/connection/Wallet.h"

namespace tolvy {

class PendingEvent;

/// Routes each received message: to the request that it answers (`Answer`), else to the active scene's handler, else
/// to the application's. Events that share a code share a handler. It is also the one queue that decides when a
/// request may go. Each request has one stage (`Stage`), which every happening changes through `PendingEvent::meet`:
/// - On every link the request that opens or resumes the session is the first frame written; what waits goes once its
///   answer has come. That request outlives every scene, and its answer resumes the session wherever the player is.
/// - A request goes once no request on its way, nor one asked before it, could take its answer (`isConfusedWith`),
///   and only under the login record that it was asked under, which the client's own sign-in again carries on; one
///   asked while nobody was signed in goes under any. A sign-out ends what waited for the record before.
/// - Every turn ends: with the answer, with the link, or when its time is up. A live request whose time is up
///   reconnects, unless it has a time-out handler; one that the player has left behind, or that was out of time once
///   already, only lets the next go. Either still takes one answer of its own, should that come, until the link is
///   next lost. One left behind gives that up to a request that sends the same bytes, since one answer serves both,
///   but not to a read of the balances or money, which count only an answer asked after them; and when one out of its
///   turn takes an answer, those of its kind that went after it go again where that is harmless, since the answer may
///   have been theirs.
/// - A request's clock runs on its own link, and only while the app is in front.
/// - A change of scene drops the scene's reads and moves that have not gone; what the player asked the server to do
///   (`Redo::Write`, `Redo::Once`, money) goes whatever the scene.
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

    /// Whether the session on this link is open: until the answer to the request that opens it, nothing else goes.
    static bool isSessionOpen();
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
    /// Lets every request that has gone wait without time-out; each turn still ends.
    static void resetTimeout();

    /// The app goes to the background, and comes back: no request's clock runs meanwhile.
    static void appAway();
    static void appBack();

    /// The messages that the requests wait for are gone: forgets the scene's requests, but for what the player asked
    /// the server to do.
    static void resetPendingEvents();
    /// At a change of scene: forgets the scene's handlers and the reads and moves that it had not sent yet, but for
    /// those that wait for nothing; lets those on their way go on waiting without theirs, and what the player asked
    /// the server to do go when its turn comes.
    static void reset();
    /// Forgets the scene's handlers, as the table does while it waits to hear where the game stands; the requests are
    /// untouched.
    static void forgetHandlers();
    /// After a reconnection, once the scene is back: sends again each request that asked for that, once however often
    /// it was made, and then what waited. A request that outlives its scene is never sent again from here.
    static void redoPendingEvents();
    /// The link is gone with every reply on it: forgets the requests on their way but for those to be sent again,
    /// and those that wait for their turn but for the money's, and gives what each request that is never sent again
    /// asked to be called then (possibly empty). Nothing goes until a new session is opened.
    static std::vector<std::function<void()>> linkLost();

    /// The player's login record has ended: nothing that waited under it goes, those that wait for nothing included.
    static void signedOut();
    /// The client's own sign-in again has given the account of `before` a new login record, which carries on what
    /// `before` asked for.
    static void carryOn(Wallet::Stamp before);
};

} // namespace tolvy
