/*
 * Judges and picks plays in a card game whose cards are plain integers. Nearly everything rests on
 * `shapeOf`, which reduces cards to a width and a length: `beats` compares those, and `bombPower`
 * ranks the shapes that may go on something unlike themselves. `choosePlay` takes its candidates
 * from `handsIn`, filters them through `beats` and weighs what each would leave behind. No state
 * is kept between calls, but cards must come in ascending order, since the first and last are
 * taken as the lowest and highest.
 */
#include "server/Rules.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

namespace tolvy::loopback {
namespace {

constexpr int kRanks = 13;
constexpr int kTwo = 12;
constexpr int kKing = 10;
constexpr const char* kRankNames[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
constexpr const char* kSuitLetters = "bnrk";

using Counts = std::array<int, kRanks>;

/// Every hand is `length` ranks in a row with `width` cards of each. No hand has width 0.
struct Shape {
    int width = 0;
    int length = 0;

    bool operator==(const Shape&) const = default;
};

// Four cards in a row share a rank: card 30 has rank 30 / 4 = 7 and suit 30 % 4 = 2, so it is
// "10r".
int rankOf(Card card)
{
    return card / 4;
}

std::string nameOf(Card card)
{
    return std::string(kRankNames[rankOf(card)]) + kSuitLetters[card % 4];
}

Counts countRanks(const Cards& cards)
{
    Counts counts{};
    for (const Card card : cards)
        ++counts.at(rankOf(card));
    return counts;
}

Shape shapeOf(const Cards& cards)
{
    if (cards.empty())
        return {};
    const Counts counts = countRanks(cards);
    const int low = rankOf(cards.front());
    const int high = rankOf(cards.back());
    // The lowest rank sets the width that each rank up to the highest must match. 3 3 4 4 5 5
    // gives width 2 and length 3; 3 3 4 5 fails, and so does a gap, whose count is 0.
    const Shape shape{counts[low], high - low + 1};
    const bool isEven = std::all_of(&counts[low], &counts[high] + 1, [&](int count) { return count == shape.width; });
    const bool isRun = shape.length >= 3 && shape.width <= 2 && high != kTwo;
    return isEven && (shape.length == 1 || isRun) ? shape : Shape{};
}

/// 1 for a run of three pairs, 2 for a four, 3 for a run of four pairs, otherwise 0.
int bombPower(const Cards& cards)
{
    const Shape shape = shapeOf(cards);
    return shape == Shape{2, 3} ? 1 : shape == Shape{4, 1} ? 2 : shape == Shape{2, 4} ? 3 : 0;
}

/// Black 2s are worth one bet and red ones two.
int twosBets(const Cards& cards)
{
    int bets = 0;
    for (const Card card : cards)
        bets += rankOf(card) != kTwo ? 0 : card % 4 < 2 ? 1 : 2;
    return bets;
}

/// The hands that the cards hold: the lowest suits of each rank, and at the top also the highest.
std::vector<Cards> handsIn(const Cards& cards)
{
    std::array<Cards, kRanks> byRank;
    for (const Card card : cards)
        byRank[rankOf(card)].push_back(card);
    std::vector<Cards> hands;
    for (size_t width = 1; width <= 4; ++width) {
        for (int low = 0; low < kRanks; ++low) {
            Cards hand;
            // Two ranks are no hand yet but three may be, so a failed shape moves on to the next
            // rank instead of ending the run.
            for (int rank = low; rank < kRanks && byRank[rank].size() >= width; ++rank) {
                hand.insert(hand.end(), byRank[rank].begin(), byRank[rank].begin() + width);
                if (shapeOf(hand).width == 0)
                    continue;
                hands.push_back(hand);
                if (byRank[rank].size() > width)
                    hands.emplace_back(hand).back() = byRank[rank].back();
            }
        }
    }
    return hands;
}

/// How many turns the cards would take, always playing the longest hand.
int turnsFor(Cards cards)
{
    // A single card is a hand too, so each pass removes at least one card and the loop ends.
    int turns = 0;
    for (; !cards.empty(); ++turns)
        cards = without(cards, std::ranges::max(handsIn(cards), {}, &Cards::size));
    return turns;
}

} // namespace

Cards parseCards(const std::string& text)
{
    Cards cards;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        Card card = 0;
        while (card < kDeckSize && nameOf(card) != word)
            ++card;
        if (card == kDeckSize)
            throw std::invalid_argument(word + " is no card");
        cards.push_back(card);
    }
    std::ranges::sort(cards);
    return cards;
}

std::string toText(const Cards& cards)
{
    std::string text;
    for (const Card card : cards)
        text += (text.empty() ? "" : " ") + nameOf(card);
    return text;
}

Cards without(const Cards& hand, const Cards& played)
{
    Cards rest;
    // `set_difference` needs both sides ascending.
    std::ranges::set_difference(hand, played, std::back_inserter(rest));
    return rest;
}

bool beats(const Cards& cards, const Cards& onTable)
{
    const Shape shape = shapeOf(cards);
    if (shape.width == 0 || onTable.empty())
        return shape.width != 0;
    if (shape == shapeOf(onTable))
        return cards.back() > onTable.back();
    if (const int power = bombPower(onTable))
        return bombPower(cards) > power;
    // The table holds no bomb here and the shapes differ, so only 2s can be chopped: one takes
    // power 1, a pair power 2, and three cannot be chopped.
    const int count = static_cast<int>(onTable.size());
    return rankOf(onTable.front()) == kTwo && count <= 2 && bombPower(cards) >= count;
}

int chopBets(const Cards& cards, const Cards& onTable)
{
    if (bombPower(cards) == 0)
        return 0;
    return bombPower(onTable) ? bombPower(onTable) + 2 : twosBets(onTable);
}

int leftoverBets(const Cards& hand)
{
    const Counts counts = countRanks(hand);
    // Fours are counted below the 2s only, since four 2s already cost 1 + 1 + 2 + 2 = 6.
    return twosBets(hand) + 4 * static_cast<int>(std::count(counts.begin(), counts.begin() + kTwo, 4));
}

bool winsInstantly(const Cards& hand)
{
    const Counts counts = countRanks(hand);
    int pairs = 0;
    // Halving makes a four count as two pairs and a three as one.
    for (const int count : counts)
        pairs += count / 2;
    return counts[kTwo] == 4 || pairs == 6 || std::count(counts.begin(), counts.begin() + kTwo, 0) == 0;
}

Cards choosePlay(const Cards& hand, const Cards& onTable)
{
    // Early in a game, 2s are kept for something worth them.
    const bool isSaving = !onTable.empty() && hand.size() > 6 && rankOf(onTable.back()) < kKing;
    Cards best;
    int bestCost = 0;
    for (const Cards& play : handsIn(hand)) {
        if (!beats(play, onTable) || (onTable.empty() && play.front() != hand.front()))
            continue;
        if (isSaving && rankOf(play.back()) == kTwo)
            continue;
        // Fewer turns outweigh a lower card, as the highest card, 51, is less than one turn's 52:
        // two turns after card 51 cost 155, three after card 0 cost 156. On a tie the first play
        // found stays.
        const int cost = kDeckSize * turnsFor(without(hand, play)) + play.back();
        if (best.empty() || cost < bestCost) {
            best = play;
            bestCost = cost;
        }
    }
    return best;
}

} // namespace tolvy::loopback
