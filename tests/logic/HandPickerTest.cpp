/*
 * Covers the advice given to a player: what to lead, what answers the table, how to arrange a
 * hand, and which groups are taken from a loser. PlayHand splits its cards into selected and
 * remaining ones, and HandPicker proposes hands that contain the selection. HandOrder steps
 * through the arrangements behind the sort button. In the tables, an empty proposal or answer
 * means that no hand was offered.
 */
#include "game/logic/HandOrder.h"
#include "logic/CardsFixture.h"

namespace tolvy {
namespace {

using HandPickerTest = CardsFixture;

TEST_F(HandPickerTest, EveryCardIsEitherSelectedOrRemaining)
{
    const CardList held = cards("3b 3n 4r 4k 5b 5n 6r 6k 7b 7r 7n");
    // Retained because the pool is drained below; the player in turn keeps alive the cards that
    // `held` points to.
    const Retained<PlayHand> player = PlayHand::create(held);
    player->setSelection({held[0], held[5], held[7]});
    AutoreleasePool::drain();
    EXPECT_EQ(text(player->getSelectedHand()), "3b 5n 6k");
    EXPECT_TRUE(player->isSelected(held[0]));
    // A separately parsed 3b is another object, and isSelected goes by identity.
    EXPECT_FALSE(player->isSelected(card("3b")));

    EXPECT_TRUE(player->deselect(held[5]));
    EXPECT_FALSE(player->deselect(held[5]));
    EXPECT_FALSE(player->select(card("2k")));
    // Hands the player's own selection back to it, so the list comes from the very hand being
    // replaced. Afterwards getCards gives the selection first and then the rest, each part sorted.
    player->setSelection(player->getSelectedHand()->getCards());
    EXPECT_EQ(CardData::toString(player->getCards()), "3b 6k 3n 4r 4k 5b 5n 6r 7b 7n 7r");

    // Removal reaches both parts: 3b and 6k were selected, 3n and 7r were not, which leaves 7 of
    // the 11 cards.
    player->remove(player->getSelectedHand()->getCards());
    player->remove(cards("3n 7r"));
    EXPECT_EQ(text(player->getSelectedHand()), "<no card>");
    player->selectAll();
    EXPECT_EQ(text(player->getSelectedHand()), "4r 4k 5b 5n 6r 7b 7n");
    EXPECT_TRUE(player->getRemainingHand()->empty());
}

TEST_F(HandPickerTest, ProposesALeadOnceTheSelectionPointsToOne)
{
    // A lead needs a selection that points somewhere: 5n 5r is not enough, 5n 5r 5k points to all
    // four 5s, and 9r Jb to the straight that fills the gap. A selection that is already complete
    // gets no proposal. No 7 is held, so adding 3b to the cards from 8 to K leaves nothing that
    // fits.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"3b", ""},
        {"3b 3n", ""},
        {"3b 3n 5b", "3b 3n 4r 4k 5b 5n 6r 6k"},
        {"5n 5r", ""},
        {"5n 5r 5k", "5b 5n 5r 5k"},
        {"5b 5n 5r 5k", ""},
        {"5n 5r 6k", "3b 3n 4r 4k 5n 5r 6r 6k"},
        {"8b 9r", ""},
        {"9r Jb", "9r 10n Jb"},
        {"9r Jb Kr", "9r 10n Jb Qn Kr"},
        {"9r Jb Kr 8b", "8b 9r 10n Jb Qn Kr"},
        {"9r Jb Kr 8b 3b", ""},
    };
    for (const auto& [selected, proposal] : cases) {
        const PlayHand* player = selecting("3b 3n 4r 4k 5b 5n 5r 5k 6r 6k 8b 9r 10n Jb Qn Kr", selected);
        EXPECT_EQ(text(HandPicker::getHandToPlay(player)), proposal) << selected;
    }
    // Two 5s are enough once nothing but 5s is held, unlike in the longer hand above.
    EXPECT_EQ(text(HandPicker::getHandToPlay(selecting("5b 5n 5r 5k", "5b 5k"))), "5b 5n 5r 5k");
    // The selected 5k takes the place of 5b, and the run stops at 7b because there is no 8.
    EXPECT_EQ(text(selecting("3b 4b 5b 5k 6b 7b 9b", "5k")->getSanh(Hand::kAnyLength)), "3b 4b 5k 6b 7b");
}

TEST_F(HandPickerTest, AnswersWithTheStrongestCutOrElseTheCheapestHand)
{
    const char* many = "3b 3n 4r 4k 5b 5n 5r 5k 6r 6k 8b 9r 10n Jb Qn Kr Ab An Ar Ak";
    const char* fivePairs = "6r 6k 7r 7k 8r 8k 9r 9k 10r 10k";
    // Cuts are chosen as strong as possible, other answers as low as possible, and both contain
    // the selection. On 2b, 5k gives four pairs in a row although the four 5s would also cut. On
    // 10b Jn Qb, 10n Jb Qn is enough because Qn tops Qb; on Qk the answer has to move up to Jb Qn
    // Kr.
    const struct {
        const char* held;
        const char* selected;
        const char* table;
        const char* answer;
    } cases[] = {
        {many, "6r", "3k 3r", "6r 6k"},
        {many, "6r 6k", "3k 3r", "6r 6k"},
        {many, "8b", "3k", "8b"},
        {many, "", "3k", ""},
        {many, "8b", "", "8b"},
        {many, "5k", "2b", "3b 3n 4r 4k 5b 5k 6r 6k"},
        {many, "3b", "7b 7n 7r 7k", "3b 3n 4r 4k 5b 5n 6r 6k"},
        {many, "3b", "3b 3n 4b 4n 5b 5n 6b 6n", "3b 3n 4r 4k 5b 5n 6r 6k"},
        {many, "An", "3b 3n 3r 3k", "Ab An Ar Ak"},
        {many, "An", "Qb Qn Kr Kk Ab An", "Ab An Ar Ak"},
        {many, "Jb", "4b 5b 6b", "9r 10n Jb"},
        {many, "Jb", "10b Jn Qb", "10n Jb Qn"},
        {many, "Jb", "10b Jn Qk", "Jb Qn Kr"},
        {"5b 6b 7b 7k", "5b", "5n 6n 7r", "5b 6b 7k"},
        {"Qb Kb Ab 2b", "Kb", "Qn Kn An", ""},
        {fivePairs, "8r", "6b 6n 7b 7n 8b 8n 9b 9n 10b 10n", fivePairs},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(text(HandPicker::getHandAgainst(selecting(each.held, each.selected), hand(each.table))), each.answer)
            << each.selected << " on " << each.table;
    }
    // The selected 3b cannot beat 2b, but the question covers the whole hand, where 2n can.
    EXPECT_TRUE(HandPicker::hasHandAgainst(selecting("2n 3b 4n 5r", "3b"), hand("2b")));
    EXPECT_FALSE(HandPicker::hasHandAgainst(selecting("2r 3b 4n 5r", ""), hand("2k")));
}

TEST_F(HandPickerTest, ArrangesTheStrongestHandsFirst)
{
    // Four pairs in a row go before four of a kind, and those before three pairs, as among the
    // cuts. Of the straights the longest goes first and then the highest: 3 to 6, Q to A, 8 to 10.
    const std::pair<const char*, const char*> cases[] = {
        {"3b 3n 4b 4n 5b 5n 6b 6n 9k Kb Kn Kr Kk", "3b 3n 4b 4n 5b 5n 6b 6n Kb Kn Kr Kk 9k"},
        {"3b 3n 3r 3k 5b 5n 6b 6n 7b 7n Qb Kb Ab", "3b 3n 3r 3k 5b 5n 6b 6n 7b 7n Qb Kb Ab"},
        {"3b 4b 5b 6b 8b 9b 10b Qb Kb Ab 2b 2n", "3b 4b 5b 6b Qb Kb Ab 8b 9b 10b 2b 2n"},
        {"3b 5b 5n 5r 7b 7n Jb Jn 2b", "5b 5n 5r Jb Jn 7b 7n 2b 3b"},
    };
    for (const auto& [held, best] : cases)
        EXPECT_EQ(text(HandPicker::getBestOrder(cards(held))), best);
}

TEST_F(HandPickerTest, CountsEachPenaltyCardOnce)
{
    // Groups are taken out one after another, so no card counts twice: once the pairs from 3 to 6
    // have used 4b 4n, the remaining 4r 4k are no four of a kind. A lone 2 is listed but stays in
    // the hand, while the twos in the third row are part of six pairs and leave with them.
    const struct {
        const char* held;
        Texts groups;
        const char* left;
    } cases[] = {
        {"5r 6n 9b 9n 9r 9k 10k Kb Kr Kk An 2b", {"9b 9n 9r 9k", "2b"}, "5r 6n 10k Kb Kr Kk An 2b"},
        {"3b 4b 5b 6b 7b 8b 9b 10b Jb Qb Kb Ab 2k", {"3b 4b 5b 6b 7b 8b 9b 10b Jb Qb Kb Ab", "2k"}, "2k"},
        {"3b 3n 4b 4n 5b 5n 9b 9n 9r 9k Jb 2b 2n", {"3b 3n 4b 4n 5b 5n 9b 9n 9r 9k 2b 2n"}, "Jb"},
        {"3b 3n 4b 4n 5b 5n 6b 6n 7b 7n Kb", {"3b 3n 4b 4n 5b 5n 6b 6n 7b 7n"}, "Kb"},
        {"3b 3n 4b 4n 4r 4k 5b 5n 6b 6n", {"3b 3n 4b 4n 5b 5n 6b 6n"}, "4r 4k"},
        {"3b 3n 4b 4n 4r 4k 5b 5n", {"4b 4n 4r 4k"}, "3b 3n 5b 5n"},
        {"3b 3n 4b 4n 5b 5n 2b 2n 2r 2k", {"2b 2n 2r 2k", "3b 3n 4b 4n 5b 5n"}, "<no card>"},
    };
    for (const auto& each : cases) {
        Hand* loser = hand(each.held);
        // Has to run before the check below, because it removes cards from `loser` itself.
        EXPECT_EQ(texts(HandPicker::extractThoi(loser)), each.groups);
        EXPECT_EQ(text(loser), each.left);
    }
}

TEST_F(HandPickerTest, TheSortButtonSkipsOrdersThatAddNothing)
{
    const Retained<HandOrder> order = HandOrder::create(cards("9n 3b 9b"));
    AutoreleasePool::drain();
    // One order puts the pair first and the other goes by rank; after these two the cycle starts
    // again.
    for (const char* expected : {"9b 9n 3b", "3b 9b 9n", "9b 9n 3b"})
        EXPECT_EQ(text(order->next()), expected);

    order->update(cards("5b 3b 4b"));
    // 3b 4b 5b is both the sorted and the best order, so there is nothing to switch to and the
    // same object comes back.
    EXPECT_EQ(order->next(), order->next());

    order->moveNext();
    order->moveNext();
    order->update(cards("5b 3b 4b"));
    EXPECT_EQ(text(order->getCustomOrder()), "5b 3b 4b");
}

} // namespace
} // namespace tolvy
