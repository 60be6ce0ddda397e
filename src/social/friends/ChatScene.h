#pragma once

#include "social/chat/FullChatLayer.h"
#include "social/friends/FriendsBaseScene.h"

namespace tolvy {

/// The lobby's chat and the private conversations, full screen. The result of a search takes their place until the
/// player goes back.
class ChatScene : public FriendsBaseScene {
public:
    ChatScene();

    void search(const std::string& name);
    void showConversation(int32_t partner);
    void switchBack() override;

protected:
    void initHeader(Node* content) override;
    void initSubContent(Node* body) override;
    void onInit() override { showConversation(ChatManager::getInstance()->currentPartner); }

private:
    void showChat();

    Retained<FullChatLayer> chat_;
};

} // namespace tolvy
