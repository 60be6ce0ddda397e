/*
 * Builds the samples for entering a room and a table, for the lobby's lists and for stages of a
 * game: starting, dealt, playing and finished. The methods return records, which the scenarios or
 * the send methods of ServerAPIStub can write out, except getGameTableInfoData, which returns a
 * payload already written. The VIP lists and the table list count their table ids up from
 * kFirstTableId, so a VIP's table is found in the list of tables.
 */
#include "devtools/stub/Samples.h"
#include "devtools/stub/StubData.h"
#include "network/wire/BufferWriter.h"

namespace tolvy {
namespace {

using namespace samples;

constexpr int8_t kRoom = 1;
constexpr int32_t kFirstTableId = 1111;
// Entries of getTableList take their bet from an array with one amount per four tables, so a
// length above 16 would read past its end.
constexpr int kListLength = 16;

// The id picks the name as well, and the position picks the avatar. Names repeat after twelve, so
// ids 1 and 13 share one.
TablePlayerData* seated(int32_t playerId, int8_t position, SeatState state, int64_t golds)
{
    auto* player = make<TablePlayerData>();
    player->playerId = playerId;
    player->playerName = name(playerId);
    player->position = position;
    player->state = state;
    player->golds = golds;
    player->avatar = avatar(position);
    return player;
}

} // namespace

JoinGameData* StubData::getJoinGameData()
{
    auto* game = make<JoinGameData>();
    game->gameId = 1;
    return game;
}

JoinRoomData* StubData::getJoinRoomData()
{
    auto* room = make<JoinRoomData>();
    room->roomId = kRoom;
    return room;
}

JoinTableData* StubData::getJoinTableData()
{
    auto* table = make<JoinTableData>();
    table->roomId = kRoom;
    table->tableId = 37;
    return table;
}

RoomVipListData* StubData::getRoomVipListData()
{
    auto* list = make<RoomVipListData>();
    list->vips = listOf(3, [](int index) {
        const int number = index + 1;
        return make<RoomVipData>(number, avatar(number), number, number * 1'000'000, kFirstTableId + index, -1, false);
    });
    return list;
}

RecordList<VipPlayerData> StubData::getVipList()
{
    return listOf(kListLength, [](int index) {
        auto* player = make<VipPlayerData>();
        player->name = name(1);
        player->vipLevel = player->avatarId = static_cast<int8_t>(index + 1);
        player->tableId = kFirstTableId + index;
        return player;
    });
}

RecordList<GameTableData> StubData::getTableList()
{
    return listOf(kListLength, [](int index) {
        constexpr int32_t kBets[] = {1'000'000, 5'000'000, 20'000'000, 100'000'000};
        auto* table = make<GameTableData>();
        table->tableId = kFirstTableId + index;
        // Four tables share a bet, and within each four the size runs from 1 to 4: entry 6 has a
        // bet of 5'000'000, size 3, status 2 and mode 0. Every fourth table is full, its size
        // being equal to maxSize.
        table->money = kBets[index / 4];
        table->size = static_cast<int8_t>(index % 4 + 1);
        table->maxSize = 4;
        table->hasPassword = true;
        table->status = static_cast<int8_t>(index % 4);
        table->mode = static_cast<int8_t>(index % 2);
        return table;
    });
}

TableInfoData* StubData::getGameTableInfo()
{
    auto* table = make<TableInfoData>();
    table->tableId = 73;
    table->bet = 50'000;
    table->maxSize = 4;
    table->jackpot = 3'700;
    return table;
}

BufferWriter* StubData::getGameTableInfoData()
{
    TableInfoData* table = getGameTableInfo();
    // Replaces the 50'000 from getGameTableInfo on this new record only, so other callers still
    // get the lower bet.
    table->bet = 100'000;
    // Seats 0 to 2 hold the players with ids 1 to 3. Seat 3 of the four stays free, and is the one
    // that getTablePlayerData takes.
    table->players =
        listOf(3, [](int seat) { return seated(seat + 1, static_cast<int8_t>(seat), SeatState::Player, 10'000'000); });
    auto* payload = make<BufferWriter>();
    table->writeTo(payload);
    return payload;
}

TablePlayerData* StubData::getTablePlayerData()
{
    TablePlayerData* player = seated(7, 3, SeatState::Owner, 3'700'000);
    player->vipLevel = 7;
    return player;
}

TableSyncData* StubData::getTableSyncStarting()
{
    auto* state = make<TableSyncData>();
    state->status = TableState::Starting;
    state->waitTime = 5;
    return state;
}

TableSyncData* StubData::getTableSyncPlaying()
{
    auto* state = make<TableSyncData>();
    state->status = TableState::Playing;
    // Not in seat order: a player's seat is told by the position field and not by the place in
    // this list.
    state->players = {newTableSyncPlayer(0, 3, false), newTableSyncPlayer(3, 5, false),
                      newTableSyncPlayer(2, 3, false)};
    // The three cards agree with the count given above to seat 0, which is also the active seat.
    state->myCards = CardData::parseCards("9r Kb Kk");
    state->activePos = 0;
    state->lastPos = 1;
    state->lastCards = CardData::parseCards("7b 7n");
    return state;
}

TableSyncPlayerData* StubData::newTableSyncPlayer(int8_t seat, int8_t cardCount, bool passed)
{
    auto* player = make<TableSyncPlayerData>();
    player->position = seat;
    player->cardCount = cardCount;
    player->passed = passed;
    return player;
}

DealCardsData* StubData::getDealCardsData()
{
    auto* deal = make<DealCardsData>();
    // Thirteen cards, listed from the 3 upwards with the 2 after the ace.
    deal->cards = CardData::parseCards("3b 4n 5r 6k 7b 7r 9n 10k Jb Jr Kk Ab 2r");
    return deal;
}

FinishGamePlayerData* StubData::getFinishGamePlayerData(int8_t position, int64_t money, const CardList& cards)
{
    auto* player = make<FinishGamePlayerData>();
    player->position = position;
    player->moneyChange = money;
    player->cards = cards;
    player->playerName = name(1);
    return player;
}

FinishGameData* StubData::getFinishGameData()
{
    auto* result = make<FinishGameData>();
    // Position 0 gains and has no cards, while the others lose and hold six, two and four. The
    // gain is beyond the range of int32_t, so the money has to stay 64 bits wide.
    result->players = {getFinishGamePlayerData(0, 100'000'000'000, {}),
                       getFinishGamePlayerData(1, -200'000'000, CardData::parseCards("4b 8n 8r Qk 2b 2k")),
                       getFinishGamePlayerData(2, -50'000'000, CardData::parseCards("5n 10r")),
                       getFinishGamePlayerData(3, -100'000'000, CardData::parseCards("6b 9k Jn Ar"))};
    return result;
}

} // namespace tolvy
