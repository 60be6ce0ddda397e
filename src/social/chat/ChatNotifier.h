#pragma once

#include "platform/engine/nodes/Label.h"
#include "social/chat/ChatManager.h"

namespace tolvy {

/// A badge with the number of unread messages from one partner, or from all. It hides while there are none.
class ChatNotifier : public Node {
public:
    explicit ChatNotifier(int32_t partner);
    ~ChatNotifier() override;

    void checkNotification();

private:
    int32_t partner_;
    Retained<Label> count_;
    const ChatManager::Listener changed_ = [this] { checkNotification(); };
};

} // namespace tolvy
