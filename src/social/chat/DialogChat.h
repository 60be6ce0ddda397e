#pragma once

#include "social/chat/ChatPanel.h"
#include "ui/dialog/DialogCommon.h"

namespace tolvy {

/// The panel inside the chat dialog. It lists private contacts only, and closes the dialog when there are none.
class DialogChatLayer : public ChatPanel {
public:
    static DialogChatLayer* create(TDialog* dialog) { return make<DialogChatLayer>(dialog); }
    explicit DialogChatLayer(TDialog* dialog);

private:
    void createContactItem(ContactRow* row, const FriendData* contact) override;
    void whenEmpty() override;
    bool isLeaving() const override { return !dialog_ || dialog_->isClosed(); }

    Weak<TDialog> dialog_;
};

/// Private chat over any scene. Minimising it leaves the chat button on screen; closing it puts that away too.
class DialogChat : public DialogCommon {
public:
    explicit DialogChat(int32_t partner);

protected:
    void initContent(Node* panel) override;
    void onOpened() override;

private:
    int32_t partner_;
    Retained<DialogChatLayer> panel_;
};

} // namespace tolvy
