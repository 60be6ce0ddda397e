/*
 * Assembles the shop: a tab bar in the header, the gold, card and coin tabs in the body, and
 * buttons with the player's balances in the footer. The card and coin tabs depend on the theme and
 * the enabled features, so code that switches to a tab first checks that its header exists. onInit
 * fills the gold shelf, either at once or after the content providers arrive. Balance events
 * update the footer while the scene is open, and successes are announced through the scene manager
 * so that they outlive the shop.
 */
#include "scenes/shop/ShopScene.h"

#include "core/session/Features.h"
#include "core/session/Global.h"
#include "core/util/Formats.h"
#include "ids/Key.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "network/commands/ShopCommands.h"
#include "network/connection/Wallet.h"
#include "network/entities/ServerEntities.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/layout/Placing.h"
#include "ui/layout/Scaler.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Loadings.h"

namespace tolvy {
namespace {

constexpr float kTabFontSize = 40;
constexpr float kTabWidth = 390;
constexpr float kFooterGap = 150;
constexpr float kFooterIconWidth = 39;
constexpr float kMoneyButtonWidth = 415;
constexpr float kMoneyButtonMinWidth = 350;

} // namespace

ShopScene::ShopScene() : SubScene(SceneId::Shop, "", false, "base_assets/bg_header.png") {}

void ShopScene::initHeader(Node* content)
{
    // The header starts without a title; initTabs puts the tab bar in it and therefore needs
    // header_ to be set already.
    header_ = place(content, SceneHeader::tabStyle("", TUI::width(content), false), Align::TopLeft);
}

void ShopScene::initSubContent(Node* body)
{
    // The radio group comes before the tabs, because building the card tab adds a radio button for
    // each provider to it.
    cardProviders_ = RadioGroupBase::create(body);
    initTabs();
    initFooterButtons();
    initIap();
}

void ShopScene::initTabs()
{
    tabs_ = Menus::simple(kTabFontSize, kTabWidth);
    // goldShelf_ is assigned inside the call, so it is ready for updateGoldTab before any packs
    // have arrived. The shelf itself is still empty here.
    tabs_->addTab(R::text(Text::GoldPacksTab), (goldShelf_ = PackShelf::create(body_)).get());
    if (!Features::isSimpleTheme())
        tabs_->addTab(R::text(Text::TopUpByCard), initTheTab());
    if (Features::iap())
        tabs_->addTab(R::text(Text::BuyCoins), initIAPTab());
    tabs_->updateLayout();
    addAndKeepPlaced(header_, tabs_->getNode(), Align::MiddleCenter);
}

void ShopScene::initFooterButtons()
{
    const PlayerInfo* player = Global::getInstance()->getPlayerInfo();
    TUI::remove(footer_->getAvatar());

    goldButton_ = named("gold", ButtonFooter::createLeft(ButtonFooter::icon(Picture::GoldIcon, kFooterIconWidth),
                                                         Formats::money(player->getGold()), Color::Yellow));
    goldButton_->onClick([this] { tabs_->switchTab(kGoldTab); });
    coinButton_ = named("coins", ButtonFooter::createRight(ButtonFooter::icon(Picture::CoinIcon, kFooterIconWidth),
                                                           Formats::money(player->getCoin()), Color::Yellow));
    coinButton_->onClick([this] { showCoinTab(); });
    std::vector<Node*> buttons{goldButton_->getNode(), coinButton_->getNode()};

    // Without the VIP feature vipButton_ stays null, which is why onVipLevelChanged tests it
    // before use.
    if (Features::vip()) {
        vipButton_ = named("vip", ButtonFooter::createBone(TSprite::sprite(Picture::ShopVipIcon),
                                                           Formats::format(Text::VipLevel, player->getVipLevel()),
                                                           Color::White));
        vipButton_->onClick([this] { switchScene(SceneId::Vip); });
        buttons.push_back(vipButton_->getNode());
    }
    Grid* row = Grid::create();
    GridCellFormat* gaps = row->getCellFormat();
    row->add(buttons, gaps);
    footer_->addChild(row->getNode());
    // Runs again whenever the row has to be placed. The new widths and gaps are set first, then
    // the row is laid out, and only then centred, so that the centring uses its current size.
    TUI::keepPlaced(row->getNode(), [this, row, gaps] {
        const float width = Scaler::width(kMoneyButtonWidth, kMoneyButtonMinWidth);
        goldButton_->setWidth(width);
        coinButton_->setWidth(width);
        gaps->setSpacing(Scaler::width(kFooterGap));
        row->updateLayout();
        TUI::relative(row->getNode(), Align::MiddleCenter, Align::MiddleCenter);
    });
}

void ShopScene::onEnter()
{
    SubScene::onEnter();
    const int tab = getState()->getParams()->getInt(Key::StartTab);
    // The starting tab comes from the scene's parameters. If that tab was not built, for example
    // the coin tab with purchases disabled, the gold tab opens instead.
    tabs_->switchTab(tabs_->getHeader(tab) ? tab : kGoldTab);
}

void ShopScene::onInit()
{
    // The simple theme has no card tab, so the providers are not requested: the server's gold
    // packs are shown directly, without SMS packs, and providers_ stays unset.
    if (Features::isSimpleTheme())
        return updateGoldTab(ServerEntities::getInstance()->goldPacks()->packs);
    // The body is locked until onContentProviderSuccess, which also draws the gold packs for the
    // first time.
    Loadings::lockNode(body_);
    GetContentProviderCommand::send(
        guarded(this, [this](ContentProviderData* providers) { onContentProviderSuccess(providers); }));
}

void ShopScene::onClosed()
{
    // Removes the finished-purchase callback before the base class closes the scene; purchases
    // still to be reported keep their own callbacks.
    closeIap();
    SubScene::onClosed();
}

void ShopScene::showCoinTab()
{
    // Does nothing when the coin tab was not built, so the coin button and the offer in the gold
    // tab can call this without checking.
    if (tabs_->getHeader(kCoinTab))
        tabs_->switchTab(kCoinTab);
}

void ShopScene::onGoldChanged(int64_t gold)
{
    goldButton_->setText(Formats::money(gold));
}

void ShopScene::onCoinChanged(int coins)
{
    coinButton_->setText(Formats::money(coins));
}

void ShopScene::onVipLevelChanged(int level)
{
    if (vipButton_)
        vipButton_->setText(Formats::format(Text::VipLevel, level));
}

void ShopScene::countBoughtCoins(int coins)
{
    // The coins themselves come with the balances that follow every answer.
    Wallet::addBought(coins);
}

void ShopScene::announceSuccess(const std::string& message)
{
    // A reply can come after the player has gone on to the table, where it waits.
    SceneManager::getInstance()->addPendingAction(
        [message] { DialogNotice::alert(Text::SuccessTitle, message, {}, {}, Words()); });
}

} // namespace tolvy
