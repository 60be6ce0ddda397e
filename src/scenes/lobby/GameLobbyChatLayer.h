#pragma once

#include "ids/Picture.h"
#include "ui/components/TextboxBase.h"
#include "ui/layout/Align.h"

namespace tolvy {

class ChatView;
struct ChatData;

/// The emoticons, to pick one from.
class EmoticonsLayer : public Node {
public:
    explicit EmoticonsLayer(std::function<void(const std::string& code)> onPicked);
};

/// The lobby chat in full, which takes the place of the VIP list.
class GameLobbyChatLayer : public Node {
public:
    explicit GameLobbyChatLayer(Callback onReturn);
    ~GameLobbyChatLayer() override;

    /// Adds it to what is being typed or, when nothing is, sends it at once.
    void chooseEmotion(const std::string& code);
    void clearChat();
    /// Only empties the line: the chat service does the sending.
    void sendChatToServer(const ChatData*) { box_->val({}); }

private:
    Node* addButton(const std::string& name, Picture picture, Align corner, Vec2 offset, Callback click);
    void send();

    Retained<TextboxBase> box_;
    Retained<ChatView> view_;
    Retained<EmoticonsLayer> emoticons_;
};

} // namespace tolvy
