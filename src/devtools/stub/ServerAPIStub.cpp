/*
 * Takes chosen requests away from the network and answers them with messages built locally. The
 * constructor installs an interceptor in CommandUtil; a request whose code has a scenario goes to
 * process, which registers the caller's handlers and then runs the scenario. The scenario replies
 * through response, which frames a payload and queues it in NetworkHandlerDefault.
 */
#include "devtools/stub/ServerAPIStub.h"

#include "core/util/Log.h"
#include "network/connection/CommandUtil.h"
#include "network/connection/NetworkCommand.h"
#include "network/connection/NetworkHandlerDefault.h"
#include "network/connection/ServerAPI.h"
#include "network/wire/BKEvent.h"
#include "network/wire/BufferReader.h"
#include "network/wire/BufferWriter.h"
#include "network/wire/Events.h"
#include "network/wire/NetworkPackage.h"

namespace tolvy {

ServerAPIStub* ServerAPIStub::getInstance()
{
    // Never deleted, since the interceptor goes on using the this pointer that it captured.
    static auto* const instance = new ServerAPIStub;
    return instance;
}

ServerAPIStub::ServerAPIStub()
{
    CommandUtil::setInterceptor([this](NetworkCommand* command, Replies& replies) {
        // Returning false leaves replies untouched, as they are moved from only after this check.
        if (!isStubEvent(command))
            return false;
        process(command, std::move(replies));
        return true;
    });
}

void ServerAPIStub::on(Event request, Scenario scenario)
{
    on(Events::get(request), std::move(scenario));
}

bool ServerAPIStub::isStubEvent(const NetworkCommand* command) const
{
    return hasScenario(command->getEvent()->getType());
}

void ServerAPIStub::process(NetworkCommand* command, Replies replies)
{
    const int8_t code = command->getEvent()->getType();
    debug("event sent: %s", Events::getName(code));
    // The interceptor has checked this already, but process is public, and at would throw for a
    // code with no scenario.
    if (!hasScenario(code))
        return debug("event callback not found %d-%s", int{code}, Events::getName(code));
    // Its answers are to this request and no other, so whatever they name, they are taken in turn.
    ServerAPI::addPendingEvents(command, {std::move(replies.handlers), Answer::inTurn()});
    // A copy, because a scenario may replace itself.
    const Scenario scenario = scenarios_.at(code);
    scenario(make<BufferReader>(*command->getEvent()));
}

NetworkPackage* ServerAPIStub::createPackage(int8_t code, const BufferWriter* payload)
{
    // With no payload a frame is still built, from an empty writer, so that the code alone can be
    // delivered.
    return make<NetworkPackage>((payload ? payload : make<BufferWriter>())->getFrame(code));
}

BKEvent* ServerAPIStub::createEvent(int8_t code, const BufferWriter* payload)
{
    return make<BKEvent>(createPackage(code, payload));
}

void ServerAPIStub::response(int8_t code, const BufferWriter* payload)
{
    NetworkHandlerDefault::enqueue(createEvent(code, payload));
}

} // namespace tolvy
