/*
 * Exercises the general card analysis by giving it a tiny rule set of its own. SmallGameHand
 * supplies the type, the special hands and the beating rule, and the searches for sub-hands,
 * answers and groupings work through those overrides. Results are mostly compared as text, so the
 * order of cards and hands counts too.
 */
#include "game/logic/analysis/CardGroups.h"
#include "logic/CardsFixture.h"

namespace tolvy {
namespace {

/// A small game of sets and straights: a hand of the same type wins by size, and triples are special.
class SmallGameHand : public CardHand {
public:
    using CardHand::CardHand;

    // Lets the search build its candidates with these rules; plain base hands would have no type
    // to be found by.
    Ptr createHand(const CardList& cards) const override { return create<SmallGameHand>(cards); }
    // Equal ranks are tested first, so a single card is type 1, while "3b 4b" fits neither case.
    int getType() const override { return sameRank() ? 1 : size() >= 3 && isStraight() ? 2 : kNoType; }
    bool isSpecialType() const override { return sameRank() && size() == 3; }

    bool canPlayAgainst(const CardHand* other) const override
    {
        return getType() == other->getType() && size() > other->size();
    }
};

class AnalysisTest : public CardsFixture {
protected:
    static CardHand::Ptr game(std::string_view text) { return CardHand::create<SmallGameHand>(cards(text)); }

    static Texts listed(const CardHand::List& hands)
    {
        Texts all;
        for (const auto& each : hands)
            all.push_back(CardData::toString(each->getCards()));
        return all;
    }
};

TEST_F(AnalysisTest, TheBaseHandKnowsPatternsButFindsNoHands)
{
    const auto base = CardHand::create(cards("3b 3n 4b 4n"));
    EXPECT_TRUE(base->isStraightPairs() && base->arePairs());
    EXPECT_FALSE(base->isStraight() || base->sameRank());
    EXPECT_FALSE(CardHand(cards("3b 3n 4b")).isStraightPairs());
    EXPECT_FALSE(CardHand(cards("3b 3n 3r 3k")).arePairs());
    EXPECT_THAT(CardHand(cards("zz")).countRank(), testing::Each(0));

    EXPECT_TRUE(base->getSubHands(2).empty());
    EXPECT_TRUE(CardGroups::getBestGroups(base.get()).empty());
    EXPECT_EQ(listed(CardGroups::getDefaultGroup(base.get()).getGroups()), (Texts{"3b 3n", "4b 4n"}));
}

TEST_F(AnalysisTest, FindsSubHandsOfOneSizeOrOfAll)
{
    const auto held = game("3b 3n 3r 4b");
    EXPECT_EQ(listed(held->getSubHands(2)), (Texts{"3b 3n", "3b 3r", "3n 3r"}));
    // The first list is part of each result, the second is the pool to add from, and 0 allows any
    // size. 4b is missing from the results because 3k with 4b has no type.
    EXPECT_EQ(listed(held->getSubHands(cards("3k"), cards("3b 3n 4b"), 0)), (Texts{"3k 3b", "3k 3n", "3k 3b 3n"}));
    EXPECT_THAT(listed(held->getPossibleHands(game("9b").get())), testing::Contains("3n 3r"));
}

TEST_F(AnalysisTest, TheBestAnswerMustContainEveryOther)
{
    const auto held = game("3b 3n 3r 5b 5n");
    EXPECT_EQ(listed({held->getBestHandAgainst(cards("3n"), game("9b").get())}), Texts{"3n 3b 3r"});
    // With nothing selected, the three 3s and the pair of 5s both answer, and neither contains the
    // other, so there is no best hand.
    EXPECT_EQ(held->getBestHandAgainst({}, game("9b").get()), nullptr);
    EXPECT_EQ(held->getBestHandAgainst({}, game("9b 9n 9r").get()), nullptr);
    EXPECT_TRUE(held->hasHandAgainst(game("9b 9n").get()));
}

TEST_F(AnalysisTest, PrefersFewGroupsButKeepsSpecialHands)
{
    const auto held = game("3b 3n 3r 4b 5b");
    CardGroups::List best = CardGroups::getBestGroups(held.get());
    ASSERT_FALSE(best.empty());
    // A pair of 3s and a straight from 3 to 5 make two groups; keeping the triple takes three.
    EXPECT_EQ(best.front().getGroups().size(), 2u);
    EXPECT_TRUE(best.back().hasSpecialHand());

    const CardGroups keep = CardGroups::getDefaultGroup(held.get());
    CardGroups::cleanse(best, &keep);
    ASSERT_EQ(best.size(), 2u);
    EXPECT_EQ(listed(best[0].getGroups()), (Texts{"3b 3n 3r", "4b", "5b"}));
    // Any of the 3s may lead the straight, so the match is loose; a pair such as "3b 3n" is five
    // characters long.
    EXPECT_THAT(listed(best[1].getGroups()), testing::ElementsAre(testing::EndsWith("4b 5b"), testing::SizeIs(5)));
}

} // namespace
} // namespace tolvy
