/*
 * Holds the four seats in the order of play, gives them the server's position numbers and passes
 * the turn among them. updateTableInfo() picks the seats for the table's size and then seats the
 * players; the numbering starts from the own player, who is always at the own seat. The active
 * seat, the owner and the seat that played last are kept here, and getNextTurnPos() works from the
 * first and the last of these. sync() rebuilds a running game from the server's record and returns
 * the steps still to be shown.
 */
#include "game/table/seats/TableSeats.h"

#include "core/session/Global.h"
#include "core/util/Log.h"
#include "game/table/GameTable.h"
#include "game/table/Steps.h"
#include "game/table/seats/OtherSeat.h"

namespace tolvy {
namespace {

constexpr int kSeats = 4;

} // namespace

void TableSeats::initContent()
{
    mySeat_ = named("ownSeat", MySeat::create(table_, SeatFormat::create(SeatPlace::Own)));
    // The order counts: updateMyPosition() numbers the seats along this list, and getNextTurnPos()
    // walks it.
    seats_ = {mySeat_, named("rightSeat", OtherSeat::create(table_, SeatFormat::create(SeatPlace::Right))),
              named("topSeat", OtherSeat::create(table_, SeatFormat::create(SeatPlace::Top))),
              named("leftSeat", OtherSeat::create(table_, SeatFormat::create(SeatPlace::Left)))};
    for (TableSeat* seat : seats_) {
        SeatFormat* format = seat->getFormat();
        // The steps between its cards are set before the seat and its rows are placed.
        TUI::keepPlaced(addHidden(this, seat), [format] { format->followScreenWidth(); });
        seat->initContent();
        if (!seat->isMine())
            TUI::keepPlaced(seat,
                            [seat, format] { TUI::relative(seat, format->anchor, format->anchor, format->offset); });
    }
}

TableSeat* TableSeats::getSeatAt(SeatPlace place) const
{
    const auto found = std::ranges::find(seats_, place, [](const auto& seat) { return seat->getFormat()->place; });
    // Null as long as initContent() has not filled the list.
    return found == seats_.end() ? nullptr : found->get();
}

// Seating

void TableSeats::updateTableInfo()
{
    const TableInfoData* info = table_->getData()->getInfo();
    debug("TableSeats::updateTableInfo %d", info->maxSize);
    // Has to come before the players are seated, since it sets which seats show and forgets the
    // owner.
    setMaxPlayers(info->maxSize);
    setData(info->players);
}

void TableSeats::setMaxPlayers(int count)
{
    debug("TableSeats::setMaxPlayers %d", count);
    setActive(nullptr);
    owner_ = nullptr;
    // For a size out of range the turn and the owner are still cleared, but the seats stay shown
    // or hidden as they were.
    if (count < 2 || count > kSeats)
        return;
    for (TableSeat* seat : seats_) {
        const SeatPlace place = seat->getFormat()->place;
        // Two players get the own and the top seat, three also the left one, and four the right
        // one too.
        seat->setVisible(place == SeatPlace::Right ? count == kSeats : place != SeatPlace::Left || count > 2);
    }
}

void TableSeats::updateMyPosition(int position)
{
    debug("TableSeats::updateMyPosition %d/%d", position, getSeats().size());
    // The own seat takes the given number and the others count on from it, wrapping after 3. With
    // 2 for the own seat, the right one gets 3, the top one 0 and the left one 1.
    for (TableSeat* seat : seats_)
        seat->position = static_cast<int8_t>(position++ % kSeats);
}

void TableSeats::setData(const RecordList<TablePlayerData>& players)
{
    Global* global = Global::getInstance();
    const auto me =
        std::ranges::find_if(players, [global](TablePlayerData* player) { return global->isMe(player->playerId); });
    // Has to come before anyone is seated, as seat() finds the place by its number. If the own
    // player is not in the list, the earlier numbering stays.
    if (me != players.end())
        updateMyPosition((*me)->position);
    for (TablePlayerData* player : players) {
        if (TableSeat* taken = seat(player); taken && player->state == SeatState::Owner)
            setOwner(taken);
    }
    // seat() may have shown a seat that the table's size left hidden. At a table for three with
    // the own player at 0, number 1 falls on the right seat and 3 on the left; once all have sat
    // down, the empty left one is hidden.
    if (isFull())
        hideEmptySeats();
}

TableSeat* TableSeats::seat(TablePlayerData* player)
{
    TableSeat* seat = getSeat(player->position);
    if (seat) {
        seat->setVisible(true);
        seat->setData(player);
    }
    return seat;
}

TableSeat* TableSeats::getSeat(int8_t position) const
{
    debug("TableSeats::getSeat %d", position);
    for (TableSeat* seat : seats_) {
        // Hidden seats are searched too, which lets seat() bring one back. A negative number finds
        // nothing, even though seats without a number carry -1.
        if (position >= 0 && seat->position == position)
            return seat;
    }
    debug("TableSeats::getSeat not found");
    return nullptr;
}

TableSeat* TableSeats::getOccupiedSeat(int8_t position) const
{
    TableSeat* seat = getSeat(position);
    return seat && seat->isOccupied() ? seat : nullptr;
}

TableSeat* TableSeats::getSeatByPlayer(int32_t playerId) const
{
    // Unlike getOccupiedSeat(), this looks only at seats that are visible.
    for (TableSeat* seat : getSeats(&TableSeat::isOccupied)) {
        if (seat->getPlayer()->playerId == playerId)
            return seat;
    }
    return nullptr;
}

TableSeats::Seats TableSeats::getSeats() const
{
    Seats visible;
    // Keeps the order of play.
    std::ranges::copy_if(seats_, std::back_inserter(visible), [](Node* seat) { return seat->isVisible(); });
    return visible;
}

TableSeats::Seats TableSeats::getSeats(bool (TableSeat::*is)() const) const
{
    Seats seats = getSeats();
    std::erase_if(seats, std::not_fn(is));
    return seats;
}

TableSeats::Seats TableSeats::getOccupiedSeats(const BitData* dealt)
{
    Seats dealtIn;
    for (TableSeat* seat : getSeats(&TableSeat::isOccupied)) {
        // An empty record counts everyone as dealt in. Otherwise a seat whose bit is off becomes
        // an observer, so this call changes the seats as well as listing them.
        const bool observes = !dealt->empty() && dealt->isOff(seat->position);
        seat->observe(observes);
        if (!observes)
            dealtIn.push_back(seat);
    }
    return dealtIn;
}

bool TableSeats::isFull() const
{
    const TableInfoData* info = table_->getData()->getInfo();
    return info && std::ssize(getSeats(&TableSeat::isOccupied)) == info->maxSize;
}

void TableSeats::hideEmptySeats()
{
    std::ranges::for_each(getEmptySeats(), TUI::hide);
}

void TableSeats::setOwner(TableSeat* seat)
{
    // All are retired first, the new owner too if it held the place already; the other way round,
    // it would lose the mark again.
    std::ranges::for_each(seats_, &TableSeat::retireAsOwner);
    owner_ = seat;
    if (seat)
        seat->setAsOwner();
}

// Turns

void TableSeats::setActive(TableSeat* seat, float timeLeft, float since)
{
    // The old timer stops before the new one starts, so giving the turn to the same seat again
    // starts it afresh.
    if (active_)
        active_->loseTurn();
    active_ = seat;
    if (!seat)
        return;
    seat->getTurn(timeLeft, since);
    // Not called when the turn is only taken away.
    callIfSet(activeChanged_, seat);
}

int8_t TableSeats::getNextTurnPos() const
{
    Seats seats = getSeats();
    // Turns the list so that the seat after the active one comes first and the active one last.
    // With 1 active, the order 0, 1, 2, 3 becomes 2, 3, 0, 1. Without an active seat the search
    // starts at the own one.
    if (const auto active = std::ranges::find(seats, active_); active != seats.end())
        std::rotate(seats.begin(), active + 1, seats.end());
    for (const TableSeat* seat : seats) {
        // Coming round to whoever played last means that all others have passed.
        if (seat == lastPlay_ || (seat->isPlaying() && !seat->isPassed()))
            return seat->position;
    }
    return TableSeat::kNoPosition;
}

void TableSeats::reset()
{
    lastPlay_ = nullptr;
    // Goes through the virtual reset(), so overrides run, and hidden seats are cleared as well.
    std::ranges::for_each(seats_, &TableSeat::reset);
}

void TableSeats::resetSeats()
{
    reset();
    for (TableSeat* seat : seats_)
        seat->setData(nullptr);
}

void TableSeats::resetTurn()
{
    lastPlay_ = nullptr;
    // Seats that are not in this list keep their marks, which a seat's resetTurn() would hide.
    std::ranges::for_each(getPlayingSeats(), &TableSeat::resetTurn);
}

void TableSeats::updateQuickTipStatus()
{
    mySeat_->isObserver() ? mySeat_->getTips()->start() : mySeat_->getTips()->stop();
}

// Joining a game that is under way

ScriptAction* TableSeats::sync(const TableSyncData* sync)
{
    // Has to come first: it clears every hand and mark, and also lastPlay_, which is set again
    // further down.
    reset();
    // The last play goes back into the hand that it came from, to be played again.
    TableSeat* lastPlay = TableData::hasLastPlay(sync) ? getSeat(sync->lastPos) : nullptr;
    CardList myCards = sync->myCards;
    if (lastPlay == mySeat_)
        myCards.insert(myCards.end(), sync->lastCards.begin(), sync->lastCards.end());

    for (const TableSyncPlayerData* entry : sync->players) {
        TableSeat* seat = getSeat(entry->position);
        if (!seat)
            continue;
        // The record's count leaves out the cards already played. With 5 left after a play of 2,
        // the seat gets 7, and playing the 2 again brings it back to 5. For the own seat, myCards
        // already holds them.
        const int replayed = seat == lastPlay ? static_cast<int>(sync->lastCards.size()) : 0;
        restoreCards(seat, seat == mySeat_ ? static_cast<int>(myCards.size()) : entry->cardCount + replayed);
        if (entry->passed)
            seat->pass();
    }
    // The reset above has hidden these marks.
    for (TableSeat* seat : getSeats(&TableSeat::isObserver))
        seat->getStates()->showObserve();

    SpawnAction* all = step::together({});
    if (!mySeat_->isObserver())
        all->add(mySeat_->pickUp(myCards));
    lastPlay_ = lastPlay;
    if (lastPlay)
        all->add(table_->play(lastPlay, sync->lastCards));
    // Counted from when the record arrived, so the time since then is taken off the turn.
    setActive(getSeat(sync->activePos), sync->activeTimeLeft, sync->receivedAt);
    return all;
}

void TableSeats::restoreCards(TableSeat* seat, int count)
{
    TableCards* row = seat->getCards();
    row->setCards(table_->getDeck()->takeCards(count));
    // The steps run here and are not returned, so the hand is in place before sync() adds the
    // steps that pick up and play from it.
    row->fold()->run();
    row->getLayout()->setSpread(false);
    row->arrange(0, 0)->run();
    // Taken from the row itself, so the number shown agrees with the cards it holds.
    row->setCardCount(row->size());
}

} // namespace tolvy
