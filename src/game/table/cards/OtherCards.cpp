/*
 * Shows an opponent's cards as a pile with a badge for the count, which is kept apart from the
 * number of card views. The badge hangs on the table's deck and not on this node, so it has to be
 * aligned with the last card and raised again when the pile changes.
 */
#include "game/table/cards/OtherCards.h"

#include "game/table/GameTable.h"
#include "game/table/Steps.h"
#include "ids/Token.h"
#include "ui/layout/TSprite.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr float kCountFontSize = 30;
constexpr Vec2 kCountOffset{0, 5};

} // namespace

OtherCards::OtherCards(GameTable* table, CardsFormat* format) : TableCards(format)
{
    setContentSize(format->cardSize);
    badge_ = addHidden(table->getDeck(), named("cardCount", TSprite::sprite(Picture::CardCountBadge)));
    countLabel_ = addTo(badge_, Labels::number(R::text(Token::Zero), kCountFontSize));
}

void OtherCards::setCardCount(int count)
{
    count_ = count;
    updateCardCount();
}

void OtherCards::updateCardCount()
{
    countLabel_->setText(Formats::number(count_));
    TUI::alignCenter(countLabel_, kCountOffset);
    badge_->setVisible(!empty() && count_ > 0);
    // Without a card there is no last one to align with, so the method has to stop here.
    if (!badge_->isVisible())
        return;
    TUI::alignCenter(badge_, cards_.back());
    TableDeck::raise(badge_);
}

void OtherCards::placeAgain()
{
    TableCards::placeAgain();
    if (!empty())
        TUI::alignCenter(badge_, cards_.back());
}

void OtherCards::addCard(TableCard* card, bool attach)
{
    TableCards::addCard(card, attach);
    whenCardChanged();
}

CardViews OtherCards::takeCards(const CardList& values)
{
    raiseCards();
    TableDeck::raise(badge_);
    CardList sorted = values;
    Hand::sortCards(sorted);

    // With 5 cards and 3 played, the last 3 views go. The minimum keeps a longer play from
    // reaching before the first card.
    const auto first = cards_.end() - std::min(std::ssize(sorted), std::ssize(cards_));
    CardViews taken(first, cards_.end());
    cards_.erase(first, cards_.end());
    for (size_t i = 0; i < taken.size(); ++i) {
        taken[i]->setValue(sorted[i]);
        TableDeck::raise(taken[i]);
    }
    // From here the count follows the views that are left, whatever was set before.
    count_ = size();
    whenCardChanged();
    return taken;
}

ScriptAction* OtherCards::stack()
{
    return step::inTurn({TableCards::stack(), step::call([this] { whenCardChanged(); })});
}

ScriptAction* OtherCards::spread()
{
    return step::inTurn({TableCards::spread(), step::call([this] { badge_->setVisible(false); })});
}

} // namespace tolvy
