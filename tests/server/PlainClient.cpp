/*
 * Lets a test act as a person over a real connection. Every wait runs through next(), which calls
 * the step so that the server can work between two looks at the socket. signUp, enterRoom and join
 * send a request and return once the reply that completes it has come, dropping those before it.
 */
#include "server/PlainClient.h"

#include "server/Socket.h"

namespace tolvy::loopback {
namespace {

constexpr double kPatienceSeconds = 120;

} // namespace

PlainClient::PlainClient(Server& server, std::function<void()> step, Role role)
    : server_(server), step_(std::move(step)), role_(role)
{
    connect();
}

// Defined here because the header only declares Socket, and unique_ptr needs the whole type to
// delete it.
PlainClient::~PlainClient() = default;

void PlainClient::connect()
{
    // The new link is made before the old one closes.
    socket_ = std::make_unique<Socket>(server_.port());
    if (role_ == Role::Companion)
        server_.addCompanion(socket_->localPort());
}

void PlainClient::send(const Message& message)
{
    socket_->send(message);
}

Message PlainClient::next()
{
    std::optional<double> end;
    while (true) {
        if (auto message = socket_->receive())
            return *message;
        if (!socket_->isOpen())
            throw LinkLost("the link is closed");
        step_();
        // The wait is timed by the server's clock, and only once nothing was there to read.
        end = end.value_or(server_.now() + kPatienceSeconds);
        if (server_.now() > *end)
            throw std::runtime_error("the server says nothing");
    }
}

Reader PlainClient::await(Op op)
{
    constexpr int kMostSkipped = 1000;
    for (int skipped = 0; skipped < kMostSkipped; ++skipped) {
        if (const Message message = next(); message.op == op)
            return message;
    }
    throw std::runtime_error("message " + std::to_string(static_cast<int>(op)) + " does not come");
}

Account& PlainClient::signUp(const std::string& login, const std::string& password)
{
    send(Message(Op::Register).text(login).text(password));
    return *server_.accounts.find(await(Op::Login).i32());
}

void PlainClient::enterRoom(int room)
{
    send(Message(Op::SwitchRoom).i8(room));
    // The last of the three replies to SwitchRoom.
    await(Op::RoomVips);
}

void PlainClient::join(int tableId, const std::string& password)
{
    send(Message(Op::JoinTable).i32(tableId).text(password));
    await(Op::JoinTable);
    send(Op::TableInfo);
    await(Op::TableSync);
}

void PlainClient::say(const std::string& text, int kind, int receiver)
{
    send(Message(Op::Chat).text(text).i8(kind).i32(receiver));
}

} // namespace tolvy::loopback
