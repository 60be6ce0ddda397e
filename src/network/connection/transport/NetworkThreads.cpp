#include "network/connection/transport/NetworkThreads.h"

#include "network/connection/AsyncManager.h"
#include "network/connection/NetworkHandlerDefault.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/base/MainThread.h"

namespace tolvy {
namespace {

/// The least time between two frames in either direction. The server may rely on it.
constexpr double kPaceSeconds = 0.05;

} // namespace

void NetworkConnectThread::run()
{
    client_->connect(address_);
    AsyncManager::getInstance()->add([finished = finished_, client = std::move(client_)] { finished(client); });
}

void NetworkInputThread::run()
{
    // It reads on after a failed write has closed the connection: only this thread reports the loss, and what the
    // server said last, a kick perhaps, comes first.
    while (!isStopRequested()) {
        Clock::sleep(kPaceSeconds);
        Retained<BKEvent> event = client_->readMessage();
        if (!event) {
            deliver(client_->disconnect());
            return;
        }
        deliver(std::move(event));
    }
}

void NetworkInputThread::deliver(Retained<BKEvent> event)
{
    unlessStopped([&] { NetworkHandlerDefault::enqueue(std::move(event)); });
}

void NetworkOutputThread::run()
{
    while (!isStopRequested() && client_->isConnected()) {
        Clock::sleep(kPaceSeconds);
        serveNextCommand();
    }
}

void NetworkOutputThread::serveNextCommand()
{
    Retained<Command> command;
    unlessStopped([&] { command = queue_->take(); });
    if (!command)
        return;
    command->process(*client_);
    // A pending request may hold the command too, and counts are not atomic, so the main thread lets go of it.
    MainThread::post([written = std::move(command)] {});
}

} // namespace tolvy
