/*
 * Fills the gold shelf and carries out the purchase of a gold pack, paid with coins or by text
 * message. When the content providers arrive, their SMS packs are merged into a copy of the
 * server's gold packs and the shelf is redrawn. A tap leads through onGoldPackTapped, which checks
 * the player's coins, to buyGoldPack, which asks for confirmation. A confirmed coin purchase goes
 * to the server as a command, and an SMS purchase goes to the device as a message.
 */
#include "core/session/Global.h"
#include "core/util/ExString.h"
#include "core/util/Formats.h"
#include "host/Native.h"
#include "ids/Text.h"
#include "ids/Token.h"
#include "network/commands/ShopCommands.h"
#include "network/entities/ServerEntities.h"
#include "scenes/shop/ShopScene.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/richtext/RichText.h"
#include "ui/widgets/Loadings.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

using Kind = ShopGoldPack::Kind;

enum class Refusal : int8_t { TooFewCoins = 1, Gone = 2, NeedsVip = 3, LimitReached = 4 };

constexpr Text kCarriers[] = {Text::FirstCarrier, Text::SecondCarrier, Text::ThirdCarrier};

Text wordsFor(Refusal refusal)
{
    // A code outside the enum matches no case and gets the general "busy" text, so a new refusal
    // from the server still tells the player something.
    switch (refusal) {
    case Refusal::TooFewCoins: return Text::GoldPackNeedsCoins;
    case Refusal::Gone: return Text::GoldPackGone;
    case Refusal::NeedsVip: return Text::GoldPackNeedsVip;
    case Refusal::LimitReached: return Text::GoldPackLimitReached;
    }
    return Text::ShopBusy;
}

void insertSmsPack(std::vector<ShopGoldPack>& packs, const GuiTinPackData* sms)
{
    // A position may equal the size, which means the end. With 4 packs, 0 to 4 are used as given,
    // while -1 or 5 puts the pack last. SMS packs go in one after another, so a later position
    // counts those already inserted.
    const bool hasPlace = sms->position >= 0 && sms->position <= std::ssize(packs);
    packs.insert(hasPlace ? packs.begin() + sms->position : packs.end(), {.kind = Kind::Sms,
                                                                          .icon = sms->packKind,
                                                                          .gold = sms->golds,
                                                                          .price = sms->price,
                                                                          .smsNumber = sms->shortCode,
                                                                          .smsContent = sms->smsText});
}

void buyBySms(const ShopGoldPack& pack, const std::string& gold)
{
    const std::string playerId = std::to_string(Global::getInstance()->getPlayerInfo()->getId());
    // The mark in the message is replaced by the player's id, which ties the text message to an
    // account.
    const std::string body = ExString::replaceAll(pack.smsContent, R::text(Token::SmsUserIdMark), playerId);
    // The body and the number are encoded only for display in the dialog; the message itself uses
    // them unencoded. The callback keeps its own copies because it runs after this function has
    // returned.
    DialogNotice::confirm(Formats::format(Text::BuyBySmsQuestion, RichText::encode(body),
                                          RichText::encode(pack.smsNumber), gold, Formats::number(pack.price)),
                          [number = pack.smsNumber, body] { Native::getInstance()->guiTin(number, body); });
}

} // namespace

void ShopScene::onContentProviderSuccess(ContentProviderData* providers)
{
    // Ends the lock that onInit put on the body before asking for the providers.
    Loadings::unlockNode(body_);
    providers_ = providers;
    // This has to be a copy: inserting into the shared list would add the SMS packs again each
    // time the shop opens.
    std::vector<ShopGoldPack> packs = ServerEntities::getInstance()->goldPacks()->packs;
    for (const GuiTinPackData* sms : providers->smsPacks->packs)
        insertSmsPack(packs, sms);
    updateGoldTab(packs);
    updateProviderStatus();
}

void ShopScene::updateGoldTab(const std::vector<ShopGoldPack>& packs)
{
    std::vector<PackShelf::Pack> shown;
    shown.reserve(packs.size());
    for (const ShopGoldPack& pack : packs)
        shown.push_back(createGoldPack(pack));
    goldShelf_->show("goldPack", shown);
}

PackShelf::Pack ShopScene::createGoldPack(const ShopGoldPack& pack)
{
    // An SMS price is money and is written out in words, while any other pack shows a coin icon
    // with its price.
    Node* price = pack.kind == Kind::Sms
                      ? PackShelf::priceInWords(Formats::format(Text::SmsPrice, Formats::number(pack.price)))
                      : PackShelf::priceInCoins(pack.price);
    return {MoneyKind::Gold, pack.icon, Formats::number(pack.calcGoldValueWithBonus()), price,
            [this, pack] { onGoldPackTapped(pack); }};
}

void ShopScene::onGoldPackTapped(const ShopGoldPack& pack)
{
    // Only coin packs are checked against the balance. With 300 coins and a price of 500 the
    // player is offered the coin tab instead; exactly 500 is enough.
    if (pack.kind == Kind::Coins && Global::getInstance()->getPlayerInfo()->getCoin() < pack.price) {
        DialogNotice::confirm(Text::NotEnoughCoinsForPack, guarded(this, [this] { showCoinTab(); }));
        return;
    }
    buyGoldPack(pack, {}, Bonus::With);
    // The carrier warning comes after the question has been opened, and stays until the player
    // touches it.
    if (const std::string warning = getGuiTinWarningMessage(); pack.kind == Kind::Sms && !warning.empty())
        Toasts::top(warning, Toasts::kUntilTouched);
}

// The bonus changes only the amount quoted in the question, since the command carries just the
// pack's id. onDone runs only after a coin purchase succeeds: not for an SMS pack, a refusal or a
// dialog that is dismissed.
void ShopScene::buyGoldPack(const ShopGoldPack& pack, Callback onDone, Bonus bonus)
{
    const std::string gold = Formats::number(bonus == Bonus::With ? pack.calcGoldValueWithBonus() : pack.gold);
    if (pack.kind == Kind::Sms)
        return buyBySms(pack, gold);
    if (pack.kind != Kind::Coins)
        return;

    // Captures no scene, so the success can be announced even if the shop has been closed in the
    // meantime.
    const auto bought = [onDone = std::move(onDone)](BuyItemSuccessData* purchase) {
        onBuyGoldPackSuccess(purchase);
        callIfSet(onDone);
    };
    DialogNotice::confirm(Formats::format(Text::BuyGoldPackQuestion, Formats::number(pack.price), gold),
                          [id = pack.id, bought] { BuyItemCommand::send(id, bought, onBuyGoldPackFailure); });
}

void ShopScene::onBuyGoldPackSuccess(BuyItemSuccessData* purchase)
{
    announceSuccess(Formats::format(Text::GoldPackBought, Formats::number(purchase->golds)));
}

void ShopScene::onBuyGoldPackFailure(BuyItemFailureData* refusal)
{
    Toasts::top(wordsFor(Refusal{refusal->code}));
}

// Names the carriers whose warning flag is on, or returns an empty string when there are none or
// the providers have not arrived. Flags 0 and 2 give the first and third carriers, joined by the
// separator.
std::string ShopScene::getGuiTinWarningMessage() const
{
    std::vector<std::string> troubled;
    for (int carrier = 0; providers_ && carrier < std::ssize(kCarriers); ++carrier) {
        if (providers_->warningFlags->isOn(carrier))
            troubled.push_back(R::text(kCarriers[carrier]));
    }
    if (troubled.empty())
        return {};
    return Formats::format(Text::SmsWarning, ExString::join(R::text(Token::ItemSeparator), troubled));
}

} // namespace tolvy
