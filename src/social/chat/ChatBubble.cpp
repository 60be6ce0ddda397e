/*
 * Keeps one chat button whose visibility follows the state of the chat. ChatManager reports
 * messages to whenChat and other changes to updateLayout, which weighs the mode, the contacts, the
 * unread count and the player's setting. A click opens the chat with the partner who wrote last,
 * if anything is unread.
 */
#include "social/chat/ChatBubble.h"

#include "core/settings/AppSettings.h"
#include "dialogs/Dialogs.h"
#include "ids/Picture.h"
#include "ids/Setting.h"
#include "ui/layout/TUI.h"
#include "ui/widgets/Buttons.h"

namespace tolvy {
namespace {

constexpr float kOverlap = 30;

void openChat()
{
    ChatManager* chat = ChatManager::getInstance();
    if (chat->getContactCount() == 0)
        return;
    if (chat->getAllUnreadCount() > 0)
        chat->currentPartner = chat->getUnreadPMId();
    Dialogs::chat(chat->currentPartner);
}

} // namespace

ChatBubble* ChatBubble::getInstance()
{
    static auto* instance = new ChatBubble;
    return instance;
}

ChatBubble::ChatBubble()
{
    Node* button = named("chatBubble", Buttons::simple(Picture::ChatBubbleButton, openChat))->getNode();
    setContentSize(button->getContentSize());
    addChild(button);
    TUI::alignCenter(button);
    ChatManager::getInstance()->addHandler(&received_);
}

void ChatBubble::reset()
{
    ChatManager::getInstance()->init();
    // init drops the manager's handlers and keeps only its listeners, so received_ has to be added
    // again after it.
    ChatManager::getInstance()->addHandler(&received_);
    mode_ = Mode::WhenUnread;
}

void ChatBubble::show(bool force)
{
    setMode(force ? Mode::Shown : Mode::WhenUnread);
}

void ChatBubble::hide()
{
    // Only a bubble forced on becomes Hidden; one in WhenUnread stays so and still shows for
    // unread messages.
    setMode(mode_ == Mode::Shown ? Mode::Hidden : Mode::WhenUnread);
}

void ChatBubble::setMode(Mode mode)
{
    mode_ = mode;
    updateLayout();
}

void ChatBubble::whenChat(const ChatData* message)
{
    // A private message brings a hidden bubble back to WhenUnread, while the other modes stay.
    if (message->type == ChatType::Private)
        setMode(mode_ == Mode::Hidden ? Mode::WhenUnread : mode_);
}

void ChatBubble::addTo(Node* node)
{
    if (!node)
        return;
    if (getParent() != node) {
        removeFromParent(false);
        node->addChild(this);
    }
    TUI::onRight(this, node, Align::Top, {-kOverlap, -TUI::height(this) / 2});
}

void ChatBubble::updateLayout()
{
    const ChatManager* chat = ChatManager::getInstance();
    const bool mayShow =
        chat->getContactCount() > 0 && !AppSettings::getInstance()->getBool(Setting::ChatNotificationsOff);
    setVisible(mayShow && (mode_ == Mode::Shown || (mode_ == Mode::WhenUnread && chat->getAllUnreadCount() > 0)));
}

void ChatBubble::onEnter()
{
    Node::onEnter();
    ChatManager::getInstance()->onNotify(&changed_, false);
    // The listener is registered only while the bubble is on screen, so changes made in between
    // are caught up with here.
    updateLayout();
}

void ChatBubble::onExit()
{
    ChatManager::getInstance()->removeNotify(&changed_);
    Node::onExit();
}

} // namespace tolvy
