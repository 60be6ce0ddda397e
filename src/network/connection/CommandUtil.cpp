/*
 * Turns a header and a payload into a framed command, offers it to the interceptor, and passes
 * what is left to `NetworkCommand::send`. The plain senders differ only in the `Waiting` that they
 * fill in, which settles what a time-out, a lost link or a change of scene does to the request.
 * `sendReset` goes another way: it replaces the connection and hands its command to
 * `ServerAPI::open` once the new one is up.
 */
#include "network/connection/CommandUtil.h"

#include "core/settings/AppSettings.h"
#include "core/util/Log.h"
#include "network/connection/MoneyRequests.h"
#include "network/connection/NetworkManager.h"
#include "network/connection/ServerAPI.h"
#include "network/wire/BufferWriter.h"
#include "network/wire/Events.h"
#include "network/wire/NetworkPackage.h"

namespace tolvy {
namespace {

// Empty until `setInterceptor` is called; an empty function tests false, so requests then go
// straight to the network.
CommandUtil::Interceptor& interceptor()
{
    static auto* installed = new CommandUtil::Interceptor;
    return *installed;
}

/// Null when the request is not to reach the network.
NetworkCommand* commandForNetwork(CommandUtil::Header header, BufferWriter* writer, Replies& replies)
{
    NetworkCommand* command = CommandUtil::createCommand(header, writer);
    if (!command)
        return nullptr;
    // The replies go in by reference, so an interceptor may change or take them before the sender
    // moves them on.
    return interceptor() && interceptor()(command, replies) ? nullptr : command;
}

void sendNow(CommandUtil::Header header, BufferWriter* writer, Replies replies, Waiting waiting)
{
    if (NetworkCommand* command = commandForNetwork(header, writer, replies))
        command->send(std::move(replies), std::move(waiting));
}

} // namespace

void CommandUtil::setInterceptor(Interceptor installed)
{
    interceptor() = std::move(installed);
}

NetworkPackage* CommandUtil::createPackage(Header header, BufferWriter* writer)
{
    const int8_t code = Events::get(header.event);
    // A null writer is replaced by a new one, so that an empty payload still gets a frame with its
    // code and index.
    Bytes frame = (writer ? writer : make<BufferWriter>())->getFrame(code, header.index);
    if (frame.empty()) {
        warn("CommandUtil::createPackage too long %s (%d)", Events::getName(code), int{code});
        return nullptr;
    }
    return make<NetworkPackage>(std::move(frame));
}

NetworkCommand* CommandUtil::createCommand(Header header, BufferWriter* writer)
{
    NetworkPackage* package = createPackage(header, writer);
    return package ? NetworkCommand::create(package) : nullptr;
}

void CommandUtil::send(Header header, BufferWriter* writer, Replies replies, float timeout,
                       std::function<void()> onTimeout)
{
    sendNow(header, writer, std::move(replies), {timeout, std::move(onTimeout)});
}

void CommandUtil::sendRedo(Header header, BufferWriter* writer, Replies replies, float timeout,
                           std::function<void()> onTimeout)
{
    sendNow(header, writer, std::move(replies), {timeout, std::move(onTimeout), Redo::Yes});
}

void CommandUtil::sendWrite(Header header, BufferWriter* writer, Replies replies, Redo redo,
                            std::function<void()> onLost, std::function<void()> onTimeout)
{
    // The braces fill `Waiting` in the order of its fields, which is not the order of the
    // parameters here. `onTimeout` and `onLost` have the same type, so a swap would compile and
    // call the wrong one.
    sendNow(header, writer, std::move(replies), {kDefaultTimeout, std::move(onTimeout), redo, std::move(onLost)});
}

void CommandUtil::sendMoney(Header header, BufferWriter* writer, Replies replies, float timeout,
                            std::function<void()> onTimeout, std::function<void()> onLost, LevelUp levelUp)
{
    // `whenLost` has to run as the request is sent, because it notes the player being handled at
    // that moment.
    sendNow(header, writer, std::move(replies),
            {timeout, std::move(onTimeout), Redo::Money, MoneyRequests::whenLost(std::move(onLost)), levelUp});
}

void CommandUtil::sendKept(Header header, BufferWriter* writer, Replies replies, Redo redo,
                           std::function<void()> onDropped, LevelUp levelUp, std::function<void()> onSent)
{
    // The empty braces mean no time-out handler, so running out of time starts a reconnection.
    sendNow(header, writer, std::move(replies),
            {kDefaultTimeout, {}, redo, std::move(onDropped), levelUp, std::move(onSent)});
}

void CommandUtil::sendReset(Header header, BufferWriter* writer, Replies replies,
                            ConnectFailureHandler onConnectFailure, float timeout, std::function<void()> onTimeout)
{
    // A null command returns before the connection is touched, so a request that was intercepted
    // or too long leaves the link as it was.
    const Retained<NetworkCommand> command = commandForNetwork(header, writer, replies);
    if (!command)
        return;
    NetworkManager* network = NetworkManager::getInstance();
    network->disconnect();
    network->reset();
    // Runs the callbacks of the dropped requests, which find the old connection already closed and
    // its queues reset.
    MoneyRequests::linkLost();

    // An explicit 0 cannot be told from the default: both become -1, while 15 stays 15.
    const float replyTimeout = timeout == kDefaultTimeout ? kNoTimeout : timeout;
    auto connected = [command, replies = std::move(replies), replyTimeout, onTimeout = std::move(onTimeout)] {
        ServerAPI::open(command, replies, {replyTimeout, onTimeout});
    };
    auto failed = [onConnectFailure = std::move(onConnectFailure)](ConnectFailure failure) {
        // The server may have moved, and the web settings would say where to.
        AppSettings::getInstance()->loadWebSettings();
        if (onConnectFailure)
            onConnectFailure(failure);
    };
    const AppSettings* settings = AppSettings::getInstance();
    // With a synchronous connect, one of the two handlers has already run when this call returns.
    network->connect(settings->getFirst({Setting::ServerHostOverride, Setting::ServerHost}),
                     settings->getInt(Setting::ServerPort), std::move(connected), std::move(failed),
                     settings->getFloat(Setting::ConnectTimeout));
}

} // namespace tolvy
