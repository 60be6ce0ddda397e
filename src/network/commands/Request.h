#pragma once

#include "network/commands/Reply.h"
#include "network/connection/Answer.h"
#include "network/connection/ConnectFailure.h"
#include "network/data/Fields.h"

#include <tuple>

namespace tolvy {

/// Builds one request: which messages answer it (`Answer`), the replies that it waits for, its payload, and the way
/// it is sent. The first of its answers to arrive ends it; one whose callback is empty ends it too, without being
/// decoded.
class Request {
public:
    /// For a request that waits for no reply.
    explicit Request(Event event) : event_(event), replies_(Replies::none()) {}
    /// For one that does: its rule says which messages answer it.
    Request(Event event, Answer answer) : event_(event), replies_{{}, std::move(answer)}, isAnswered_(true) {}

    Request& on(Event reply, Reply<BufferReader> handler);
    Request& on(Event reply, const Reply<>& callback);

    template <class T>
    Request& on(Event reply, const Reply<T>& callback)
    {
        return on(reply, callback, T::read);
    }

    /// Calls back with what `decode` makes of the payload.
    template <class Callback, class Decode>
    Request& on(Event reply, const Callback& callback, Decode decode)
    {
        return on(reply, Reply<BufferReader>([callback, decode](BufferReader* in) {
                      if (callback)
                          callback(decode(in));
                  }));
    }

    /// For a reply that is nothing but the callback's arguments, in their order.
    template <class... Values>
    Request& onValues(Event reply, const ValueReply<Values...>& callback)
    {
        return on(reply, Reply<BufferReader>([callback](BufferReader* in) {
                      std::tuple<std::decay_t<Values>...> values;
                      std::apply(Fields(*in), values);
                      if (callback)
                          std::apply(callback, values);
                  }));
    }

    /// Appends values, each in the wire form of its type.
    template <class... Values>
    Request& write(Values... values)
    {
        Fields wire(payload_);
        wire(values...);
        return *this;
    }

    /// Appends a count of type `Count` and no more entries than it can announce.
    template <class Count, class Entry>
    Request& writeList(std::vector<Entry> entries)
    {
        Fields(payload_).list<Count>(entries);
        return *this;
    }

    /// Null writes nothing.
    Request& writeRecord(const RecordBase* record);
    /// Leaves an empty text out altogether.
    Request& writeUnlessEmpty(const std::string& text);

    void send();
    /// Sends again after a reconnection while no reply has come. Unless `timedOut` is given, a time-out reconnects.
    void sendRedo(Reply<> timedOut = {});
    /// For a request that changes what the server keeps for the player, where doing it twice does it once: it goes
    /// whatever the scene, and again after a reconnection while no reply has come (`Redo::Write`). Unless `timedOut`
    /// is given, a time-out reconnects.
    void sendWrite(Reply<> timedOut = {});
    /// For one that a second copy would write twice: it goes whatever the scene and is never sent again
    /// (`Redo::Once`); `lost` is called at once when the link drops before its reply.
    void sendOnce(Reply<> lost, Reply<> timedOut = {});
    /// For a request that spends, buys, bets or claims: sends it once, and never again. Its reply counts wherever the
    /// player is by then; when the link drops first, the balances are asked for instead (`MoneyRequests`). Unless
    /// `timedOut` is given, a time-out reconnects. `lost` is called once the balances are in, when the reply was lost.
    void sendMoney(Reply<> timedOut = {}, Reply<> lost = {});
    /// As `sendMoney`, for a top-up whose answer may be followed by a level-up (`LevelUp::MayFollow`).
    void sendTopUp(Reply<> timedOut, Reply<> lost);
    /// For a purchase that the player has paid for, whose answer may be a level-up (`LevelUp::MayAnswer`): as
    /// `sendMoney`, but when the link drops before the reply, `dropped` is called at once, for the purchase to be sent
    /// again. Its receipt names it, so the server can tell a repeat. `sent` is called as it goes, after its turn.
    void sendPurchase(Reply<> dropped, Reply<> sent = {});
    /// For the read of the balances that money requests move (`Redo::Balances`).
    void sendBalanceRead(Reply<> dropped);
    /// Closes the connection and sends over a new one.
    void sendReset(ConnectFailureHandler unreachable = {});

private:
    Event event_;
    Replies replies_;
    bool isAnswered_ = false;
    BufferWriter payload_;
};

} // namespace tolvy
