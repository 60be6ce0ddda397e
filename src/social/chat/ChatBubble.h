#pragma once

#include "platform/engine/scene/Node.h"
#include "social/chat/ChatManager.h"

namespace tolvy {

/// The floating chat button, which shows while private messages are unread. There is one, and scenes borrow it.
class ChatBubble : public Node {
public:
    static ChatBubble* getInstance();

    /// Starts the chat afresh, for a new login.
    void reset();
    void show(bool force);
    void hide();
    /// Moves it to the node's top right corner.
    void addTo(Node* node);

    virtual void updateLayout();

    void onEnter() override;
    void onExit() override;

private:
    enum class Mode { Hidden, WhenUnread, Shown };

    ChatBubble();

    void setMode(Mode mode);
    void whenChat(const ChatData* message);

    Mode mode_ = Mode::WhenUnread;
    const ChatManager::Listener changed_ = [this] { updateLayout(); };
    const ChatManager::Handler received_ = [this](ChatData* message) { whenChat(message); };
};

} // namespace tolvy
