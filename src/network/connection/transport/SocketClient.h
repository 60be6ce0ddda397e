#pragma once

#include "network/connection/transport/Socket.h"

namespace tolvy {

/// One connection, from its opening to its end; it is never opened twice. Its threads share it, so a thread that
/// outlives it can only ever touch a closed socket, never the next connection's.
class SocketClient {
public:
    /// Main thread only.
    SocketClient();

    bool connect(const ServerAddress& address) { return socket_.makeConnection(address); }
    bool isConnected() const { return socket_.isConnected(); }
    const std::string& getHost() const { return socket_.getHost(); }
    void close() { socket_.closeConnection(); }

    /// The next frame, or null when the connection is broken.
    Retained<BKEvent> readMessage() { return socket_.readMessage(); }
    /// A failed write closes the connection, which the reading thread then reports.
    bool writeMessage(const BKEvent& event);
    /// Closes the connection and gives the event that tells the main thread so.
    Retained<BKEvent> disconnect();

private:
    Socket socket_;
    const Bytes disconnectFrame_;
};

} // namespace tolvy
