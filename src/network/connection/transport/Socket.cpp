/*
 * Opens a TCP connection by trying hosts in order, then carries whole frames over it with blocking
 * sends and receives. A frame starts with a big-endian length that tells the reader how many bytes
 * follow. A broken stream comes back as false or null, not as an exception. Closing only shuts the
 * stream down, which wakes blocked calls; the descriptor itself is released by the destructor or
 * between attempts to connect.
 */
#include "network/connection/transport/Socket.h"

#include "core/util/Log.h"
#include "network/wire/Events.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tolvy {
namespace {

using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

// Gives null when the name cannot be resolved. The service is passed as digits, so AI_NUMERICSERV
// spares a lookup of service names.
Addresses lookUp(const std::string& host, int port, int family)
{
    addrinfo hints{};
    hints.ai_family = family;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    const std::string service = std::to_string(static_cast<uint16_t>(port));
    addrinfo* found = nullptr;
    const bool isKnown = getaddrinfo(host.c_str(), service.c_str(), &hints, &found) == 0;
    return {isKnown ? found : nullptr, freeaddrinfo};
}

/// Repeats a system call for as long as signals interrupt it.
template <class Call>
auto uninterrupted(Call call)
{
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

// A non-blocking connect makes the socket writable when it ends, even if it failed, so SO_ERROR is
// read to tell the two apart. The deadline is fixed once, so a poll repeated after a signal waits
// only for the rest: with 4 of 10 seconds gone, 6000 ms.
bool waitUntilAccepted(int descriptor, std::chrono::seconds wait)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + wait;
    pollfd watched{descriptor, POLLOUT, 0};
    const int ready = uninterrupted([&] {
        // Rounding up keeps a last fraction of a millisecond from becoming 0. Past the deadline
        // the clamp gives 0, which checks once and returns, whereas a negative timeout would make
        // poll wait without limit.
        const int64_t left = ceil<milliseconds>(deadline - steady_clock::now()).count();
        return poll(&watched, 1, static_cast<int>(std::clamp<int64_t>(left, 0, INT_MAX)));
    });
    int failure = 0;
    socklen_t size = sizeof failure;
    return ready > 0 && getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &failure, &size) == 0 && failure == 0;
}

// The descriptor is non-blocking only during the connect, so that the wait can be bounded. The
// earlier flags are restored on success too, because the later sends and receives count on
// blocking.
bool connectWithin(int descriptor, const addrinfo& target, std::chrono::seconds wait)
{
    const int blocking = fcntl(descriptor, F_GETFL);
    fcntl(descriptor, F_SETFL, blocking | O_NONBLOCK);
    const bool accepted = connect(descriptor, target.ai_addr, target.ai_addrlen) == 0 ||
                          (errno == EINPROGRESS && waitUntilAccepted(descriptor, wait));
    fcntl(descriptor, F_SETFL, blocking);
    return accepted;
}

void logMessage(const char* operation, const BKEvent& event)
{
    debug("Socket::%s %s (%d)", operation, Events::getName(event.getType()), int{event.getType()});
}

} // namespace

Socket::~Socket()
{
    releaseDescriptor();
}

void Socket::releaseDescriptor()
{
    // Leaving -1 behind makes a second call harmless: the system may have given the old number to
    // another descriptor by then.
    if (descriptor_ >= 0)
        close(std::exchange(descriptor_, -1));
}

bool Socket::makeConnection(const ServerAddress& address)
{
    for (const std::string& host : address.hosts) {
        if (connectToHost(host, address)) {
            host_ = host;
            // Set last, so that a thread that sees the connection as open also finds its
            // descriptor and host in place.
            connected_ = true;
            return true;
        }
        releaseDescriptor();
    }
    return false;
}

// The family of the first address found decides, and the other family is not tried if that one
// fails. Only when the lookup gives no usable address is IPv4 tried, then IPv6, each with a lookup
// of its own.
bool Socket::connectToHost(const std::string& host, const ServerAddress& address)
{
    const Addresses found = lookUp(host, address.port, AF_UNSPEC);
    if (found && (found->ai_family == AF_INET || found->ai_family == AF_INET6))
        return connectByFamily(found->ai_family, host, address);
    return connectByFamily(AF_INET, host, address) || connectByFamily(AF_INET6, host, address);
}

bool Socket::connectByFamily(int family, const std::string& host, const ServerAddress& address)
{
    debug("Socket::connectByIPV%d %s:%d", family == AF_INET ? 4 : 6, host, address.port);
    // When IPv6 follows a failed IPv4 attempt, the descriptor of that attempt may still be open.
    releaseDescriptor();
    descriptor_ = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor_ < 0) {
        std::perror("Cannot open socket...");
        debug("Socket::makeConnection failed to open socket");
        return false;
    }
    const Addresses target = lookUp(host, address.port, family);
    if (!target) {
        debug("Socket::makeConnection cannot resolve host");
        return false;
    }
    if (!connectWithin(descriptor_, *target, address.wait)) {
        debug("Socket::makeConnection failed to connect");
        return false;
    }
    // Frames are whole and already paced, so there is nothing to gain from holding one back.
    const int enabled = 1;
    setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &enabled, sizeof enabled);
    return true;
}

void Socket::closeConnection()
{
    // The exchange lets one caller alone shut the stream down, however many threads close it, and
    // none if it was never connected.
    if (connected_.exchange(false))
        shutdown(descriptor_, SHUT_RDWR);
}

bool Socket::writeMessage(const BKEvent& event)
{
    logMessage("writeMessage", event);
    std::span<const uint8_t> left = event.getSource()->getFrame();
    while (!left.empty()) {
        // The system may take only part of the data: if 60 of 100 bytes are sent, the next round
        // sends the last 40. MSG_NOSIGNAL turns a write to a closed peer into an error instead of
        // a SIGPIPE.
        const ssize_t sent = uninterrupted([&] { return send(descriptor_, left.data(), left.size(), MSG_NOSIGNAL); });
        if (sent <= 0) {
            debug("Socket::writeMessage cannot write data to socket channel...");
            return false;
        }
        left = left.subspan(static_cast<size_t>(sent));
    }
    return true;
}

size_t Socket::receive(std::span<uint8_t> bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = uninterrupted([&] { return recv(descriptor_, &bytes[done], bytes.size() - done, 0); });
        // Zero means that the peer has ended the stream, a negative count that the read failed;
        // either way the caller gets the count so far.
        if (count <= 0)
            break;
        done += static_cast<size_t>(count);
    }
    return done;
}

Retained<BKEvent> Socket::readMessage()
{
    Bytes frame(wire::kLengthBytes);
    size_t received = receive(frame);
    // Bytes 1 and 4 announce 1 * 256 + 4 = 260 more bytes. If the length itself is cut short it
    // counts as 0, so the second receive has nothing to fill and the header check below fails.
    const size_t length = received == wire::kLengthBytes ? frame[0] << 8 | frame[1] : 0;
    frame.resize(wire::kLengthBytes + length);
    received += receive(std::span(frame).subspan(wire::kLengthBytes));

    // That includes a length of 0, which leaves no room for the code: the stream cannot be trusted after it.
    if (received < wire::kShortHeaderBytes) {
        debug("Socket::readMessage header is missing (%d/%d)", received, wire::kShortHeaderBytes);
        return nullptr;
    }
    if (received < frame.size()) {
        debug("Socket::readMessage cannot read data %d/%d", received - wire::kShortHeaderBytes + 1, length - 1);
        return nullptr;
    }
    Retained<BKEvent> event = BKEvent::fromFrame(std::move(frame));
    logMessage("readMessage", *event);
    return event;
}

} // namespace tolvy
