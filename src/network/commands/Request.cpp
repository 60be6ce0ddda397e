#include "network/commands/Request.h"

#include "core/util/Log.h"
#include "network/connection/CommandUtil.h"
#include "network/wire/Events.h"

#include <cassert>

namespace tolvy {

Request& Request::on(Event reply, Reply<BufferReader> handler)
{
    if (!isAnswered_) {
        error("Request %s waits for a reply without saying which messages answer it",
              Events::getName(Events::get(event_)));
        assert(!"a request that waits for a reply states which messages answer it");
    }
    replies_.handlers[Events::get(reply)] = std::move(handler);
    return *this;
}

Request& Request::on(Event reply, const Reply<>& callback)
{
    return onValues(reply, callback);
}

Request& Request::writeRecord(const RecordBase* record)
{
    if (record)
        record->writeTo(&payload_);
    return *this;
}

Request& Request::writeUnlessEmpty(const std::string& text)
{
    return text.empty() ? *this : write(text);
}

void Request::send()
{
    CommandUtil::send(event_, &payload_, std::move(replies_));
}

void Request::sendRedo(Reply<> timedOut)
{
    CommandUtil::sendRedo(event_, &payload_, std::move(replies_), kDefaultTimeout, std::move(timedOut));
}

void Request::sendWrite(Reply<> timedOut)
{
    CommandUtil::sendWrite(event_, &payload_, std::move(replies_), Redo::Write, {}, std::move(timedOut));
}

void Request::sendOnce(Reply<> lost, Reply<> timedOut)
{
    CommandUtil::sendWrite(event_, &payload_, std::move(replies_), Redo::Once, std::move(lost), std::move(timedOut));
}

void Request::sendMoney(Reply<> timedOut, Reply<> lost)
{
    CommandUtil::sendMoney(event_, &payload_, std::move(replies_), kDefaultTimeout, std::move(timedOut),
                           std::move(lost));
}

void Request::sendTopUp(Reply<> timedOut, Reply<> lost)
{
    CommandUtil::sendMoney(event_, &payload_, std::move(replies_), kDefaultTimeout, std::move(timedOut),
                           std::move(lost), LevelUp::MayFollow);
}

void Request::sendPurchase(Reply<> dropped, Reply<> sent)
{
    CommandUtil::sendKept(event_, &payload_, std::move(replies_), Redo::Money, std::move(dropped), LevelUp::MayAnswer,
                          std::move(sent));
}

void Request::sendBalanceRead(Reply<> dropped)
{
    CommandUtil::sendKept(event_, &payload_, std::move(replies_), Redo::Balances, std::move(dropped));
}

void Request::sendReset(ConnectFailureHandler unreachable)
{
    CommandUtil::sendReset(event_, &payload_, std::move(replies_), std::move(unreachable));
}

} // namespace tolvy
