#pragma once

#include "network/connection/Answer.h"
#include "network/connection/Handler.h"
#include "platform/engine/base/Ref.h"

namespace tolvy {

class BKEvent;
class NetworkPackage;
class SocketClient;

/// What becomes of a request that is still unanswered when the scene changes or the link drops.
enum class Redo {
    /// Forgotten at either.
    No,
    /// Sent again after a reconnection; forgotten at a change of scene.
    Yes,
    /// Spends, buys, bets or claims. A frame carries no request id, so the server could not tell it from a second
    /// one: it is never sent again. It waits for its reply across changes of scene, and its reply belongs to the
    /// player who sent it. After the reply, or when the link drops first, `MoneyRequests` asks the server where the
    /// money stands.
    Money,
    /// Asks where the money stands. It waits across changes of scene as a money request does, and its reply moves
    /// nothing but the balances.
    Balances,
};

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
    /// Queues the message, now or when its turn comes, and makes it a pending request if it has handlers.
    void send(Replies replies, float timeout, std::function<void()> onTimeout, Redo redo,
              std::function<void()> onLost = {});

private:
    const Retained<BKEvent> event_;
};

} // namespace tolvy
