#pragma once

#include "network/wire/WireLimits.h"

#include <string>

namespace tolvy {

/// The far end of the client's connection: a bare listening socket that the test works by hand. It never blocks.
class Peer {
public:
    enum class Mood { Accepts, Refuses, NeverAnswers };

    explicit Peer(Mood mood = Mood::Accepts);
    Peer(const Peer&) = delete;
    ~Peer();

    int port() const { return port_; }
    /// Ends a time of refusing.
    void listen();

    /// Moves on to the next connection, if one is waiting.
    bool accept();
    /// What has arrived on the current connection and has not been taken.
    const Bytes& received();
    /// The next whole frame, or nothing.
    Bytes takeFrame();
    bool isClosedByClient();

    void send(const Bytes& bytes);
    void close();
    /// Closes with a reset, so that the client's next write fails.
    void abort();

private:
    int listener_;
    int port_ = 0;
    int connection_ = -1;
    std::vector<int> others_;
    Bytes received_;
    bool closedByClient_ = false;
};

} // namespace tolvy
