#include "network/commands/LobbyCommands.h"

#include "network/commands/Request.h"

namespace tolvy {

void JoinRoomCommand::send(Reply<JoinRoomData> joined)
{
    JoinChannelCommand::send(0, joined);
}

void SwitchRoomCommand::send(int8_t room, Reply<JoinRoomData> joined)
{
    Request(Event::SwitchRoom, Answer::inTurn()).on(Event::SwitchRoomSuccess, joined).write(room).sendRedo();
}

void JoinChannelCommand::send(int8_t channel, Reply<JoinRoomData> joined)
{
    Request(Event::JoinRoom, Answer::inTurn()).on(Event::JoinRoomSuccess, joined).write(channel).sendRedo();
}

void SwitchChannelCommand::send(int8_t channel, Reply<JoinRoomData> joined)
{
    Request(Event::SwitchRoom, Answer::inTurn()).on(Event::JoinRoomSuccess, joined).write(channel).sendRedo();
}

void JoinGameCommand::send(int8_t game, Reply<JoinGameData> joined)
{
    Request(Event::JoinGame, Answer::inTurn()).on(Event::JoinGameSuccess, joined).write(game).sendRedo();
}

void LeaveGameCommand::send()
{
    Request(Event::LeaveGame).sendRedo();
}

void GetRoomTablesCommand::send(Reply<RoomTableListData> listed)
{
    // Its list is the room's, as is the one that follows a change of room unasked.
    Request(Event::GetRoomTables, Answer::inTurn()).on(Event::RoomTablesUpdate, listed).sendRedo();
}

void GetRoomVipsCommand::send(Reply<RoomVipListData> listed)
{
    // Its list is the room's, as is the one that follows a change of room unasked.
    Request(Event::GetRoomVips, Answer::inTurn()).on(Event::RoomVipsUpdate, listed).sendRedo();
}

void GetWaitingTablesCommand::send(Reply<BufferReader> listed)
{
    Request(Event::GetWaitingTables, Answer::inTurn()).on(Event::GetWaitingTables, listed).sendRedo();
}

void FindTableCommand::send(int32_t tableId, Reply<RoomTableData> found, Reply<> missing)
{
    // The lobby pushes a table's row with the same code, for a table that opens or changes its bet.
    Request(Event::FindTable, Answer::inTurn().naming(Event::RoomTableUpdate, "RoomTableData::tableId", tableId))
        .on(Event::RoomTableUpdate, found)
        .on(Event::FindTableFailure, missing)
        .write(tableId)
        .sendRedo();
}

void JoinTableCommand::send(int32_t tableId, const std::string& password, Reply<JoinTableData> joined,
                            Reply<JoinTableFailedData> refused)
{
    // Someone sitting down at the own table is pushed with the same code; the answer names the table after the room.
    Request(Event::JoinTable, Answer::inTurn().naming(Event::JoinTableSuccess, "JoinTableData::tableId", tableId, 1))
        .on(Event::JoinTableSuccess, joined)
        .on(Event::JoinTableFailure, refused)
        .write(tableId, password)
        .sendRedo();
}

void QuickPlayCommand::send(Reply<JoinTableData> joined, Reply<> refused)
{
    Request(Event::QuickPlay, Answer::inTurn())
        .on(Event::JoinTableSuccess, joined)
        .on(Event::JoinTableFailure, refused)
        .sendRedo();
}

void AutoFindTableCommand::send(Reply<JoinTableData> joined, Reply<> refused)
{
    Request(Event::AutoFindTable, Answer::inTurn())
        .on(Event::JoinTableSuccess, joined)
        .on(Event::JoinTableFailure, refused)
        .sendRedo();
}

void CreateTableCommand::send(const CreateTableData* table, Reply<JoinTableData> joined,
                              Reply<CreateTableFailedData> refused)
{
    Request(Event::CreateTable, Answer::inTurn())
        .on(Event::JoinTableSuccess, joined)
        .on(Event::CreateTableFailure, refused)
        .writeRecord(table)
        .sendRedo();
}

} // namespace tolvy
