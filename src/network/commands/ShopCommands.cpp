/*
 * Turns each shop action into one request: reply handlers are attached, the arguments are written
 * in wire order, and the closing send call picks how it goes out. The two store verifications
 * share a longer path. `verifiedBy` first decides which messages count as the answer, then
 * `verify` attaches a handler for each of the two possible answers, coins credited or a VIP
 * level-up. Nothing is kept here between calls, so whatever a handler needs later travels in its
 * captures.
 */
#include "network/commands/ShopCommands.h"

#include "core/text/R.h"
#include "ids/Token.h"
#include "network/commands/Request.h"
#include "network/commands/VipUpgrade.h"

namespace tolvy {
namespace {

/// A level-up answers a purchase only if it names the purchase's coins, after the new level; where the market has not
/// said how many, any level-up but the one that a coin credit brings (`MoneyRequests::isUnasked`).
Answer verifiedBy(int32_t coins)
{
    // The offset of one byte skips the level, which comes before the coins in a level-up. With
    // `coins` 50, a level-up naming 20 is left as a push, while the verification's own reply code
    // is still taken in turn.
    return coins > 0 ? Answer::inTurn().naming(Event::VipLevelUp, "the level-up's coins", coins, sizeof(int8_t))
                     : Answer::inTurn();
}

void verify(Request& request, Event event, const ValueReply<int32_t>& credited, const Reply<>& refused,
            const PurchaseEnds& ends)
{
    // Without a hook the effects still run, so handlers need not check for one.
    const auto counting = [counting = ends.counting](int32_t coins, const std::function<void()>& effects) {
        if (counting)
            counting(coins, effects);
        else
            effects();
    };
    // Captures are copies because the answer arrives after `verify` has returned.
    const auto whenVerified = [credited, refused, counting, answered = ends.answered](BufferReader* in) {
        const int32_t coins = in->readInt();
        // The effects refer to this handler's locals, so a hook must run them before it returns
        // and must not store them.
        counting(coins, [&] {
            // The sign decides the outcome: 100 calls `credited(100)`, while 0 or -1 calls
            // `refused`. Either callback may be empty.
            if (coins > 0 && credited)
                credited(coins);
            else if (coins <= 0 && refused)
                refused();
        });
        // Comes after the effects, and for a refusal too.
        if (answered)
            answered();
    };
    const auto whenPromoted = [counting, answered = ends.answered](BufferReader* in) {
        const int8_t level = in->readByte();
        const int32_t coins = in->readInt();
        // A level-up never reaches `credited`: the level and the bought coins are applied here,
        // and the caller hears only `answered`.
        counting(coins, [&] { VipUpgrade::applyToPurchase(level, coins); });
        if (answered)
            answered();
    };
    request.on(event, whenVerified).on(Event::VipLevelUp, whenPromoted).sendPurchase(ends.dropped, ends.sent);
}

} // namespace

void GetContentProviderCommand::send(Reply<ContentProviderData> received)
{
    Request(Event::GetContentProvider, Answer::inTurn()).on(Event::GetContentProvider, received).sendRedo();
}

void BuyItemCommand::send(int8_t item, Reply<BuyItemSuccessData> bought, Reply<BuyItemFailureData> refused)
{
    // Success and refusal come under separate codes, so both are registered on the one request.
    Request(Event::BuyItem, Answer::inTurn())
        .on(Event::BuyItem, bought)
        .on(Event::BuyItemFailure, refused)
        .write(item)
        .sendMoney();
}

void NTCommand::send(const std::string& first, const std::string& second, int8_t provider, Reply<NTData> answered,
                     Reply<> timedOut, Reply<> lost)
{
    Request(Event::CardTopUp, Answer::inTurn())
        .on(Event::CardTopUp, answered)
        .write(first, second, provider)
        .sendTopUp(timedOut, lost);
}

void VerifyTransactionGoogleIAPCommand::send(const std::string& first, const std::string& second,
                                             const std::string& appId, int32_t coins, ValueReply<int32_t> credited,
                                             Reply<> refused, PurchaseEnds ends)
{
    Request request(Event::VerifyGoogleIap, verifiedBy(coins));
    // `coins` is not written to the server; it only serves to recognise the answer.
    verify(request.write(R::text(Token::PurchaseStoreTag), first, second, appId), Event::VerifyGoogleIap, credited,
           refused, ends);
}

void VerifyTransactionReceipeCommand::send(const std::string& receipt, int32_t coins, ValueReply<int32_t> credited,
                                           Reply<> refused, PurchaseEnds ends)
{
    Request request(Event::VerifyReceipt, verifiedBy(coins));
    verify(request.write(receipt), Event::VerifyReceipt, credited, refused, ends);
}

void ValidateGoogleIAPCommand::send(const std::string& first, const std::string& second, ValueReply<bool> answered)
{
    Request(Event::ValidateGoogleIap, Answer::inTurn())
        .onValues(Event::ValidateGoogleIap, answered)
        .write(first, second)
        .sendRedo();
}

void BuyItemByTxtServiceCommand::send(int8_t item, ValueReply<uint8_t, int32_t, const std::string&> answered)
{
    Request(Event::BuyItemByTxtService, Answer::inTurn())
        .onValues(Event::BuyItemByTxtService, answered)
        .write(item)
        .sendMoney();
}

void GetMaNhanQuaListCommand::send(ValueReply<const RecordList<MaNhanQuaData>&> listed)
{
    Request(Event::GetMaNhanQuaList, Answer::inTurn())
        .on(Event::GetMaNhanQuaList, listed, MaNhanQuaData::readArray)
        .sendRedo();
}

void GetMaNhanQuaCommand::send(const std::string& code, Reply<MaNhanQuaData> found, Reply<MaNhanQuaInvalidData> refused)
{
    Request(Event::GetMaNhanQua, Answer::inTurn())
        .on(Event::GetMaNhanQua, found)
        .on(Event::GetMaNhanQuaFailure, refused)
        .write(code)
        .sendRedo();
}

void ClaimMaNhanQuaCommand::send(const std::string& code, Reply<MaNhanQuaData> claimed,
                                 Reply<MaNhanQuaInvalidData> refused, Reply<> lost)
{
    // The empty first argument keeps its place so that `lost` lands in the second.
    Request(Event::ClaimMaNhanQua, Answer::inTurn())
        .on(Event::ClaimMaNhanQua, claimed)
        .on(Event::ClaimMaNhanQuaFailure, refused)
        .write(code)
        .sendMoney({}, lost);
}

void GetAppPromotionInfoCommand::send(const std::string& value)
{
    // No answer rule and no handler: nothing waits for a reply.
    Request(Event::GetAppPromotionInfo).write(value).sendRedo();
}

} // namespace tolvy
