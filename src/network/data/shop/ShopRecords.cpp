/*
 * Lays out the shop's purchase replies, message packs, provider settings and gift offers. Most
 * records are flat runs of fields, but `NTData` varies with its result. `MaNhanQuaData` has two
 * wire forms: the offer list carries title and code, while a single record carries gift type and
 * message.
 */
#include "network/data/shop/ShopRecords.h"

#include "network/data/Fields.h"

namespace tolvy {

namespace {

// `Fields` comes by value so that callers can pass a temporary for either direction.
void describeOffers(Fields wire, RecordList<MaNhanQuaData>& offers)
{
    wire.listOf(offers, [&](MaNhanQuaData& offer) { wire(offer.title, offer.giftCode); });
}

} // namespace

void BuyItemSuccessData::describe(Fields& wire)
{
    wire(golds, coinCost);
}

void BuyItemFailureData::describe(Fields& wire)
{
    wire(code);
}

GuiTinPackData::GuiTinPackData(int8_t position, int8_t packKind, int64_t golds, int32_t price, std::string shortCode,
                               std::string smsText)
    : position(position),
      packKind(packKind),
      golds(golds),
      price(price),
      shortCode(std::move(shortCode)),
      smsText(std::move(smsText))
{}

void GuiTinPackData::describe(Fields& wire)
{
    wire(position, packKind, golds, price, shortCode, smsText);
}

void GuiTinPackListData::describe(Fields& wire)
{
    wire.list(packs);
}

void ContentProviderData::describe(Fields& wire)
{
    wire(smsPacks, warningFlags, disabledProviders);
}

void NTData::describe(Fields& wire)
{
    wire(status);
    // The test must come after `status` has been read. If it fails, the payload ends there and
    // `amount` keeps its earlier value.
    if (isAccepted())
        wire(amount);
}

MaNhanQuaData::MaNhanQuaData(std::string title, std::string giftCode, MoneyKind giftType, std::string message)
    : title(std::move(title)), giftCode(std::move(giftCode)), giftType(giftType), message(std::move(message))
{}

void MaNhanQuaData::describe(Fields& wire)
{
    wire(giftType, message);
}

// The returned offers have only title and code filled from the payload; `giftType` and `message`
// stay at their defaults.
RecordList<MaNhanQuaData> MaNhanQuaData::readArray(BufferReader* in)
{
    RecordList<MaNhanQuaData> offers;
    describeOffers(Fields(*in), offers);
    return offers;
}

void MaNhanQuaData::writeArray(BufferWriter* out, RecordList<MaNhanQuaData> offers)
{
    describeOffers(Fields(*out), offers);
}

} // namespace tolvy
