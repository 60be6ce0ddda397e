/*
 * Requests the waiting players when the dialog opens and shows them in two columns of tappable
 * cells. The reply rebuilds the grid before showList reveals it. Whether a player has been invited
 * is kept only in the cell's badges, so new cells start out uninvited.
 */
#include "dialogs/table/DialogInvitePlayer.h"

#include "core/util/Convention.h"
#include "core/util/Formats.h"
#include "ids/Text.h"
#include "network/commands/TableCommands.h"
#include "ui/avatars/AvatarFrame.h"
#include "ui/layout/Placing.h"
#include "ui/richtext/RichText.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

// Leaves room for a cell of 150: the avatar's 140 plus a padding of 5 above and below.
constexpr float kRowHeight = 155;
constexpr float kListPadding = 15;
constexpr float kCellPadding = 5;
constexpr Size kCellSpacing{10, 10};
constexpr float kAvatarSize = 140;
constexpr float kAvatarOffset = 15;
constexpr Vec2 kBadgeInset{-3, -3};
constexpr Color kInvitedTint{173, 173, 173};
constexpr float kFontSize = 40;
constexpr float kGoldIconScale = 0.5f;
constexpr float kGoldGap = 10;

// Both badges lie on the same spot and one is visible at a time. The visible invite badge doubles
// as the flag that this player can still be invited.
void makeInviteButton(Node* cell, AvatarFrame* avatar, const PlayerData* player)
{
    Sprite* invite = place(avatar, TSprite::sprite(Picture::InviteBadge), Align::BottomRight, kBadgeInset);
    Sprite* invited = place(avatar, TSprite::sprite(Picture::InvitedBadge), Align::BottomRight, kBadgeInset);
    invited->setVisible(false);
    // The id and the name are copied because the record is not retained and the tap can come much
    // later. The captured nodes are plain pointers to parts of this cell.
    Buttons::simple(cell, avatar->getFrame(), [=, id = player->playerId, name = player->playerName] {
        // A hidden badge means that the invitation has gone out, so further taps send nothing.
        if (!invite->isVisible())
            return;
        InvitePlayerCommand::send(id);
        // The cell changes at once, without waiting for an answer from the server.
        invite->setVisible(false);
        invited->setVisible(true);
        avatar->getFrame()->setColor(kInvitedTint);
        avatar->getPicture()->setColor(kInvitedTint);
        Toasts::top(Formats::format(Text::InvitationSent, RichText::encode(name)));
    });
}

Node* createCell(const PlayerData* player, float width)
{
    AvatarFrame* avatar = AvatarFrame::defaultAvatar(kAvatarSize, player->avatar);
    avatar->setOffset(kAvatarOffset);
    Sprite* icon = TSprite::sprite(Picture::GoldIcon);
    icon->setScale(kGoldIconScale);
    Label* gold = Labels::text(Formats::money(player->golds), kFontSize, FontStyle::Bold);
    gold->setColor(Color::Yellow);
    Label* name = Labels::text("", kFontSize);
    // The name gets what the avatar, the gap and both paddings leave: in a cell 600 wide that is
    // 600 - 140 - 10 - 10 = 440, on one line.
    Convention::setText(name, player->playerName, width - kAvatarSize - kCellSpacing.width - 2 * kCellPadding, 1);

    // Two rows of (140 - 10) / 2 = 65 and the gap of 10 between them add up to the avatar's 140,
    // so the name and the gold fill its height exactly.
    Grid* cell = Grid::create(nullptr, GridFormat::create()
                                           ->setColumns({0, 1}, {Align::Center, Align::Left})
                                           ->setRowHeight((kAvatarSize - kCellSpacing.height) / 2)
                                           ->setGridPadding(allRound(kCellPadding))
                                           ->setCellSpacing(kCellSpacing)
                                           ->fixed(GridFixed::Width));
    // The second column takes the remaining width, so the width has to be set before the layout is
    // updated.
    TUI::width(cell->getNode(), width);
    // The avatar covers both rows, which puts the name and, below it, the gold in the second
    // column.
    cell->add(avatar, cell->getCellFormat()->setRowSpan(2));
    cell->add(name);
    cell->add({icon, gold}, cell->getCellFormat()->setSpacing(kGoldGap));
    cell->updateLayout();
    makeInviteButton(cell->getNode(), avatar, player);
    return named("invite" + std::to_string(player->playerId), cell->getNode());
}

} // namespace

DialogInvitePlayer::DialogInvitePlayer() : DialogWaitingList(Text::InviteTitle) {}

void DialogInvitePlayer::initList(Node* frame)
{
    frame->addChild(players_ = GridView::create());
    players_->setVScroll();
    players_->getGrid()
        ->getFormat()
        ->setColumns({0.5f, 0.5f}, {Align::Left, Align::Left})
        ->setRowHeight(kRowHeight)
        ->setGridPadding(allRound(kListPadding))
        ->fixed(GridFixed::Width);
    TUI::fit(players_);
}

void DialogInvitePlayer::onOpened()
{
    GetWaitingPlayersCommand::send(whileOpen([this](const RecordList<PlayerData>& players) {
        // The cells are in place before the frame becomes visible. Without players the grid is
        // still cleared, and the empty notice appears instead.
        updateGrid(players);
        showList(!players.empty());
    }));
}

void DialogInvitePlayer::updateGrid(const RecordList<PlayerData>& players)
{
    Grid* grid = players_->getGrid();
    grid->clear();
    // initList has set two equal columns, so there is a first width and it fits the cells of both.
    const float width = grid->getColumnWidths().front();
    for (const PlayerData* player : players)
        grid->add(createCell(player, width));
    players_->updateLayout();
    players_->scrollToTop();
}

} // namespace tolvy
