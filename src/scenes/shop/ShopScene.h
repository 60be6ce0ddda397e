#pragma once

#include "core/session/GlobalEvents.h"
#include "network/data/shop/ShopRecords.h"
#include "network/entities/ShopEntities.h"
#include "scenes/shop/PackShelf.h"
#include "ui/chrome/ButtonFooter.h"
#include "ui/chrome/SubScene.h"
#include "ui/components/RadioBase.h"
#include "ui/components/Tabs.h"
#include "ui/components/TextboxBase.h"

namespace tolvy {

/// Where the player turns coins into gold, and gets coins with a prepaid card or from the store.
class ShopScene : public SubScene, public GlobalEvents {
public:
    static constexpr int kGoldTab = 0;
    /// The card tab or, where there is none, the store's.
    static constexpr int kCoinTab = 1;

    enum class Bonus { Without, With };

    ShopScene();

    /// Asks first, on whichever scene is active. `onDone` follows a purchase with coins that went through.
    static void buyGoldPack(const ShopGoldPack& pack, Callback onDone, Bonus bonus);
    /// From now on, every purchase that the market reports as paid goes to the server to be verified, and is credited
    /// and announced wherever the player is by then.
    static void hearPurchases();

    void onEnter() override;
    void onClosed() override;
    void onGoldChanged(int64_t gold) override;
    void onCoinChanged(int coins) override;
    void onVipLevelChanged(int level) override;

private:
    void initHeader(Node* content) override;
    void initSubContent(Node* body) override;
    void onInit() override;
    void initTabs();
    void initFooterButtons();
    void showCoinTab();

    // Gold packs
    void onContentProviderSuccess(ContentProviderData* providers);
    void updateGoldTab(const std::vector<ShopGoldPack>& packs);
    PackShelf::Pack createGoldPack(const ShopGoldPack& pack);
    void onGoldPackTapped(const ShopGoldPack& pack);
    std::string getGuiTinWarningMessage() const;
    static void onBuyGoldPackSuccess(BuyItemSuccessData* purchase);
    static void onBuyGoldPackFailure(BuyItemFailureData* refusal);

    // Prepaid cards
    Node* initTheTab();
    std::vector<Node*> initNhaCCThe();
    Node* createNhaCCThe(Picture logo);
    void updateProviderStatus();
    void clearCardFields();
    void checkThe(const std::string& pin, const std::string& serial);
    /// Moves the coins and tells the outcome, wherever the player is; `showNTResult` is what the tab does with it.
    static void settleTopUp(NTData* result);
    void showNTResult(NTData* result);
    static void ntTimedout();

    // In-app purchases
    void initIap();
    void closeIap();
    Node* initIAPTab();
    static PackShelf::Pack createIAPPack(const ShopIAPPack& pack);
    static void buyIAPPack(const ShopIAPPack& pack);
    static void onIAPSuccess(int coins);
    static void onIAPFailure();

    /// Adds a top-up to the total of coins ever bought, which only the login record carries.
    static void countBoughtCoins(int coins);
    static void announceSuccess(const std::string& message);

    Retained<ButtonFooter> goldButton_;
    Retained<ButtonFooter> coinButton_;
    /// Null while the VIP programme is switched off.
    Retained<ButtonFooter> vipButton_;
    Retained<Tabs> tabs_;
    Retained<PackShelf> goldShelf_;
    /// Null until it arrives.
    Retained<ContentProviderData> providers_;
    Retained<RadioGroupBase> cardProviders_;
    Retained<TextboxBase> serialBox_;
    Retained<TextboxBase> pinBox_;
    bool hearsPurchases_ = false;
};

} // namespace tolvy
