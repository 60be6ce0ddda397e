#include "core/content/TAudioEngine.h"
#include "core/session/Global.h"
#include "core/util/Log.h"
#include "dialogs/Dialogs.h"
#include "game/table/GameTable.h"
#include "game/table/Steps.h"
#include "ids/Event.h"
#include "ids/Text.h"
#include "network/commands/LobbyCommands.h"
#include "network/commands/SessionCommands.h"
#include "network/commands/TableCommands.h"
#include "network/connection/ReconnectManager.h"
#include "network/connection/ServerAPI.h"
#include "network/wire/BKEvent.h"
#include "network/wire/BufferReader.h"
#include "network/wire/Events.h"
#include "ui/actions/Effects.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/GeneralErrorMessages.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr char kNoticeName[] = "tableNotice";
constexpr float kNoticeFadeSeconds = 0.2f;
/// Between a notice and the seats beside it.
constexpr float kNoticeMargin = 30;

PlayerLocation* location()
{
    return Global::getInstance()->getLocation();
}

bool isRemoval(LeaveReason reason)
{
    return reason != LeaveReason::Registered && reason != LeaveReason::Withdrawn;
}

void dropQueuedEvents()
{
    NetworkHandlerDefault::reset();
    ServerAPI::resetPendingEvents();
}

} // namespace

void GameTable::sendGetTableInfo()
{
    if (eventsBound_)
        TAudioEngine::stopEffects();
    preRegisterEvents();
    data_->reset();
    cancelScripts();
    GetGameTableInforCommand::send(guarded(this, [this](BufferReader* in) { whenTableInfoReturn(in); }));
}

void GameTable::sendSync()
{
    preRegisterEvents();
    SyncCommand::send(data_->getInfo()->gameNumber, ReconnectManager::getInstance()->getSyncIndex());
}

void GameTable::joinTableCallback(RoomTableData* table)
{
    const auto join = guarded(this, std::bind_front(&GameTable::sendJoinTable, this, table->tableId));
    if (!RoomTableData::canCover(table->bet, Global::getInstance()->getPlayerInfo()->getGold()))
        DialogNotice::alert(
            GeneralErrorMessages::get(JoinTableFailedData::create(JoinTableFailedData::kCannotCoverBet, "")));
    else if (table->hasPassword)
        Dialogs::inputPassword(join);
    else
        sendJoinTable(table->tableId, {});
}

void GameTable::sendJoinTable(int32_t tableId, const std::string& password)
{
    const auto joined = [this](JoinTableData* seat) {
        location()->room = seat->roomId;
        location()->table = seat->tableId;
        sendGetTableInfo();
    };
    JoinTableCommand::send(
        tableId, password, guarded(this, joined),
        guarded(this, [this](JoinTableFailedData* refusal) { notify(GeneralErrorMessages::get(refusal)); }));
}

void GameTable::sendChangeBetMoney(int64_t bet)
{
    if (const TableInfoData* info = data_->getInfo())
        SetupTableCommand::send(bet, info->mode, info->maxSize, {});
}

void GameTable::sendDealCards()
{
    if (seats_->areReady())
        DealCardCommand::send();
}

void GameTable::sendDiscard(const Hand* hand)
{
    if (!mayPlay())
        return;
    if (hand && hand->canPlayAgainst(data_->getLastHand()))
        sendMove(hand->getCards());
    else
        notify(Text::InvalidHand);
}

void GameTable::sendPass()
{
    if (mayPlay())
        sendMove({});
}

void GameTable::sendMove(const CardList& cards)
{
    // The one that waits is the move for this turn, as the first would have been on a live link.
    if (heldMove_)
        return;
    if (ServerAPI::isSessionOpen())
        DiscardCommand::send(cards);
    else
        // Once the link is back it would go on whatever turn the server has given the player by then.
        heldMove_ = HeldMove{RetainedCards(cards), ownTurn()};
}

GameTable::OwnTurn GameTable::ownTurn() const
{
    const auto sorted = [](CardList cards) {
        Hand::sortCards(cards);
        return CardData::toString(cards);
    };
    const Hand* toBeat = data_->getLastHand();
    return {data_->getInfo() ? data_->getInfo()->gameNumber : -1, sorted(mySeat()->getHand()->getCardValues()),
            toBeat ? sorted(toBeat->getCards()) : std::string()};
}

void GameTable::sendHeldMove(const HeldMove& held)
{
    if (mayPlay() && held.turn == ownTurn())
        DiscardCommand::send(held.cards);
    else
        info("GameTable::sendHeldMove the turn on which it was tapped is over");
}

void GameTable::sendChat(const std::string& text)
{
    ChatManager::getInstance()->sendChat(ChatType::Table, text);
}

/// The felt between the side seats and between the own seat and the top one holds no name, ribbon or button, except
/// for the own buttons, which lie just above the own seat; so a notice goes in the middle of that space, over the
/// cards last played at most.
void GameTable::notify(const Words& text, float seconds)
{
    const Rect left = seats_->getSeatAt(SeatPlace::Left)->getWorldBox();
    const Rect right = seats_->getSeatAt(SeatPlace::Right)->getWorldBox();
    const Rect top = seats_->getSeatAt(SeatPlace::Top)->getWorldBox();
    const Vec2 middle{(left.maxX() + right.minX()) / 2, (mySeat()->getWorldBox().maxY() + top.minY()) / 2};
    const float width = right.minX() - left.maxX() - 2 * kNoticeMargin;

    ToastGeneric* toast = Toasts::createSideToast(text, seconds, kNoticeName, width);
    Node* strip = toast->getNode();
    toast->onShow(guarded(this, [this, strip, middle] {
        TUI::alignCenter(strip, this, middle - getWorldBox().center());
        Effects::fadeIn(strip, kNoticeFadeSeconds, 0);
    }));
    toast->onHide([toast, strip] {
        Effects::run(strip, act::fadeOut(kNoticeFadeSeconds), false, [toast](Node*) { toast->close(); });
    });
    Toasts::add(toast);
}

// Leaving

void GameTable::sendLeaveTable()
{
    const bool isSeated = data_->getInfo() || data_->isSynced();
    if (isSeated && (!dealing_ || mySeat()->isObserver()))
        data_->leaving ? tableLeave(LeaveReason::Left) : LeaveTableCommand::send();
}

void GameTable::whenMyLeave(LeaveReason reason)
{
    if (!isRemoval(reason)) {
        if (TableSyncData* sync = data_->getSync())
            sync->leaveRequested = reason == LeaveReason::Registered;
        SoundMap::play(reason == LeaveReason::Registered ? Sound::LeaveRequested : Sound::LeaveWithdrawn);
        return topBar_->updateTableSync(true);
    }
    data_->leaving = true;
    ReconnectManager::getInstance()->unschedulePing();
    ReconnectManager::getInstance()->unscheduleStartReconnect();
    // A player gets to see how the game ends; an observer need not.
    if (mySeat()->isObserver() || mySeat()->isEmpty())
        tableLeave(reason);
    else
        enqueue([this, reason] { tableLeave(reason); });
}

void GameTable::whenTimeoutLeave(BufferReader*)
{
    enqueue([this] { tableLeave(LeaveReason::Idle); });
}

void GameTable::tableLeave(LeaveReason reason)
{
    callIfSet(sessionEnded_, reason);
    if (result_ && reason != LeaveReason::Idle)
        result_->closedHook = guarded(this, [this, reason](bool) { returnToRoom(reason); });
    else
        returnToRoom(reason);
}

void GameTable::returnToRoom(LeaveReason reason)
{
    TAudioEngine::stopEffects();
    SceneManager* scenes = SceneManager::getInstance();
    const int8_t room = location()->room;
    if (reason == LeaveReason::Idle)
        scenes->switchToRoomWithAlert(room, R::text(Text::RemovedForIdling));
    else if (reason == LeaveReason::OutOfGold)
        scenes->switchToRoomWithAlertShop(room, R::text(Text::RemovedForLackOfGold));
    else if (reason == LeaveReason::Left && data_->isSynced() && data_->getSync()->leaveRequested)
        scenes->switchToRoomWithToast(room, R::text(Text::LeftAsRequested));
    else
        scenes->switchToRoom(room);
    if (reason == LeaveReason::Left)
        SoundMap::play(Sound::CallLeave);
    SoundMap::play(Sound::PlayerLeaves);
}

void GameTable::whenKicked(BufferReader* in)
{
    const auto reason = static_cast<LeaveReason>(in->readByte());
    SceneManager* scenes = SceneManager::getInstance();
    if (reason == LeaveReason::OutOfGold)
        scenes->switchToRoomWithAlertShop(location()->room, R::text(Text::RemovedForLackOfGold));
    else
        scenes->switchToRoomWithAlert(
            location()->room,
            R::text(reason == LeaveReason::RemovedByOwner ? Text::RemovedByOwner : Text::RemovedFromTable));
}

// Coming back

void GameTable::resumeReconnect()
{
    if (data_->isReady() && !AppSettings::getInstance()->getBool(Setting::TableResumeMode)) {
        sendSync();
    } else {
        // What came before the table's details would make no sense without them. What the player asked for still
        // goes: nothing that it waits for was among them, since only the session's own request went before.
        NetworkHandlerDefault::reset();
        sendGetTableInfo();
    }
    ServerAPI::redoPendingEvents();
    // The echo comes after all that the server says of the table, whose steps then play before the held move's.
    // Should the link break again before it, the move waits for the echo after the next resync.
    if (heldMove_) {
        PingCommand::send(guarded(this, [this] {
            if (const std::optional<HeldMove> held = std::exchange(heldMove_, std::nullopt))
                enqueue([this, held = *held] { sendHeldMove(held); });
        }));
    }
}

/// What has piled up in the background plays out as usual, unless it is no longer worth watching.
void GameTable::resumePause()
{
    const EventList events = NetworkHandlerDefault::getEvents();
    if (const std::optional<LeaveReason> reason = checkMyLeaveStatus(events)) {
        processMoneyEvents(events);
        dropQueuedEvents();
        tableLeave(*reason);
    } else if (checkForNewGame(events)) {
        dropQueuedEvents();
        sendGetTableInfo();
    }
}

std::optional<LeaveReason> GameTable::checkMyLeaveStatus(const EventList& events) const
{
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        if ((*event)->getType() != Events::get(Event::LeaveTable))
            continue;
        BufferReader in(**event);
        const int8_t position = in.readByte();
        if (const auto reason = static_cast<LeaveReason>(in.readByte());
            (position < 0 || isMine(position)) && isRemoval(reason))
            return reason;
    }
    return std::nullopt;
}

bool GameTable::checkForNewGame(const EventList& events)
{
    return std::ranges::count(events, Events::get(Event::TableAutoStart), &BKEvent::getType) > 0;
}

} // namespace tolvy
