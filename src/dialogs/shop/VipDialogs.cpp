/*
 * Runs two dialogs: one reports a new VIP level, the other lists the VIP members in the order the
 * server sends them. The first writes its message when it is built and again when it opens. The
 * ranking locks its list in onInit, asks for the members in onOpened and lifts the lock when the
 * answer comes; if the lock runs out first, the dialog closes with a toast. The answer yields a
 * pinned row for the player and scrolling rows for the others, built by the same initRowItem, and
 * later gold changes touch only the pinned row.
 */
#include "dialogs/shop/VipDialogs.h"

#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "core/util/Convention.h"
#include "core/util/Formats.h"
#include "dialogs/Dialogs.h"
#include "dialogs/shop/ShopWidgets.h"
#include "ids/Picture.h"
#include "ids/Setting.h"
#include "ids/Text.h"
#include "network/commands/VipCommands.h"
#include "ui/avatars/AvatarFrame.h"
#include "ui/layout/Placing.h"
#include "ui/richtext/RichText.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Loadings.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr float kMessageTop = 160;
constexpr float kMessageFontSize = 45;
constexpr float kMessageMargins = 100;
constexpr float kRibbonGap = 15;
constexpr float kNewBadgeScale = 1.3f;

constexpr float kFrameRise = 30;
constexpr float kOwnRowTop = 140;
constexpr Margins kHighlightCaps = allRound(10);
constexpr Size kListSize{1078, 525};
constexpr float kListTop = 170;
constexpr float kRankWidth = 140;
constexpr float kAvatarWidth = 120;
constexpr float kNameWidth = 440;
constexpr float kRest = 1;
constexpr float kRowEndPadding = 25;
constexpr float kRankFontSize = 60;
constexpr float kRowFontSize = 44;
constexpr float kAvatarSize = 104;
constexpr float kRowBadgeScale = 0.45f;
constexpr float kGoldIconScale = 0.6f;
constexpr float kRowGap = 10;

constexpr Picture kPodiumRows[] = {Picture::VipRankingRowFirst, Picture::VipRankingRowSecond,
                                   Picture::VipRankingRowThird};
constexpr Picture kMedals[] = {Picture::VipRankingMedalFirst, Picture::VipRankingMedalSecond,
                               Picture::VipRankingMedalThird, Picture::VipRankingMedalFourth,
                               Picture::VipRankingMedalFifth};

// Ranks count from 1: ranks 1 to 3 take kPodiumRows[0] to kPodiumRows[2], while 0 or 4 takes the
// plain row.
Picture rowPicture(int rank)
{
    return rank >= 1 && rank <= std::ssize(kPodiumRows) ? kPodiumRows[rank - 1] : Picture::VipRankingRow;
}

// Ranks 1 to 5 get a medal. With a last shown rank of 100, rank 6 gives its own number, while 0
// and 101 both give the RankBeyond text with 100.
Node* rankMarker(int rank)
{
    if (rank >= 1 && rank <= std::ssize(kMedals))
        return TSprite::sprite(kMedals[rank - 1]);
    const int last = AppSettings::getInstance()->getInt(Setting::MaxShownRank);
    return Labels::number(rank < 1 || rank > last ? Formats::format(Text::RankBeyond, last) : std::to_string(rank),
                          kRankFontSize);
}

} // namespace

Node* DialogIncreaseVipLevel::createContent()
{
    Node* panel = addPanel(Picture::VipLevelUpPanel, Text::Vip);
    message_ = RichText::create(describe(), kMessageFontSize, TUI::width(panel) - kMessageMargins);

    Grid* grid = Grid::create();
    grid->add(message_->getNode());
    grid->addSpace(kRibbonGap);
    grid->add(TSprite::sprite(Picture::VipLevelUpRibbon));
    grid->addSpace(kRibbonGap);
    grid->add(named("newVipBadge", ShopWidgets::vipBadge(level_, kNewBadgeScale)));
    grid->updateLayout();
    place(panel, grid->getNode(), Align::TopCenter, {0, kMessageTop});
    return panel;
}

void DialogIncreaseVipLevel::onOpened()
{
    message_->setText(describe());
    DialogPanel::onOpened();
}

// Reads the total of charged coins at the time of the call, so a second call can give a different
// text; addedCoins_ stays as it was passed in.
std::string DialogIncreaseVipLevel::describe() const
{
    return Formats::format(Text::VipLevelUp, Formats::number(addedCoins_),
                           Formats::number(Global::getInstance()->getPlayerInfo()->getChargedCoin()));
}

Node* DialogVipRanking::createContent()
{
    Node* panel = addPanel(Picture::VipRankingPanel, Text::VipRankingTitle);
    Node* frame = place(panel, TSprite::sprite(Picture::VipRankingFrame), Align::BottomCenter, {0, -kFrameRise});

    list_ = named("vipMembers", GridView::create());
    list_->setContentSize(kListSize);
    list_->setVScroll();
    list_->setAlignment(Align::TopCenter);
    place(frame, list_.get(), Align::TopCenter, {0, kListTop});
    return panel;
}

void DialogVipRanking::onInit()
{
    // Runs when the time limit passes without an unlock; whileOpen keeps it from acting on a
    // dialog that has closed before.
    Loadings::lockNodeTimeout(list_, LoadingBase::MAX_DURATION, whileOpen([this] {
                                  close(true);
                                  Toasts::top(Text::LoadingTimedOut);
                              }));
}

void DialogVipRanking::onOpened()
{
    GetVipRankingCommand::send(whileOpen([this](VipMemberListData* ranking) {
        Loadings::unlockNode(list_);
        onVipRanking(ranking);
    }));
}

void DialogVipRanking::onVipRanking(VipMemberListData* ranking)
{
    const PlayerInfo* player = Global::getInstance()->getPlayerInfo();
    // The own row must not depend on the player being among the members sent, so it is built from
    // local data and takes only its rank from the server.
    const auto own = makePart<VipMemberData>(player->getId(), player->getName(), player->getAvatar(), player->getGold(),
                                             static_cast<int8_t>(player->getVipLevel()));
    ownRow_ = named("ownRank", initRowItem(own, ranking->myRank));
    Node* row = place(getContent(), ownRow_->getNode(), Align::TopCenter, {0, kOwnRowTop});
    TUI::fit(place(row, TSprite::scaleSprite(kHighlightCaps, Picture::VipRankingHighlight), Align::TopLeft));

    int rank = 0;
    for (VipMemberData* member : ranking->members) {
        // Counted before the own row is skipped, so that the others keep their places: with the
        // player second, the list shows 1, 3, 4.
        ++rank;
        if (member->playerId != player->getId())
            list_->getGrid()->add(initRowItem(member, rank)->getNode());
    }
    list_->updateLayout();
    list_->scrollToTop();
}

Grid* DialogVipRanking::initRowItem(VipMemberData* member, int rank)
{
    using enum Align;
    Sprite* background = TSprite::sprite(rowPicture(rank));
    Grid* row = Grid::create(
        background, GridFormat::create()
                        ->setColumns({kRankWidth, kAvatarWidth, kNameWidth, kRest}, {Center, Left, Left, Right})
                        ->setRowHeight(TUI::height(background))
                        ->setGridPadding({.right = kRowEndPadding})
                        ->fixed(GridFixed::Both));
    Sprite* badge = ShopWidgets::vipBadge(member->vipLevel, kRowBadgeScale);
    Label* name = Labels::text("", kRowFontSize, FontStyle::Bold);
    // Name and badge share the column of 440: a badge 60 wide leaves the name 440 - 60 - 10 = 370.
    Convention::setText(name, member->playerName, kNameWidth - TUI::fullWidth(badge) - kRowGap, 1);
    Label* gold = ShopWidgets::tinted(Formats::number(member->golds), kRowFontSize, Color::Yellow, FontStyle::Bold);

    row->add(rankMarker(rank));
    row->add(AvatarFrame::defaultAvatar(kAvatarSize, member->avatar));
    row->add({name, badge}, row->getCellFormat()->setSpacing(kRowGap));
    // onGoldChanged finds the label by this name, so the two must change together.
    row->add({ShopWidgets::moneyIcon(MoneyKind::Gold, kGoldIconScale), named("rankedGold", gold)},
             row->getCellFormat()->setSpacing(kRowGap));
    row->updateLayout();
    // The whole row is the button. The id is copied, so a press does not need the member's record.
    Buttons::simple(background, [id = member->playerId] { Dialogs::playerInfo(id); });
    return row;
}

void DialogVipRanking::onGoldChanged(int64_t gold)
{
    // Until the ranking has come there is no own row; once built, it reads the gold of that
    // moment.
    if (!ownRow_)
        return;
    static_cast<Label*>(ownRow_->getNode()->getChildByName("rankedGold"))->setText(Formats::number(gold));
    // The column is aligned right and the new number may differ in width, so the row is laid out
    // again.
    ownRow_->updateLayout();
}

} // namespace tolvy
