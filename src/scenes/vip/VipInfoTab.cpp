/*
 * Builds the player's card, with the badge, the coins charged and the terms of the level reached,
 * above a scrolling list of the levels. The constructor makes the parts first and then calls
 * setContentSize, which measures the card, gives the rest of the height to the list and fills in
 * the rows, since their text wraps to the width. What stands on the card is rebuilt whole when the
 * level is set or the gold pack is bought, while the list keeps a copy of the levels taken at the
 * start.
 */
#include "scenes/vip/VipInfoTab.h"

#include "core/session/Features.h"
#include "core/session/Global.h"
#include "core/util/Formats.h"
#include "dialogs/shop/ShopWidgets.h"
#include "ids/Key.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "network/entities/ServerEntities.h"
#include "scenes/shop/ShopScene.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/layout/Placing.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Buttons.h"

namespace tolvy {
namespace {

constexpr Size kBadgeBlock{550, 335};
constexpr Vec2 kBadgeBlockShift{0, -5};
constexpr float kBadgeGap = 15;
constexpr float kChargedFontSize = 45;
constexpr float kBenefitWidth = 340;
constexpr float kPlusWidth = 85;
constexpr float kBenefitAmountMiddle = 75;
constexpr float kBenefitCaptionTop = 125;
constexpr float kBenefitCaptionShare = 0.8f;
constexpr float kBenefitFontSize = 40;
constexpr float kGoldIconScale = 0.8f;
constexpr float kCoinIconScale = 0.7f;
constexpr float kOfferGoldTop = 65;
constexpr float kOfferPriceRise = 11;
constexpr float kLargeFontSize = 50;
constexpr float kPromptWidth = 800;
constexpr float kTopUpButtonWidth = 250;

constexpr float kPanelGap = 15;
constexpr float kPanelTitleHeight = 67;
constexpr Vec2 kPanelTitleCorner{40, 5};
// Each row has this height, whatever its text, because showNextVipLevel multiplies it by a number
// of rows to find how far to scroll.
constexpr float kRowHeight = 270;
constexpr float kRowBadgeScale = 0.6f;
constexpr float kRowBadgeWidth = 280;
constexpr float kRequirementWidth = 400;
constexpr float kRowFontSize = 40;
constexpr float kRowLineGap = 6;
constexpr Color kHeadingColor = Color::hex(0xF2C14E);

PlayerInfo* player()
{
    return Global::getInstance()->getPlayerInfo();
}

const VipLevels* vipLevels()
{
    return ServerEntities::getInstance()->vipLevels();
}

void openCoinShop()
{
    SceneState* shop = SceneState::create(SceneId::Shop);
    shop->getParams()->set(Key::StartTab, ShopScene::kCoinTab);
    SceneManager::getInstance()->switchScene(shop);
}

Node* goldAmount(int64_t gold)
{
    return ShopWidgets::row(
        {Labels::gold(Formats::money(gold)), ShopWidgets::moneyIcon(MoneyKind::Gold, kGoldIconScale)});
}

Node* benefitPanel(Node* amount, Text caption)
{
    Sprite* panel = TSprite::sprite(Picture::VipBenefitPanel);
    // Half the amount's height comes off, so that its middle stays 75 below the panel's top: an
    // amount 50 high starts at 75 - 25 = 50.
    place(panel, amount, Align::TopCenter, {0, kBenefitAmountMiddle - TUI::height(amount) / 2});
    place(panel,
          ShopWidgets::wrapped(caption, kBenefitFontSize, TUI::width(panel) * kBenefitCaptionShare, TextAlign::Center),
          Align::TopCenter, {0, kBenefitCaptionTop});
    return panel;
}

Node* headedList(Text heading, const std::vector<std::string>& lines, float width)
{
    Grid* grid =
        Grid::create(nullptr, GridFormat::create()->setColumnCount(1, Align::Left)->setCellSpacing({0, kRowLineGap}));
    grid->add(ShopWidgets::tinted(heading, kRowFontSize, kHeadingColor, FontStyle::Bold));
    for (const std::string& line : lines)
        grid->add(ShopWidgets::wrapped(line, kRowFontSize, width));
    grid->updateLayout();
    return grid->getNode();
}

} // namespace

VipInfoTab::VipInfoTab(Size size)
{
    addChild(card_ = named("vipCard", TSprite::sprite(Picture::VipCard)));
    updateMyVipInfo(player()->getVipLevel());
    addLevelList();
    // The last part to be made: while shade_ is empty, setContentSize records the size and lays
    // nothing out.
    addChild(shade_ = TSprite::sprite(Picture::VipBottomShade));
    setContentSize(size);
    // The rows exist only after setContentSize, and the lowest offset depends on them. Later
    // changes of size don't come here, so they don't take the list back to the player's level.
    showNextVipLevel();
}

void VipInfoTab::setContentSize(Size size)
{
    // Compared before Node::setContentSize overwrites the old width. A change of height alone
    // leaves the rows as they are.
    const bool rewraps = size.width != getContentSize().width;
    Node::setContentSize(size);
    // The constructor gives the size once the parts are there.
    if (!shade_)
        return;
    TUI::scaleToWidth(card_, size.width);
    TUI::alignTopLeft(card_);

    // The panel gets what the card leaves, so the card must have its new scale first. With a
    // height of 1000 and a card 400 high, the panel is 1000 - 400 - 15 = 585 high and the list
    // inside it 585 - 67 = 518.
    panel_->setContentSize(size - Size(0, TUI::fullHeight(card_) + kPanelGap));
    TUI::alignBottomLeft(panel_);
    TUI::alignTopLeft(panelTitle_, kPanelTitleCorner);
    levels_->setContentSize(TUI::size(panel_) - Size(0, kPanelTitleHeight));
    TUI::alignBottomCenter(levels_);
    if (rewraps)
        addLevelRows();

    TUI::scaleToWidth(shade_, size.width, false);
    TUI::alignBottomCenter(shade_);
}

void VipInfoTab::addLevelList()
{
    panel_ = TSprite::scaleSprite(Picture::VipLevelsPanel);
    addChild(panel_);
    panel_->addChild(panelTitle_ = TSprite::sprite(Picture::VipLevelsTitle));

    levels_ = named("vipLevels", GridView::create());
    levels_->setVScroll();
    levels_->setAlignment(Align::TopCenter);
    panel_->addChild(levels_);
    // A new list from the server shows when the page is opened again, not when the screen changes shape.
    shownLevels_ = vipLevels()->levels;
}

void VipInfoTab::addLevelRows()
{
    // The rows are made afresh, not stretched, because their lines were wrapped for the old width.
    levels_->getGrid()->clear();
    for (const VipLevel& level : shownLevels_)
        levels_->getGrid()->add(createVipInfoItem(level));
    levels_->updateLayout();
}

Node* VipInfoTab::createVipInfoItem(const VipLevel& level) const
{
    const float width = getContentSize().width;
    Node* row = named("vipLevel" + std::to_string(level.level), Node::create());
    row->setContentSize({width, kRowHeight});

    Sprite* ground = TSprite::sprite(Picture::VipLevelGround);
    place(ground, ShopWidgets::vipBadge(level.level, kRowBadgeScale), Align::MiddleCenter);
    const std::string requirement = Formats::format(Text::VipRequirement, Formats::number(level.requiredCoins));
    const std::vector<std::string> benefits{
        Formats::format(Text::VipBonusBenefit, Formats::number(static_cast<int64_t>(level.bonusPercent))),
        Formats::format(Text::VipGoldBenefit, Formats::number(level.gold)),
        Formats::format(Text::VipPackBenefit, Formats::number(level.packPrice), Formats::money(level.packGold))};

    Grid* grid = Grid::create(nullptr, GridFormat::create()->setColumns({kRowBadgeWidth, kRequirementWidth, 0},
                                                                        {Align::Center, Align::Left, Align::Left}));
    grid->add(ground);
    grid->add(headedList(Text::VipRequirementHeading, {requirement}, kRequirementWidth),
              grid->getCellFormat()->setVAlign(Align::Top));
    grid->add(headedList(Text::VipBenefitsHeading, benefits, width - kRowBadgeWidth - kRequirementWidth));
    grid->updateLayout();
    place(row, grid->getNode(), Align::MiddleLeft);
    place(row, ShopWidgets::separator(width), Align::BottomCenter);
    return row;
}

void VipInfoTab::showNextVipLevel()
{
    ScrollView* view = levels_->getScrollView();
    const float rowsAbove = static_cast<float>(std::max(0, player()->getVipLevel()));
    // The lowest offset shows the top of the list, and each row's height added to it moves one row
    // out of view above. With a lowest offset of -1500, level 2 gives -1500 + 2 * 270 = -960,
    // which puts the third row on top; level 6 gives 120, and the cap at 0 stops the list at its
    // end.
    view->setOffset({view->getOffset().x, std::min(0.f, view->getMinOffset().y + rowsAbove * kRowHeight)});
}

void VipInfoTab::updateMyVipInfo(int level)
{
    TUI::remove(myVip_);
    // createMyVipGrid also replaces badgeGrid_ and chargedCoins_, so from here on showChargedCoins
    // writes to the new card.
    myVip_ = place(card_, createMyVipGrid(level), Align::TopLeft);
}

Node* VipInfoTab::createMyVipGrid(int level)
{
    // Six columns serve both cases. A player with a level fills them with badge, gold, plus,
    // bonus, plus and offer; one without gets the badge, a prompt across four columns and the
    // button in the sixth.
    Grid* grid = Grid::create(nullptr, GridFormat::create()->setColumns({kBadgeBlock.width, kBenefitWidth, kPlusWidth,
                                                                         kBenefitWidth, kPlusWidth, 0}));
    grid->add(createBadgeBlock(level));
    if (level < 1) {
        grid->add(ShopWidgets::wrapped(Text::BecomeVipPrompt, kLargeFontSize, kPromptWidth),
                  grid->getCellFormat()->setColSpan(4));
        grid->add(named("becomeVip", Buttons::yellow(Text::BecomeVip, openCoinShop, kTopUpButtonWidth))->getNode());
    } else {
        const VipLevel& terms = vipLevels()->forLevel(level);
        const std::string bonus =
            Formats::format(Text::Percent, Formats::number(static_cast<int64_t>(terms.bonusPercent), true));
        grid->addCells({benefitPanel(goldAmount(terms.gold), Text::VipGoldCaption), TSprite::sprite(Picture::VipPlus),
                        benefitPanel(Labels::gold(bonus), Text::VipBonusCaption), TSprite::sprite(Picture::VipPlus),
                        createOffer(terms)});
    }
    grid->updateLayout();
    return grid->getNode();
}

Node* VipInfoTab::createBadgeBlock(int level)
{
    Node* block = Node::create();
    block->setContentSize(kBadgeBlock);
    chargedCoins_ = named("chargedCoins", RichText::create("", kChargedFontSize));
    badgeGrid_ = Grid::create();
    // The badge is capped at the number of levels listed: with 10 of them, level 12 shows badge
    // 10.
    badgeGrid_->add({ShopWidgets::vipBadge(std::min(level, static_cast<int>(vipLevels()->levels.size()))),
                     chargedCoins_->getNode()},
                    badgeGrid_->getCellFormat()->setSpacing(kBadgeGap));
    block->addChild(badgeGrid_->getNode());
    showChargedCoins(player()->getChargedCoin());
    return block;
}

void VipInfoTab::showChargedCoins(int coins)
{
    chargedCoins_->setText(Formats::format(Text::ChargedCoins, Formats::number(coins)));
    // A new number can change the label's width, so the grid is laid out again before it is
    // centred.
    badgeGrid_->updateLayout();
    TUI::center(badgeGrid_->getNode(), kBadgeBlockShift);
}

Node* VipInfoTab::createOffer(const VipLevel& level)
{
    if (!Features::buyVipGolds())
        return named("vipOfferTaken", TSprite::sprite(Picture::VipOfferTaken));

    // The click comes after this call has returned, so the handler holds its own copy of the level
    // and not the reference.
    Node* button = Buttons::simple(Picture::VipOfferButton, [this, level] { buyOffer(level); })->getNode();
    Node* price = ShopWidgets::row({Labels::number(Formats::number(level.packPrice), kLargeFontSize),
                                    ShopWidgets::moneyIcon(MoneyKind::Coins, kCoinIconScale)});
    place(button, goldAmount(level.packGold), Align::TopCenter, {0, kOfferGoldTop});
    place(button, price, Align::BottomCenter, {0, -kOfferPriceRise});
    return named("vipOffer", button);
}

void VipInfoTab::buyOffer(const VipLevel& level)
{
    // Having exactly the price is enough: for a pack at 500 coins, 500 go on to the purchase and
    // 499 bring up the question that leads to the coin shop.
    if (player()->getCoin() < level.packPrice) {
        DialogNotice::confirm(Text::NotEnoughCoinsForVipPack, openCoinShop);
        return;
    }
    // Only the redraw is bound to this tab. It asks for the level anew, as that may have changed
    // since the click.
    const Callback redraw = guarded(this, [this] { updateMyVipInfo(player()->getVipLevel()); });
    // The flag must go off before the redraw, because createOffer reads it: the other way round,
    // the button would be drawn again in place of the picture for an offer already taken.
    const auto bought = [redraw] {
        Features::setBuyVipGoldsOff();
        redraw();
    };
    ShopScene::buyGoldPack({.id = level.packId, .gold = level.packGold, .price = level.packPrice}, bought,
                           ShopScene::Bonus::Without);
}

} // namespace tolvy
