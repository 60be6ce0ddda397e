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
    void createChoices(float top);
    void createHistory(float top);
    Node* createEmoticons();
    Node* createMessages();
    Node* createMessage(const std::string& text);
    /// Lays the cells out in that many rows, in columns that fill the strip of choices whole at every width.
    Node* inWholeColumns(int rows, const std::vector<Node*>& cells, Size gap = {});
    void showChoices(Node* choices);
    /// Makes the strip as long as the choices that show, and keeps how far it was scrolled.
    void fitChoices(Node* choices);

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
