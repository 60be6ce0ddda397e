/*
 * Draws one player's row in either of two styles, which supply the pictures and a scale for
 * positions and text. The constructor sizes the row from its background and then places the rank,
 * the avatar, the name and the gold by that size. The highlight and the details button are left to
 * the owner, who adds the one that fits. Later changes of gold touch only the kept label.
 */
#include "dialogs/ranking/RankingRow.h"

#include "core/settings/AppSettings.h"
#include "core/util/Convention.h"
#include "core/util/Formats.h"
#include "dialogs/Dialogs.h"
#include "ids/Setting.h"
#include "ids/Text.h"
#include "ui/avatars/AvatarFrame.h"
#include "ui/layout/Placing.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr float kRankLeft = 40;
constexpr float kRankWidth = 111;
constexpr float kAvatarCenter = 243;
constexpr float kAvatarMargin = 15;
constexpr float kTextLeft = 325;
constexpr float kBesideText = 593;
constexpr float kTextShift = 5;
constexpr float kFontSize = 50;
constexpr float kGoldFontSize = 38;
constexpr float kGoldIconSize = 42;
constexpr float kGoldIndent = 50;
constexpr float kDetailsInset = 54;
constexpr Margins kHighlightCaps = allRound(10);
/// The ranks that get a medal in place of a number.
constexpr int kPodiumPlaces = 3;

bool isOnPodium(int rank)
{
    return rank >= 1 && rank <= kPodiumPlaces;
}

// With a highest shown rank of 100, rank 100 appears as a number, while 101 gets the text for
// ranks beyond 100. A negative rank gets that text too.
std::string rankText(int rank)
{
    const int highest = AppSettings::getInstance()->getInt(Setting::MaxShownRank);
    return rank >= 0 && rank <= highest ? Formats::number(rank) : Formats::format(Text::RankBeyond, highest);
}

} // namespace

// A row keeps a reference to its style, so a style must outlive its rows, as these static ones do.
const RankingRow::Style RankingRow::kFull{
    .podiumRows = {Picture::RankingRowFirst, Picture::RankingRowSecond, Picture::RankingRowThird},
    .medals = {Picture::RankingMedalFirst, Picture::RankingMedalSecond, Picture::RankingMedalThird},
    .row = Picture::RankingRow,
    .highlight = Picture::RankingHighlight,
    .details = Picture::RankingDetailsButton,
    .avatarSize = 120,
    .scale = 1,
};

// The avatar's size is given outright and is not multiplied by the scale.
const RankingRow::Style RankingRow::kCompact{
    .podiumRows = {Picture::CompactRankingRowFirst, Picture::CompactRankingRowSecond, Picture::CompactRankingRowThird},
    .medals = {Picture::CompactRankingMedalFirst, Picture::CompactRankingMedalSecond,
               Picture::CompactRankingMedalThird},
    .row = Picture::CompactRankingRow,
    .highlight = Picture::CompactRankingHighlight,
    .details = Picture::CompactRankingDetailsButton,
    .avatarSize = 94,
    .scale = 0.74f,
};

RankingRow::RankingRow(const PlayerData* player, int rank, const Style& style)
    : style_(style), playerId_(player->playerId)
{
    Sprite* background = TSprite::sprite(isOnPodium(rank) ? style.podiumRows[rank - 1] : style.row);
    // Must come before the parts are placed: addNameAndGold() works from the row's width and
    // height.
    Node::setContentSize(background->getContentSize());
    place(this, background, Align::MiddleCenter);
    addRank(rank);
    AvatarFrame* avatar = AvatarFrame::defaultAvatar(style.avatarSize, player->avatar);
    avatar->setOffset(kAvatarMargin);
    // Turns the avatar's centre into its left edge: 243 - 120 / 2 = 183 in the full style.
    place(this, avatar, Align::MiddleLeft, {kAvatarCenter * style.scale - style.avatarSize / 2, 0});
    addNameAndGold(player);
}

void RankingRow::addRank(int rank)
{
    Node* mark = isOnPodium(rank) ? static_cast<Node*>(TSprite::sprite(style_.medals[rank - 1]))
                                  : Labels::text(rankText(rank), kFontSize * style_.scale);
    // A mark wider than this is shrunk to fit, and a narrower one is centred in it. In the full
    // style a mark 71 wide starts at 40 + (111 - 71) / 2 = 60.
    const float room = kRankWidth * style_.scale;
    if (TUI::width(mark) > room)
        TUI::scaleToWidth(mark, room);
    place(this, mark, Align::MiddleLeft, {kRankLeft * style_.scale + (room - TUI::fullWidth(mark)) / 2, 0});
}

void RankingRow::addNameAndGold(const PlayerData* player)
{
    const float scale = style_.scale;
    // The distance of each line from the middle of the row. A height of 134 gives 134 / 4 - 5 =
    // 28.5, with the name that far above the middle and the gold that far below.
    const Vec2 lineStart(kTextLeft * scale, TUI::height(this) / 4 - kTextShift);
    Label* name = Labels::text("", kFontSize * scale);
    // The name gets what the other parts leave free: 1078 - 593 = 485 in a full row 1078 wide.
    Convention::setText(name, player->playerName, TUI::width(this) - kBesideText * scale, 1);
    place(this, name, Align::MiddleLeft, {lineStart.x, -lineStart.y});

    Sprite* icon = TSprite::sprite(Picture::GoldIcon);
    TUI::scaleToWidth(icon, kGoldIconSize * scale);
    place(this, icon, Align::MiddleLeft, lineStart);
    gold_ = Labels::text(Formats::number(player->golds), kGoldFontSize * scale);
    place(this, gold_.get(), Align::MiddleLeft, lineStart + Vec2(kGoldIndent * scale, 0))->setColor(Color::Yellow);
}

void RankingRow::setGold(int64_t gold)
{
    gold_->setText(Formats::number(gold));
}

void RankingRow::addHighlight()
{
    NineSlice* frame = TSprite::scaleSprite(kHighlightCaps, style_.highlight);
    addChild(frame);
    TUI::fit(frame);
}

void RankingRow::addDetailsButton()
{
    // The button holds a copy of the id and needs neither the row nor the player's record.
    ButtonBase* details = Buttons::simple(style_.details, [id = playerId_] { Dialogs::playerInfo(id); });
    place(this, named("details" + std::to_string(playerId_), details)->getNode(), Align::MiddleRight,
          {-kDetailsInset * style_.scale, 0});
}

} // namespace tolvy
