/*
 * Opens the connection to the server, on the calling thread or on a worker, and holds the socket
 * with the two threads that read and write it. An attempt starts in `beginAttempt` and is over
 * once `endAttempt` runs, whether through success, failure, `disconnect`, `reset` or a newer
 * attempt. Each end raises a counter, by which the late result or timer of an earlier attempt is
 * recognised and ignored.
 */
#include "network/connection/NetworkManager.h"

#include "core/settings/AppSettings.h"
#include "core/util/Log.h"
#include "host/Native.h"
#include "network/connection/NetworkHandlerDefault.h"
#include "network/connection/SceneTimer.h"
#include "network/connection/transport/NetworkThreads.h"

#include <algorithm>

namespace tolvy {
namespace {

constexpr SceneTimer kConnectTimer(Key::ConnectTimeout);
// A day, which keeps the cast to int in `addressOf` from overflowing, however large the setting
// is.
constexpr float kLongestWaitSeconds = 24 * 60 * 60;

bool hasNetwork()
{
    return Native::getInstance()->isInternetAvailable();
}

void notify(const NetworkManager::Listener& listener)
{
    if (listener)
        listener();
}

} // namespace

NetworkManager::NetworkManager() : outputQueue_(std::make_shared<OutputQueue>()) {}

NetworkManager* NetworkManager::getInstance()
{
    static auto* instance = new NetworkManager;
    return instance;
}

void NetworkManager::connect(const std::string& host, int port, Listener onSuccess, ConnectFailureHandler onFailure,
                             float timeout)
{
    if (AppSettings::getInstance()->getBool(Setting::ConnectAsync))
        connectAsync(host, port, std::move(onSuccess), std::move(onFailure), timeout);
    else
        connectSync(host, port, std::move(onSuccess), std::move(onFailure));
}

void NetworkManager::connectSync(const std::string& host, int port, Listener onSuccess, ConnectFailureHandler onFailure)
{
    debug("NetworkManager::connect %s:%d", host, port);
    // The handlers are stored before the first check, because `fail` takes them from there.
    beginAttempt({std::move(onSuccess), std::move(onFailure)});
    if (!hasNetwork()) {
        fail(ConnectFailure::NoNetwork);
        return;
    }
    const auto client = std::make_shared<SocketClient>();
    client->connect(addressOf(host, port));
    finishAttempt(client);
}

void NetworkManager::connectAsync(const std::string& host, int port, Listener onSuccess,
                                  ConnectFailureHandler onFailure, float timeout)
{
    beginAttempt({std::move(onSuccess), std::move(onFailure)});
    if (!hasNetwork()) {
        debug("NetworkConnectThread::start no network");
        fail(ConnectFailure::NoNetwork);
        return;
    }
    // Keeps the number of this attempt by value. If it is 5 and a newer attempt has raised
    // `attempt_` to 6, the result that carries 5 is ignored.
    const auto finished = [this, attempt = attempt_](const auto& client) { whenConnectFinished(attempt, client); };
    if (!std::make_shared<NetworkConnectThread>(addressOf(host, port), finished)->start()) {
        fail(ConnectFailure::Failed);
        return;
    }
    // With zero or less there is no timer, and the attempt waits for the thread's own result.
    if (timeout > 0) {
        // The timer may lie on a scene that has been left, out of reach of `endAttempt`.
        kConnectTimer.once(timeout, [this, attempt = attempt_] {
            if (attempt == attempt_)
                fail(ConnectFailure::TimedOut);
        });
    }
}

void NetworkManager::beginAttempt(Caller caller)
{
    // An attempt still under way is replaced silently: its handlers are discarded here, so its
    // caller hears neither success nor failure.
    endAttempt();
    caller_ = std::move(caller);
}

NetworkManager::Caller NetworkManager::endAttempt()
{
    ++attempt_;
    kConnectTimer.cancel();
    // Empties the member before any handler is called, so a handler may start a new attempt and
    // store its own caller here.
    return std::exchange(caller_, {});
}

std::vector<std::string> NetworkManager::getHosts(const std::string& host) const
{
    if (!lastHost_.empty())
        return {lastHost_};
    const AppSettings* settings = AppSettings::getInstance();
    // An override stands alone, while any other host is followed by the fallback.
    if (settings->getString(Setting::ServerHostOverride) == host)
        return {host};
    return {host, settings->getString(Setting::FallbackHost)};
}

ServerAddress NetworkManager::addressOf(const std::string& host, int port) const
{
    const float wait = AppSettings::getInstance()->getFloat(Setting::ReconnectInterval);
    // Fractions are cut off: 2.7 gives 2 seconds and 0.5 gives 0, as does a negative setting.
    const int wholeSeconds = wait > 0 ? static_cast<int>(std::min(wait, kLongestWaitSeconds)) : 0;
    return {getHosts(host), port, std::chrono::seconds(wholeSeconds)};
}

void NetworkManager::whenConnectFinished(int attempt, const std::shared_ptr<SocketClient>& client)
{
    debug("NetworkManager::connectAsync %s %d/%d", client->isConnected() ? "success" : "failure", attempt, attempt_);
    if (attempt == attempt_)
        finishAttempt(client);
}

void NetworkManager::finishAttempt(const std::shared_ptr<SocketClient>& client)
{
    // The former connection is closed only inside `startThreads`, so an attempt that fails to
    // connect leaves it running.
    if (!client->isConnected() || !startThreads(client)) {
        fail(ConnectFailure::Failed);
        return;
    }
    lastHost_ = client->getHost();
    const Caller caller = endAttempt();
    // The general listener comes before the caller's own, whose local copy stays valid even if the
    // listener starts another attempt.
    notify(connectSuccess_);
    notify(caller.onSuccess);
}

bool NetworkManager::startThreads(const std::shared_ptr<SocketClient>& client)
{
    closeConnection();
    client_ = client;
    threads_ = {std::make_shared<NetworkInputThread>(client),
                std::make_shared<NetworkOutputThread>(client, outputQueue_)};
    // Stops at the first thread that does not start, so the output thread never starts without the
    // input thread. The close below then stops both and lets go of the client.
    if (std::ranges::all_of(threads_, &ThreadBase::start))
        return true;
    closeConnection();
    return false;
}

void NetworkManager::fail(ConnectFailure failure)
{
    const Caller caller = endAttempt();
    notify(connectFailure_);
    if (caller.onFailure)
        caller.onFailure(failure);
}

bool NetworkManager::isConnected() const
{
    return client_ && client_->isConnected();
}

void NetworkManager::disconnect()
{
    // Without this, an attempt still under way could bring up a new connection after the
    // disconnect.
    endAttempt();
    closeConnection();
}

void NetworkManager::closeConnection()
{
    // The threads are stopped first, or the input thread would report this close as a loss.
    for (const auto& thread : std::exchange(threads_, {}))
        thread->stop();
    // Emptied before the close, as `threads_` is before the stops, so a second call finds nothing
    // to do.
    if (const auto client = std::exchange(client_, nullptr))
        client->close();
}

void NetworkManager::reset()
{
    // An open connection and its threads are left running; only the attempt and the queues are
    // reset.
    endAttempt();
    NetworkHandlerDefault::reset();
    outputQueue_->reset();
}

void NetworkManager::enqueue(NetworkCommand* command)
{
    // Works without a connection too: the next output thread is given this same queue.
    outputQueue_->enqueue(command);
}

void NetworkManager::raiseDisconnect()
{
    notify(disconnected_);
}

} // namespace tolvy
