/*
 * Puts the chat panel into a dialog for private conversations, without a row for the lobby. The
 * dialog creates the panel with its content but has it load the contacts only once opened. The
 * minimise button closes the dialog and leaves the chat bubble, while the dialog's own close
 * button hides the bubble first.
 */
#include "social/chat/DialogChat.h"

#include "ids/Key.h"
#include "ids/Text.h"
#include "social/chat/ChatBubble.h"
#include "social/chat/ChatNotifier.h"
#include "ui/layout/Placing.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr Size kPanelSize{1220, 612};
constexpr float kPanelDrop = 45;
constexpr float kMinimiseGap = 20;
constexpr Size kContactsSize{350, 510};
constexpr float kContactsPadding = 5;
constexpr float kConversationWidth = 870;
constexpr Size kConversationInset{20, 5};
constexpr float kGapAboveInput = 27;

constexpr float kRowHeight = 100;
constexpr float kRowGap = 5;
constexpr Size kRowTrim{0, 10};
constexpr float kRowSlide = 100;
constexpr float kBadgeInset = 10;
constexpr float kNameInset = 20;
constexpr float kNameFontSize = 40;
constexpr float kNameWidth = 255;

} // namespace

DialogChatLayer::DialogChatLayer(TDialog* dialog) : ChatPanel(kPanelSize, false), dialog_(dialog)
{
    Sprite* ground = place(this, TSprite::sprite(Picture::ChatDialogGround), Align::TopCenter);
    // The divider ends 865 from the ground's right edge, which is 5 inside the 870 meant for the
    // conversation.
    place(ground, TSprite::sprite(Picture::ChatDialogDivider), Align::MiddleRight,
          {kContactsPadding - kConversationWidth, 0});
    place(this, initContacts(kContactsSize, kContactsPadding, kRowHeight, kRowGap), Align::TopLeft);

    Node* area = Node::create();
    // The area is 850 by 607 and sits at the bottom right, so the inset falls on its left and top.
    area->setContentSize(Size(kConversationWidth, kPanelSize.height) - kConversationInset);
    // The input row is as wide as the panel, not the area. Aligned to the right, it reaches under
    // the contacts, whose 510 of the panel's 612 leave 102 below them.
    initChats(place(this, area, Align::BottomRight), kPanelSize.width, kGapAboveInput);
}

void DialogChatLayer::createContactItem(ContactRow* row, const FriendData* contact)
{
    const Size size = TUI::size(row) - kRowTrim;
    Sprite* ground = TSprite::sprite(Picture::ChatContactRow);
    TUI::scaleTo(ground, size);
    place(row, ground, Align::MiddleLeft);

    Node* face = row->addFace(size);
    place(face, Labels::fitLine(contact->friendName, kNameFontSize, kNameWidth, FontStyle::Bold), Align::MiddleLeft,
          {kNameInset, 0});
    place(face, make<ChatNotifier>(contact->friendId), Align::MiddleRight, {-kBadgeInset, 0});
    // The handler copies the id, so it does not depend on the contact object when the button is
    // pressed.
    row->addDeleteButton(kRowSlide, [this, partner = contact->friendId] { deleteConversation(partner); });
}

void DialogChatLayer::whenEmpty()
{
    // The list can also run empty while the dialog is going away, and then it is not closed again.
    if (!isLeaving())
        dialog_->close();
}

DialogChat::DialogChat(int32_t partner) : DialogCommon(Text::ChatTitle, R::text(Key::ChatDialog)), partner_(partner) {}

void DialogChat::initContent(Node*)
{
    Node* minimise = named("minimise", Buttons::simple(Picture::ChatMinimiseButton, [this] { close(); }))->getNode();
    getHeader()->addChild(minimise);
    TUI::onLeft(minimise, getCloseButton()->getNode(), {-kMinimiseGap, 0});
    getCloseButton()->onClick([this] {
        ChatBubble::getInstance()->hide();
        close(true);
    });
    panel_ = place(getBody(), DialogChatLayer::create(this), Align::TopCenter, {0, kPanelDrop});
}

void DialogChat::onOpened()
{
    DialogCommon::onOpened();
    panel_->loadContacts(partner_);
    ChatBubble::getInstance()->show(true);
}

} // namespace tolvy
