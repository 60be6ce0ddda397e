/*
 * Describes joining, opening and following a table. The table's settings hold a list of seated
 * players that can be searched by seat or id and changed as people leave. The sync record is
 * conditional: its status, and then the last seat to play, decide which fields follow, so those
 * must be handled before what depends on them.
 */
#include "network/data/table/TableRecords.h"

#include "core/util/Log.h"
#include "network/data/Fields.h"

namespace tolvy {

void JoinTableData::describe(Fields& wire)
{
    wire(roomId, tableId);
}

void CreateTableData::describe(Fields& wire)
{
    wire(bet, mode, maxSize, password);
}

void TablePlayerData::describe(Fields& wire)
{
    wire(playerId, playerName, position, state, golds, avatar, vipLevel);
}

void TableInfoData::describe(Fields& wire)
{
    wire(tableId, bet, maxSize, mode, jackpot);
    wire.list(players);
    wire(gameNumber, taxRate);
}

TablePlayerData* TableInfoData::getPlayer(int8_t position) const
{
    return findRecord(players, &TablePlayerData::position, position);
}

TablePlayerData* TableInfoData::getPlayer(int32_t playerId) const
{
    return findRecord(players, &TablePlayerData::playerId, playerId);
}

Retained<TablePlayerData> TableInfoData::removePlayer(int8_t position)
{
    // Held in a `Retained` before the erase, because the list may own the last reference and the
    // caller still needs the player.
    Retained<TablePlayerData> player = getPlayer(position);
    if (player)
        std::erase(players, player);
    return player;
}

void TableSyncPlayerData::describe(Fields& wire)
{
    wire(position, cardCount, passed);
}

void TableSyncData::describe(Fields& wire)
{
    // The status comes first because it selects the rest: `Starting` adds only a wait time,
    // `Playing` the whole state of play, and other values add nothing.
    wire(status);
    if (status == TableState::Starting)
        wire(waitTime);
    if (status == TableState::Playing) {
        wire.list(players);
        wire(myCards, leaveRequested, activePos, activeTimeLeft, lastPos);
        // A negative seat means that no cards follow. `lastCards` is then left as it was, so check
        // `lastPos` before using it.
        if (lastPos >= 0)
            wire(lastCards);
    }
    if (wire.isReading())
        writeLog();
}

void TableSyncData::writeLog() const
{
    debug("TableSyncData");
    debug("- status: %d", static_cast<int>(status));
    if (status == TableState::Starting)
        debug("- wait-time: %d", waitTime);
    // The fields logged below are read only while playing; in other states they would show
    // defaults or older values.
    if (status != TableState::Playing)
        return;
    debug("- players: %d", players.size());
    for (const TableSyncPlayerData* player : players)
        debug("  + %d - %d - %d", player->position, player->cardCount, player->passed);
    debug("- my-cards: %s", CardData::toString(myCards));
    debug("- leave-requested: %d", leaveRequested);
    debug("- active-pos: %d", activePos);
    debug("- active-time-left: %d", activeTimeLeft);
    debug("- last-pos: %d", lastPos);
    debug("- last-cards: %s", CardData::toString(lastCards));
}

void JoinGameData::describe(Fields& wire)
{
    wire(gameId);
    wire.list(values);
}

} // namespace tolvy
