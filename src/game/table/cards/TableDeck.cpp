/*
 * Moves cards between the pack, the rows of the seats and the row in the middle, and shows the
 * banner and the jackpot among them. initContent has to run first, since the other methods use the
 * nodes, the pack and the row that it makes. Dealing and playing lay out the receiving row and
 * prepare the cards when the step is made; the flights follow when it runs, and the cards join the
 * row on landing. The last two plays are remembered so that they can be folded later. One static
 * counter hands out the drawing order, so whatever is raised last lies on top.
 */
#include "game/table/cards/TableDeck.h"

#include "game/table/GameTable.h"
#include "game/table/Steps.h"
#include "ids/Clip.h"
#include "ids/Rig.h"
#include "ids/Token.h"
#include "ui/layout/Scaler.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr float kPlayedCardWidth = 200;
constexpr float kPlayedCardStep = 60;
constexpr Vec2 kMiddleOffset{0, -50};
// The banner lies across the lower half of the played cards: their corners stay readable, and it leaves the top seat
// and the own turn's buttons clear on every shape of screen.
constexpr Vec2 kBannerOffset{0, 35};
constexpr float kBannerScale = 0.7f;
constexpr float kDealtAngle = 45;
constexpr float kDealtOpacity = 0.6f;

/// What the player calls out, where the play beats nothing special.
Sound callFor(const Hand* hand, bool answers)
{
    // A hand that is neither isRac nor isBo is called as a straight, with another call when it
    // answers a hand on the table. The calls below also name the number of the highest card.
    if (!hand->isRac() && !hand->isBo())
        return answers ? Sound::CallHigherStraight : Sound::CallStraight;
    const Sound run = hand->isRac() ? Sound::CallSingle : hand->isBo(2) ? Sound::CallPair : Sound::CallTriple;
    return callOf(run, hand->getHighestCard()->getNumber());
}

} // namespace

void TableDeck::initContent()
{
    banner_ = addHidden(this, named("specialHand", createAnimation(Animation::Banner)));
    banner_->setScale(kBannerScale);
    TUI::keepPlaced(banner_, [this] { TUI::center(banner_, kBannerOffset); });
    bannerTitle_ = addTo(banner_, createAnimation(Animation::HandName));
    TUI::center(bannerTitle_);
    jackpot_ = addHidden(this, named("jackpotBurst", createAnimation(Animation::Jackpot)));
    TUI::keepPlaced(jackpot_, [this] { TUI::center(jackpot_); });
    // showJackpot starts the first clip, and this hook goes on to the second when that one ends.
    jackpot_->onCompleted([this] { jackpot_->play(R::text(Clip::Two)); });
    initCards();
}

void TableDeck::initCards()
{
    pack_ = CardPack::create(this);
    pack_->initCards();

    // Filled in by the placing below, which writes to this same object each time, so that the card
    // size and the step between cards follow the screen.
    CardsFormat* format = CardsFormat::create();
    middle_ = addTo(this, TableCards::create(format));
    // The cards played are as large as the screen is wide.
    TUI::keepPlaced(this, [this, format] {
        format->cardSize = CardPack::getCardSize(Scaler::width(kPlayedCardWidth));
        format->spreadOffset = {Scaler::width(kPlayedCardStep), 0};
        TUI::center(middle_, kMiddleOffset);
    });
}

void TableDeck::placeCardsAgain(const std::vector<TableSeat*>& seats)
{
    // The cards that wait to be dealt set out from the middle.
    for (TableCard* card : pack_->getAll()) {
        if (!card->isVisible())
            TUI::center(card);
    }
    for (TableSeat* seat : seats)
        seat->getCards()->placeAgain();
    middle_->placeAgain();
}

CardViews TableDeck::takeCards(int count)
{
    CardViews cards = pack_->takeCards(count);
    for (TableCard* card : cards) {
        card->unfade();
        card->setVisible(true);
        TUI::center(card);
        // Each card is raised above the one before, so the last one taken lies on top.
        raise(card);
    }
    return cards;
}

CardViews TableDeck::takeCards(const CardList& values)
{
    CardViews cards = takeCards(static_cast<int>(values.size()));
    for (size_t i = 0; i < cards.size(); ++i)
        cards[i]->setValue(values[i]);
    return cards;
}

void TableDeck::fold()
{
    // The exchange below empties both lists while folding them, so a second call finds no cards to
    // fold.
    hideSpecialHand();
    std::ranges::for_each(std::exchange(previousPlay_, {}), &TableCard::fold);
    std::ranges::for_each(std::exchange(lastPlay_, {}), &TableCard::fold);
}

ScriptAction* TableDeck::reset()
{
    return step::call([this] {
        for (TableCard* card : pack_->getAll()) {
            // Halted first, so that a flight still under way cannot go on moving or scaling the
            // card after it is put back.
            card->halt();
            card->fold();
            card->unfade();
            card->setRotation(0);
            card->setCardSize(middle_->getCardSize());
        }
        resetZorder();
        pack_->reset();
        // The cards are folded already; this call is needed to hide the banner and to forget the
        // last two plays.
        fold();
        middle_->clear();
    });
}

ScriptAction* TableDeck::dealCards(const std::vector<TableSeat*>& seats)
{
    const TableSeat* mine = table_->getSeats()->getMySeat();
    for (TableSeat* seat : seats) {
        TableCards* row = seat->getCards();
        // The order matters: clear sets the layout to no cards and drops the gathered flag, so the
        // full hand has to be laid out and the own row gathered after it.
        row->clear();
        row->getLayout()->setSpread(seat == mine);
        row->getLayout()->update(CardPack::kCardsInHand);
        // The own cards land on one spot, and are spread once they are turned up.
        if (seat == mine)
            row->gather();
    }

    const int players = static_cast<int>(seats.size());
    // With 4 players the wait between two cards is a third of the setting, with 2 it is the whole
    // setting. The lower bound of 1 avoids dividing by zero for a single player.
    const float stagger = step::seconds(Setting::DealStagger) / std::max(1, players - 1);
    const CardViews cards = takeCards(CardPack::kCardsInHand * players);
    // Cards go round the table one at a time: with 4 players, card 5 goes to seat 1 and slot 1,
    // and sets out after 5 staggers.
    SpawnAction* flights = step::together({});
    for (int i = 0; i < std::ssize(cards); ++i)
        flights->add(dealCard(cards[i], seats[i % players]->getCards(), i / players, i * stagger));

    const auto startSound = [this] {
        // Looked up on the first deal and kept, so that stopDealSound can reach it later.
        dealSound_ = dealSound_ ? dealSound_ : SoundMap::getInstance()->get(Sound::Deal);
        if (dealSound_)
            dealSound_->play(true);
    };
    return step::inTurn({step::sounds(Sound::CallDeal, Sound::Shuffle), step::call(startSound), flights,
                         step::call([this] { stopDealSound(); }), step::beat(this)});
}

ScriptAction* TableDeck::dealCard(TableCard* card, TableCards* row, int slot, float delay)
{
    const float seconds = step::seconds(Setting::DealSeconds);
    // The slot is given explicitly because the card is not in the row until it lands. It is fully
    // opaque after two thirds of the flight.
    Action* flight = act::spawn({row->flyHome(card, seconds, slot), row->growHome(seconds), act::rotateTo(seconds, 0),
                                 act::fadeTo(seconds * 2 / 3, 255)});
    card->setRotation(kDealtAngle);
    TUI::opacity(card, kDealtOpacity);
    // Hidden until its delay is over. placeCardsAgain takes hidden cards for those still waiting,
    // and puts them back in the middle.
    card->setVisible(false);
    const auto land = [card, row] {
        row->addCard(card);
        row->increaseCardCount(1);
    };
    return step::inTurn(
        {NodeAction::create(card, act::sequence({act::delay(delay), act::show(), flight})), step::call(land)});
}

ScriptAction* TableDeck::play(const CardViews& cards)
{
    hideSpecialHand();
    // Two plays stay remembered. After plays A and B, playing C folds A, makes B the previous play
    // and C the last.
    std::ranges::for_each(previousPlay_, &TableCard::fold);
    previousPlay_ = std::exchange(lastPlay_, cards);
    middle_->clear();
    // Comes after clear, which sets the count to 0, and before the flights, which ask for a slot
    // in a row of this size.
    middle_->getLayout()->update(static_cast<int>(cards.size()));

    const float seconds = step::seconds(Setting::PlaySeconds);
    SpawnAction* flights = step::together({});
    for (int i = 0; i < std::ssize(cards); ++i) {
        TableCard* card = cards[i];
        card->reveal();
        Action* flight = act::spawn({middle_->flyHome(card, seconds, i)->eased(Effects::settle()),
                                     middle_->growHome(seconds)->eased(ease::backIn)});
        flights->add(
            NodeAction::create(card, act::sequence({act::delay(i * step::seconds(Setting::PlayStagger)), flight}),
                               Formats::format(Key::PlayCardStep, CardData::toString(card->getValue(), false))));
    }
    return step::inTurn(
        {flights, step::call([this, cards] { settlePlay(cards); }, Key::SettlePlayStep), step::beat(this)});
}

void TableDeck::settlePlay(const CardViews& cards)
{
    // The cards land in the order in which they were given. They are sorted here and then spread,
    // which moves them to their new slots. The spread runs on its own, so the script's next step
    // does not wait for it.
    middle_->setCards(cards);
    middle_->sort();
    middle_->spread()->run();
    // Follows the spread, which raises the played cards, so that the own cards are ordered after
    // them.
    table_->getSeats()->getMySeat()->updateZorders();
}

ScriptAction* TableDeck::playSound(const CardViews& cards, const Hand* tableHand) const
{
    const Hand* hand = Hand::create(TableCard::getValues(cards));
    // No hand, or an empty one, means that the play leads.
    const bool answers = tableHand && !tableHand->empty();
    const bool isBig = hand->isRac2() || hand->isBo2() || hand->isTuquy() || hand->isThong();
    Sound call = isBig ? Sound::CallBigHand : callFor(hand, answers);
    Sound effect = isBig ? Sound::BigPlay : Sound::Play;

    // The two tests are independent and both may replace what was chosen above: a long hand that
    // is beaten changes the effect, a strong one changes the call. If the hand on the table equals
    // the one played, neither applies.
    if (answers && !Hand::equals(tableHand, hand)) {
        const TableSeats* seats = table_->getSeats();
        if (TableData::isLongHand(tableHand))
            effect = seats->getLastPlaySeat() == seats->getMySeat() ? Sound::OwnLongHandBeaten : Sound::LongHandBeaten;
        if (TableData::isStrongHand(tableHand))
            call = Sound::CallBeat;
    }
    return step::sounds(call, effect);
}

std::string TableDeck::getAnimationType(const CardList& values)
{
    const Hand* hand = Hand::create(values);
    // The order is the priority: a hand that passes several tests gets the clip of the first.
    const std::pair<bool, Clip> specialHands[] = {
        {hand->isSanhRong(), Clip::DragonStraight}, {hand->hasTuquy2(), Clip::FourTwos},
        {hand->has6Doi(), Clip::SixPairs},          {hand->hasThong(5), Clip::FivePairRun},
        {hand->isThong(4), Clip::FourPairRun},      {hand->isThong(3), Clip::ThreePairRun},
        {hand->isTuquy(), Clip::FourOfAKind},
    };
    for (const auto& [holds, clip] : specialHands) {
        if (holds)
            return R::text(clip);
    }
    return {};
}

ScriptAction* TableDeck::showSpecialHand(const CardViews& cards)
{
    const std::string name = getAnimationType(TableCard::getValues(cards));
    // The name is worked out when the step is made, so an ordinary hand adds a step that does
    // nothing.
    return name.empty() ? step::nothing() : step::call([this, name] { showSpecialHand(name); });
}

void TableDeck::showSpecialHand(const std::string& name)
{
    hideSpecialHand();
    raise(banner_);
    banner_->setVisible(true);
    bannerTitle_->play(name);
    // Set anew on every call, because the hook holds the name whose idle clip follows.
    bannerTitle_->onCompleted([this, name] { bannerTitle_->play(Formats::format(Token::IdleClipOf, name)); });
}

void TableDeck::hideSpecialHand()
{
    banner_->setVisible(false);
    jackpot_->setVisible(false);
}

ScriptAction* TableDeck::showJackpot(int64_t amount)
{
    return step::later([this, amount] {
        jackpot_->play(R::text(Clip::One));
        raise(jackpot_);
        jackpot_->setVisible(true);
        if (Node* slot = jackpot_->getNodeBySlotName(R::text(Rig::AmountSlot))) {
            // Emptied first, or the new amount would lie over the one shown before.
            slot->removeAllChildren();
            TUI::center(addTo(slot, Labels::gold(Formats::number(amount))));
        }
        SoundData* fanfare = SoundMap::getInstance()->get(Sound::Jackpot);
        fanfare->play();
        // Makes the step last as long as the fanfare.
        return DelayAction::create(this, fanfare->length);
    });
}

void TableDeck::stopDealSound()
{
    if (dealSound_)
        dealSound_->stop();
}

void TableDeck::cleanup()
{
    Node::cleanup();
    // The deal stops its sound in a step of its own, which is not reached when the deck goes in
    // mid-deal.
    stopDealSound();
}

} // namespace tolvy
