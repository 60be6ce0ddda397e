#pragma once

#include "social/chat/ChatManager.h"
#include "ui/widgets/ChatView.h"

namespace tolvy {

/// A chat view that shows the lobby's messages: those so far, and each new one.
class LobbyChatFeed : public ChatView {
public:
    LobbyChatFeed(Size size, float fontSize)
    {
        setFontSize(fontSize);
        ChatView::setContentSize(size);
        addChats(ChatManager::getInstance()->getChatHistory(ChatType::World));
        ChatManager::getInstance()->addHandler(&handler_);
    }

    ~LobbyChatFeed() override { ChatManager::getInstance()->removeHandler(&handler_); }

private:
    ChatManager::Handler handler_ = [this](ChatData* message) {
        if (message->type == ChatType::World || message->type == ChatType::Lobby)
            addChat(message);
    };
};

} // namespace tolvy
