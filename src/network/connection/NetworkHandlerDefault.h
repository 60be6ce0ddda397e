#pragma once

#include "platform/engine/base/Ref.h"

#include <vector>

namespace tolvy {

class BKEvent;

/// Something that takes received events and serves them one at a time.
class NetworkHandler {
public:
    virtual ~NetworkHandler() = default;

    virtual void queueEvent(BKEvent*) {}
    virtual void serveNextEvent() {}
    virtual void onActionTimeout(int) {}
    virtual void onCustomEvent(BKEvent*) {}
};

/// Serves the one queue of received events, which all scenes share: what a scene leaves unserved goes to the next.
class NetworkHandlerDefault : public NetworkHandler {
public:
    void queueEvent(BKEvent* event) override;
    /// Gives the oldest event to `onCustomEvent`; with none queued, deals with one request whose time is up.
    void serveNextEvent() override;

    /// Queues an event without going through a scene. A worker thread may call it with its only handle to the event.
    static void enqueue(Retained<BKEvent> event);
    static int count();
    /// Drops the queued events, but for the replies that a money request waits for, and the reconnection's counters.
    static void reset();
    /// Whether a queued event says that the server has ended the session.
    static bool isDisconnected();
    /// The queued events, oldest first, for use at once on the main thread.
    static std::vector<BKEvent*> getEvents();
};

} // namespace tolvy
