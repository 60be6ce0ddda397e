#pragma once

#include "game/logic/CardData.h"
#include "platform/engine/nodes/Sprite.h"

namespace tolvy {

class TableCard;
using CardViews = std::vector<TableCard*>;

/// One card on screen, face up or face down.
class TableCard : public Node {
public:
    enum class Style { Table, Result };

    static TableCard* create(CardData* value = nullptr, Style style = Style::Table)
    {
        return make<TableCard>(value, style);
    }
    TableCard(CardData* value, Style style);

    static std::string getFaceName(const CardData* value, Style style);
    static CardList getValues(const CardViews& cards);
    static std::string toString(const TableCard* card) { return CardData::toString(card ? card->getValue() : nullptr); }
    static std::string toString(const CardViews& cards) { return CardData::toString(getValues(cards)); }

    CardData* getValue() const { return value_; }
    /// Null leaves the face as it was.
    void setValue(CardData* value);
    void setCardSize(Size size);

    bool isFaceUp() const { return face_->isVisible(); }
    void reveal() { turn(true); }
    void fold() { turn(false); }
    void fade() { setColor(kFaded); }
    void unfade() { setColor(Color::White); }
    /// Stops it where it is. A script that waits for its move goes on.
    void halt();

    static constexpr Color kFaded{173, 173, 173};

private:
    void initContent();
    void turn(bool faceUp);

    Retained<CardData> value_;
    Retained<Sprite> face_;
    Retained<Sprite> back_;
    Style style_;
};

} // namespace tolvy
