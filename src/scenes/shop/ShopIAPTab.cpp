/*
 * Sells coin packs through the device's market and has each reported purchase verified by the
 * server. A tap asks IAPManager to buy; its callbacks later hand the receipt to PaidPurchases,
 * which is given the command to send for it. Success counts the coins and announces them, and
 * failure shows an alert. The purchase callbacks do not depend on an open shop, whereas the one
 * for a finished purchase is set by initIap and removed by closeIap.
 */
#include "core/settings/AppSettings.h"
#include "core/util/Formats.h"
#include "ids/Setting.h"
#include "ids/Text.h"
#include "network/commands/PaidPurchases.h"
#include "network/entities/ServerEntities.h"
#include "scenes/shop/IAPManager.h"
#include "scenes/shop/ShopScene.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

bool arePurchasesOn()
{
    return AppSettings::getInstance()->getBool(Setting::IapOn);
}

/// The player is told rather than left waiting for a market that isn't there.
bool canBuy()
{
    // The setting is tested first, so with purchases switched off this check does not create
    // IAPManager, whose first use opens the store.
    return arePurchasesOn() && IAPManager::getInstance()->isBillingSupported();
}

void sayPurchasesUnavailable()
{
    Toasts::top(Text::PurchasesUnavailable);
}

} // namespace

// None of these callbacks captures a scene, so a purchase can be verified after the shop has
// closed. Calling this again is harmless, because each setter replaces the callback before it.
void ShopScene::hearPurchases()
{
    IAPManager::onAndroidPurchase([](const std::string& receipt, const std::string& signature, const std::string& appId,
                                     int coins) {
        // Copies the receipt and the other values into the closure, since the references are only
        // good during this call and the command may be sent later.
        PaidPurchases::add(receipt, [=](const PurchaseEnds& ends) {
            VerifyTransactionGoogleIAPCommand::send(receipt, signature, appId, coins, onIAPSuccess, onIAPFailure, ends);
        });
    });
    IAPManager::onIosPurchase([](const std::string& receipt, int coins) {
        PaidPurchases::add(receipt, [=](const PurchaseEnds& ends) {
            VerifyTransactionReceipeCommand::send(receipt, coins, onIAPSuccess, onIAPFailure, ends);
        });
    });
}

void ShopScene::initIap()
{
    // Remembers that this scene set the callback, so closeIap removes it even if the setting
    // changes while the shop is open.
    hearsPurchases_ = arePurchasesOn();
    if (!hearsPurchases_)
        return;
    // Again, for a store that was switched on after the application started.
    hearPurchases();
    IAPManager::onPurchaseFinished([] {
        // Runs for cancellations and errors as well, but speaks up only when the device turns out
        // to have no billing.
        if (!IAPManager::getInstance()->isBillingSupported())
            sayPurchasesUnavailable();
    });
}

// The exchange resets the flag, so a second call does nothing, and a scene that never set the
// callback does not clear it.
void ShopScene::closeIap()
{
    // The purchases that the market has still to report go on being heard: they are paid for.
    if (std::exchange(hearsPurchases_, false))
        IAPManager::onPurchaseFinished({});
}

Node* ShopScene::initIAPTab()
{
    std::vector<PackShelf::Pack> packs;
    for (const ShopIAPPack& pack : ServerEntities::getInstance()->iapPacks()->packs)
        packs.push_back(createIAPPack(pack));
    PackShelf* shelf = PackShelf::create(body_);
    shelf->show("coinPack", packs);
    return shelf;
}

PackShelf::Pack ShopScene::createIAPPack(const ShopIAPPack& pack)
{
    // The pack's name serves as the price, because IAPManager overwrites it with the market's
    // price text once the items are refreshed.
    return {MoneyKind::Coins, pack.icon, Formats::money(pack.amount), PackShelf::priceInWords(pack.name),
            [pack] { buyIAPPack(pack); }};
}

void ShopScene::buyIAPPack(const ShopIAPPack& pack)
{
    if (canBuy())
        IAPManager::getInstance()->buyItem(pack.productId);
    else
        sayPurchasesUnavailable();
}

void ShopScene::onIAPSuccess(int coins)
{
    countBoughtCoins(coins);
    announceSuccess(Formats::format(Text::CoinsPurchased, Formats::number(coins), Formats::number(coins)));
}

void ShopScene::onIAPFailure()
{
    // Queued like the success message, as the verdict can arrive while another scene is showing.
    SceneManager::getInstance()->addPendingAction([] { DialogNotice::alert(Text::PurchaseNotVerified); });
}

} // namespace tolvy
