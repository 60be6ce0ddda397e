#include "logic/CardsFixture.h"

#include <bit>
#include <numeric>
#include <random>

namespace tolvy {
namespace {

// A second statement of the rules that shares nothing with the game's. A set of cards is a mask with four bits for each
// rank, from the 3 of spades in bit 0 to the 2 of hearts in bit 51.
using Mask = uint64_t;

constexpr int kDeckSize = 52;
constexpr int kLowestTwo = 48;

/// A playable hand: `width` cards in each of `ranks` consecutive ranks. Both are 0 for anything else.
struct Shape {
    int width = 0;
    int ranks = 0;
    int top = 0;

    bool is(int cardsPerRank, int rankCount) const { return width == cardsPerRank && ranks == rankCount; }
};

Shape shapeOf(Mask mask)
{
    Shape shape{.top = 63 - std::countl_zero(mask)};
    mask >>= std::countr_zero(mask) / 4 * 4;
    shape.width = std::popcount(mask & 15);
    for (; mask != 0; mask >>= 4, ++shape.ranks) {
        if (std::popcount(mask & 15) != shape.width)
            return {};
    }
    const bool isRun = shape.ranks >= 3 && shape.width <= 2 && shape.top < kLowestTwo;
    return shape.ranks == 1 || isRun ? shape : Shape{};
}

/// The place among the hands that cut and are cut, or 0.
int cutLevel(Shape shape)
{
    if (shape.ranks == 1 && shape.width <= 2 && shape.top >= kLowestTwo)
        return 1;
    return shape.is(2, 3) ? 2 : shape.is(4, 1) ? 3 : shape.is(2, 4) ? 4 : 0;
}

bool beats(Shape played, Shape table)
{
    if (played.is(table.width, table.ranks))
        return played.top > table.top;
    const bool threePairsOnAPair = played.is(2, 3) && table.is(2, 1);
    return cutLevel(table) > 0 && cutLevel(played) > cutLevel(table) && !threePairsOnAPair;
}

std::vector<Mask> playableSubsets(Mask held)
{
    std::vector<Mask> subsets;
    for (Mask subset = held; subset != 0; subset = (subset - 1) & held) {
        if (shapeOf(subset).ranks > 0)
            subsets.push_back(subset);
    }
    return subsets;
}

class BruteForceTest : public CardsFixture {
protected:
    BruteForceTest()
    {
        CardList all;
        for (int number : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 2}) {
            for (int suit : {3, 0, 1, 2})
                all.push_back(CardData::create(static_cast<int8_t>(number * 4 + suit)));
        }
        deck_ = all;
    }

    CardList cardsOf(Mask mask) const
    {
        CardList list;
        for (; mask != 0; mask &= mask - 1)
            list.push_back(deck_[std::countr_zero(mask)]);
        return list;
    }

    Mask maskOf(const Hand* hand) const
    {
        Mask mask = 0;
        for (const CardData* each : hand->getCards())
            mask |= Mask{1} << (std::ranges::find(deck_, each) - deck_.begin());
        return mask;
    }

    std::string describe(Mask mask) const { return CardData::toString(cardsOf(mask)); }

    /// Adds every choice of `missing` more cards from `first` on, and counts the hands that may be played.
    int countPlayable(Hand& hand, int first, int missing) const
    {
        if (missing == 0) {
            if (!hand.canPlay())
                return 0;
            EXPECT_GT(shapeOf(maskOf(&hand)).ranks, 0) << text(&hand);
            return 1;
        }
        int count = 0;
        for (int next = first; next + missing <= kDeckSize; ++next) {
            hand.add(deck_[next]);
            count += countPlayable(hand, next + 1, missing - 1);
            hand.remove(deck_[next]);
        }
        return count;
    }

    RetainedCards deck_;
};

TEST_F(BruteForceTest, CountsThePlayableSetsOfUpToFourCards)
{
    Hand hand;
    for (const auto& [size, playable] : {std::pair{1, 52}, {2, 78}, {3, 692}, {4, 2317}})
        EXPECT_EQ(countPlayable(hand, 0, size), playable) << size;
}

/// The long searches come in four shares, which can run side by side.
class BruteForceShare : public BruteForceTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int kDeals = 200;

    /// Thirteen cards each for the player and a rival. Dealing from a few neighbouring ranks makes cuts common.
    std::pair<Mask, Mask> deal()
    {
        std::vector<int> pile(4 * (7 + random_() % 7));
        std::iota(pile.begin(), pile.end(), random_() % 2 ? 0 : kDeckSize - static_cast<int>(pile.size()));
        std::ranges::shuffle(pile, random_);
        Mask hands[2] = {};
        for (int i = 0; i < 26; ++i)
            hands[i % 2] |= Mask{1} << pile[i];
        return {hands[0], hands[1]};
    }

    /// One of each shape, so that the many straights do not crowd out the rest.
    std::vector<Mask> sampleByShape(std::vector<Mask> hands)
    {
        std::ranges::shuffle(hands, random_);
        std::map<std::tuple<int, int, int>, Mask> samples;
        for (Mask each : hands) {
            const Shape shape = shapeOf(each);
            samples[{shape.width, shape.ranks, cutLevel(shape)}] = each;
        }
        hands.clear();
        for (const auto& sample : samples)
            hands.push_back(sample.second);
        return hands;
    }

    /// Each card alone, and a piece of each shape of hand.
    std::vector<Mask> selectionsFrom(Mask held, const std::vector<Mask>& playable)
    {
        std::vector<Mask> selections;
        for (Mask rest = held; rest != 0; rest &= rest - 1)
            selections.push_back(rest & -rest);
        for (Mask whole : sampleByShape(playable)) {
            const Mask piece = whole & random_();
            selections.push_back(piece != 0 ? piece : whole);
        }
        return selections;
    }

    std::mt19937_64 random_{static_cast<uint64_t>(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(Shares, BruteForceShare, testing::Range(0, 4));

TEST_P(BruteForceShare, CountsThePlayableSetsOfFiveCards)
{
    // The share is the suit of the lowest card.
    int playable = 0;
    for (int lowest = GetParam(); lowest < kDeckSize; lowest += 4) {
        Hand hand({deck_[lowest]});
        playable += countPlayable(hand, lowest + 1, 4);
    }
    EXPECT_EQ(playable, 8192 / 4);
}

TEST_P(BruteForceShare, AnswersExistExactlyWhenSomeSubsetBeatsTheTable)
{
    for (int round = 0; round < kDeals; ++round, AutoreleasePool::drain()) {
        const auto [held, rival] = deal();
        const std::vector<Mask> playable = playableSubsets(held);
        PlayHand player(cardsOf(held));
        for (Mask onTable : sampleByShape(playableSubsets(rival))) {
            SCOPED_TRACE(describe(held) + " on " + describe(onTable));
            const Hand table(cardsOf(onTable));
            std::vector<Mask> answers = playable;
            std::erase_if(answers, [&](Mask each) { return !beats(shapeOf(each), shapeOf(onTable)); });
            ASSERT_EQ(HandPicker::hasHandAgainst(&player, &table), !answers.empty());

            for (Mask played : sampleByShape(playable))
                ASSERT_EQ(Hand(cardsOf(played)).canPlayAgainst(&table), std::ranges::count(answers, played) > 0);

            for (Mask selected : selectionsFrom(held, playable)) {
                std::vector<Mask> fitting = answers;
                std::erase_if(fitting, [&](Mask each) { return (selected & ~each) != 0; });
                player.setSelection(cardsOf(selected));
                const Hand* proposal = HandPicker::getHandAgainst(&player, &table);
                ASSERT_TRUE(proposal ? std::ranges::count(fitting, maskOf(proposal)) > 0 : fitting.empty())
                    << describe(selected) << " gave " << text(proposal);
            }
        }
    }
}

TEST_P(BruteForceShare, LeadsArePlayableAndArrangementsLoseNoCard)
{
    for (int round = 0; round < kDeals; ++round, AutoreleasePool::drain()) {
        const Mask held = deal().first;
        SCOPED_TRACE(describe(held));
        const Hand* arranged = HandPicker::getBestOrder(cardsOf(held));
        ASSERT_TRUE(std::ranges::is_permutation(arranged->getCards(), cardsOf(held)));

        const std::vector<Mask> playable = playableSubsets(held);
        PlayHand player(cardsOf(held));
        for (Mask selected : selectionsFrom(held, playable)) {
            std::vector<Mask> fitting = playable;
            std::erase_if(fitting, [&](Mask each) { return (selected & ~each) != 0 || std::has_single_bit(each); });
            player.setSelection(cardsOf(selected));
            ASSERT_EQ(HandPicker::canFormHand(&player), !fitting.empty()) << describe(selected);
            if (const Hand* proposal = HandPicker::getHandToPlay(&player)) {
                ASSERT_THAT(fitting, testing::Contains(maskOf(proposal))) << describe(selected);
            }
        }
    }
}

} // namespace
} // namespace tolvy
