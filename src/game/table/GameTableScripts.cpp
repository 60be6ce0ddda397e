/*
 * Turns the server's messages about a running game into script steps that play in order on the
 * table, from the deal to the result dialog. A message is read, and the player's own gold booked,
 * as soon as it arrives; the seats, cards and sounds follow when the queued steps get their turn.
 * Between the two, ownGoldToShow_ holds what the wallet has but the own seat does not show yet,
 * and heldJackpot_ keeps a jackpot back until an instant win has played out. Steps made with
 * step::later look up seats and hands only when they run, so they must not rely on how things
 * stood on arrival.
 */
#include "core/session/Global.h"
#include "core/util/GameTime.h"
#include "core/util/Log.h"
#include "core/util/Saturating.h"
#include "dialogs/Dialogs.h"
#include "game/table/GameTable.h"
#include "game/table/Steps.h"
#include "ids/Event.h"
#include "network/commands/TableCommands.h"
#include "network/connection/Wallet.h"
#include "network/wire/BKEvent.h"
#include "network/wire/BufferReader.h"
#include "network/wire/Events.h"

namespace tolvy {
namespace {

constexpr float kFireworkSeconds = 6;
constexpr float kFireworkLead = 1;
constexpr float kInstantWinSeconds = 2;
constexpr char kAutoCloseTimer[] = "autoCloseGameResult";

// The payer's side of a transfer, so 500 becomes -500. The lowest int64_t has no positive
// counterpart, so it is raised by one before the sign is turned.
int64_t paid(const SlashData* transfer)
{
    return -std::max(transfer->amount, -std::numeric_limits<int64_t>::max());
}

void logInvalidPlay(const CardList& cards)
{
    debug("GameTable::play invalid play detected %s", CardData::toString(cards));
}

} // namespace

// The deal

void GameTable::whenDealCards(BufferReader* in)
{
    const Retained<DealCardsData> deal = DealCardsData::read(in);
    // Stamped on arrival, since the step may wait in the queue and the deal itself takes time; the
    // first turn is started with this moment.
    deal->receivedAt = GameTime::getTime();
    scripts_->enqueue(step::later([this, deal] { return dealCards(deal); }, Key::DealStep));
}

// While dealing_ is set, sendLeaveTable ignores a seated player, though not an observer. The last
// step clears it and only then gives the first seat its turn.
ScriptAction* GameTable::dealCards(DealCardsData* record)
{
    const Retained<DealCardsData> deal = record;
    dealing_ = true;
    data_->dealCard(deal);
    timer_->updateStatus();
    reset();
    const TableSeats::Seats dealtIn = seats_->getOccupiedSeats(deal->dealtSeats);
    topBar_->updateStatus();
    seats_->updateQuickTipStatus();

    return step::inTurn({
        deck_->dealCards(dealtIn),
        step::beat(this),
        step::later([this, deal] { return mySeat()->isObserver() ? step::nothing() : mySeat()->pickUp(deal->cards); }),
        step::beat(this),
        step::call([this, deal] {
            dealing_ = false;
            seats_->setActive(seats_->getSeat(deal->activePos), TableSeatTimer::kFullTurn, deal->receivedAt);
        }),
    });
}

// Plays and passes

void GameTable::whenDiscard(BufferReader* in)
{
    const RetainedCards cards = CardData::read(in);
    scripts_->enqueue(step::later([this, cards, arrival = GameTime::getTime()] { return discard(cards, arrival); },
                                  Key::DiscardStep));
}

// The order of the three steps matters: play has to see the hand that was to be beaten before
// updateLastHand replaces it, and handOverTurn compares against the seat that setLastPlaySeat has
// just recorded.
ScriptAction* GameTable::discard(const RetainedCards& cards, float arrival)
{
    // A play names no seat on the wire, so it always belongs to whoever has the turn.
    TableSeat* seat = seats_->getActiveSeat();
    if (!seat)
        return step::nothing();
    return step::together({
        step::later([this, seat, cards] { return play(seat, cards); }),
        step::call([this, seat, cards] {
            // No cards means a pass, which leaves the last hand and its seat as they are. That is
            // how handOverTurn can tell that a round has come back to its leader.
            if (cards.empty())
                return;
            data_->updateLastHand(Hand::create(cards));
            seats_->setLastPlaySeat(seat);
        }),
        step::later([this, arrival] { return handOverTurn(arrival); }, Key::HandOverTurnStep),
    });
}

ScriptAction* GameTable::play(TableSeat* seat, const RetainedCards& cards)
{
    if (cards.empty())
        return pass(seat);
    SequenceAction* all =
        step::inTurn({step::later([this, seat, cards] { return throwCards(seat, cards); })}, Key::PlayStep);
    // Undoes the lock that throwCards puts on the own hand, once the cards are on the table and
    // the remaining ones have closed up.
    if (seat->isMine()) {
        MyCards* hand = mySeat()->getHand();
        all->add(step::later([hand] { return hand->reorder(); }));
        all->add(step::call([hand] {
            hand->setSelectable(true);
            hand->whenCardChanged();
        }));
    }
    return all;
}

// A pass with nothing to beat is logged but still carried out, because the server's word stands.
ScriptAction* GameTable::pass(TableSeat* seat)
{
    const Hand* toBeat = data_->getLastHand();
    if (!toBeat)
        logInvalidPlay({});
    seat->pass();
    const bool givesUpMuch = seat->isMine() && toBeat && TableData::isStrongHand(toBeat);
    return step::inTurn({step::sounds(givesUpMuch ? Sound::CallPassBigHand : Sound::CallPass)}, Key::PassStep);
}

ScriptAction* GameTable::throwCards(TableSeat* seat, const CardList& cards)
{
    // The own hand is locked and any drag ended before cards are taken from it, so that the player
    // cannot be holding a card that goes.
    if (seat->isMine()) {
        mySeat()->getHand()->setSelectable(false);
        mySeat()->getHand()->cancelDrag();
    }
    const CardViews views = seat->getCards()->takeCards(cards);
    seat->getCards()->updateCardCount();
    seat->getStates()->raise();
    // Fewer views than cards means that the seat did not hold them all. With three named and two
    // found, the two are still played.
    if (views.size() < cards.size())
        logInvalidPlay(cards);
    return step::inTurn(
        {deck_->play(views), deck_->showSpecialHand(views), deck_->playSound(views, data_->getLastHand())});
}

// If A plays and everyone else passes, the last pass makes A next while A is also the last to have
// played, so A leads anew after a pause. Both seats are looked up before the pause and the resets,
// and the closing step works with those. There is an active seat here because discard gives up
// without one.
ScriptAction* GameTable::handOverTurn(float arrival)
{
    TableSeat* active = seats_->getActiveSeat();
    TableSeat* next = seats_->getSeat(seats_->getNextTurnPos());
    SequenceAction* all = step::inTurn({});
    if (next && next == seats_->getLastPlaySeat()) {
        resetTurn();
        all->add(DelayAction::create(this, step::seconds(Setting::NewLeadDelay)));
        all->add(step::call([this] { seats_->resetTurn(); }));
        all->add(step::sounds(Sound::NewLead));
    }
    all->add(step::call([=, this] {
        // The last card ends the game, so nobody follows it.
        if (active->getCards()->empty())
            active->loseTurn();
        else
            seats_->setActive(next, TableSeatTimer::kFullTurn, arrival);
    }));
    return all;
}

// Gold that changes hands

void GameTable::creditOwn(int64_t amount)
{
    // With 1000 in the wallet and 200 won, the wallet goes to 1200 and 200 is left to show, so the
    // seat stays at 1000 until showGold takes the 200 off again. While catching up nothing is left
    // to show, or the seat would lag behind for good.
    if (!isCatchingUp_)
        ownGoldToShow_ = saturatingAdd(ownGoldToShow_, amount);
    Wallet::add(amount);
}

// Another seat simply adds the change. For the own seat the wallet already has it, so the change
// only comes off what is left to show; it must equal what creditOwn booked, or a remainder stays.
void GameTable::showGold(TableSeat* seat, int64_t change)
{
    if (seat != mySeat()) {
        seat->addGold(change);
        return;
    }
    ownGoldToShow_ = saturatingAdd(ownGoldToShow_, -change);
    showOwnGold();
}

void GameTable::showOwnGold()
{
    mySeat()->setGold(saturatingAdd(Global::getInstance()->getPlayerInfo()->getGold(), -ownGoldToShow_));
}

SlashData* GameTable::creditSlash(BufferReader* in)
{
    SlashData* transfer = SlashData::read(in);
    if (isMine(transfer->fromPos))
        creditOwn(paid(transfer));
    if (isMine(transfer->toPos))
        creditOwn(data_->getActualCoin(transfer->amount));
    return transfer;
}

// Without an entry for the own position, nothing is booked.
FinishGameData* GameTable::creditResult(BufferReader* in)
{
    FinishGameData* result = FinishGameData::read(in);
    if (const FinishGamePlayerData* mine = result->getPlayer(mySeat()->position))
        creditOwn(data_->getActualCoin(mine->moneyChange));
    return result;
}

// Booked in full, without getActualCoin, just as jackpotWin shows it.
JackpotWinData* GameTable::creditJackpot(BufferReader* in)
{
    JackpotWinData* win = JackpotWinData::read(in);
    if (isMine(win->position))
        creditOwn(win->amount);
    return win;
}

// Goes by player id rather than by seat, and the id comes before the amount on the wire.
std::pair<int32_t, int32_t> GameTable::creditMoneyChange(BufferReader* in)
{
    const int32_t playerId = in->readInt();
    const int32_t amount = in->readInt();
    if (Global::getInstance()->isMe(playerId))
        creditOwn(amount);
    return {playerId, amount};
}

// Books the gold in events that are about to be dropped: resumePause calls this before it empties
// the queue, as their handlers will never run. The records read here are not needed afterwards.
void GameTable::processMoneyEvents(const EventList& events)
{
    debug("GameTable::processMoneyEvents");
    // No script will show these.
    isCatchingUp_ = true;
    for (const BKEvent* event : events) {
        const auto is = [event](Event kind) { return event->getType() == Events::get(kind); };
        BufferReader in(*event);
        if (is(Event::Slash))
            creditSlash(&in);
        else if (is(Event::FinishGame) || is(Event::AutoWin))
            creditResult(&in);
        else if (is(Event::PlayerMoneyChanged))
            creditMoneyChange(&in);
        else if (is(Event::JackpotWin))
            creditJackpot(&in);
    }
    isCatchingUp_ = false;
    debug("GameTable::processMoneyEvents done");
}

void GameTable::whenPlayerMoneyChanged(BufferReader* in)
{
    // The capture books the gold at once, while the seat is sought when the step runs; a player
    // without a seat by then is passed over.
    enqueue([this, change = creditMoneyChange(in)] {
        if (TableSeat* seat = seats_->getSeatByPlayer(change.first))
            showGold(seat, change.second);
    });
}

void GameTable::whenSlash(BufferReader* in)
{
    scripts_->enqueue(
        step::later([this, transfer = Retained(creditSlash(in))] { return slash(transfer); }, Key::TransferStep));
}

// A transfer of 500 shows as -500 at the payer and 500 at the receiver, and a side whose seat is
// empty is skipped.
ScriptAction* GameTable::slash(const SlashData* transfer)
{
    SpawnAction* all = step::together({});
    for (const auto& [position, amount] :
         {std::pair(transfer->fromPos, paid(transfer)), {transfer->toPos, transfer->amount}}) {
        if (TableSeat* seat = seats_->getOccupiedSeat(position)) {
            showGold(seat, data_->getActualCoin(amount));
            all->add(seat->getStates()->showMoneyChange(data_->getDisplayCoin(amount)));
        }
    }
    all->add(step::sounds(isMine(transfer->fromPos) ? Sound::Ready
                          : isMine(transfer->toPos) ? Sound::Coins
                                                    : Sound::None));

    // In mid-game a transfer must not cost the next player any time; after the last card the result can wait for it.
    if (std::ranges::any_of(seats_->getPlayingSeats(), [](TableSeat* seat) { return seat->getCards()->empty(); }))
        return all;
    // Started here, the animations play outside the queue, and the empty step returned lets the
    // next one follow at once.
    all->run();
    return step::nothing();
}

// The gold is booked either way. During an instant win the record only waits in heldJackpot_, and
// releaseJackpot shows it after the results.
void GameTable::whenJackpotWin(BufferReader* in)
{
    JackpotWinData* win = creditJackpot(in);
    if (heldJackpot_)
        heldJackpot_->win = win;
    else
        scripts_->enqueue(jackpotWin(win));
}

// The record may be null, as it is when an instant win ends without a jackpot having been won; the
// step then does nothing.
ScriptAction* GameTable::jackpotWin(JackpotWinData* record)
{
    return step::later([this, win = Retained(record)] {
        TableSeat* seat = win ? seats_->getOccupiedSeat(win->position) : nullptr;
        if (!seat)
            return step::nothing();
        showGold(seat, win->amount);
        return deck_->showJackpot(win->amount);
    });
}

// The end of a game

void GameTable::whenFinishGame(BufferReader* in)
{
    const Retained<FinishGameData> result = creditResult(in);
    scripts_->enqueue(step::inTurn({step::later([this, result] { return finishGame(result); }), showGameResult(result)},
                                   Key::FinishGameStep));
}

ScriptAction* GameTable::finishGame(FinishGameData* result)
{
    data_->finishGame();
    deck_->hideSpecialHand();
    seats_->setActive(nullptr);
    mySeat()->putDown();

    debug("GameTable::whenFinishGame win/lose sound");
    SpawnAction* all = step::together({isMine(result->winnerPos) ? step::sounds(Sound::Win, Sound::CallWin)
                                                                 : step::sounds(Sound::Lose, Sound::CallLose)});
    for (FinishGamePlayerData* entry : result->players) {
        if (TableSeat* seat = seats_->getOccupiedSeat(entry->position)) {
            // The result dialog gets this same record later, so the name is noted while the player
            // is still in the seat.
            entry->playerName = seat->getPlayer()->playerName;
            showGold(seat, data_->getActualCoin(entry->moneyChange));
            all->add(seat->showResult(entry, entry->position == result->winnerPos));
        }
    }
    return step::inTurn({all, DelayAction::create(this, step::seconds(Setting::ResultDelay))});
}

void GameTable::whenAutoWin(BufferReader* in)
{
    const Retained<FinishGameData> result = creditResult(in);
    // Each instant win holds the jackpot anew, so a win held for an earlier one goes. The amount is the last one heard.
    const int64_t shown = data_->getInfo() ? data_->getInfo()->jackpot : 0;
    // Set on arrival and not in a step, so that a jackpot win which comes in before the script has
    // played is already caught.
    heldJackpot_ = HeldJackpot{heldJackpot_ ? heldJackpot_->amount : shown, nullptr};
    scripts_->enqueue(step::inTurn(
        {
            step::later([this, result] { return autoWin(result); }),
            step::later([this, result] { return finishGame(result); }),
            step::later([this] { return releaseJackpot(); }),
            showGameResult(result),
        },
        Key::InstantWinStep));
}

// The winner's cards are laid out through play, but only if there are some, since play would take
// an empty list for a pass.
ScriptAction* GameTable::autoWin(const FinishGameData* result)
{
    seats_->setActive(nullptr);
    mySeat()->putDown();
    SequenceAction* all = step::inTurn({});
    TableSeat* winner = seats_->getOccupiedSeat(result->winnerPos);
    if (const FinishGamePlayerData* entry = result->getPlayer(result->winnerPos);
        winner && entry && !entry->cards.empty()) {
        if (!winner->isMine())
            winner->getStates()->showToiTrang();
        all->add(play(winner, entry->cards));
    }
    all->add(step::call([this] {
        Node* sky = addTo(this, Node::create());
        sky->setContentSize(getContentSize());
        Particle::Firework(sky, kFireworkSeconds, [sky] { sky->removeFromParent(); });
    }));
    // Waits 1 + 2 = 3 seconds, less than the 6 the firework is given, so the results appear
    // beneath it. The sky therefore removes itself through its callback and not through a step.
    all->add(DelayAction::create(this, kFireworkLead + kInstantWinSeconds));
    return all;
}

// Emptied before anything is shown, so later wins queue their own step again. When two instant
// wins overlap, the first release takes what is held and the second finds nothing.
ScriptAction* GameTable::releaseJackpot()
{
    const std::optional<HeldJackpot> held = std::exchange(heldJackpot_, std::nullopt);
    if (!held)
        return step::nothing();
    setJackpot(held->amount);
    return jackpotWin(held->win);
}

ScriptAction* GameTable::showGameResult(FinishGameData* record)
{
    return step::call([this, result = Retained(record)] {
        // A new game may have begun before this step's turn, and its table must not be covered by
        // the old result.
        if (!data_->isFinished())
            return;
        topBar_->updateStatus();
        deck_->hideSpecialHand();
        dropResult();
        result_ = Dialogs::gameResult(data_, result);
        result_->closedHook = guarded(this, [this](bool continues) { whenResultClosed(continues); });
        // A setting of zero or less starts no timer. When the timer fires, the dialog closes only
        // for a player who is leaving; tableLeave may by then have made its hook the way back to
        // the room.
        if (const float seconds = step::seconds(Setting::ResultAutoClose); seconds > 0) {
            scheduleOnce(kAutoCloseTimer, seconds, [this] {
                if (data_->leaving)
                    closeResult(false);
            });
        }
    });
}

void GameTable::whenResultClosed(bool continues)
{
    result_ = nullptr;
    unschedule(kAutoCloseTimer);
    if (continues)
        ContinueGameCommand::send();
    // A game that has started behind the dialog keeps its cards; only an idle table is cleared.
    if (data_->isReady() && !isPlaying()) {
        reset();
        timer_->updateStatus();
    }
}

void GameTable::closeResult(bool continues)
{
    if (result_)
        result_->close(continues);
}

// Takes the dialog away without an answer. The hook is cleared before close, so neither
// whenResultClosed nor a return to the room set by tableLeave is triggered.
void GameTable::dropResult()
{
    unschedule(kAutoCloseTimer);
    if (TDialog* dialog = std::exchange(result_, nullptr)) {
        dialog->closedHook = nullptr;
        dialog->close();
    }
}

} // namespace tolvy
