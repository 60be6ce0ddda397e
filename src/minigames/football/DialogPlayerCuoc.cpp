/*
 * Builds the dialog with blank labels and an empty list, then fills it from one reply. initContent
 * places the summary, the column head and the list; onInit locks the busy spot; onOpened sends the
 * request; whenListed lifts the lock, keeps the reply in player_ and fills both parts. The list
 * takes its width from the head and the rows take theirs from the list, so the head has to be made
 * first.
 */
#include "minigames/football/DialogPlayerCuoc.h"

#include "core/util/Formats.h"
#include "core/util/Log.h"
#include "minigames/football/BetRow.h"
#include "minigames/football/FootballBetUtil.h"
#include "network/commands/MiniGameCommands.h"
#include "ui/layout/LayoutStack.h"
#include "ui/widgets/Loadings.h"

namespace tolvy {
namespace {

using namespace pieces;
using enum Align;

constexpr float kFontSize = 40;
constexpr float kEmptyFontSize = 50;
constexpr float kAvatarSize = 170;
constexpr Vec2 kAvatarAt{40, 140};
// Comes to 245, 135: the avatar ends at 40 + 170 = 210, and the text starts 35 after it and 5
// higher than its top. Three lines of 60 then end at 315, above the caption at 345.
constexpr Vec2 kSummaryAt = kAvatarAt + Vec2(kAvatarSize + 35, -5);
constexpr float kSummaryLine = 60;
constexpr float kNameWidth = 1100;
constexpr float kCountX = 215;
constexpr float kIconX = 320;
constexpr float kAmountX = 380;

constexpr float kCaptionTop = 345;
constexpr float kHeadTop = 400;
constexpr float kHeadDividerHeight = 65;
constexpr float kListHeight = 340;

constexpr BetRow::Style kRowStyle{64, 35, Picture::Divider};
constexpr float kKeoNameWidth = 400;
constexpr float kTeamWidth = 225;
constexpr Size kDash{46, 5};

Node* headDivider()
{
    Sprite* divider = TSprite::sprite(Picture::Divider);
    TUI::scaleToHeight(divider, kHeadDividerHeight, false);
    return divider;
}

} // namespace

DialogPlayerCuoc::DialogPlayerCuoc(int32_t playerId) : DialogCommon(Text::LatestBets), playerId_(playerId) {}

void DialogPlayerCuoc::initContent(Node* frame)
{
    initSummary(frame);
    Node* head = BetRow::createHeader(Picture::FootballBetsHeader,
                                      {{Text::TimeColumn, 260}, {Text::MatchColumn, 566}, {Text::BetAmountColumn, 316}},
                                      kFontSize, headDivider);
    // The head is placed before the caption, which reads its left edge, and before the list, which
    // goes under it.
    put(frame, head, TopCenter, {0, kHeadTop});
    put(frame, line(Text::BetListLabel, kFontSize), TopLeft, {TUI::left(head), kCaptionTop});
    initCuocGrid(head);
    busySpot_ = put(frame, Node::create());
}

void DialogPlayerCuoc::initSummary(Node* frame)
{
    avatar_ = put(frame, AvatarFrame::defaultAvatar(kAvatarSize), TopLeft, kAvatarAt);

    LayoutStack* stack = LayoutStack::fromLeft(frame, kSummaryLine, kSummaryAt);
    stack->addCenter(nameLabel_ = line(" ", kFontSize, FootballBetUtil::kBlue));
    stack->newLine();
    stack->addCenter(line(Text::BetCountLabel, kFontSize));
    stack->setX(kCountX);
    stack->addCenter(countLabel_ = line(" ", kFontSize));
    stack->newLine();
    stack->addCenter(line(Text::BetTotalLabel, kFontSize));
    stack->setX(kIconX);
    stack->addCenter(goldIcon());
    stack->setX(kAmountX);
    stack->addCenter(amountLabel_ = line(" ", kFontSize, Color::Yellow));
}

void DialogPlayerCuoc::initCuocGrid(Node* head)
{
    list_ = GridView::create();
    list_->setVScroll();
    list_->getGrid()->getFormat()->setColumns({TUI::width(head)});
    list_->setContentSize({TUI::width(head), kListHeight});
    putUnder(head, list_.get(), 0);
    emptyLabel_ = put(list_, named("noBets", line(Text::NoData, kEmptyFontSize)));
    emptyLabel_->setVisible(false);
}

void DialogPlayerCuoc::onInit()
{
    // The lock stands from here until whenListed lifts it; the request itself waits for onOpened.
    Loadings::lockNode(busySpot_);
}

void DialogPlayerCuoc::onOpened()
{
    DialogCommon::onOpened();
    FootballPlayerCuocsCommand::send(playerId_, whileOpen([this](PlayerCuocData* player) { whenListed(player); }));
}

void DialogPlayerCuoc::whenListed(PlayerCuocData* player)
{
    Loadings::unlockNode(busySpot_);
    player_ = player;
    showInfo();
    emptyLabel_->setVisible(player->cuocs.empty());
    int index = 0;
    // Rows are added without clearing the grid, which suits the single request made in onOpened.
    // The index starts at 0, so the first and third bets get the even picture and the second the
    // odd one.
    for (const CuocData* bet : player->cuocs)
        list_->getGrid()->add(createCuocItem(bet, index++));
    list_->updateLayout();
    list_->scrollToTop();
}

void DialogPlayerCuoc::showInfo()
{
    debug("DialogPlayerCuoc::showInfo");
    if (!player_)
        return;
    avatar_->setAvatar(player_->avatar);
    nameLabel_->setText(Formats::shortenString(player_->playerName, kFontSize, kNameWidth, "…"));
    // The count and the total come ready-made in the reply; they are not worked out from the rows
    // of the list.
    countLabel_->setText(Formats::sprintf(Text::BetCount, std::to_string(player_->headerCount)));
    amountLabel_->setText(Formats::number(player_->headerAmount));
}

Node* DialogPlayerCuoc::createCuocItem(const CuocData* bet, int index) const
{
    const FootballMatchData* match = bet->keo->match;
    // The match part is 260 + 46 + 260 = 566 wide, the width of its single title in initContent,
    // so these numbers have to change together.
    BetRow row(index % 2 == 0 ? Picture::FootballBetsEvenRow : Picture::FootballBetsOddRow, kRowStyle,
               {{260}, BetRow::kRule, {260, Left}, {46}, {260, Right}, BetRow::kRule, {356, Left}});
    row.addDate(match);
    row.addKeoName(bet->keo, kKeoNameWidth);
    // Nothing stands above the dash, but the empty cell is needed: without it the value would slip
    // into the narrow dash column.
    row.addCell();
    row.addKeoValue(bet->keo);
    row.addDivider();
    row.addAmount(Formats::number(bet->amount));

    row.addTime(match);
    row.add(row.text(match->team1Name, FootballBetUtil::getTextColor(true, match->favourite), kTeamWidth));
    row.add(TUI::rect(Color::White, kDash));
    row.add(row.text(match->team2Name, FootballBetUtil::getTextColor(false, match->favourite), kTeamWidth));
    return row.finish(TUI::width(list_));
}

} // namespace tolvy
