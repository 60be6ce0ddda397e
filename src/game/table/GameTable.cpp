/*
 * Ties the seats, deck, timer, chat and top bar of a card table to the events of the server. Most
 * handlers read their message on arrival and queue the change in scripts_, behind the steps
 * already waiting; jackpot amounts, the idle warning and the player's own departure are dealt with
 * at once. Listening has two stages: preRegisterEvents binds the events that tell where the game
 * stands, and a table sync or start sync adds the others through registerEvents. Table details
 * cancel the queue and rebuild the whole table, while a sync clears the round and fills it again.
 */
#include "game/table/GameTable.h"

#include "core/session/Global.h"
#include "core/util/GameTime.h"
#include "core/util/Log.h"
#include "game/table/Steps.h"
#include "ids/Event.h"
#include "ids/Text.h"
#include "network/commands/TableCommands.h"
#include "network/connection/ReconnectManager.h"
#include "network/connection/ServerAPI.h"
#include "network/connection/Wallet.h"
#include "network/wire/BufferReader.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

// The constructor preloads these sounds and a rebuild of the table stops them; a result sound left
// out of the list would get neither from here.
constexpr Sound kResultSounds[] = {Sound::Win, Sound::Lose, Sound::CallWin, Sound::CallLose};

void forResultSounds(void (SoundData::*apply)())
{
    for (const Sound id : kResultSounds)
        (SoundMap::getInstance()->get(id)->*apply)();
}

using Binding = std::pair<Event, void (GameTable::*)(BufferReader*)>;

void bindAll(GameTable* table, std::initializer_list<Binding> bindings)
{
    for (const auto& [event, handler] : bindings)
        ServerAPI::when(event, guarded(table, std::bind_front(handler, table)));
}

} // namespace

GameTable::GameTable()
{
    setName("table");
    forResultSounds(&SoundData::preload);
}

// ChatManager is given the address of a member, so the handler has to go before the table does.
// cleanup removes it as well; this covers a table that is destroyed without one.
GameTable::~GameTable()
{
    ChatManager::getInstance()->removeHandler(&chatHandler_);
}

void GameTable::initContent()
{
    topBar_ = TableInfo::create(this);
    seats_ = addTo(this, TableSeats::create(this));
    deck_ = addTo(this, TableDeck::create(this));
    for (Node* layer : {static_cast<Node*>(seats_), static_cast<Node*>(deck_)})
        TUI::keepPlaced(layer, [this, layer] { layer->setContentSize(getContentSize()); });
    deck_->initContent();
    seats_->initContent();
    // The deck comes after the seats, so its cards go to where the seats have been put.
    TUI::keepPlaced(deck_, [this] {
        deck_->placeCardsAgain(seats_->getSeats());
        mySeat()->placeActionBar();
    });
    timer_ = addTo(deck_, TableTimer::create(this));
    chat_ = addTo(this, named("tableChat", TableChat::create(this)));

    TUI::onScreenTouch(this, [this](Vec2, bool) {
        // The exchange clears the flag, so one touch after an idle warning sends the command, and
        // later touches send nothing until whenIdle sets the flag again.
        if (std::exchange(data_->idle, false)) {
            data_->backFromIdleAt = GameTime::getTime();
            IngameIdleCommand::send();
        }
        return false;
    });
    ChatManager::getInstance()->addHandler(&chatHandler_);
}

void GameTable::cleanup()
{
    Node::cleanup();
    // Queued steps capture this table by pointer, so they must not stay behind when it goes.
    cancelScripts();
    ChatManager::getInstance()->removeHandler(&chatHandler_);
}

// The change runs when its turn comes, which may be well after the message arrived. Callers
// therefore read the message first and capture the values, but look up seats and data inside the
// change.
void GameTable::enqueue(ScriptAction::Done change)
{
    scripts_->enqueue(step::call(std::move(change)));
}

void GameTable::cancelScripts()
{
    scripts_->cancel();
    // The steps that would have ended these are gone.
    dealing_ = false;
    // Otherwise showOwnGold would go on holding back gold that no script is left to show: with 500
    // in the wallet and 80 pending, the seat would stay at 420.
    ownGoldToShow_ = 0;
    // With nothing held, whenJackpotUpdate shows new amounts directly again.
    heldJackpot_.reset();
    deck_->stopDealSound();
}

/// Until the server has said where the game stands, its events would make no sense; so only that is listened for.
/// The requests stay as they are: the player is still at the table, and a move that they asked for still goes.
void GameTable::preRegisterEvents()
{
    // If the flag stayed true, registerEvents would return early and the game's events would not
    // be bound again.
    eventsBound_ = false;
    ServerAPI::forgetHandlers();
    bindAll(this, {
                      {Event::TableInfo, &GameTable::whenTableInfoReturn},
                      {Event::TableSync, &GameTable::whenTableSync},
                      {Event::PrepareNewGame, &GameTable::whenPrepareNewGame},
                      {Event::StartSync, &GameTable::whenStartSync},
                  });
}

// Both whenTableSync and whenStartSync call this. The flag lets the first call bind and the next
// one pass, so the handlers are not bound twice.
void GameTable::registerEvents()
{
    if (std::exchange(eventsBound_, true))
        return;
    bindAll(this, {
                      {Event::TableAutoStart, &GameTable::whenTableAutoStart},
                      {Event::DealCards, &GameTable::whenDealCards},
                      {Event::Discard, &GameTable::whenDiscard},
                      {Event::Slash, &GameTable::whenSlash},
                      {Event::FinishGame, &GameTable::whenFinishGame},
                      {Event::AutoWin, &GameTable::whenAutoWin},
                      {Event::AssignTableOwner, &GameTable::whenAssignAsTableOwner},
                      {Event::BetChanged, &GameTable::whenBetMoneyUpdated},
                      {Event::PlayerStatusChanged, &GameTable::whenPlayerStatusChanged},
                      {Event::LeaveTable, &GameTable::whenTableLeave},
                      {Event::JoinTable, &GameTable::whenTableJoin},
                      {Event::PlayerMoneyChanged, &GameTable::whenPlayerMoneyChanged},
                      {Event::TimeoutLeave, &GameTable::whenTimeoutLeave},
                      {Event::JackpotUpdate, &GameTable::whenJackpotUpdate},
                      {Event::JackpotWin, &GameTable::whenJackpotWin},
                      {Event::IngameIdle, &GameTable::whenIdle},
                      {Event::ContinueGame, &GameTable::whenContinueGame},
                  });
}

void GameTable::whenTableInfoReturn(BufferReader* in)
{
    ReconnectManager::getInstance()->resetSyncEvent(1);
    const Retained<TableInfoData> info = TableInfoData::read(in);
    closeResult(true);
    // The rebuild replaces what the waiting steps would have changed. They are cancelled before it
    // is queued, since cancelling afterwards would drop the rebuild too.
    cancelScripts();
    // The server's own figure as of when the details were asked; once the money has moved since, it is read instead.
    for (const TablePlayerData* player : info->players) {
        if (Global::getInstance()->isMe(player->playerId))
            Wallet::setGold(player->golds);
    }
    // The capture keeps info alive until the step runs. The old round is cleared before the new
    // data goes in, and the sync data stays null until a table sync supplies it.
    const auto rebuild = [this, info] {
        forResultSounds(&SoundData::stop);
        resetTable();
        data_->updateInfoData(info);
        data_->updateSyncData(nullptr);
        topBar_->updateTableInfo();
        seats_->updateTableInfo();
        showOwnGold();
    };
    scripts_->enqueue(step::call(rebuild, Key::TableInfoStep));
}

void GameTable::whenTableSync(BufferReader* in)
{
    // Comes before the sync is queued, so that game events arriving after it are heard and line up
    // behind it.
    registerEvents();
    const Retained<TableSyncData> sync = TableSyncData::read(in);
    // Stamped on arrival, so that time spent in the queue is not taken for waiting time still to
    // come.
    sync->receivedAt = GameTime::getTime();
    scripts_->enqueue(step::later([this, sync] { return syncTable(sync); }, Key::TableSyncStep));
}

// The new data goes in before the timer and the seats are refreshed from it. Outside a running
// game the work ends there; in one, an open result is dropped first and the seats return the
// action that completes the step.
ScriptAction* GameTable::syncTable(TableSyncData* sync)
{
    reset();
    data_->updateSyncData(sync);
    topBar_->updateTableSync(false);
    timer_->updateStatus();
    seats_->updateQuickTipStatus();
    if (!isPlaying())
        return step::nothing();
    dropResult();
    return seats_->sync(sync);
}

void GameTable::whenPrepareNewGame(BufferReader*)
{
    ReconnectManager::getInstance()->resetSyncEvent(0);
}

void GameTable::whenTableAutoStart(BufferReader* in)
{
    // Both values are taken on arrival. If 10 seconds are announced at time 100 and the step runs
    // at 103, the data still says 10 seconds from 100, so the delay does not lengthen the wait.
    // Without sync data the values are dropped, but the state still changes.
    enqueue([this, seconds = in->readByte(), arrival = GameTime::getTime()] {
        if (TableSyncData* sync = data_->getSync()) {
            sync->waitTime = seconds;
            sync->receivedAt = arrival;
        }
        data_->setState(TableState::Starting);
        mySeat()->getTips()->stop();
        reset();
        timer_->updateStatus();
        closeResult(false);
    });
}

void GameTable::whenTableJoin(BufferReader* in)
{
    if (!data_->isReady())
        return;
    const Retained<TablePlayerData> player = TablePlayerData::read(in);
    debug("GameTable::whenTableJoin %d", player->position);
    enqueue([this, player] {
        // A player whom the seats do not take is neither recorded nor announced.
        if (!seats_->seat(player))
            return;
        // The place is cleared first, so a second join for it replaces the old entry.
        data_->getInfo()->removePlayer(player->position);
        data_->getInfo()->addPlayer(player);
        SoundMap::play(Sound::PlayerJoins);
        if (seats_->isFull())
            seats_->hideEmptySeats();
    });
}

// A negative position stands for the player, as does the position of their own seat, and neither
// case is queued here. For another player only Left has an effect: with the own seat at 0,
// position 2 with Left queues unseat, while position 2 with any other reason changes nothing.
void GameTable::whenTableLeave(BufferReader* in)
{
    const int8_t position = in->readByte();
    const auto reason = static_cast<LeaveReason>(in->readByte());
    if (position < 0 && mySeat()->isEmpty())
        // Without a seat of its own the player has no game to wait for, so whatever the reason, they are off the table.
        tableLeave(LeaveReason::Left);
    else if (position < 0 || isMine(position))
        whenMyLeave(reason);
    else if (!seats_->getSeat(position))
        // A place that no seat has can only be the player's own, which the server has already given up.
        whenMyLeave(LeaveReason::Left);
    else if (reason == LeaveReason::Left)
        enqueue([this, position] { unseat(position); });
}

void GameTable::unseat(int8_t position)
{
    SoundMap::play(Sound::PlayerLeaves);
    if (TableSeat* seat = seats_->getSeat(position))
        seat->setData(nullptr);
    if (TableInfoData* info = data_->getInfo())
        info->removePlayer(position);
    // Asked after the seat has been emptied, so the player who left no longer counts. If too few
    // are ready, the start is called off and the timer is told after the state has changed.
    if (isStarting() && !seats_->areReady()) {
        data_->setState(TableState::Waiting);
        timer_->updateStatus();
    }
}

void GameTable::whenPlayerStatusChanged(BufferReader* in)
{
    const int8_t position = in->readByte();
    // The state byte is read while the step is being built, still on arrival and after the
    // position byte. The seat is looked up when the step runs, so a player who has left by then is
    // passed over.
    enqueue([this, position, state = static_cast<SeatState>(in->readByte())] {
        if (TableSeat* seat = seats_->getOccupiedSeat(position))
            state == SeatState::Owner ? seats_->setOwner(seat) : seat->setStatus(state);
    });
}

// Changes only the size limit of the table; the owner's mark is set through
// whenPlayerStatusChanged.
void GameTable::whenAssignAsTableOwner(BufferReader* in)
{
    changeInfo([limit = in->readByte()](TableInfoData& info) { info.maxSize = limit; });
}

void GameTable::whenBetMoneyUpdated(BufferReader* in)
{
    changeInfo([bet = in->readLong()](TableInfoData& info) { info.bet = bet; });
}

// The info is looked up when the step runs, because a rebuild queued ahead may replace it first.
// The top bar is refreshed even when there is no info.
void GameTable::changeInfo(std::function<void(TableInfoData&)> change)
{
    enqueue([this, change = std::move(change)] {
        if (TableInfoData* info = data_->getInfo())
            change(*info);
        topBar_->updateTableInfo();
    });
}

void GameTable::whenJackpotUpdate(BufferReader* in)
{
    if (!data_->isSynced())
        return;
    const int64_t amount = JackpotUpdateData::read(in)->amount;
    // While the news is held, a later amount overwrites the earlier one: 500 followed by 700
    // leaves 700.
    if (heldJackpot_)
        heldJackpot_->amount = amount;
    else
        setJackpot(amount);
}

void GameTable::setJackpot(int64_t amount)
{
    if (TableInfoData* info = data_->getInfo())
        info->jackpot = amount;
    topBar_->updateJackpot();
}

void GameTable::whenIdle(BufferReader*)
{
    // The flag stays set until the player touches the screen, so repeated idle events bring one
    // warning.
    if (!std::exchange(data_->idle, true))
        notify(Text::IdleWarning);
}

void GameTable::whenChat(const ChatData* message)
{
    if (message->type != ChatType::Table)
        return;
    // A sender without a seat has nowhere at the table to show the message, but it still goes into
    // the chat below.
    if (TableSeat* seat = seats_->getSeatByPlayer(message->senderId))
        chat_->addChat(seat, message);
    chat_->addChat(message);
}

void GameTable::reset()
{
    for (TableSeat* seat : seats_->getSeats())
        seat->getStates()->hideMoneyChange();
    seats_->reset();
    seats_->setActive(nullptr);
    // Run at once and not queued: reset is called from inside steps, and a queued clearing would
    // come after steps already waiting, such as a deal, and wipe out what they had laid down.
    deck_->reset()->run();
}

// Used when new table details arrive. Syncs and new games call the plain reset, so the seats and
// the chat carry over from one game to the next.
void GameTable::resetTable()
{
    reset();
    seats_->resetSeats();
    chat_->reset();
}

// The hand to beat is cleared along with the fold, so that the next lead has nothing to beat.
void GameTable::resetTurn()
{
    deck_->fold();
    data_->updateLastHand(nullptr);
}

} // namespace tolvy
