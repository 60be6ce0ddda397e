#pragma once

#include "social/chat/ChatManager.h"
#include "social/chat/ContactRow.h"
#include "ui/components/TextboxBase.h"
#include "ui/lists/GridViewBase.h"
#include "ui/widgets/ChatView.h"

namespace tolvy {

/// What both chat panels do: a column of contacts, the conversation with the chosen one, and a line to write in.
class ChatPanel : public Node {
public:
    /// Fetches the contacts, then turns to the partner or, for nobody, to whoever has written last.
    void loadContacts(int32_t partner);
    void selectContact(int32_t partner);
    void sendChat(const std::string& text);

    void onEnter() override;
    void onExit() override;

protected:
    /// With `hasWorldRow` the first row is the lobby's chat, whose partner is nobody.
    ChatPanel(Size size, bool hasWorldRow);

    /// The caller places the column.
    Node* initContacts(Size size, float padding, float rowHeight, float rowGap);
    /// Adds the conversation to the area, above the input row along its bottom.
    /// Hands back the row of the input box and its buttons.
    Node* initChats(Node* area, float inputWidth, float gapAboveInput);
    /// The contact is null for the lobby's row.
    virtual void createContactItem(ContactRow* row, const FriendData* contact) = 0;
    virtual void showLastMessage(ContactRow* /*row*/) {}
    /// There is nobody left to talk to.
    virtual void whenEmpty() {}
    virtual bool isLeaving() const { return !isRunning(); }
    void deleteConversation(int32_t partner);

private:
    Node* createInputRow(float width);
    void pickEmoticon(const std::string& code);
    ContactRow* rowAt(int index) const { return static_cast<ContactRow*>(contacts_->getCell(index)); }
    /// -1 for someone without a row.
    int rowOf(int32_t partner) const;
    void rebuildContacts();
    void whenRowReleased(ContactRow* row, Vec2 distance);
    void selectContactCell(int index);
    void loadChats(int32_t partner);
    void showHistory();
    void receiveChat(ChatData* message);
    void receivePrivate(ChatData* message);

    /// The panel that last asked for the contacts. One that is still closing must not undo its successor's work.
    static inline Weak<ChatPanel> inCharge_;

    const bool hasWorldRow_;
    ChatType mode_;
    bool hasFirstList_ = false;
    Retained<GridViewBase> contacts_;
    Retained<ChatView> conversation_;
    Retained<TextboxBase> input_;
    const ChatManager::Handler received_ = [this](ChatData* message) { receiveChat(message); };
};

} // namespace tolvy
