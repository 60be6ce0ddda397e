#pragma once

#include "network/data/FlagData.h"
#include "network/data/MoneyKind.h"

namespace tolvy {

/// A gold pack that was bought with coins.
struct BuyItemSuccessData : Record<BuyItemSuccessData> {
    void describe(Fields& wire) override;

    int64_t golds = 0;
    int32_t coinCost = 0;
};

/// Why a gold pack was not sold.
struct BuyItemFailureData : Record<BuyItemFailureData> {
    void describe(Fields& wire) override;

    int8_t code = 0;
};

/// A gold pack that is paid for by sending an SMS.
struct GuiTinPackData : Record<GuiTinPackData> {
    GuiTinPackData() = default;
    GuiTinPackData(int8_t position, int8_t packKind, int64_t golds, int32_t price, std::string shortCode,
                   std::string smsText);

    void describe(Fields& wire) override;

    int8_t position = 0; ///< Its place among the shop's packs.
    int8_t packKind = 0; ///< Chooses its icon.
    int64_t golds = 0;
    int32_t price = 0;
    std::string shortCode; ///< The number to send to.
    std::string smsText;
};

/// The SMS packs on offer.
struct GuiTinPackListData : Record<GuiTinPackListData> {
    void describe(Fields& wire) override;

    RecordList<GuiTinPackData> packs;
};

/// How the player may top up. Each flag set has one flag for each mobile provider.
struct ContentProviderData : Record<ContentProviderData> {
    void describe(Fields& wire) override;

    Retained<GuiTinPackListData> smsPacks = makePart<GuiTinPackListData>();
    Retained<FlagData> warningFlags = makePart<FlagData>();
    Retained<FlagData> disabledProviders = makePart<FlagData>();
};

/// The outcome of topping up with a prepaid card.
struct NTData : Record<NTData> {
    static constexpr int8_t kAccepted = 1;

    void describe(Fields& wire) override;
    bool isAccepted() const { return status == kAccepted; }

    int8_t status = 0;
    int32_t amount = 0; ///< The coins credited.
};

/// A gift code: in the list of offers its title and code, as a result what it gives.
struct MaNhanQuaData : Record<MaNhanQuaData> {
    MaNhanQuaData() = default;
    MaNhanQuaData(std::string title, std::string giftCode, MoneyKind giftType = MoneyKind::Gold,
                  std::string message = {});
    MaNhanQuaData(MoneyKind giftType, std::string message) : giftType(giftType), message(std::move(message)) {}

    /// The result form.
    void describe(Fields& wire) override;
    static RecordList<MaNhanQuaData> readArray(BufferReader* in);
    static void writeArray(BufferWriter* out, RecordList<MaNhanQuaData> offers);

    std::string title;
    std::string giftCode;
    MoneyKind giftType = MoneyKind::Gold; ///< Any other value is a gift that is not money.
    std::string message;                  ///< For money, the amount in decimal.
};

} // namespace tolvy
