/*
 * Shows players as a grid of avatars above a strip with the latest chat, and links a tapped avatar
 * to its table. initList() fills the grid and updateList() then changes or adds single players.
 * cells_ and the grid grow and are cleared together. A tap asks the scene to find the player's
 * table, and the answer decides the highlight and the selected_ id. Touching the strip opens the
 * chat layer.
 */
#include "scenes/lobby/VipListLayer.h"

#include "ids/Picture.h"
#include "scenes/lobby/GameLobbyScene.h"
#include "scenes/lobby/LobbyChatFeed.h"
#include "scenes/lobby/LobbyMeasures.h"
#include "scenes/lobby/TableListLayer.h"
#include "ui/controls/RGUtility.h"
#include "ui/widgets/Buttons.h"

namespace tolvy {
namespace {

constexpr float kAvatarSize = 137;
constexpr float kAvatarGap = 20;
// The bottom margin is also the height of the chat strip, so the list ends where the strip begins.
constexpr Margins kListMargins{35, 28, 35, 130};
constexpr Margins kListPadding{0, 15, 0, 10};

constexpr float kStripInset = 35;
constexpr Vec2 kChatCorner{40, 25};
constexpr float kChatSideMargins = 105;
constexpr float kChatHeight = 85;
constexpr float kChatFontSize = 34;

} // namespace

VipListLayer::VipListLayer(GameLobbyScene* scene) : scene_(scene), view_(GridView::create())
{
    TUI::keepPlaced(this, [this] { Node::setContentSize(lobby::sidePanelSize()); });
    NineSlice* background = TSprite::scaleSprite(Picture::RoomSidePanel);
    addChild(background);
    TUI::keepPlaced(background, [background] { TUI::fit(background); });

    addChild(view_);
    view_->setAlignment(Align::TopCenter);
    view_->getGrid()->getFormat()->setCellSpacing({kAvatarGap, kAvatarGap})->setGridPadding(kListPadding);
    TUI::keepPlaced(view_, [this] {
        TUI::fit(view_, kListMargins);
        // The last column has no gap after it, so one gap is added to the width before dividing. A
        // width of 470 gives 490 / 157, so 3 columns. A very narrow view still gets one.
        const int columns =
            std::max(1, static_cast<int>((TUI::width(view_) + kAvatarGap) / (kAvatarSize + kAvatarGap)));
        view_->getGrid()->getFormat()->setColumns(std::vector(columns, kAvatarSize));
        view_->updateLayout();
    });
    addChatStrip();
}

void VipListLayer::addChatStrip()
{
    Node* strip = named("openChat", Node::create());
    addChild(strip);
    TUI::keepPlaced(strip, [this, strip] { strip->setContentSize({TUI::width(this), kListMargins.bottom}); });
    RGTouchableUtil::setTouchEventOneByOne(strip, [this](Node*, Touch*) { scene_->showChatLayer(); });

    Sprite* arrow = TSprite::sprite(Picture::RoomChatOpenButton);
    strip->addChild(arrow);
    TUI::keepPlaced(arrow, [arrow] { TUI::alignBottomRight(arrow, {-kStripInset, -kStripInset}); });

    // Captured by value below, so the size can be computed again after this method has returned.
    // It depends on the arrow's width, so the arrow is created first.
    const auto feedSize = [this, arrow] {
        return Size(TUI::width(this) - kChatSideMargins - TUI::width(arrow), kChatHeight);
    };
    auto* feed = make<LobbyChatFeed>(feedSize(), kChatFontSize);
    strip->addChild(feed);
    feed->setPosition(kChatCorner);
    TUI::keepPlaced(feed, [feed, feedSize] { feed->setContentSize(feedSize()); });
    // The feed does not take touches for scrolling, which leaves them to the strip beneath it.
    feed->getScrollView()->setTouchEnabled(false);
}

void VipListLayer::initList(const RecordList<RoomVipData>& players)
{
    cells_.clear();
    view_->getGrid()->clear();
    for (RoomVipData* player : players)
        createVipItem(player);
    view_->updateLayout();
    view_->scrollToTop();
    // Set even for an empty list: from here on, updates are accepted.
    loaded_ = true;
}

void VipListLayer::updateList(const RecordList<RoomVipData>& players)
{
    // Until the first full list is in, updates are ignored, as initList() would clear them anyway.
    if (!loaded_)
        return;
    for (RoomVipData* player : players) {
        int index = findVipById(player->playerId);
        // A newcomer may take over the cell of the player it replaces. If 12 replaces 7 and only 7
        // is listed, the cell of 7 becomes 12. If neither is listed, a new cell is added.
        if (index < 0 && player->replacesId >= 0)
            index = findVipById(player->replacesId);
        index < 0 ? createVipItem(player) : updateVipItem(index, player);
    }
    view_->updateLayout();
}

void VipListLayer::createVipItem(RoomVipData* player)
{
    // Taken before the cell is added, so it is the new cell's index. Cells are only appended or
    // cleared together, so the tap handler can keep it.
    const size_t index = cells_.size();
    AvatarFrame* frame = AvatarFrame::defaultAvatar(kAvatarSize);
    cells_.push_back({player, frame});
    updateVipItem(index, player);
    Buttons::simple(frame, frame->getFrame(), [this, index] { whenTapped(index); });
    view_->getGrid()->add(frame);
}

void VipListLayer::updateVipItem(size_t index, RoomVipData* player)
{
    Cell& cell = cells_[index];
    // Compared with the old player, so it must come before the assignment. New data for the
    // selected cell ends the selection, and the highlight then follows the record.
    if (selected_ == cell.player->playerId)
        selected_.reset();
    cell.player = player;
    cell.frame->setName("vip" + std::to_string(player->playerId));
    cell.frame->setAvatar(player->avatar);
    cell.frame->setGold(player->golds);
    cell.frame->setHighlight(player->highlight);
}

void VipListLayer::whenTapped(size_t index)
{
    // A copy, because the cell at this index may hold another player by the time the scene
    // answers.
    const Cell cell = cells_[index];
    const auto found = [this, cell] {
        // Read before clearSelect() resets the id. A second tap on the selected avatar thus
        // removes the selection, here and in the table list.
        const bool wasSelected = selected_ == cell.player->playerId;
        clearSelect();
        if (wasSelected)
            return scene_->getTableList()->clearSelected();
        cell.frame->setHighlight(true);
        selected_ = cell.player->playerId;
    };
    scene_->findVipTalbe(cell.player->tableId, cell.player->playerId, found,
                         [cell] { cell.frame->setHighlight(false); });
}

void VipListLayer::clearSelect()
{
    // The avatar is found by player id rather than by a stored index. If the player is no longer
    // listed, only the id is reset.
    if (const int index = selected_ ? findVipById(*selected_) : -1; index >= 0)
        cells_[index].frame->setHighlight(false);
    selected_.reset();
}

int VipListLayer::findVipById(int32_t playerId) const
{
    const auto found =
        std::ranges::find_if(cells_, [playerId](const Cell& cell) { return cell.player->playerId == playerId; });
    return found == cells_.end() ? -1 : static_cast<int>(found - cells_.begin());
}

} // namespace tolvy
