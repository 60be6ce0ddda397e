#pragma once

#include "network/commands/Reply.h"
#include "network/data/ErrorRecords.h"
#include "network/data/shop/ShopRecords.h"

namespace tolvy {

/// Asks how the player may top up.
struct GetContentProviderCommand {
    static void send(Reply<ContentProviderData> received);
};

/// Buys a gold pack with coins.
struct BuyItemCommand {
    static void send(int8_t item, Reply<BuyItemSuccessData> bought, Reply<BuyItemFailureData> refused);
};

/// Tops up with a prepaid card. A time-out is reported, and starts no reconnection. `lost` follows the balances when
/// the link dropped before the answer.
struct NTCommand {
    static void send(const std::string& first, const std::string& second, int8_t provider, Reply<NTData> answered,
                     Reply<> timedOut, Reply<> lost = {});
};

// A verified purchase is answered with the coins credited, or with a new VIP level, which `VipUpgrade` takes.

/// What becomes of a verification besides its answer: `sent` is called as it goes, perhaps after waiting its turn,
/// `answered` follows whichever answer comes, and `dropped` is called when the link drops before one, for the
/// purchase to be sent again. `counting`, where set, runs what an
/// answer that credits `coins` does, as the message of the login record that is to count them as bought.
struct PurchaseEnds {
    Reply<> sent;
    Reply<> answered;
    Reply<> dropped;
    std::function<void(int32_t coins, const std::function<void()>& effects)> counting;
};

/// Has the server verify a purchase from the store. `coins` are those bought, where the market says (else 0): a
/// level-up answers the purchase only if it names them.
struct VerifyTransactionGoogleIAPCommand {
    static void send(const std::string& first, const std::string& second, const std::string& appId, int32_t coins,
                     ValueReply<int32_t> credited, Reply<> refused, PurchaseEnds ends = {});
};

/// Has the server verify a purchase by its receipt, as the one above.
struct VerifyTransactionReceipeCommand {
    static void send(const std::string& receipt, int32_t coins, ValueReply<int32_t> credited, Reply<> refused,
                     PurchaseEnds ends = {});
};

/// Asks whether a purchase is genuine.
struct ValidateGoogleIAPCommand {
    static void send(const std::string& first, const std::string& second, ValueReply<bool> answered);
};

/// Buys an item through the SMS service.
struct BuyItemByTxtServiceCommand {
    static void send(int8_t item, ValueReply<uint8_t, int32_t, const std::string&> answered);
};

/// Asks for the gift codes on offer.
struct GetMaNhanQuaListCommand {
    static void send(ValueReply<const RecordList<MaNhanQuaData>&> listed);
};

/// Asks what a gift code gives.
struct GetMaNhanQuaCommand {
    static void send(const std::string& code, Reply<MaNhanQuaData> found, Reply<MaNhanQuaInvalidData> refused);
};

/// Redeems a gift code.
struct ClaimMaNhanQuaCommand {
    /// `lost` is called once the balances are in, when the link dropped before the reply.
    static void send(const std::string& code, Reply<MaNhanQuaData> claimed, Reply<MaNhanQuaInvalidData> refused,
                     Reply<> lost = {});
};

/// Asks about a promotion.
struct GetAppPromotionInfoCommand {
    static void send(const std::string& value);
};

} // namespace tolvy
