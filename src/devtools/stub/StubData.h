/*
 * Declares static factories for the records that the stub sends in place of a server's; the class
 * itself holds nothing but constants. A scenario asks for a record when its request comes and
 * writes it to a payload at once, well within the record's short life. The longer definitions are
 * split by topic: accounts, gifts and mail in one source file, lobby and table in another,
 * football in a third.
 */
#pragma once

#include "network/data/ErrorRecords.h"
#include "network/data/account/LoginData.h"
#include "network/data/account/ProfileRecords.h"
#include "network/data/minigames/FootballBetRecords.h"
#include "network/data/shop/ShopRecords.h"
#include "network/data/shop/VipRecords.h"
#include "network/data/social/ChatRecords.h"
#include "network/data/social/FriendRecords.h"
#include "network/data/table/GameRecords.h"
#include "network/data/table/LobbyRecords.h"
#include "network/data/table/TableRecords.h"

namespace tolvy {

/// The offline stub's sample records. Each is new, and lives until the end of the frame unless something holds it.
class StubData {
public:
    /// Of every dated record, in milliseconds since 1970.
    static constexpr int64_t kTime = 1'288'087'810'000;
    // The stake of a sample bet when no other is given, and the prize sent for a claimed win. The
    // total in getPlayerCuocData is three times this.
    static constexpr int64_t kBetAmount = 1'800'000;
    /// The one gift code that the stub accepts.
    static constexpr const char* kGiftCode = "20101026";

    // Players
    static LoginData* getLogin();
    static PlayerProfileData* getPlayerProfile();
    static ProfileData* getProfile();
    static RankingData* getRanking(bool friendsOnly);
    // Empty, so a request for the waiting players is answered with a list of none.
    static RecordList<PlayerData> getPlayers() { return {}; }
    static FriendListData* getFriends();
    static EnterFriendsChatData* getChatContacts();
    static ChatHistoryData* getChatHistory();
    static RecordList<ChatData> getChatMessages() { return {}; }

    // Gift codes, the shop and VIP mail
    static MaNhanQuaData* getMaNhanQuaInfoSuccess() { return make<MaNhanQuaData>(MoneyKind::Gold, "3000000"); }
    // A claim is answered with the same contents as the query before it, so the two cannot drift
    // apart.
    static MaNhanQuaData* claimMaNhanQuaSuccess() { return getMaNhanQuaInfoSuccess(); }
    static MaNhanQuaInvalidData* getMaNhanQuaInfoFail() { return make<MaNhanQuaInvalidData>(); }
    static MaNhanQuaInvalidData* claimMaNhanQuaFail() { return getMaNhanQuaInfoFail(); }
    static RecordList<MaNhanQuaData> getMaNhanQuaList();
    static ContentProviderData* getContentProviderData();
    static VipInboxData* getVipInboxData();
    static VipMemberListData* getVipRankingData();
    // The rating depends on mailId; the messages are the same for every mail.
    static VipMailContentData* getMailContentData(int32_t mailId);

    // The lobby
    static JoinGameData* getJoinGameData();
    static JoinRoomData* getJoinRoomData();
    static JoinTableData* getJoinTableData();
    static RoomTableListData* getRoomTableListData() { return make<RoomTableListData>(); }
    static RoomVipListData* getRoomVipListData();
    static RecordList<VipPlayerData> getVipList();
    static RecordList<GameTableData> getTableList();
    // The same sixteen tables as getTableList, with no filter applied.
    static RecordList<GameTableData> getAvaiableTable() { return getTableList(); }

    // The table
    static TableInfoData* getGameTableInfo();
    /// The payload of a table with three players.
    static BufferWriter* getGameTableInfoData();
    static TablePlayerData* getTablePlayerData();
    // Relies on the defaults of TableSyncData, whereas the starting and playing samples set the
    // status themselves.
    static TableSyncData* getTableSyncWaiting() { return make<TableSyncData>(); }
    static TableSyncData* getTableSyncStarting();
    static TableSyncData* getTableSyncPlaying();
    static TableSyncPlayerData* newTableSyncPlayer(int8_t seat, int8_t cardCount, bool passed);
    static DealCardsData* getDealCardsData();
    // The money is a change and not a balance, so a loser's is negative.
    static FinishGamePlayerData* getFinishGamePlayerData(int8_t position, int64_t money, const CardList& cards);
    static FinishGameData* getFinishGameData();

    // Football
    static FootballBetInfoData* getFootBetInfoData();
    static FootballMatchListData* getAllMatchData();
    static PlayerCuocListData* getAllPlayerCuocData();
    static SystermCuocListData* getAllSystermCuocData();
    static PlayerCuocData* getPlayerCuocData();
    static WinCuocListData* getAllWiningCuocData();
};

} // namespace tolvy
