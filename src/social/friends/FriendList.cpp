/*
 * Turns friend records into a two-column grid of entries, with a label in its place when there are
 * no records. update takes over the records and calls refresh, which rebuilds the entries from
 * players_. A tap opens the player's card, and in the friends scene a change of friendship made
 * there comes back through setListed, which edits players_ and refreshes again.
 */
#include "social/friends/FriendList.h"

#include "core/util/Formats.h"
#include "dialogs/Dialogs.h"
#include "dialogs/account/DialogPlayerInfo.h"
#include "ids/Text.h"
#include "ui/avatars/ProfileAvatar.h"
#include "ui/layout/Placing.h"
#include "ui/richtext/RichText.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr float kColumnShare = 0.5f;
constexpr float kGap = 10;
constexpr float kEntryTrim = 50;
constexpr float kEmptyFontSize = 50;

constexpr Size kEntrySize{900, 200};
constexpr float kIconGap = 5;
constexpr float kDistanceFontSize = 34;
constexpr Size kBubbleSize{396, 160};
constexpr Margins kBubbleCaps{50, 50, 30, 30};
constexpr float kBubbleInset = 20;
constexpr Color kCaptionColor{234, 178, 232};
constexpr float kCaptionFontSize = 35;
constexpr int kCaptionLines = 3;

// The server measures distances in steps.
constexpr int kMetresPerStep = 100;
constexpr int kFarthestStep = 100;

// A negative step count means the distance is unknown, and one over 100 is given as far away.
// Between them it is shown in metres, so 25 becomes 2,500 and 100, the last one with a figure,
// becomes 10,000.
std::string distanceText(int32_t steps)
{
    if (steps < 0 || steps > kFarthestStep)
        return R::text(steps < 0 ? Text::DistanceUnknown : Text::DistanceFar);
    return Formats::format(Text::DistanceInMetres, Formats::money(steps * kMetresPerStep));
}

void addDistance(Node* entry, ProfileAvatar* avatar, int32_t steps)
{
    Sprite* icon = TSprite::sprite(Picture::DistanceIcon);
    Label* label = Labels::systemText(distanceText(steps), kDistanceFontSize);
    // The icon starts level with the name's left edge and sits just under the lowest part of the
    // avatar.
    place(entry, icon, Align::TopLeft, {TUI::left(avatar->getNameLabel()), TUI::bottomMost(avatar) + kGap});
    entry->addChild(label);
    TUI::onRight(label, icon, {kIconGap, 0});
}

void addCaption(Node* entry, const std::string& caption)
{
    NineSlice* bubble = TSprite::scaleSprite(kBubbleCaps, Picture::CaptionBubble);
    bubble->setContentSize(kBubbleSize);
    // The text wraps at 396 - 2 * 20 = 356, inside the bubble's edges, and is held to three lines.
    const RichText* text = RichText::create(RichText::encode(caption), kCaptionColor, kCaptionFontSize,
                                            kBubbleSize.width - 2 * kBubbleInset, kCaptionLines);
    place(bubble, text->getNode(), Align::MiddleCenter);
    place(entry, bubble, Align::TopRight, {-kBubbleInset, kGap});
}

// Entries are built at a fixed size of 900 by 200, and fitEntry scales the whole node afterwards,
// so the offsets in here don't depend on the screen.
Node* createEntry(const FriendData* data, Callback tapped)
{
    Player player;
    player.setName(data->friendName);
    player.setMoney(data->golds);
    player.avatar = data->avatar;
    player.online = data->online;

    Node* entry = named("player" + std::to_string(data->friendId), Node::create());
    entry->setContentSize(kEntrySize);
    ProfileAvatar* avatar =
        place(entry, ProfileAvatar::create(player, ProfileAvatar::Layout::Friend), Align::TopLeft, {0, kGap});
    addDistance(entry, avatar, data->distance);
    if (!data->caption.empty())
        addCaption(entry, data->caption);
    place(entry, TSprite::sprite(Picture::FriendDivider), Align::BottomLeft);
    Buttons::simple(entry, avatar->getAvatar(), std::move(tapped));
    return entry;
}

} // namespace

FriendList::FriendList()
{
    setName("players");
    setVisible(false);
    getGrid()
        ->getFormat()
        ->setColumns({kColumnShare, kColumnShare}, {Align::Left, Align::Left})
        ->setCellSpacing({kGap, kGap})
        ->setGridPadding(allRound(kGap))
        ->fixed(GridFixed::Width);
    addChild(emptyLabel_ = Labels::systemText(Text::NoData, kEmptyFontSize, FontStyle::Regular, {}, TextAlign::Center));
}

void FriendList::setContentSize(Size size)
{
    // The base must take the new size first, because fitEntry reads it back through
    // getContentSize.
    GridView::setContentSize(size);
    // Only the width is fixed; a height of zero lets a long message wrap onto as many lines as it
    // needs.
    emptyLabel_->setDimensions({size.width, 0});
    TUI::center(emptyLabel_);
    for (Node* entry : getGrid()->getNode()->getChildren())
        fitEntry(entry);
    updateLayout();
}

// In a list 1280 wide the target is 1280 * 0.5 - 50 = 590, so an entry of 900 is drawn at about
// two thirds of its size.
void FriendList::fitEntry(Node* entry) const
{
    TUI::scaleToWidth(entry, getContentSize().width * kColumnShare - kEntryTrim);
}

void FriendList::update(RecordList<FriendData> players, const Words& emptyText)
{
    players_ = std::move(players);
    // Without a message from the caller, a general one is used.
    emptyLabel_->setText(emptyText.empty() ? Words(Text::EmptyList) : emptyText);
    setVisible(true);
    refresh();
}

void FriendList::refresh()
{
    getGrid()->clear();
    for (const Retained<FriendData>& player : players_) {
        // The callback holds its own reference to the record, so the record outlives a change to
        // players_ for as long as the entry can be tapped.
        Node* entry = createEntry(player, [this, player] { openCard(player); });
        fitEntry(entry);
        getGrid()->add(entry);
    }
    emptyLabel_->setVisible(players_.empty());
    updateLayout();
    // The rows are new, so the old scroll position no longer means anything.
    scrollToTop();
}

void FriendList::openCard(FriendData* player)
{
    auto* card = dynamic_cast<DialogPlayerInfo*>(Dialogs::playerInfo(player->friendId));
    // The list is edited only in the friends scene. In the chat and nearby scenes it holds search
    // results, which don't depend on friendship.
    if (card && SceneManager::getInstance()->getActiveSceneId() == SceneId::Friends)
        card->onAddOrRemoveFriend(
            guarded(this, [this, held = Retained(player)](int, bool isFriend) { setListed(held, isFriend); }));
}

void FriendList::setListed(FriendData* player, bool isListed)
{
    const auto found = std::find(players_.begin(), players_.end(), player);
    // Nothing is done when the list already agrees, so adding a player twice makes no second entry
    // and removing an absent one never reaches erase.
    if (isListed == (found != players_.end()))
        return;
    if (isListed)
        players_.emplace_back(player);
    else
        players_.erase(found);
    refresh();
}

} // namespace tolvy
