#pragma once

#include "network/wire/BKEvent.h"

#include <atomic>
#include <chrono>
#include <span>
#include <string>

namespace tolvy {

/// Where to connect to. It is filled on the main thread, so that a connect thread reads no settings.
struct ServerAddress {
    /// Tried in order.
    std::vector<std::string> hosts;
    int port = 0;
    /// How long each host may take to accept.
    std::chrono::seconds wait{0};
};

/// The system calls of one TCP connection. Once it is connected, one thread may read while another writes and a third
/// closes.
class Socket {
public:
    Socket() = default;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket();

    bool makeConnection(const ServerAddress& address);
    bool isConnected() const { return connected_; }
    const std::string& getHost() const { return host_; }
    /// Ends a read or a write that is blocked. The descriptor stays open until the socket is destroyed, so that its
    /// number cannot go to a new connection while a thread of this one still uses it.
    void closeConnection();

    /// Blocks until the whole frame is written; false when the connection is broken.
    bool writeMessage(const BKEvent& event);
    /// Blocks until a whole frame has come; null when the connection is broken.
    Retained<BKEvent> readMessage();

private:
    bool connectToHost(const std::string& host, const ServerAddress& address);
    bool connectByFamily(int family, const std::string& host, const ServerAddress& address);
    /// The number of bytes that came before the connection broke, if it did.
    size_t receive(std::span<uint8_t> bytes);
    void releaseDescriptor();

    int descriptor_ = -1;
    std::atomic<bool> connected_ = false;
    std::string host_;
};

} // namespace tolvy
