#pragma once

#include "ui/components/TextboxBase.h"
#include "ui/widgets/ChatView.h"

namespace tolvy {

class GameTable;
class TableSeat;
struct EmoticonData;

/// The table's chat: a panel that slides up from the bottom edge, and what appears over a seat when its player speaks.
class TableChat : public Node {
public:
    static TableChat* create(GameTable* table) { return make<TableChat>(table); }
    explicit TableChat(GameTable* table);

    void show();
    void hide();
    void showEmoticons();
    void showMessages();

    void addChat(const ChatData* chat) { history_->addChat(chat); }
    void addChat(TableSeat* seat, const ChatData* chat);
    void reset();

private:
    Node* createInputRow();
    void createChoices(Margins place);
    void createHistory(Margins place);
    Node* createEmoticons();
    Node* createMessages();
    Node* createMessage(const std::string& text);
    void showChoices(Node* choices);

    /// Also closes the panel.
    void sendChat(const std::string& text);
    void addChatEmoticon(TableSeat* seat, const EmoticonData* emoticon);
    void addChatBalloon(TableSeat* seat, const ChatData* chat);

    GameTable* table_;
    Retained<ScrollView> choices_;
    Retained<Node> emoticons_;
    Retained<Node> phrases_;
    Retained<ChatView> history_;
    Retained<TextboxBase> input_;
    bool shown_ = false;
};

} // namespace tolvy
