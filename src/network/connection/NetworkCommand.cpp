/*
 * Wraps a package in an event that the output thread writes to its socket. `enqueue` puts the
 * command straight on the output queue, while `send` goes through `ServerAPI`, which sees to its
 * replies and its turn.
 */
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

void NetworkCommand::send(Replies replies, Waiting waiting)
{
    ServerAPI::send(this, std::move(replies), std::move(waiting));
}

} // namespace tolvy
