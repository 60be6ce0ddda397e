/*
 * Keeps the conversations, contacts and unread counts of the chat and tells the screens of
 * changes. Messages enter through receiveChat, which files them and calls the handlers, while
 * notify calls the listeners when contacts or conversations have changed. A private message is
 * filed under the partner's id, which its senderId carries even when the player wrote it. The
 * contact list and older messages come from the server in answer to commands, so their callbacks
 * finish the work later.
 */
#include "social/chat/ChatManager.h"

#include "core/content/SoundMap.h"
#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "core/util/ExString.h"
#include "core/util/Utf8.h"
#include "ids/Setting.h"
#include "ids/Text.h"
#include "network/commands/SocialCommands.h"
#include "ui/components/ComponentBase.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr size_t kMostMessages = 30;

void append(ChatManager::Messages& history, ChatData* message)
{
    // Makes room before adding, so a history holds at most 30 messages: the 31st pushes out the
    // first.
    if (history.size() >= kMostMessages)
        history.erase(history.begin());
    history.emplace_back(message);
}

bool areNotificationsOff()
{
    return AppSettings::getInstance()->getBool(Setting::ChatNotificationsOff);
}

} // namespace

ChatManager* ChatManager::getInstance()
{
    static auto* instance = new ChatManager;
    return instance;
}

void ChatManager::init()
{
    // The listeners outlast the reset, while the handlers go with the rest and have to be added
    // again, as ChatBubble::reset does.
    auto listeners = std::move(listeners_);
    *this = {};
    listeners_ = std::move(listeners);
}

ChatManager::Messages ChatManager::getChatHistory(ChatType kind, int32_t partner) const
{
    if (kind == ChatType::Private && conversations_.contains(partner))
        return conversations_.at(partner);
    return kind == ChatType::World ? world_ : Messages();
}

bool ChatManager::validate(const ChatData* message)
{
    // Only messages from others need a name; sendChat leaves it empty in the player's own private
    // ones.
    return message && !message->text.empty() && (message->mine || !message->senderName.empty());
}

void ChatManager::receiveChat(ChatData* message, bool announce)
{
    if (!validate(message))
        return;
    if (message->type == ChatType::Private)
        return receivePrivate(message, announce);
    const bool isForLobby = message->type == ChatType::World || message->type == ChatType::Lobby;
    if (isForLobby)
        append(world_, message);
    // Without announce, world and lobby messages are filed in silence. The other kinds that get
    // this far are kept in no history here, so the handlers hear of them in any case.
    if (announce || !isForLobby)
        notifyChat(message);
}

void ChatManager::receivePrivate(ChatData* message, bool announce)
{
    const int32_t partner = message->senderId;
    append(conversations_[partner], message);
    // Stays empty for an unannounced message, which leaves the unread count alone. Otherwise it
    // holds on to the message, because it may run only when the contact list has arrived.
    Listener tell;
    if (announce) {
        setUnreadCount(partner, getUnreadCount(partner) + 1, false);
        tell = [this, held = Retained(message)] {
            notifyChat(held);
            notify();
        };
    }
    if (getPMContactIndex(partner) >= 0)
        return callIfSet(tell);
    if (!message->mine && partner != kNobody)
        addUnlisted(message);
    // The screens hear of the message once the server's record of its sender, with picture and presence, is there.
    loadFullContactList(kNobody, tell);
}

/// A message names its sender, which is enough for a row in which it can be read, until the server lists them.
void ChatManager::addUnlisted(const ChatData* message)
{
    auto* contact = make<FriendData>();
    contact->friendId = message->senderId;
    contact->friendName = message->senderName;
    contacts_.emplace_back(contact);
    unlisted_.insert(message->senderId);
}

ChatData* ChatManager::sendChat(ChatType kind, const std::string& typed, int32_t receiver)
{
    const std::string text = ExString::trim(typed);
    if (text.empty())
        return nullptr;
    if (utf8StrLen(text) > kLongestMessage) {
        Toasts::top(Text::ChatTooLong);
        return nullptr;
    }
    SendTextMessageCommand::send(text, kind, receiver);
    // What is said in the lobby or at a table comes back from the server.
    if (const PlayerInfo* player = Global::getInstance()->getPlayerInfo(); kind != ChatType::Private)
        return ChatData::create(text, true, player->getId(), player->getName(), kind);

    SoundMap::play(Sound::Chat);
    // The receiver goes where the sender's id usually stands, so that receivePrivate files the
    // message under the partner.
    ChatData* message = ChatData::create(text, true, receiver, "", kind);
    receiveChat(message, false);
    setUnreadCount(receiver, 0, false);
    notify();
    return message;
}

void ChatManager::clearChatHistory(ChatType kind, int32_t partner)
{
    if (kind == ChatType::World)
        world_.clear();
    if (kind != ChatType::Private)
        return;
    conversations_.erase(partner);
    setUnreadCount(partner, 0, false);
    std::erase_if(contacts_, [partner](FriendData* contact) { return contact->friendId == partner; });
    unlisted_.erase(partner);
    DeleteChatHistoryCommand::send(partner);
    if (contacts_.empty())
        currentPartner = kNobody;
    notify();
}

void ChatManager::loadChatHistory(int32_t partner, const std::string& partnerName, Listener done)
{
    GetChatHistoryCommand::send(partner, [=, this](BufferReader* in) {
        // The old messages go only once the answer is here, just before its own are added, or they
        // would stand there twice. When create gives null, the conversation ends up empty and done
        // is still called.
        conversations_.erase(partner);
        const ChatHistoryData* history = ChatHistoryData::create(in);
        for (ChatData* message : history ? history->messages : Messages()) {
            // Messages from both sides get the partner's id and name, so they are filed under the
            // partner and pass validate.
            message->senderId = partner;
            message->senderName = partnerName;
            receiveChat(message, false);
        }
        callIfSet(done);
    });
}

std::string ChatManager::getLastMsg(int32_t partner) const
{
    if (const Messages conversation = getChatHistory(ChatType::Private, partner); !conversation.empty())
        return conversation.back()->text;
    // With no messages held, the contact's caption stands in. An unknown partner has index -1, for
    // which getPMContact gives null, and the result is empty.
    const FriendData* contact = getPMContact(getPMContactIndex(partner));
    return contact ? contact->caption : "";
}

int ChatManager::getUnreadCount(int32_t partner) const
{
    return partner == kNobody ? getAllUnreadCount() : unread_.contains(partner) ? unread_.at(partner) : 0;
}

int ChatManager::getAllUnreadCount() const
{
    int total = 0;
    for (const auto& entry : unread_)
        total += entry.second;
    return total;
}

void ChatManager::setUnreadCount(int32_t partner, int count, bool tellServer)
{
    if (partner == kNobody)
        return;
    // Removing the partner first keeps them from standing in the order twice, and adding them at
    // the end puts the latest last: from {5, 8}, a message from 5 gives {8, 5}, and getUnreadPMId
    // picks 5. A count of 0 leaves no entry at all.
    std::erase(chatFriendOrderedId_, partner);
    unread_.erase(partner);
    if (count != 0) {
        unread_[partner] = count;
        chatFriendOrderedId_.push_back(partner);
    } else if (tellServer) {
        ClearChatUnreadCommand::send(partner);
    }
}

void ChatManager::clearAllUnreadCount()
{
    unread_.clear();
    currentPartner = kNobody;
}

int32_t ChatManager::getUnreadPMId() const
{
    if (!chatFriendOrderedId_.empty())
        return chatFriendOrderedId_.back();
    if (!unread_.empty())
        return unread_.begin()->first;
    return getPMContactIndex(currentPartner) >= 0 ? currentPartner : kNobody;
}

void ChatManager::setPMId(int32_t partner)
{
    // Moving straight from one conversation to another closes the first, which marks it as read.
    if (shown_ != kNobody && shown_ != partner)
        unsetPMId();
    currentPartner = shown_ = partner;
}

// The server hears that a conversation has been read only once it has been on screen. Whoever else was made current
// in the meantime, by the chat button or a player's card, has not been seen yet.
void ChatManager::unsetPMId()
{
    // Cleared before getUnreadPMId is asked, which could otherwise pick the conversation just
    // closed.
    setUnreadCount(shown_, 0, true);
    shown_ = kNobody;
    currentPartner = getUnreadPMId();
}

void ChatManager::loadFullContactList(int32_t partner, Listener done)
{
    GetChatContactsCommand::send(partner, [=, this](BufferReader* in) {
        if (const EnterFriendsChatData* reply = EnterFriendsChatData::create(in)) {
            mergeContacts(reply->contacts);
            caption = reply->caption;
        }
        if (partner != kNobody)
            currentPartner = partner;
        callIfSet(contactsUpdated_);
        callIfSet(done);
        notify();
    });
}

/// The server's contacts come first, in its order; those that it no longer lists stay behind them.
void ChatManager::mergeContacts(const RecordList<FriendData>& sent)
{
    // Going backwards and inserting at the front keeps the server's order: with A, B sent and C, B
    // known, B moves up to give B, C, and then A to give A, B, C. It also puts A last in the
    // unread order when both have unread messages, so getUnreadPMId prefers the top of the list.
    for (auto contact = sent.rbegin(); contact != sent.rend(); ++contact) {
        const int32_t id = (*contact)->friendId;
        std::erase_if(contacts_, [id](FriendData* known) { return known->friendId == id; });
        contacts_.insert(contacts_.begin(), *contact);
        setUnreadCount(id, (*contact)->unreadCount, false);
        unlisted_.erase(id);
    }
}

FriendData* ChatManager::getPMContact(int index) const
{
    return index >= 0 && index < getContactCount() ? contacts_[index].get() : nullptr;
}

int ChatManager::getPMContactIndex(int32_t partner) const
{
    const auto found =
        std::ranges::find_if(contacts_, [partner](FriendData* contact) { return contact->friendId == partner; });
    return found == contacts_.end() ? -1 : static_cast<int>(found - contacts_.begin());
}

void ChatManager::addHandler(const Handler* handler)
{
    // Pointers are kept, not copies, so a handler must stay alive while it is listed. Null and
    // repeated ones are ignored.
    if (handler && std::ranges::count(handlers_, handler) == 0)
        handlers_.push_back(handler);
}

// A callback may remove others, so each is looked up again before it is called.

void ChatManager::notify()
{
    for (const auto& [listener, always] : std::map(listeners_)) {
        if (listeners_.contains(listener) && (always || !areNotificationsOff()))
            callIfSet(*listener);
    }
}

void ChatManager::notifyChat(ChatData* message)
{
    // The setting mutes the sound alone; the handlers are called either way.
    if (!areNotificationsOff())
        SoundMap::play(Sound::Chat);
    for (const Handler* handler : std::vector(handlers_)) {
        if (std::ranges::count(handlers_, handler) > 0)
            callIfSet(*handler, message);
    }
}

} // namespace tolvy
