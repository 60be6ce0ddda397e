#pragma once

#include "social/chat/ChatPanel.h"

namespace tolvy {

/// The panel that fills the chat scene: the lobby's chat, then each contact with their picture and last message.
class FullChatLayer : public ChatPanel {
public:
    static FullChatLayer* create(Size size) { return make<FullChatLayer>(size); }
    explicit FullChatLayer(Size size);

private:
    void createContactItem(ContactRow* row, const FriendData* contact) override;
    void showLastMessage(ContactRow* row) override;
};

} // namespace tolvy
