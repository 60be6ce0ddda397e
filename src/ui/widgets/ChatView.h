#pragma once

#include "ui/grid/GridView.h"

namespace tolvy {

struct ChatData;

/// A scrolling list of chat messages, the newest at the bottom. A sender's name opens their profile.
class ChatView : public GridView {
public:
    static ChatView* create() { return make<ChatView>(); }
    ChatView();

    // A message as markup, with its emoticon codes turned into pictures or animations.
    static std::string getChatWithImage(const std::string& text);
    static std::string getChatWithAnimation(const std::string& text);
    static std::string getChatContent(const ChatData* chat, bool withSender, bool animated);

    /// For the rows that are added from now on.
    void setFontSize(float size) { fontSize_ = size; }

    /// Without laying the view out.
    void addNewChat(const ChatData* chat);
    void addChat(const ChatData* chat);
    void clear();

    template <class Chats>
    void addChats(const Chats& chats)
    {
        for (const ChatData* chat : chats)
            addNewChat(chat);
        updateLayout();
    }

    template <class Chats>
    void showConversation(const Chats& chats)
    {
        rows_.clear();
        getGrid()->clear();
        addChats(chats);
    }

    /// A new width wraps the messages again.
    void setContentSize(Size size) override;

private:
    void addRow(const std::string& markup);

    float fontSize_ = 45;
    /// The rows' markup, to wrap them again.
    std::vector<std::string> rows_;
};

} // namespace tolvy
