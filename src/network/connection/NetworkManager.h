#pragma once

#include "network/connection/ConnectFailure.h"

#include <memory>
#include <string>
#include <vector>

namespace tolvy {

class NetworkCommand;
class OutputQueue;
class SocketClient;
class ThreadBase;
struct ServerAddress;

/// Owns the one connection to the game server and the two threads that serve it. Main thread only.
class NetworkManager {
public:
    using Listener = std::function<void()>;

    static NetworkManager* getInstance();

    /// Connects on a thread of its own or, when the settings say so, on this one.
    void connect(const std::string& host, int port, Listener onSuccess, ConnectFailureHandler onFailure, float timeout);
    void connectSync(const std::string& host, int port, Listener onSuccess, ConnectFailureHandler onFailure);
    /// Reports once at most: not after its time-out, and not after a newer attempt, a `disconnect` or a `reset`.
    void connectAsync(const std::string& host, int port, Listener onSuccess, ConnectFailureHandler onFailure,
                      float timeout);
    bool isConnected() const;
    /// Closes the connection; no disconnect event follows.
    void disconnect();
    /// Drops the received events, the requests not yet written and the attempt under way.
    void reset();

    /// The hosts to try in order. Once one has answered it is the only one, until `clearLastHost`.
    std::vector<std::string> getHosts(const std::string& host) const;
    const std::string& getLastHost() const { return lastHost_; }
    void clearLastHost() { lastHost_.clear(); }

    /// Queues a request for the output thread, unless it is in the queue already.
    void enqueue(NetworkCommand* command);

    void raiseDisconnect();
    void onConnectSuccess(Listener listener) { connectSuccess_ = std::move(listener); }
    void onConnectFailure(Listener listener) { connectFailure_ = std::move(listener); }
    void onDisconnected(Listener listener) { disconnected_ = std::move(listener); }

private:
    /// Who waits for the attempt under way. It stays here so that no callback passes between threads.
    struct Caller {
        Listener onSuccess;
        ConnectFailureHandler onFailure;
    };

    NetworkManager();

    void beginAttempt(Caller caller);
    /// Makes whatever the attempt still reports outdated.
    Caller endAttempt();
    ServerAddress addressOf(const std::string& host, int port) const;
    void whenConnectFinished(int attempt, const std::shared_ptr<SocketClient>& client);
    void finishAttempt(const std::shared_ptr<SocketClient>& client);
    bool startThreads(const std::shared_ptr<SocketClient>& client);
    void closeConnection();
    void fail(ConnectFailure failure);

    Listener connectSuccess_;
    Listener connectFailure_;
    Listener disconnected_;
    int attempt_ = 0;
    Caller caller_;
    std::string lastHost_;
    std::shared_ptr<SocketClient> client_;
    std::shared_ptr<OutputQueue> outputQueue_;
    std::vector<std::shared_ptr<ThreadBase>> threads_;
};

} // namespace tolvy
