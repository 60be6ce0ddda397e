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
    /// A read, or a move to a place: forgotten at either.
    No,
    /// A read, or a move to a place, sent again after a reconnection; forgotten at a change of scene.
    Yes,
    /// Changes what the server keeps for the player, and doing it twice does it once (a friend added, the profile):
    /// it goes when its turn comes whatever the scene, and again after a reconnection while no reply has come. Once
    /// its scene has gone, its reply goes where a push of its code goes.
    Write,
    /// Writes what a second copy would write twice (a mail, a reply): as `Write`, but never sent again. When the link
    /// drops before the reply, `onLost` is called at once.
    Once,
    /// Spends, buys, bets or claims. A frame carries no request id, so the server could not tell it from a second
    /// one: it is never sent again. It waits for its reply across changes of scene, and its reply belongs to the
    /// player who sent it. After the reply, or when the link drops first, `MoneyRequests` asks the server where the
    /// money stands.
    Money,
    /// Asks where the money stands. It waits across changes of scene as a money request does, and its reply moves
    /// nothing but the balances.
    Balances,
};

/// How a request stands to a level-up (131), which names neither the top-up that led to it nor its player: the answer
/// to a card may be followed by one, and a purchase's verification may be answered by one. So a purchase is never in
/// flight beside another top-up. Two cards could share a level-up, but they share one reply too, whose rule sends them
/// in turn. A top-up's turn ends once it is answered and a read asked after that answer is in, by which time a level-up
/// that followed the answer has come too.
enum class LevelUp { Unrelated, MayFollow, MayAnswer };

/// How a request waits for its replies, besides which messages answer it.
struct Waiting {
    /// `kDefaultTimeout` is the settings' reply time-out; `kNoTimeout` is none, though its turn still ends then.
    float timeout = kDefaultTimeout;
    /// Called once the time is up, in place of a reconnection. The request goes on waiting, but lets the next go.
    std::function<void()> onTimeout;
    Redo redo = Redo::No;
    /// For a request that moves money or is written once: called at once when the link drops before the reply.
    std::function<void()> onLost;
    LevelUp levelUp = LevelUp::Unrelated;
    /// Called as it goes, which may be after it has waited its turn, as the message of the record it was asked under.
    std::function<void()> onSent;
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
    void send(Replies replies, Waiting waiting);

private:
    const Retained<BKEvent> event_;
};

} // namespace tolvy
