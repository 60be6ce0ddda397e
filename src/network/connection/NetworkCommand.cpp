#include "network/connection/NetworkCommand.h"

#include "network/connection/NetworkManager.h"
#include "network/connection/ServerAPI.h"
#include "network/connection/transport/SocketClient.h"

namespace tolvy {

NetworkCommand::NetworkCommand(NetworkPackage* package) : event_(make<BKEvent>(package)) {}

NetworkCommand* NetworkCommand::create(NetworkPackage* package)
{
    return make<NetworkCommand>(package);
}

bool NetworkCommand::process(SocketClient& client)
{
    return client.writeMessage(*event_);
}

void NetworkCommand::enqueue()
{
    NetworkManager::getInstance()->enqueue(this);
}

void NetworkCommand::send(Replies replies, float timeout, std::function<void()> onTimeout, Redo redo,
                          std::function<void()> onLost)
{
    ServerAPI::send(this, std::move(replies), timeout, std::move(onTimeout), redo, std::move(onLost));
}

} // namespace tolvy
