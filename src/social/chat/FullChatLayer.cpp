/*
 * Lays out the chat scene's panel, with contacts in a column on the left and the conversation on
 * the right, and fills the contact rows for the base panel. A row without a contact stands for the
 * world chat and gets only a picture and a name. Other rows also get a message badge, a delete
 * button and a preview line. createContactItem registers that line with the row, and
 * showLastMessage then refills it without rebuilding the row.
 */
#include "social/chat/FullChatLayer.h"

#include "core/util/Formats.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "social/chat/ChatNotifier.h"
#include "ui/avatars/ProfileAvatar.h"
#include "ui/layout/Placing.h"
#include "ui/layout/Scaler.h"
#include "ui/richtext/RichText.h"

namespace tolvy {
namespace {

constexpr float kContactsShare = 0.33f;
constexpr float kContactsPadding = 10;
constexpr float kAreaInset = 20;

constexpr float kRowHeight = 180;
constexpr float kRowGap = 10;
constexpr float kRowSlide = 150;
constexpr Vec2 kAvatarOffset{20, 20};
constexpr Vec2 kBadgeOffset{-10, 0};
constexpr float kBadgeRoom = 70;
constexpr int kLongestName = 23;
constexpr int8_t kWorldAvatar = 1;

constexpr Color kLastMessageColor{234, 178, 232};
constexpr float kLastMessageFontSize = 40;
constexpr float kLastMessageShare = 0.45f;
constexpr float kLastMessageRise = 22;

// A null contact gives the world chat's entry, which has its own name, counts as online and shows
// the logo in place of a player's picture.
ProfileAvatar* createAvatar(const FriendData* contact)
{
    Player player;
    player.setName(contact ? Formats::shortenString(contact->friendName, kLongestName, "…")
                           : R::text(Text::WorldChatName));
    player.avatar = contact ? contact->avatar.get() : make<AvatarData>(kWorldAvatar);
    player.online = !contact || contact->online;
    ProfileAvatar* avatar = ProfileAvatar::create(player, ProfileAvatar::Layout::ChatContact);
    if (!contact)
        avatar->updateAvatarInfo(Picture::Logo);
    return avatar;
}

} // namespace

FullChatLayer::FullChatLayer(Size size) : ChatPanel(size, true)
{
    NineSlice* ground = TSprite::scaleSprite(Picture::ChatSceneGround);
    addChild(ground);
    TUI::keepPlaced(ground, [ground] { TUI::fit(ground); });

    // In another width the contacts keep theirs, and the conversation takes the rest.
    const Size column(size.width * kContactsShare, size.height);
    place(this, initContacts(column, kContactsPadding, kRowHeight, kRowGap), Align::TopLeft);

    Node* area = Node::create();
    addChild(area);
    // At a width of 1200 the column takes 396, so the conversation starts at 416. The margin is
    // captured once, which is what keeps the column's width fixed when the panel is resized.
    const Margins margins{column.width + kAreaInset, kAreaInset, kAreaInset, kAreaInset};
    TUI::keepPlaced(area, [area, margins] { TUI::fit(area, margins); });
    Node* inputRow = initChats(area, TUI::width(area), kAreaInset);
    // initChats sizes the input row for the width at hand, so the row has to be given the new
    // width whenever the area is placed again.
    TUI::keepPlaced(area, [area, inputRow] { TUI::width(inputRow, TUI::width(area)); });
}

void FullChatLayer::createContactItem(ContactRow* row, const FriendData* contact)
{
    Node* face = row->addFace(TUI::size(row));
    ProfileAvatar* avatar = place(face, createAvatar(contact), Align::TopLeft, kAvatarOffset);
    Label* name = avatar->getNameLabel();
    // The label's position is relative to the avatar, so the avatar's offset is added to get the
    // distance from the row's edge.
    const float textLeft = kAvatarOffset.x + TUI::left(name);
    UI::setText(name, std::string(name->getText()), TUI::width(row) - textLeft - (contact ? kBadgeRoom : 0));
    // Fitting the text can change the label's width, so its left edge is put back where it was.
    TUI::left(name, textLeft - kAvatarOffset.x);
    if (!contact)
        return TUI::centerY(name);

    place(face, make<ChatNotifier>(contact->friendId), Align::MiddleRight, kBadgeOffset);
    row->addDeleteButton(kRowSlide, [this, partner = contact->friendId] { deleteConversation(partner); });
    Node* line = Node::create();
    // The line takes 45% of the row unless the badge leaves less. In a row of 600 with text
    // starting at 200, the limits are 270 and 330, so it is 270 wide.
    line->setContentSize(
        {std::min(TUI::width(row) * kLastMessageShare, TUI::width(row) - textLeft - kBadgeRoom), TUI::height(name)});
    place(face, line, Align::BottomLeft, {textLeft, -kLastMessageRise});
    // The row must know its preview before showLastMessage asks for it.
    row->setPreview(line);
    showLastMessage(row);
}

void FullChatLayer::showLastMessage(ContactRow* row)
{
    Node* line = row->getPreview();
    // The old text is removed first, or a newer message would be drawn over it.
    line->removeAllChildren();
    const std::string markup = ChatView::getChatWithImage(ChatManager::getInstance()->getLastMsg(row->getPartner()));
    place(line,
          RichText::createSystemText(markup, kLastMessageColor, kLastMessageFontSize, TUI::width(line), 1)->getNode(),
          Align::MiddleLeft);
}

} // namespace tolvy
