#pragma once

#include "network/connection/transport/OutputQueue.h"
#include "network/connection/transport/SocketClient.h"
#include "network/connection/transport/ThreadBase.h"

namespace tolvy {

/// Opens one connection and leaves the result for the main thread.
class NetworkConnectThread : public ThreadBase {
public:
    /// Is given the client, connected or not. It is copied between threads, so it must hold no counted object.
    using Finished = std::function<void(const std::shared_ptr<SocketClient>&)>;

    NetworkConnectThread(ServerAddress address, Finished finished)
        : address_(std::move(address)), finished_(std::move(finished))
    {}

private:
    void run() override;

    std::shared_ptr<SocketClient> client_ = std::make_shared<SocketClient>();
    const ServerAddress address_;
    const Finished finished_;
};

/// Queues the frames of one connection for the main thread, and the disconnect event when it breaks.
class NetworkInputThread : public ThreadBase {
public:
    explicit NetworkInputThread(std::shared_ptr<SocketClient> client) : client_(std::move(client)) {}

private:
    void run() override;
    void deliver(Retained<BKEvent> event);

    const std::shared_ptr<SocketClient> client_;
};

/// Writes the queued commands to one connection.
class NetworkOutputThread : public ThreadBase {
public:
    NetworkOutputThread(std::shared_ptr<SocketClient> client, std::shared_ptr<OutputQueue> queue)
        : client_(std::move(client)), queue_(std::move(queue))
    {}

private:
    void run() override;
    void serveNextCommand();

    const std::shared_ptr<SocketClient> client_;
    const std::shared_ptr<OutputQueue> queue_;
};

} // namespace tolvy
