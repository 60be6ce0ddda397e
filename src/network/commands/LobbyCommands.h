#pragma once

#include "network/commands/Reply.h"
#include "network/data/ErrorRecords.h"
#include "network/data/table/LobbyRecords.h"
#include "network/data/table/TableRecords.h"

namespace tolvy {

/// Enters the room that the server chooses.
struct JoinRoomCommand {
    static void send(Reply<JoinRoomData> joined);
};

/// Moves to another room.
struct SwitchRoomCommand {
    static void send(int8_t room, Reply<JoinRoomData> joined);
};

/// Enters a given money channel.
struct JoinChannelCommand {
    static void send(int8_t channel, Reply<JoinRoomData> joined);
};

/// Moves to another money channel, and is answered as if entering it.
struct SwitchChannelCommand {
    static void send(int8_t channel, Reply<JoinRoomData> joined);
};

/// Enters a game.
struct JoinGameCommand {
    static void send(int8_t game, Reply<JoinGameData> joined);
};

/// Leaves the room for the main lobby.
struct LeaveGameCommand {
    static void send();
};

/// Asks for all tables of the room.
struct GetRoomTablesCommand {
    static void send(Reply<RoomTableListData> listed);
};

/// Asks for the room's VIP players.
struct GetRoomVipsCommand {
    static void send(Reply<RoomVipListData> listed);
};

/// Asks for the tables that wait for players; the reply is a `RoomTableListData`.
struct GetWaitingTablesCommand {
    static void send(Reply<BufferReader> listed);
};

/// Looks a table up by its number.
struct FindTableCommand {
    static void send(int32_t tableId, Reply<RoomTableData> found, Reply<> missing);
};

/// Takes a seat at a given table.
struct JoinTableCommand {
    static void send(int32_t tableId, const std::string& password, Reply<JoinTableData> joined,
                     Reply<JoinTableFailedData> refused);
};

/// Takes any seat in the current room.
struct QuickPlayCommand {
    static void send(Reply<JoinTableData> joined, Reply<> refused);
};

/// Takes any seat in any room.
struct AutoFindTableCommand {
    static void send(Reply<JoinTableData> joined, Reply<> refused);
};

/// Opens a table and sits down at it.
struct CreateTableCommand {
    static void send(const CreateTableData* table, Reply<JoinTableData> joined, Reply<CreateTableFailedData> refused);
};

} // namespace tolvy
