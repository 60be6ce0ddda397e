#include "server/Socket.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <sys/socket.h>

namespace tolvy::loopback {
namespace {

using asio::ip::tcp;

asio::io_context& context()
{
    static asio::io_context instance;
    return instance;
}

tcp::endpoint local(int port)
{
    return {asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)};
}

/// A child process, such as a restarted client, must not hold the server's ends open.
void closeOnExec(int descriptor)
{
    fcntl(descriptor, F_SETFD, FD_CLOEXEC);
}

} // namespace

struct Socket::State {
    tcp::socket socket{context()};
    tcp::endpoint peer;
    FrameForm form = FrameForm::Unknown;
    std::string input;
    std::string output;

    void configure()
    {
        closeOnExec(socket.native_handle());
        socket.non_blocking(true);
        socket.set_option(tcp::no_delay(true));
    }
};

Socket::Socket() : state_(new State) {}

Socket::Socket(int port) : Socket()
{
    state_->socket.connect(state_->peer = local(port));
    state_->configure();
}

Socket::~Socket() = default;

void Socket::send(const Message& message)
{
    state_->output += message.frame(state_->form);
    flush();
}

void Socket::flush()
{
    // A broken link shows when reading, after whatever the peer still sent.
    asio::error_code error;
    if (!state_->output.empty())
        state_->output.erase(0, state_->socket.write_some(asio::buffer(state_->output), error));
}

std::optional<Message> Socket::receive()
{
    flush();
    std::optional<Message> message;
    while (!(message = Message::take(state_->input, state_->form)) && isOpen()) {
        char bytes[4096];
        asio::error_code error;
        state_->input.append(bytes, state_->socket.read_some(asio::buffer(bytes), error));
        if (error == asio::error::would_block)
            break;
        if (error)
            close();
    }
    return message;
}

bool Socket::isOpen() const
{
    return state_->socket.is_open();
}

void Socket::close()
{
    asio::error_code ignored;
    state_->socket.close(ignored);
    state_->input.clear();
}

int Socket::localPort() const
{
    return state_->socket.local_endpoint().port();
}

int Socket::remotePort() const
{
    return state_->peer.port();
}

struct Listener::State {
    tcp::acceptor acceptor{context()};
};

Listener::Listener(int port) : state_(new State)
{
    try {
        // A port that the system picked would be given back while listening pauses; one that was named stays taken.
        if (port == 0)
            port = tcp::acceptor(context(), local(0)).local_endpoint().port();
        state_->acceptor = tcp::acceptor(context(), local(port));
    } catch (const std::system_error& error) {
        throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": " + error.code().message());
    }
    closeOnExec(state_->acceptor.native_handle());
    state_->acceptor.non_blocking(true);
}

Listener::~Listener() = default;

void Listener::pause()
{
    // No longer listening, the socket refuses whoever calls, yet keeps the port: without the reuse flag it is no one
    // else's either.
    ::shutdown(state_->acceptor.native_handle(), SHUT_RD);
    state_->acceptor.set_option(tcp::acceptor::reuse_address(false));
}

void Listener::resume()
{
    // The links that were closed linger on the port, and only the flag lets it listen beside them.
    state_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    state_->acceptor.listen();
}

int Listener::port() const
{
    return state_->acceptor.local_endpoint().port();
}

std::unique_ptr<Socket> Listener::accept()
{
    std::unique_ptr<Socket> socket(new Socket);
    asio::error_code error;
    state_->acceptor.accept(socket->state_->socket, socket->state_->peer, error);
    if (error)
        return nullptr;
    socket->state_->configure();
    return socket;
}

} // namespace tolvy::loopback
