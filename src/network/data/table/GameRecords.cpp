/*
 * Carries a game from the deal to its results, along with the payments and jackpots in between.
 * The results arrive as a list of seats, which can then be searched by seat or put in display
 * order. Both orderings compare pairs, so the seat matters only between equal gains.
 */
#include "network/data/table/GameRecords.h"

#include "core/util/Log.h"
#include "network/data/Fields.h"

namespace tolvy {

namespace {

/// Above every seat, so that the winner leads those who gained as much.
constexpr int kWinnerPlace = 5;

} // namespace

void DealCardsData::describe(Fields& wire)
{
    wire(activePos, cards, gameNumber, dealtSeats);
}

void FinishGamePlayerData::describe(Fields& wire)
{
    wire(position, moneyChange);

    // Unlike other card lists, this one ends with the payload.
    std::vector<int8_t> values;
    // The cards are turned into plain byte values first, so that one list call can serve both
    // directions; when reading, its content replaces the hand below.
    for (const CardData* card : cards)
        values.push_back(card->getValue());
    wire.list(values);
    if (wire.isReading()) {
        CardList hand;
        for (const int8_t value : values)
            hand.push_back(CardData::create(value));
        cards = std::move(hand);
    }
}

void FinishGamePlayerData::writeLog() const
{
    debug("FinishGamePlayerData");
}

bool FinishGamePlayerData::sortComparer(const FinishGamePlayerData* a, const FinishGamePlayerData* b)
{
    // Pairs compare their first members first: a gain of 500 at seat 0 precedes 300 at seat 3, and
    // of two gains of 500 the higher seat leads.
    return std::pair(a->moneyChange, a->position) > std::pair(b->moneyChange, b->position);
}

void FinishGameData::describe(Fields& wire)
{
    wire(winnerPos);
    wire.list(players);
}

FinishGamePlayerData* FinishGameData::getPlayer(int position) const
{
    return findRecord(players, &FinishGamePlayerData::position, position);
}

void FinishGameData::sort()
{
    // With `std::greater` the largest pair comes first. If seat 1 wins and seats 1 and 3 both
    // gained 500, (500, 5) precedes (500, 3); a seat that gained 600 still leads both.
    std::ranges::sort(players, std::greater(), [this](const FinishGamePlayerData* player) {
        return std::pair<int64_t, int>(player->moneyChange,
                                       player->position == winnerPos ? kWinnerPlace : player->position);
    });
}

void SlashData::describe(Fields& wire)
{
    wire(fromPos, toPos, amount);
}

void JackpotUpdateData::describe(Fields& wire)
{
    wire(amount);
}

void JackpotWinData::describe(Fields& wire)
{
    wire(position, amount);
}

void AutoWinData::describe(Fields& wire)
{
    wire(position, amount, cards);
}

void ThoiData::describe(Fields& wire)
{
    wire(position, amount);
}

} // namespace tolvy
