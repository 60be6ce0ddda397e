#pragma once

#include "server/Message.h"

#include <memory>

namespace tolvy::loopback {

/// A connection that carries messages and never blocks.
class Socket {
public:
    /// Connects to that port of this machine, or throws.
    explicit Socket(int port);
    ~Socket();

    void send(const Message& message);
    /// Moves what bytes it can in both directions, and gives the next whole message.
    std::optional<Message> receive();
    bool isOpen() const;
    void close();
    int localPort() const;
    int remotePort() const;

private:
    friend class Listener;
    struct State;

    Socket();
    void flush();

    std::unique_ptr<State> state_;
};

/// A port of 127.0.0.1 that accepts connections.
class Listener {
public:
    /// Throws when the port is taken.
    explicit Listener(int port);
    ~Listener();

    int port() const;
    /// While paused, connections are refused and the port stays reserved.
    void pause();
    void resume();
    /// Null when nobody is waiting.
    std::unique_ptr<Socket> accept();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace tolvy::loopback
