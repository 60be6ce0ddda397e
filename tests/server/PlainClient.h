#pragma once

#include "server/Server.h"

#include <stdexcept>

namespace tolvy::loopback {

class Socket;

/// A person without a screen, on a real socket. A step that is not answered throws.
class PlainClient {
public:
    enum class Role { Companion, UnderTest };

    struct LinkLost : std::runtime_error {
        using runtime_error::runtime_error;
    };

    /// `step` lets a moment pass, in which the server is polled.
    PlainClient(Server& server, std::function<void()> step, Role role = Role::Companion);
    ~PlainClient();

    /// Drops the link, if there is one, and makes a new one.
    void connect();
    void send(const Message& message);
    /// Waits for the next message of that kind, skipping all before it.
    Reader await(Op op);
    /// Waits for the next message of any kind.
    Message next();

    /// Registers under that name.
    Account& signUp(const std::string& login, const std::string& password = "matkhau1");
    void enterRoom(int room);
    /// Sits down, and returns once the table's state has come.
    void join(int tableId, const std::string& password = {});
    /// No cards is a pass.
    void play(const Cards& cards) { send(Message(Op::Discard).cards(cards)); }
    void say(const std::string& text, int kind, int receiver = 0);

private:
    Server& server_;
    std::function<void()> step_;
    Role role_;
    std::unique_ptr<Socket> socket_;
};

} // namespace tolvy::loopback
