#include "devtools/selftest/Suites.h"
#include "game/logic/HandPicker.h"
#include "game/logic/PlayHand.h"

namespace tolvy {
namespace {

constexpr const char* kSixteenCards = "3b 3n 4r 4k 5b 5n 5r 5k 6r 6k 8b 9r 10n Jb Qn Kr";
constexpr const char* kFourPairs = "3b 3n 4r 4k 5b 5n 6r 6k";

Hand* hand(std::string_view cards)
{
    return Hand::create(CardData::parseCards(cards));
}

PlayHand* holding(std::string_view cards, std::string_view selected = {})
{
    PlayHand* player = PlayHand::create(CardData::parseCards(cards));
    for (CardData* card : CardData::parseCards(selected))
        player->select(card);
    return player;
}

std::string textOf(const Hand* cards)
{
    return cards ? CardData::toString(cards->getCards()) : "";
}

std::string textOf(const CardData* card)
{
    return CardData::toString(card);
}

/// The hand, which a check is about to look into.
const Hand& present(const Hand* cards)
{
    TestSuite::isTrue(cards != nullptr);
    return *cards;
}

} // namespace

TLMNLogicTest::TLMNLogicTest() : TestSuite("TLMNLogic")
{
    addNumbered({dragonStraight, containedHands, selection, leads, cuts, bounds, removal, answersToATwo, penalties});
}

void TLMNLogicTest::dragonStraight()
{
    const Hand* cards = hand("Ab 2n 3r 4k 5b 6n 7r 8k 9b 10n Jr Qk Kb");
    isTrue(cards->isSanhRong());
    areEqual(Hand::getRankValue(2), cards->getHighestRank());
    areEqual(Hand::getRankValue(3), cards->getLowestRank());
    isTrue(cards->getCards(Hand::kTwoRank, 2).empty());
    areEqual(1, std::ssize(cards->getCards(Hand::kTwoRank, 1)));
}

void TLMNLogicTest::containedHands()
{
    const Hand* cards = hand("3b 3n 4r 4k 5b 5n 6r 6k 7b 7r 7n 8b 8n");
    isTrue(cards->has6Doi());
    isTrue(cards->hasThong(5) && cards->hasThong(4) && cards->hasThong(3));
    isTrue(cards->hasDoi() && cards->hasBo(2) && cards->hasBo(3));
    isNull(cards->getBo2());

    const HandList threePairs = cards->getThong(3);
    areEqual(2, std::ssize(threePairs));
    areEqual("3b 3n 4r 4k 5b 5n", textOf(threePairs[0]));
    areEqual("6r 6k 7b 7n 8b 8n", textOf(threePairs[1]));
    areEqual(1, std::ssize(cards->getThong(4)));
    const HandList fivePairs = cards->getThong(5);
    areEqual(1, std::ssize(fivePairs));
    areEqual("7n", textOf(fivePairs[0]->getHighestCard()));
}

void TLMNLogicTest::selection()
{
    const CardList cards = CardData::parseCards("3b 3n 4r 4k 5b 5n 6r 6k 7b 7r 7n");
    PlayHand* player = PlayHand::create(cards);
    const Hand* selected = player->getSelectedHand();
    const Hand* rest = player->getRemainingHand();
    for (const int position : {0, 5, 7})
        player->select(cards[position]);
    areEqual(3, selected->size());
    areEqual("3b 5n 6k", textOf(selected));
    player->deselect(cards[5]);
    areEqual("3b 6k", textOf(selected));
    player->deselectAll();
    areEqual(0, selected->size());
    isTrue(HandPicker::hasHandAgainst(player, hand("3k")));

    player->select(CardData::parseCard("6r"));
    areEqual("6r", textOf(selected));
    areEqual("3b 3n 4r 4k 5b 5n 6k 7b 7n 7r", textOf(rest));
    areEqual("6r", CardData::toString(selected->getCardsOfRank(Hand::getRankValue(6))));
    areEqual("6k", CardData::toString(rest->getCardsOfRank(Hand::getRankValue(6))));
    areEqual("6r", textOf(selected->getLowestCard()));
    areEqual("6r", textOf(selected->getHighestCard()));
    areEqual("6r 6k", textOf(player->getBo(2)));
    areEqual("6r 6k", textOf(HandPicker::getHandAgainst(player, hand("3k 3r"))));
}

void TLMNLogicTest::leads()
{
    const auto lead = [](const char* selected) { return HandPicker::getHandToPlay(holding(kSixteenCards, selected)); };
    for (const char* unclear : {"3b", "3b 3n", "5n 5r", "9r Jb Kr 8b 3b"})
        isNull(lead(unclear));
    areEqual(kFourPairs, textOf(lead("3b 3n 5b")));
    isTrue(present(lead("5n 5r 5k")).isTuquy());
    isTrue(present(lead("5n 5r 6k")).isThong(4));
    isTrue(present(lead("9r Jb")).isSanh(3));
    isTrue(present(lead("9r Jb Kr")).isSanh(5));
    isTrue(present(lead("9r Jb Kr 8b")).isSanh(6));
}

void TLMNLogicTest::cuts()
{
    const auto answer = [](const char* selected, const char* table) {
        return HandPicker::getHandAgainst(holding(std::string(kSixteenCards) + " Ab An Ar Ak", selected), hand(table));
    };
    for (const char* table : {"3r 3k 4b 4n 5b 5n", "7b 7n 7r 7k", "3b 3n 4b 4n 5b 5n 6b 6n", "8n 8r 9b 9n 10r 10k"}) {
        isTrue(present(answer("3b", table)).isThong(4));
        areEqual(kFourPairs, textOf(answer("3b", table)));
    }
    for (const char* table : {"3b 3n 3r 3k", "Qb Qn Kr Kk Ab An"})
        areEqual("Ab An Ar Ak", textOf(answer("An", table)));
}

void TLMNLogicTest::bounds()
{
    Hand* cards = hand(kSixteenCards);
    const auto range = [cards] { return textOf(cards->getLowestCard()) + ' ' + textOf(cards->getHighestCard()); };
    areEqual("3b Kr", range());
    cards->add(CardData::parseCard("2k"));
    areEqual("3b 2k", range());
    cards->remove(cards->getCards()[5]);
    areEqual("3b 2k", range());
    cards->remove(cards->getCards().front());
    areEqual("3n 2k", range());
    cards->remove(cards->getCards().back());
    cards->remove(cards->getCards().back());
    areEqual("3n Qn", range());
}

void TLMNLogicTest::removal()
{
    PlayHand* player = holding("3b 3n 4r 4k 5b 5n");
    player->remove(CardData::parseCards("3b 3n"));
    areEqual("<no card>", CardData::toString(player->getSelectedHand()->getCards(), false));
    areEqual("4r 4k 5b 5n", textOf(player->getRemainingHand()));
    isTrue(hand("2n")->canPlayAgainst(hand("2b")));
    isTrue(hand("2r")->canPlayAgainst(hand("2n")));
    isTrue(hand("2k")->canPlayAgainst(hand("2r")));
}

void TLMNLogicTest::answersToATwo()
{
    isTrue(HandPicker::hasHandAgainst(holding("2n 3b 4n 5r"), hand("2b")));
    isTrue(HandPicker::hasHandAgainst(holding("2r 3b 4n 5r"), hand("2n")));
    isTrue(HandPicker::hasHandAgainst(holding("2k 3b 4n 5r"), hand("2r")));
    isFalse(HandPicker::hasHandAgainst(holding("2r 3b 4n 5r"), hand("2k")));
    isTrue(hand("2n")->canPlayAgainst(hand("2b")));
}

void TLMNLogicTest::penalties()
{
    const HandList groups = HandPicker::extractThoi(hand("5r 6n 9b 9n 9r 9k 10k Kb Kr Kk An 2b"));
    areEqual(2, std::ssize(groups));
    areEqual("9b 9n 9r 9k", textOf(groups[0]));
    areEqual("2b", textOf(groups[1]));
}

} // namespace tolvy
