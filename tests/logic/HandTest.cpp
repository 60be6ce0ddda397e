/*
 * Covers the hand itself: sorting, dropping bad cards, keeping cards alive, the beating rules and
 * the search for patterns. Ranks run from 3 up to 2 and suits b, n, r, k within a rank, and both
 * sorting and beating rest on that order. For patterns, the "is" queries judge the whole hand, the
 * "has" queries look for a part of it, and the "get" queries return the cards.
 */
#include "logic/CardsFixture.h"

namespace tolvy {
namespace {

using HandTest = CardsFixture;

TEST_F(HandTest, OrdersCardsFromTheThreeOfSpadesToTheTwoOfHearts)
{
    EXPECT_EQ(text(hand("2k Ab 3k 2b 3r Kk 3n 3b")), "3b 3n 3r 3k Kk Ab 2b 2k");

    // Passing false keeps the cards as dealt. The lowest and highest card still go by rank, so 5r
    // is the lowest although it comes last.
    Hand* asDealt = Hand::create(cards("9n 2k 3b 5r"), false);
    EXPECT_EQ(text(asDealt), "9n 2k 3b 5r");
    asDealt->removeCards(cards("2k 3b"));
    EXPECT_FALSE(asDealt->remove(card("9b")));
    EXPECT_EQ(CardData::toString(asDealt->getLowestCard()), "5r");
    EXPECT_EQ(CardData::toString(asDealt->getHighestCard()), "9n");
}

TEST_F(HandTest, SkipsInvalidAndRepeatedCards)
{
    // 5b comes twice, 7z has no readable suit and zb no readable number. The bytes added below lie
    // outside the valid range of 4 to 55, with 3 and 56 right at its edges.
    CardList hostile = cards("5b 5n 5r 5k 5b 7z zb");
    for (int8_t byte : {0, 3, 56, 127, -1, -128})
        hostile.push_back(CardData::create(byte));
    hostile.push_back(nullptr);

    EXPECT_EQ(text(Hand::create(hostile)), "5b 5n 5r 5k");
    EXPECT_EQ(text(HandPicker::getBestOrder(hostile)), "5b 5n 5r 5k");
}

TEST_F(HandTest, KeepsItsCardsAliveAndLetsGoOfThem)
{
    const Retained<Hand> kept = hand("3b 4n 5r");
    // A weak handle does not prolong the card's life, so it turns null once the hand lets go.
    const Weak<CardData> first = kept->getLowestCard();
    AutoreleasePool::drain();

    first->setNumber(6);
    // The card was changed from outside, so the hand has to be analyzed again before 6b moves to
    // the end and the straight is seen.
    kept->analyze();
    EXPECT_EQ(text(kept), "4n 5r 6b");
    EXPECT_TRUE(kept->isSanh(3));

    // The argument is the hand's own list, so removal has to cope with a source that it is
    // emptying.
    kept->removeCards(kept->getCards());
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_FALSE(kept->canPlay());
    EXPECT_EQ(kept->getBestHand(), nullptr);
}

TEST_F(HandTest, FollowsTheBeatingLadder)
{
    const char* threePairs = "3b 3n 4r 4k 5b 5n";
    const char* fourPairs = "6b 6n 7b 7n 8b 8n 9b 9n";
    const char* fivePairs = "6b 6n 7b 7n 8b 8n 9b 9n 10b 10n";
    const char* four = "Jb Jn Jr Jk";
    // Equal shapes compare by their top card: 2n beats 2b, and five pairs up to 10k beat five up
    // to 10n. Across shapes, three pairs in a row beat a single 2 but not a pair of them, four of
    // a kind beat both, and four pairs in a row beat even four 2s. Five pairs in a row are outside
    // this ladder and neither cut nor are cut. On an empty table any playable hand will do, but a
    // straight may not contain a 2.
    const struct {
        const char* played;
        const char* table;
        bool beats;
    } cases[] = {
        {"2n", "2b", true},
        {"2r", "2k", false},
        {"2k", "2k", false},
        {"", "3b", false},
        {"3b 4b 5b", "", true},
        {"Qb Kb Ab 2b", "", false},
        {"9b 9k", "9n 9r", true},
        {"4b 4n", "3b", false},
        {"Qb Kb Ab", "3b 4b 5b 6b", false},
        {"Kb Ab 2b", "3b 4b 5b", false},
        {threePairs, "2k", true},
        {threePairs, "Ak", false},
        {threePairs, "2b 2n", false},
        {four, "2r 2k", true},
        {four, threePairs, true},
        {four, "2b 2n 2r", false},
        {four, fourPairs, false},
        {fourPairs, "2b 2n 2r 2k", true},
        {fivePairs, "2b", false},
        {fivePairs, "3b 3n 4b 4n 5b 5n 6r 6k", false},
        {"2k", fivePairs, false},
        {"Jb Jn Qb Qn Kb Kn Ab An", fivePairs, false},
        {"6r 6k 7r 7k 8r 8k 9r 9k 10r 10k", fivePairs, true},
        {fivePairs, "6r 6k 7r 7k 8r 8k 9r 9k 10r 10k", false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(hand(each.played)->canPlayAgainst(hand(each.table)), each.beats)
            << each.played << " on " << each.table;
}

TEST_F(HandTest, RecognisesTheSpecialHands)
{
    const Hand* dragon = hand("Ab 2n 3r 4k 5b 6n 7r 8k 9b 10n Jr Qk Kb");
    EXPECT_TRUE(dragon->isSanhRong());
    // Ranks count from the 3 as 0 to the 2 as 12, so the ace that opens the text is neither end.
    EXPECT_EQ(dragon->getLowestRank(), 0);
    EXPECT_EQ(dragon->getHighestRank(), 12);
    // Thirteen cards as well, but the second king stands where the ace is needed.
    EXPECT_FALSE(hand("2n 3r 4k 5b 6n 7r 8k 9b 10n Jr Qk Kb Kn")->isSanhRong());

    const Hand* pairs = hand("3b 3n 4r 4k 5b 5n 6r 6k 7b 7r 7n 8b 8n");
    EXPECT_TRUE(pairs->has6Doi() && pairs->hasThong(6) && pairs->hasBoBa());
    // The third 7 makes thirteen cards, so the hand contains six pairs without being just six
    // pairs.
    EXPECT_FALSE(pairs->is6Doi() || pairs->hasThong(7) || pairs->hasTuquy());
    // Four 3s count as two pairs: 2 + 1 + 1 + 1 + 1 = 6.
    EXPECT_TRUE(hand("3b 3n 3r 3k 5b 5n 7b 7n 9b 9n 2b 2n")->is6Doi());
    // The single 5 breaks the first run, and K, A, 2 is no run because a 2 cannot be part of one.
    EXPECT_FALSE(hand("3b 3n 4b 4n 5b Kb Kn Ab An 2b 2n")->hasThong(3));
    EXPECT_TRUE(hand("3b 2b 2n 2r 2k")->hasTuquy2());
}

TEST_F(HandTest, TakesTheLowestCardsOfARankThatTopATarget)
{
    const Hand* nines = hand("9b 9n 9k");
    const auto take = [&](int count, const CardData* target) {
        return CardData::toString(nines->getCards(Hand::getRankValue(9), count, target));
    };
    EXPECT_EQ(take(2, nullptr), "9b 9n");
    EXPECT_EQ(take(2, card("8k")), "9b 9n");
    // One card above the target is enough: 9b stays as the lowest, and 9k replaces 9n, which is
    // below 9r.
    EXPECT_EQ(take(2, card("9r")), "9b 9k");
    // No 9 tops 10b, yet the lowest two are returned, so a result alone does not prove that the
    // target is beaten.
    EXPECT_EQ(take(2, card("10b")), "9b 9n");
    EXPECT_EQ(take(4, nullptr), "<no card>");
}

TEST_F(HandTest, ListsTheHandsItContains)
{
    const Hand* pairs = hand("3b 3n 4r 4k 5b 5n 6r 6k 7b 7r 7n 8b 8n");
    // The runs found share no cards: 3 to 5 is used up before 6 to 8 is listed.
    EXPECT_EQ(texts(pairs->getThong(3)), (Texts{"3b 3n 4r 4k 5b 5n", "6r 6k 7b 7n 8b 8n"}));
    EXPECT_EQ(texts(pairs->getThong(5)), Texts{"3b 3n 4r 4k 5b 5n 6r 6k 7b 7n"});
    EXPECT_EQ(texts(pairs->getBo(3)), Texts{"7b 7n 7r"});
    EXPECT_EQ(pairs->getBo2(), nullptr);

    // Where a rank has two cards the lower suit is taken, here 4b; 8b 9b is too short for a
    // straight.
    EXPECT_EQ(texts(hand("3b 4b 4k 5b 6b 8b 9b Qb Kb Ab 2b")->getSanh()), (Texts{"3b 4b 5b 6b", "Qb Kb Ab"}));

    // The 3s and the 5s give two pairs each, the 7s and the 2s one each, and 7r is left out. With
    // a single 2, as below, there are just five pairs and the result is empty.
    EXPECT_EQ(texts(hand("3b 3n 3r 3k 5b 5n 5r 5k 7b 7n 7r 2b 2n")->get6Doi()),
              Texts{"3b 3n 3r 3k 5b 5n 5r 5k 7b 7n 2b 2n"});
    EXPECT_TRUE(hand("3b 3n 3r 3k 5b 5n 5r 5k 7b 7n 2b")->get6Doi().empty());
}

} // namespace
} // namespace tolvy
