/*
 * Wraps one socket so that a failed write closes it, and so that its end reaches the main thread
 * as an ordinary event, made from a frame prepared in the constructor.
 */
#include "network/connection/transport/SocketClient.h"

#include "core/util/Log.h"
#include "network/wire/BufferWriter.h"
#include "network/wire/Events.h"

namespace tolvy {

SocketClient::SocketClient() : disconnectFrame_(BufferWriter().getFrame(Events::get(Event::Disconnect))) {}

bool SocketClient::writeMessage(const BKEvent& event)
{
    if (!isConnected()) {
        debug("SocketClient::writeMessage not connected");
        return false;
    }
    if (socket_.writeMessage(event))
        return true;
    debug("SocketClient::writeMessage disconnected");
    // This wakes a reader that is blocked on the same socket.
    close();
    return false;
}

Retained<BKEvent> SocketClient::disconnect()
{
    debug("SocketClient::disconnect");
    close();
    return BKEvent::fromFrame(disconnectFrame_);
}

} // namespace tolvy
