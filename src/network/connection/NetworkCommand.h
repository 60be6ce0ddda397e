#pragma once

#include "network/connection/Handler.h"
#include "platform/engine/base/Ref.h"

namespace tolvy {

class BKEvent;
class NetworkPackage;
class SocketClient;

/// Whether a request that is still unanswered is sent again after a reconnection.
enum class Redo { No, Yes };

/// A piece of work for the output thread.
class Command : public Ref {
public:
    /// Runs on the output thread, over the connection that the thread was started for.
    virtual bool process(SocketClient&) { return true; }
};

/// One outgoing message.
class NetworkCommand : public Command {
public:
    explicit NetworkCommand(NetworkPackage* package);
    static NetworkCommand* create(NetworkPackage* package);

    BKEvent* getEvent() const { return event_; }

    bool process(SocketClient& client) override;
    void enqueue();
    /// Queues the message, and makes it a pending request if it has handlers.
    void send(const HandlerMap& handlers, float timeout, std::function<void()> onTimeout, Redo redo);

private:
    const Retained<BKEvent> event_;
};

} // namespace tolvy
