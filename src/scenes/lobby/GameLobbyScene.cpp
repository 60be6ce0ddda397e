/*
 * Runs the lobby room: entering a channel, keeping the table and VIP lists current, and getting
 * the player to a table. Selecting a tab asks the server to switch rooms, and both lists stay
 * locked until their contents arrive by push or by reply. Tapping a table or creating one first
 * passes local checks of channel and gold, which produce the same refusal records as the server,
 * so one function explains both. The current channel is kept in the shared player location, which
 * the static checks read.
 */
#include "scenes/lobby/GameLobbyScene.h"

#include "core/session/Global.h"
#include "core/session/SessionData.h"
#include "core/settings/AppSettings.h"
#include "core/util/ExString.h"
#include "core/util/Formats.h"
#include "dialogs/Dialogs.h"
#include "ids/Event.h"
#include "ids/Setting.h"
#include "ids/Text.h"
#include "network/commands/LobbyCommands.h"
#include "network/connection/ServerAPI.h"
#include "network/entities/ServerEntities.h"
#include "network/wire/BufferReader.h"
#include "scenes/lobby/GameLobbyChatLayer.h"
#include "scenes/lobby/TableListLayer.h"
#include "scenes/lobby/VipListLayer.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/GeneralErrorMessages.h"
#include "ui/widgets/Loadings.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

// Codes of the server's refusals, which the client also gives by itself.
constexpr int8_t kCannotCoverNewTable = 0;
constexpr int8_t kTooPoorForChannel = 1;
constexpr int8_t kTooRichForChannel = 5;

int64_t playerGold()
{
    return Global::getInstance()->getPlayerInfo()->getGold();
}

bool canCover(int64_t bet)
{
    return RoomTableData::canCover(bet, playerGold());
}

// Serves refusals of table creation and of joining, both from the server and made locally. The
// screen is unlocked first because the requests lock it before they are sent. Only the too-poor
// code leads to the dialog for changing gold; other codes get a plain alert.
template <class Refusal>
void explain(Refusal* refusal)
{
    Loadings::unlockScreen();
    const std::string message = GeneralErrorMessages::get(refusal);
    refusal->code == kTooPoorForChannel ? DialogNotice::changeGold(message) : DialogNotice::alert(message);
}

void sitDown(const JoinTableData* seat)
{
    SceneManager::getInstance()->switchToTable(seat->roomId, seat->tableId);
}

} // namespace

GameLobbyScene::GameLobbyScene() : TScene(SceneId::GameLobby) {}

GameLobbyScene::~GameLobbyScene() = default;

std::string GameLobbyScene::getChannelName(int channel)
{
    return GeneralErrorMessages::channelName(channel);
}

int GameLobbyScene::getValidChannel()
{
    // This is a copy, so the defaults can replace it without touching the shared server data. They
    // step in when the server's list has fewer than four channels, which keeps the indexing below
    // within bounds.
    auto ranges = ServerEntities::getInstance()->moneyChannels()->channels;
    if (ranges.size() < kChannels)
        ranges = RequireMoneyChannels::createDefault()->channels;
    // The lower bound belongs to a channel and the upper one doesn't: if channel 1 ends at 1000
    // and channel 2 starts there, 1000 gold gives channel 2. The last channel is left out of the
    // loop because its upper bound is ignored.
    for (int channel = 1; channel < kChannels; ++channel) {
        if (playerGold() >= ranges[channel - 1].minGold && playerGold() < ranges[channel - 1].maxGold)
            return channel;
    }
    // Gold that fits no range, such as a negative amount, ends in channel 1.
    return playerGold() >= ranges[kChannels - 1].minGold ? kChannels : 1;
}

bool GameLobbyScene::checkValidChannel()
{
    const int8_t current = Global::getInstance()->getLocation()->room;
    const int highest = getValidChannel();
    // The rich may play one channel down, but never among the beginners.
    const int lowest = highest > 2 ? highest - 1 : highest;
    // Gold that belongs in channel 3 allows channels 2 and 3. From channel 1 it gives the too-rich
    // refusal, from channel 4 the too-poor one. Gold for channel 2 allows only channel 2, and
    // negative gold fails in all of them.
    if (playerGold() >= 0 && current >= lowest && current <= highest)
        return true;
    explain(JoinTableFailedData::create(playerGold() < 0 || current > highest ? kTooPoorForChannel : kTooRichForChannel,
                                        ""));
    return false;
}

void GameLobbyScene::onInit()
{
    PlayerLocation* location = Global::getInstance()->getLocation();
    location->zone = static_cast<uint8_t>(AppSettings::getInstance()->getInt(Setting::GameZone));
    location->table = PlayerLocation::kNoTable;
    // A remembered room from 1 to 4 is kept; otherwise the player's gold decides. Room 3 selects
    // tab 2. The switch then runs changeChannel, which sends the request to the server.
    channels_->switchTab((location->room >= 1 && location->room <= kChannels ? location->room : getValidChannel()) - 1);
}

void GameLobbyScene::changeChannel(int index, int oldIndex)
{
    // Silent on the first selection, which has no old tab, and when the same tab is entered again.
    if (oldIndex >= 0 && index != oldIndex)
        SoundMap::play(Sound::Click);
    PlayerLocation* location = Global::getInstance()->getLocation();
    // Set before the reply, so that channel checks made meanwhile already use the new channel. The
    // reply then overwrites it with the room the server reports. It doesn't unlock the lists:
    // showTables and showVips do that.
    location->room = static_cast<int8_t>(index + 1);
    Loadings::lockNode(tableList_);
    Loadings::lockNode(vipList_);
    SwitchRoomCommand::send(location->room, guarded(this, [this, location](JoinRoomData* room) {
                                location->room = room->roomId;
                                tableList_->clearSelected();
                                vipList_->clearSelect();
                            }));
}

void GameLobbyScene::registerPushEvents()
{
    ServerAPI::when(Event::RoomTablesUpdate, [this](BufferReader* in) { showTables(RoomTableListData::read(in)); });
    ServerAPI::when(Event::RoomVipsUpdate, [this](BufferReader* in) { showVips(RoomVipListData::read(in)); });
    ServerAPI::when(Event::RoomVipsChanged,
                    [this](BufferReader* in) { vipList_->updateList(RoomVipListData::read(in)->vips); });
    ServerAPI::when(Event::RoomTableUpdate,
                    [this](BufferReader* in) { tableList_->updateTable(RoomTableData::read(in)); });
    ServerAPI::when(Event::RoomTableSizeUpdate, [this](BufferReader* in) {
        // Read into a variable first, because C++ doesn't fix the order in which function
        // arguments are evaluated. Both reads in one call could take the byte before the id. The
        // status update below does the same.
        const int32_t tableId = in->readInt();
        tableList_->updateTableSize(tableId, in->readByte());
    });
    ServerAPI::when(Event::RoomTableStatusUpdate, [this](BufferReader* in) {
        const int32_t tableId = in->readInt();
        tableList_->updateTableStatus(tableId, in->readByte());
    });
    ServerAPI::when(Event::Invitation, [this](BufferReader* in) { whenInvited(InvitationData::read(in)); });
}

// Takes both the push after a channel switch and the reply to readLists, so either one releases
// the lock.
void GameLobbyScene::showTables(RoomTableListData* list)
{
    Loadings::unlockNode(tableList_);
    tableList_->updateList(list->tables);
}

void GameLobbyScene::showVips(RoomVipListData* list)
{
    Loadings::unlockNode(vipList_);
    vipList_->initList(list->vips);
}

// Each list is locked and released separately, so one can be used while the other is still on its
// way.
void GameLobbyScene::readLists()
{
    Loadings::lockNode(tableList_);
    Loadings::lockNode(vipList_);
    GetRoomTablesCommand::send(guarded(this, [this](RoomTableListData* list) { showTables(list); }));
    GetRoomVipsCommand::send(guarded(this, [this](RoomVipListData* list) { showVips(list); }));
}

// An invitation is dropped without notice if the player declines them all or a dialog is already
// open.
void GameLobbyScene::whenInvited(InvitationData* invitation)
{
    if (!SessionData::getInstance()->shouldRejectInvitation() && !getDialogManager()->stillShowedDialog())
        Dialogs::invitation(invitation, askPasswordAndJoin);
}

void GameLobbyScene::openCreateTable()
{
    if (checkValidChannel())
        createDialog_ = Dialogs::createTable(static_cast<int8_t>(channels_->getSelectedIndex() + 1),
                                             [this](CreateTableData* table) { createTable(table); });
}

// The channel is checked again, since gold may have changed while the dialog was open. The screen
// is locked only after the local checks have passed.
void GameLobbyScene::createTable(CreateTableData* table)
{
    if (!checkValidChannel())
        return;
    if (!canCover(table->bet))
        return explain(CreateTableFailedData::create(kCannotCoverNewTable, ""));

    Loadings::lockScreen(true);
    const auto created = [dialog = createDialog_](JoinTableData* reply) {
        // Retains the reply because closing the dialog may run this callback after the reply
        // handler has returned.
        const Callback go = [seat = Retained(reply)] { sitDown(seat); };
        Loadings::unlockScreen();
        // The dialog is held weakly and may be gone or closed by now. The player is then seated at
        // once instead of by way of its closing.
        dialog && !dialog->isClosed() ? dialog->close(true, go) : go();
    };
    CreateTableCommand::send(table, created, explain<CreateTableFailedData>);
}

void GameLobbyScene::joinTableCallback(RoomTableData* table)
{
    if (!checkValidChannel())
        return;
    if (canCover(table->bet))
        askPasswordAndJoin(table);
    else
        explain(JoinTableFailedData::create(JoinTableFailedData::kCannotCoverBet, ""));
}

void GameLobbyScene::askPasswordAndJoin(RoomTableData* table)
{
    // The table id is bound by value and the dialog supplies the password, so the table record
    // needn't outlive this call.
    if (table->hasPassword)
        Dialogs::inputPassword(std::bind_front(joinTable, table->tableId));
    else
        joinTable(table->tableId, {});
}

void GameLobbyScene::joinTable(int32_t tableId, const std::string& password)
{
    Loadings::lockScreen(true);
    // Captures nothing, so the reply doesn't depend on this scene still being there.
    const auto joined = [](JoinTableData* seat) {
        SoundMap::play(Sound::CallJoin);
        sitDown(seat);
    };
    JoinTableCommand::send(tableId, password, joined, explain<JoinTableFailedData>);
}

void GameLobbyScene::quickPlay()
{
    Loadings::lockScreen(true);
    QuickPlayCommand::send(sitDown, [] {
        Loadings::unlockScreen();
        DialogNotice::changeGold(Text::QuickPlayRefused);
    });
}

void GameLobbyScene::search(const std::string& text)
{
    if (text.empty() || !isInteger(text)) {
        searchToast_ = Toasts::top(text.empty() ? Text::TableNumberRequired : Text::TableNumberInvalid);
        return;
    }
    vipList_->clearSelect();
    const int32_t tableId = Formats::toInt(text);
    // The loaded list is tried first, and the server is asked only about a table that isn't in it.
    // The table it finds is put through updateTable before the second scroll, which would
    // otherwise have nothing to scroll to.
    if (tableList_->scrollToTable(tableId))
        return;
    const auto found = [this, tableId](RoomTableData* table) {
        tableList_->updateTable(table);
        tableList_->scrollToTable(tableId);
    };
    FindTableCommand::send(tableId, guarded(this, found),
                           guarded(this, [this] { searchToast_ = Toasts::top(Text::TableNotFound); }));
}

// Either callback may be unset. When the table isn't listed, the profile opens before the missing
// callback runs.
void GameLobbyScene::findVipTalbe(int32_t tableId, int32_t playerId, const Callback& onFound, const Callback& onMissing)
{
    if (tableList_->scrollToTable(tableId))
        return callIfSet(onFound);
    Dialogs::playerInfo(playerId);
    callIfSet(onMissing);
}

void GameLobbyScene::showChatLayer()
{
    chat_->setVisible(true);
    vipList_->setVisible(false);
}

void GameLobbyScene::returnVipList()
{
    chat_->setVisible(false);
    vipList_->setVisible(true);
}

void GameLobbyScene::switchBack()
{
    LeaveGameCommand::send();
    switchScene(SceneId::MainLobby);
}

void GameLobbyScene::resumeReconnect()
{
    ServerAPI::redoPendingEvents();
    // The lists come as pushes, and the link may have lost one, or a change that followed: the room reads them again,
    // after a change of channel that was under way.
    readLists();
}

void GameLobbyScene::resumePause()
{
    // Loading the room again is quicker than replaying all that happened in it.
    if (NetworkHandlerDefault::count() <= AppSettings::getInstance()->getInt(Setting::LobbyMaxQueuedEvents))
        return;
    // Both queues are emptied before the switch, so that nothing belonging to the new request is
    // thrown away. The tab is already selected, hence the extra argument; changeChannel then
    // enters the same room again and locks the lists until they arrive.
    NetworkHandlerDefault::reset();
    ServerAPI::resetPendingEvents();
    channels_->switchTab(channels_->getSelectedIndex(), true);
}

// Changes only the label. The channel and bet checks read the amount from the player info each
// time.
void GameLobbyScene::onGoldChanged(int64_t gold)
{
    gold_->setText(Formats::number(gold));
}

} // namespace tolvy
