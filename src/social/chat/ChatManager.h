#pragma once

#include "network/data/social/ChatRecords.h"
#include "network/data/social/FriendRecords.h"

#include <functional>
#include <map>
#include <set>

namespace tolvy {

/// All chat goes through here: the lobby's history, one conversation for each partner, what is unread, and the
/// contacts. In a private message the sender's id is always the partner's, also when the message is the player's own.
class ChatManager {
public:
    static constexpr int32_t kNobody = 0;
    /// In characters.
    static constexpr int kLongestMessage = 120;

    using Messages = RecordList<ChatData>;
    using Handler = std::function<void(ChatData*)>;
    using Listener = std::function<void()>;

    static ChatManager* getInstance();

    /// Forgets all of the last login, except the listeners of `onNotify`.
    void init();

    /// For the world, or privately with a partner; empty for any other kind.
    Messages getChatHistory(ChatType kind, int32_t partner = kNobody) const;
    static bool validate(const ChatData* message);
    void receiveChat(ChatData* message, bool announce);
    /// Returns the message for the caller to show; null when it was empty or too long.
    ChatData* sendChat(ChatType kind, const std::string& text, int32_t receiver = kNobody);
    ChatData* sendGlobalchat(const std::string& text) { return sendChat(ChatType::World, text); }
    /// A private conversation is deleted on the server too, and its partner leaves the contacts.
    void clearChatHistory(ChatType kind, int32_t partner = kNobody);
    void loadChatHistory(int32_t partner, const std::string& partnerName, Listener done = {});
    std::string getLastMsg(int32_t partner) const;

    /// For nobody, the total.
    int getUnreadCount(int32_t partner) const;
    int getAllUnreadCount() const;
    void setUnreadCount(int32_t partner, int count, bool tellServer);
    void clearAllUnreadCount();
    /// The partner whose conversation should be opened next.
    int32_t getUnreadPMId() const;
    /// For a panel that puts the partner's conversation on screen. The one that it showed before has been read.
    void setPMId(int32_t partner);
    /// Marks the conversation on screen as read, and moves on to the next.
    void unsetPMId();
    /// Only this conversation has been read; the current partner may have been chosen where nothing showed it.
    int32_t getShownPartner() const { return shown_; }

    /// The partner, unless it is nobody, is among them afterwards and becomes the current one.
    void loadFullContactList(int32_t partner, Listener done = {});
    void onContactListUpdate(Listener updated) { contactsUpdated_ = std::move(updated); }
    int getContactCount() const { return static_cast<int>(contacts_.size()); }
    /// Null for an index without a contact.
    FriendData* getPMContact(int index) const;
    /// -1 for someone who is no contact.
    int getPMContactIndex(int32_t partner) const;
    /// A contact whose row was made from their own message, because the server has not listed them yet.
    bool isUnlisted(int32_t partner) const { return unlisted_.contains(partner); }

    // Handlers and listeners stay their owners', who remove them before they end.
    void addHandler(const Handler* handler);
    void removeHandler(const Handler* handler) { std::erase(handlers_, handler); }
    /// Without `always`, the listener rests while chat notifications are off.
    void onNotify(const Listener* listener, bool always) { listeners_[listener] = always; }
    void removeNotify(const Listener* listener) { listeners_.erase(listener); }
    void notify();
    void notifyChat(ChatData* message);

    /// Whose conversation is open.
    int32_t currentPartner = kNobody;
    /// The player's own line.
    std::string caption;

private:
    void receivePrivate(ChatData* message, bool announce);
    void addUnlisted(const ChatData* message);
    void mergeContacts(const RecordList<FriendData>& sent);

    Messages world_;
    std::map<int32_t, Messages> conversations_;
    std::map<int32_t, int> unread_;
    /// The partners with something unread, the most recent last.
    std::vector<int32_t> chatFriendOrderedId_;
    RecordList<FriendData> contacts_;
    std::set<int32_t> unlisted_;
    int32_t shown_ = kNobody;
    Listener contactsUpdated_;
    std::vector<const Handler*> handlers_;
    std::map<const Listener*, bool> listeners_;
};

} // namespace tolvy
