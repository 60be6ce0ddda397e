/*
 * Plays the server's side over a real loopback TCP socket. The constructor binds the listener and
 * sets how it treats callers; accept() then takes one connection at a time, and received() gathers
 * its bytes in received_. takeFrame() and isClosedByClient() both read through received(), so
 * neither needs a read before it.
 */
#include "network/connection/Peer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <unistd.h>

namespace tolvy {
namespace {

int openSocket()
{
    return socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

} // namespace

Peer::Peer(Mood mood) : listener_(openSocket())
{
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&local);
    socklen_t size = sizeof local;
    EXPECT_EQ(bind(listener_, name, size), 0);
    // No port was set, so bind() chose a free one; this call writes it into local, for port_ and
    // for the connects below.
    getsockname(listener_, name, &size);
    port_ = ntohs(local.sin_port);

    if (mood == Mood::Accepts)
        listen();
    if (mood == Mood::NeverAnswers) {
        // A listener whose backlog is full ignores further callers.
        ::listen(listener_, 0);
        // The sockets stay open in others_ so that the backlog stays full.
        for (int filler = 0; filler < 4; ++filler)
            std::ignore = connect(others_.emplace_back(openSocket()), name, size);
    }
}

Peer::~Peer()
{
    close();
    ::close(listener_);
    for (const int other : others_)
        ::close(other);
}

void Peer::listen()
{
    ::listen(listener_, SOMAXCONN);
}

bool Peer::accept()
{
    const int next = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (next < 0)
        return false;
    close();
    connection_ = next;
    const int enabled = 1;
    setsockopt(connection_, IPPROTO_TCP, TCP_NODELAY, &enabled, sizeof enabled);
    received_.clear();
    closedByClient_ = false;
    return true;
}

const Bytes& Peer::received()
{
    uint8_t chunk[4096];
    ssize_t count = 0;
    while ((count = recv(connection_, chunk, sizeof chunk, MSG_DONTWAIT)) > 0)
        received_.insert(received_.end(), chunk, chunk + count);
    // Zero means that the client closed its end; -1, as when nothing is waiting, does not count.
    closedByClient_ |= count == 0;
    return received_;
}

Bytes Peer::takeFrame()
{
    if (received().size() < 2)
        return {};
    // The two length bytes, high one first, leave themselves out: 0, 3 makes a frame of 5 bytes.
    const int size = 2 + (received_[0] << 8 | received_[1]);
    if (std::ssize(received_) < size)
        return {};
    Bytes frame(received_.begin(), received_.begin() + size);
    received_.erase(received_.begin(), received_.begin() + size);
    return frame;
}

bool Peer::isClosedByClient()
{
    received();
    return closedByClient_;
}

void Peer::send(const Bytes& bytes)
{
    EXPECT_EQ(::send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

void Peer::close()
{
    if (connection_ >= 0)
        ::close(std::exchange(connection_, -1));
}

void Peer::abort()
{
    // Lingering for zero seconds makes close() send a reset.
    const linger none{1, 0};
    setsockopt(connection_, SOL_SOCKET, SO_LINGER, &none, sizeof none);
    close();
}

} // namespace tolvy
