#pragma once

#include "ids/Event.h"
#include "network/connection/ConnectFailure.h"
#include "network/connection/NetworkCommand.h"

namespace tolvy {

class BufferWriter;

/// Frames a payload and sends it in one of three modes, with the replies that it waits for. A writer is only read, and
/// null stands for an empty payload.
class CommandUtil {
public:
    /// Which request a frame carries. No request of the client has an index of its own.
    struct Header {
        Header(Event event, int16_t index = -1) : event(event), index(index) {}

        Event event;
        int16_t index;
    };

    /// Is offered each request before the network is, with its replies; returns true when it has dealt with it.
    using Interceptor = std::function<bool(NetworkCommand*, Replies&)>;
    static void setInterceptor(Interceptor interceptor);

    /// Both give null for a payload that is too long for a frame.
    static NetworkPackage* createPackage(Header header, BufferWriter* writer);
    static NetworkCommand* createCommand(Header header, BufferWriter* writer);

    static void send(Header header, BufferWriter* writer = nullptr, Replies replies = Replies::none(),
                     float timeout = kDefaultTimeout, std::function<void()> onTimeout = {});
    /// As `send`, and again after a reconnection while no reply has come.
    static void sendRedo(Header header, BufferWriter* writer = nullptr, Replies replies = Replies::none(),
                         float timeout = kDefaultTimeout, std::function<void()> onTimeout = {});
    /// As `send`, for a request that changes what the server keeps (`Redo::Write`), or that is written once
    /// (`Redo::Once`), with `onLost` called at once when the link drops before its reply.
    static void sendWrite(Header header, BufferWriter* writer, Replies replies, Redo redo,
                          std::function<void()> onLost = {}, std::function<void()> onTimeout = {});
    /// As `send`, for a request that moves money: see `Redo::Money`.
    /// `onLost` is called once the balances have come, when the link dropped before the reply.
    static void sendMoney(Header header, BufferWriter* writer, Replies replies, float timeout = kDefaultTimeout,
                          std::function<void()> onTimeout = {}, std::function<void()> onLost = {},
                          LevelUp levelUp = LevelUp::Unrelated);
    /// Waits for its reply across changes of scene, and is never sent again from here. When the link drops first,
    /// `onDropped` is called at once and nothing more is done: for a purchase that its sender sends again
    /// (`Redo::Money`) and for the read of the balances (`Redo::Balances`). `onSent` is called as it goes, which may
    /// be after it has waited its turn.
    static void sendKept(Header header, BufferWriter* writer, Replies replies, Redo redo,
                         std::function<void()> onDropped, LevelUp levelUp = LevelUp::Unrelated,
                         std::function<void()> onSent = {});
    /// Closes the connection and sends over a new one. Here the default is to wait for the reply without time-out.
    static void sendReset(Header header, BufferWriter* writer = nullptr, Replies replies = Replies::none(),
                          ConnectFailureHandler onConnectFailure = {}, float timeout = kDefaultTimeout,
                          std::function<void()> onTimeout = {});
};

} // namespace tolvy
