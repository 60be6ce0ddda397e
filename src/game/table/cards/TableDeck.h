#pragma once

#include "game/table/cards/CardPack.h"
#include "game/table/cards/TableCards.h"

namespace tolvy {

class DBNode;
class GameTable;
class Hand;
class SoundData;
class TableSeat;

/// The middle of the table, through which every card passes. It fills the table, and is the parent of the cards and of
/// all that has to lie among them: counts, banners, buttons and speech bubbles.
class TableDeck : public Node {
public:
    static TableDeck* create(GameTable* table) { return make<TableDeck>(table); }
    explicit TableDeck(GameTable* table) : table_(table) {}
    /// Once it has its size.
    void initContent();

    static int nextZorder(int step = 1) { return zorder += step; }
    static void resetZorder() { zorder = 0; }
    static void raise(Node* node) { node->setZOrder(nextZorder()); }

    CardViews takeCards(int count);
    CardViews takeCards(const CardList& values);
    const CardViews& getLastPlay() const { return lastPlay_; }
    /// Turns the played cards over, for a new lead.
    void fold();
    /// Puts every card at once where its row has it now, for rows that have moved.
    void placeCardsAgain(const std::vector<TableSeat*>& seats);

    /// Gathers every card.
    ScriptAction* reset();
    ScriptAction* dealCards(const std::vector<TableSeat*>& seats);
    ScriptAction* play(const CardViews& cards);
    ScriptAction* playSound(const CardViews& cards, const Hand* tableHand) const;
    ScriptAction* showSpecialHand(const CardViews& cards);
    ScriptAction* showJackpot(int64_t amount);

    /// The clip that names a special hand; empty for any other.
    static std::string getAnimationType(const CardList& values);
    void showSpecialHand(const std::string& name);
    void hideSpecialHand();
    void stopDealSound();

    void cleanup() override;

private:
    void initCards();
    ScriptAction* dealCard(TableCard* card, TableCards* row, int slot, float delay);
    void settlePlay(const CardViews& cards);

    static inline int zorder = 0;

    GameTable* table_;
    Retained<CardPack> pack_;
    Retained<TableCards> middle_;
    CardViews previousPlay_;
    CardViews lastPlay_;
    Retained<DBNode> banner_;
    Retained<DBNode> bannerTitle_;
    Retained<DBNode> jackpot_;
    SoundData* dealSound_ = nullptr;
};

} // namespace tolvy
