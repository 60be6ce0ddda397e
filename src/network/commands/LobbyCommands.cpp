#include "network/commands/LobbyCommands.h"

#include "network/commands/Request.h"

namespace tolvy {

void JoinRoomCommand::send(Reply<JoinRoomData> joined)
{
    JoinChannelCommand::send(0, joined);
}

void SwitchRoomCommand::send(int8_t room, Reply<JoinRoomData> joined)
{
    Request(Event::SwitchRoom).on(Event::SwitchRoomSuccess, joined).write(room).sendRedo();
}

void JoinChannelCommand::send(int8_t channel, Reply<JoinRoomData> joined)
{
    Request(Event::JoinRoom).on(Event::JoinRoomSuccess, joined).write(channel).sendRedo();
}

void SwitchChannelCommand::send(int8_t channel, Reply<JoinRoomData> joined)
{
    Request(Event::SwitchRoom).on(Event::JoinRoomSuccess, joined).write(channel).sendRedo();
}

void JoinGameCommand::send(int8_t game, Reply<JoinGameData> joined)
{
    Request(Event::JoinGame).on(Event::JoinGameSuccess, joined).write(game).sendRedo();
}

void LeaveGameCommand::send()
{
    Request(Event::LeaveGame).sendRedo();
}

void GetRoomTablesCommand::send(Reply<RoomTableListData> listed)
{
    Request(Event::GetRoomTables).on(Event::RoomTablesUpdate, listed).sendRedo();
}

void GetRoomVipsCommand::send(Reply<RoomVipListData> listed)
{
    Request(Event::GetRoomVips).on(Event::RoomVipsUpdate, listed).sendRedo();
}

void GetWaitingTablesCommand::send(Reply<BufferReader> listed)
{
    Request(Event::GetWaitingTables).on(Event::GetWaitingTables, listed).sendRedo();
}

void FindTableCommand::send(int32_t tableId, Reply<RoomTableData> found, Reply<> missing)
{
    Request(Event::FindTable)
        .on(Event::RoomTableUpdate, found)
        .on(Event::FindTableFailure, missing)
        .write(tableId)
        .sendRedo();
}

void JoinTableCommand::send(int32_t tableId, const std::string& password, Reply<JoinTableData> joined,
                            Reply<JoinTableFailedData> refused)
{
    Request(Event::JoinTable)
        .on(Event::JoinTableSuccess, joined)
        .on(Event::JoinTableFailure, refused)
        .write(tableId, password)
        .sendRedo();
}

void QuickPlayCommand::send(Reply<JoinTableData> joined, Reply<> refused)
{
    Request(Event::QuickPlay).on(Event::JoinTableSuccess, joined).on(Event::JoinTableFailure, refused).sendRedo();
}

void AutoFindTableCommand::send(Reply<JoinTableData> joined, Reply<> refused)
{
    Request(Event::AutoFindTable).on(Event::JoinTableSuccess, joined).on(Event::JoinTableFailure, refused).sendRedo();
}

void CreateTableCommand::send(const CreateTableData* table, Reply<JoinTableData> joined,
                              Reply<CreateTableFailedData> refused)
{
    Request(Event::CreateTable)
        .on(Event::JoinTableSuccess, joined)
        .on(Event::CreateTableFailure, refused)
        .writeRecord(table)
        .sendRedo();
}

} // namespace tolvy
