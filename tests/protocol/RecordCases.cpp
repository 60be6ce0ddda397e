/*
 * Lists sample payloads for the network records, family by family, with the field values that
 * reading them must give. A payload is hexadecimal text with quoted strings; numbers are
 * big-endian, and a string follows its two-byte length. A row is read and then written back, so it
 * may hold only bytes that the record writes again unchanged. The event code in a row matters
 * where one record has several layouts. In the expected text an avatar appears as #index or
 * @picture, and a list in brackets.
 */
#include "network/data/ErrorRecords.h"
#include "network/data/account/LoginData.h"
#include "network/data/account/NoticeRecords.h"
#include "network/data/account/ProfileRecords.h"
#include "network/data/account/UserRecords.h"
#include "network/data/minigames/FlipCoinPlayerInfo.h"
#include "network/data/minigames/FootballBetRecords.h"
#include "network/data/shop/ShopRecords.h"
#include "network/data/shop/VipRecords.h"
#include "network/data/social/ChatRecords.h"
#include "network/data/social/FriendRecords.h"
#include "network/data/table/GameRecords.h"
#include "network/data/table/LobbyRecords.h"
#include "network/data/table/TableRecords.h"
#include "protocol/RecordCase.h"

namespace tolvy {
namespace {

// Stops after the caption, because what follows depends on the message: a four-byte distance in
// the friend list (ffffffff is -1), or one byte of unread messages under code 37 (c8 is 200). The
// 0002 after the online byte is an avatar, kind 0 and index 2, not a two-byte number.
const std::string kFriend = "00000001 0002 'An' 01 0002 0000000000000003 04 0002 'hi'";
// The match that the football rows share: match 1, team 2 'A' against team 3 'B', start time 4 and
// the favourite 2. The blanks at both ends only keep the joined payloads readable.
const std::string kFixture = " 00000001 00000002 0001 'A' 00000003 0001 'B' 0000000000000004 02 ";

std::string showFriend(const FriendData* r)
{
    return show(r->friendId, r->friendName, r->online, r->avatar, r->golds, r->flagByte, r->caption, r->unreadCount,
                r->distance);
}

// Shows both lines and all the ratios, so that a value read into the wrong slot is noticed. A slot
// that the payload does not fill keeps its default, which is 0 for the first four ratios and 600
// for the last.
std::string showOdds(const FootballMatchData* r)
{
    return show(r->status, r->keoTrenDuoiValue.value, r->keoTaiXiuValue.value, EACH(r->ratios, e.value));
}

// Reaches the match through the bet's `keo`, so both pointers must be set whatever the kind of
// bet. The scores read -1 when the payload has none.
std::string showBet(const CuocData* r)
{
    return show(r->cuocId, r->keo->kind, r->keo->match->team2Name, showOdds(r->keo->match), r->keo->score1,
                r->keo->score2, r->amount);
}

// clang-format off
std::vector<RecordCase> accountRecords()
{
    // Flag bytes carry seven flags each, and their top bit says that another byte follows. In 81
    // 04 flag 0 is on, flag 7 is bit 0 of the second byte and off, and flag 9 is its bit 2 and on.
    // The golds 0000000200000000 are 2^33, which would be lost in 32 bits. The second login has 00
    // for isInGame, so no room or table follows and both stay 0. The single byte 13 of the main
    // profile is 10011 in binary, read from the lowest bit as the switches 1, 1, 0, 0, 1.
    return {
        RECORD(AvatarData, 0, "00 05", "0 5 ''", r->kind, r->index, r->picture),
        RECORD(AvatarData, 0, "01 0003 'pic'", "1 0 pic", r->kind, r->index, r->picture),
        RECORD(FlagData, 0, "81 04", "1 1 0 1", r->isComplete(), r->isOn(0), r->isOn(7), r->isOn(9)),
        RECORD(GeneralErrorData, 0, "fe 0002 'no'", "-2 no", r->code, r->message),
        RECORD(CreateTableFailedData, 226, "01 0002 'no'", "1 no", r->code, r->message),
        RECORD(JoinTableFailedData, 10, "02 0002 'no'", "2 no", r->code, r->message),
        RECORD(MaNhanQuaInvalidData, 33, "03 0002 'no'", "3 no", r->code, r->message),
        RECORD(ClaimWinCuocFailureData, 112, "04 0002 'no'", "4 no", r->code, r->message),
        RECORD(PlaceCuocFailureData, 113, "05 0002 'no'", "5 no", r->code, r->message),
        RECORD(LoginData, 3,
               "00000001 0002 'An' 0000000200000000 00000003 0004 05 00000006 0002 'an' 0002 'pw' 8104 07 01 08 c8",
               "1 An 8589934592 3 #4 5 6 an pw [129, 4] 7 1 8 200",
               r->playerId, r->playerName, r->golds, r->coins, r->avatar, r->vipLevel, r->chargedCoin, r->loginName,
               r->loginPassword, r->features, r->hidePayment, r->isInGame, r->roomId, r->tableId),
        RECORD(LoginData, 3, "00000001 0000 0000000000000002 00000003 0004 05 00000006 0000 0000 00 07 00",
               "7 0 0 0", r->hidePayment, r->isInGame, r->roomId, r->tableId),
        RECORD(LoginFailureData, 5, "ff", "-1", r->code),
        RECORD(ResumeData, 9, "01 00000102", "1 258", r->roomId, r->tableId),
        RECORD(RankingData, 115, "00000009 01 00000001 0002 'An' 0000000000000002 01 0001 'p'", "9 [1 An 2 @p]",
               r->myRank, EACH(r->players, e->playerId, e->playerName, e->golds, e->avatar)),
        RECORD(ProfileData, 99,
               "00000001 0002 'An' 0000000000000002 00000003 0004 00000005 00000006 01 07 00000008 00000009 0000000a",
               "1 An 2 3 #4 5 6 [7 8 9 10 0]",
               r->playerId, r->playerName, r->golds, r->coins, r->avatar, r->firstCount, r->secondCount,
               EACH(r->games, e->gameId, e->firstValue, e->secondValue, e->thirdValue, e->marked)),
        RECORD(PlayerProfileData, 238,
               "00000001 0002 'An' 0002 03 0000000000000004 00000005 00000006 00000007 0002 'hi' 01",
               "1 An #2 3 4 5 6 7 hi 1", r->playerId, r->playerName, r->avatar, r->vipLevel, r->golds, r->coins,
               r->firstCount, r->secondCount, r->caption, r->isFriend),
        RECORD(MainProfileData, 211, "13", "[1, 1, 0, 0, 1]", EACH(r->switches, e)),
        RECORD(NotificationData, 136, "02 01 0000000000000005 03 0000000000000007", "[1 5, 3 7]",
               EACH(r->counters, e.first, e.second)),
        RECORD(InformPlayerData, 185, "0005 'chào'", "chào", r->text),
        RECORD(DialogWebviewData, 135, "0001 't' 0003 'url'", "t url", r->title, r->url),
        RECORD(UserProfileData, 0,
               "0001 'u' 00000001 00000002 03 0002 'An' 00000004 00000005 0001 's'"
               "00000001 06 00000007 00000008 00000009", "u 1 2 3 An 4 5 s [6 7 8 9]",
               r->userId, r->coins, r->xCoins, r->avatarId, r->userName, r->winCount, r->loseCount, r->status,
               EACH(r->playedGames, e->gameId, e->coins, e->winCoins, e->loseCoins)),
        RECORD(UserPlayedGameData, 0, "", "0", r->gameId),
    };
}

// Lists open with their own count, and its width differs: one byte for the players at a table, two
// for the tables of a room, four in the lobby records. A row with the wrong width would shift the
// fields behind it.
std::vector<RecordCase> tableRecords()
{
    // The status decides how a table sync goes on. With 03 nothing follows, with 01 a waiting
    // time, and with 02 the players, the own cards, the turn and the last cards played. There 14
    // is 20 seconds left and 37 is card 55; a last seat of ff is -1 and ends the payload without a
    // card list. A room's table packs its state into two bytes from the lowest bit: 0164 gives 4
    // players in three bits, size 4 in three, a password in one, status 2 in two and mode 0. With
    // 0010 there are no players, so the table counts as empty.
    return {
        RECORD(JoinTableData, 7, "01 00000102", "1 258", r->roomId, r->tableId),
        RECORD(CreateTableData, 30, "0000000100000000 01 04 0002 'pw'", "4294967296 1 4 pw",
               r->bet, r->mode, r->maxSize, r->password),
        RECORD(TableInfoData, 59,
               "00000001 0000000000000002 03 04 0000000000000005 01 00000006 0002 'An' 03 02 0000000000000007 0008 09"
               "0a 0b", "1 2 3 4 5 [6 An 3 2 7 #8 9] 10 11", r->tableId, r->bet, r->maxSize, r->mode, r->jackpot,
               EACH(r->players, e->playerId, e->playerName, e->position, e->state, e->golds, e->avatar, e->vipLevel),
               r->gameNumber, r->taxRate),
        RECORD(TableSyncData, 51, "03", "3 0", r->status, r->waitTime),
        RECORD(TableSyncData, 51, "01 09", "1 9", r->status, r->waitTime),
        RECORD(TableSyncData, 51, "02 02 00 0d 00 03 05 01 02 0c0d 01 03 14 00 01 37",
               "[0 13 0, 3 5 1] [12, 13] 1 3 20 0 [55]", EACH(r->players, e->position, e->cardCount, e->passed),
               r->myCards, r->leaveRequested, r->activePos, r->activeTimeLeft, r->lastPos, r->lastCards),
        RECORD(TableSyncData, 51, "02 00 00 00 01 14 ff", "-1 []", r->lastPos, r->lastCards),
        RECORD(JoinGameData, 70, "01 02 03 04", "1 [3, 4]", r->gameId, EACH(r->values, e)),
        RECORD(DealCardsData, 25, "02 02 0c37 07 0d", "2 [12, 55] 7 13",
               r->activePos, r->cards, r->gameNumber, r->dealtSeats->get(0, 8)),
        RECORD(FinishGameData, 36, "01 02 01 0000000000000064 00 02 ffffffffffffff9c 02 0c0d",
               "1 [1 100 [], 2 -100 [12, 13]]", r->winnerPos, EACH(r->players, e->position, e->moneyChange, e->cards)),
        RECORD(SlashData, 34, "01 02 0000000000000003", "1 2 3", r->fromPos, r->toPos, r->amount),
        RECORD(JackpotUpdateData, 100, "0000000000000102", "258", r->amount),
        RECORD(JackpotWinData, 98, "01 0000000000000002", "1 2", r->position, r->amount),
        RECORD(AutoWinData, 0, "01 0000000000000002 01 0c", "1 2 [12]", r->position, r->amount, r->cards),
        RECORD(ThoiData, 0, "01 0000000000000002", "1 2", r->position, r->amount),
        RECORD(RoomTableListData, 22,
               "0003 00000001 0000000000000002 0285 00000003 0000000000000004 0164 00000005 0000000000000006 0010",
               "[1 2 5 0 0 1 1 0, 3 4 4 4 1 2 0 0, 5 6 0 2 0 0 0 1]",
               EACH(r->tables, e->tableId, e->bet, e->players, e->maxSize, e->hasPassword, e->status, e->mode,
                    e->isEmpty)),
        RECORD(RoomVipListData, 31, "01 00000001 0002 0000000000000003 00000004 00000007", "[1 #2 3 4 7]",
               EACH(r->vips, e->playerId, e->avatar, e->golds, e->tableId, e->replacesId)),
        RECORD(JoinRoomData, 42, "03", "3", r->roomId),
        RECORD(InvitationData, 67, "02 00000003 0000000000000004 00 0002 'An' 01", "2 3 4 0 An 1",
               r->roomId, r->tableId, r->bet, r->mode, r->inviterName, r->hasPassword),
        RECORD(GameLobbyTableData, 0, "00000001 00000002 00000003 a3", "[2 3 3 4 0 1 1]",
               EACH(r->tables, e->tableId, e->money, e->size, e->maxSize, e->hasPassword, e->status, e->mode)),
        RECORD(GameLobbyVipPlayerData, 0, "00000001 0002 'An' 02 03 00000004", "[An 2 3 4]",
               EACH(r->vipPlayers, e->name, e->avatarId, e->vipLevel, e->tableId)),
    };
}

// Some expected values are not in the payload at all: a chat history entry gets type 3 and sender
// -1 from the reader, and `mine` is 0 in the chat rows because the sender, 42, is not the
// signed-in player.
std::vector<RecordCase> socialRecords()
{
    // A chat message carries the extra number only with type 4. With type 2 the payload ends at
    // the type and `extra` reads -1. The friend rows add their own tail to the shared text: the
    // list ends in a distance, the chat contacts in the unread count c8, which is 200 because that
    // byte is unsigned.
    return {
        RECORD(ChatData, 23, "0002 'hi' 0000002a 0002 'An' 02", "hi 42 An 2 -1 0",
               r->text, r->senderId, r->senderName, r->type, r->extra, r->mine),
        RECORD(ChatData, 23, "0002 'hi' 0000002a 0002 'An' 04 00000009", "4 9", r->type, r->extra),
        RECORD(ChatHistoryData, 39, "02 01 0001 'a' 00 0001 'b'", "[1 a 3 -1, 0 b 3 -1]",
               EACH(r->messages, e->mine, e->text, e->type, e->senderId)),
        RECORD(FriendListData, 89, "01" + kFriend + "ffffffff", "[1 An 1 #2 3 4 hi 0 -1]",
               EACH(r->friends, showFriend(e))),
        RECORD(FriendData, 37, kFriend + "05", "1 An 1 #2 3 4 hi 5 0", showFriend(r)),
        RECORD(EnterFriendsChatData, 37, "0002 'me' 01" + kFriend + "c8", "me [1 An 1 #2 3 4 hi 200 0]",
               r->caption, EACH(r->contacts, showFriend(e))),
        RECORD(FacebookInviteData, 153, "00000001 00000002", "1 2", r->invitedCount, r->bonusGold),
    };
}

// Several of these payloads end early on purpose, and the writer has to leave out the same fields
// that the reader found missing.
std::vector<RecordCase> shopRecords()
{
    // In the 202 rows an amount follows status 1 (0000c350 is 50000), while status ff is -1 and
    // stands alone, leaving the amount at 0. Mail content with no items may also lack the rating,
    // which then reads -1 rather than 0. The warning flags 8100 take two bytes because the top bit
    // of 81 announces the second one.
    return {
        RECORD(BuyItemSuccessData, 127, "0000000000000001 00000002", "1 2", r->golds, r->coinCost),
        RECORD(BuyItemFailureData, 252, "04", "4", r->code),
        RECORD(ContentProviderData, 204, "01 01 02 0000000000000003 00000004 0002 '87' 0003 'NAP' 8100 05",
               "[1 2 3 4 87 NAP] [129, 0] [5]",
               EACH(r->smsPacks->packs, e->position, e->packKind, e->golds, e->price, e->shortCode, e->smsText),
               r->warningFlags, r->disabledProviders),
        RECORD(NTData, 202, "01 0000c350", "1 50000", r->status, r->amount),
        RECORD(NTData, 202, "ff", "-1 0", r->status, r->amount),
        RECORD(MaNhanQuaData, 32, "07 0002 '30'", "7 30", r->giftType, r->message),
        RECORD(VipInboxData, 169, "01 00000002 0001 's' 0001 't' 0000000000000003 01", "[2 s t 3 1]",
               EACH(r->mails, e->mailId, e->sender, e->title, e->time, e->isRead)),
        RECORD(VipMailContentData, 173, "01 01 0002 'hi' 0000000000000003 02", "[1 hi 3] 2",
               EACH(r->items, e->fromPlayer, e->text, e->time), r->rating),
        RECORD(VipMailContentData, 173, "00", "-1", r->rating),
        RECORD(VipMemberListData, 175, "00000009 01 00000001 0002 'An' 0002 0000000000000003 04", "9 [1 An #2 3 4]",
               r->myRank, EACH(r->members, e->playerId, e->playerName, e->avatar, e->golds, e->vipLevel)),
        RECORD(VipLevelData, 0, "01 00000002 00000003 00000004 00000005 0000000000000006", "1 2 3 4 5 6",
               r->level, r->firstValue, r->secondValue, r->thirdValue, r->specialDeal->price, r->specialDeal->golds),
    };
}

// The same bet is laid out differently in each football message, so a change to one reader needs
// its own row here. An exact score, for instance, takes two bytes per team under code 108 but four
// under code 104.
std::vector<RecordCase> miniGameRecords()
{
    // The kind of a bet picks the slots that its numbers go to. Kinds 0 and 1 fill the first line
    // value, 2 and 3 the second, and 4 the two scores. Under code 104, kind 0 also puts 5f, which
    // is 95, into ratio 0, and kind 3 puts ffffffa1, which is -95, into ratio 3. The match list
    // has no status byte, yet its matches read status 1. A coin flip payload may stop after the
    // game state; the levels are then empty, and the writer adds no count for them.
    return {
        RECORD(FlipCoinPlayerInfo, 50, "0000000000000001 0000000000000002 ffffffff 04 01 05 0000000000000006",
               "1 2 -1 4 [5 6]", r->golds, r->totalAmount, r->rank, r->gameState,
               EACH(r->betLevels, e.levelId, e.stake)),
        RECORD(FlipCoinPlayerInfo, 50, "0000000000000001 0000000000000002 00000003 04", "0", r->betLevels.size()),
        RECORD(FootballMatchListData, 103,
               "01" + kFixture + "0000004b 0000000a 0000000b 000000fa 0000000c 0000000d 0000000e",
               "[1 2 A 3 B 4 2 1 75 250 [10, 11, 12, 13, 14]]",
               EACH(r->matches, e->matchId, e->team1Id, e->team1Name, e->team2Id, e->team2Name, e->startTime,
                    e->favourite, showOdds(e))),
        RECORD(PlayerCuocData, 108,
               "0001 0002 'An' 00000002 0000000000000003 03"
               "00000005 01" + kFixture + "0000004b 0000000000000009"
               "00000006 04" + kFixture + "0002 0001 0000000000000009"
               "00000007 ff" + kFixture + "0000000000000009",
               "#1 An 2 3 [5 1 B 0 75 0 [0, 0, 0, 0, 600] -1 -1 9, 6 4 B 0 0 0 [0, 0, 0, 0, 600] 2 1 9, "
               "7 -1 B 0 0 0 [0, 0, 0, 0, 600] -1 -1 9]",
               r->avatar, r->playerName, r->headerCount, r->headerAmount, EACH(r->cuocs, showBet(e))),
        RECORD(SystermCuocListData, 105, "01 00000005 02" + kFixture + "000000fa 00000007 0002 'An' 0000000000000009",
               "[5 2 B 0 0 250 [0, 0, 0, 0, 600] -1 -1 9 7 An]", EACH(r->cuocs, showBet(e), e->playerId, e->playerName)),
        RECORD(PlayerCuocListData, 104,
               "03 00000005 00" + kFixture + "01 0000004b 0000005f 0000000000000009 0000000000000000 ffff ffff"
               "00000006 03" + kFixture + "02 000000fa ffffffa1 0000000000000009 0000000000000000 ffff ffff"
               "00000007 04" + kFixture + "03 00000002 00000001 0000000000000009 0000000000000008 0003 0004",
               "[5 0 B 1 75 0 [95, 0, 0, 0, 600] -1 -1 9 0 -1 -1, 6 3 B 2 0 250 [0, 0, 0, -95, 600] -1 -1 9 0 -1 -1, "
               "7 4 B 3 0 0 [0, 0, 0, 0, 600] 2 1 9 8 3 4]",
               EACH(r->cuocs, showBet(e), e->winAmount, e->finalScore1, e->finalScore2)),
        RECORD(WinCuocListData, 106, "01 00000005 04" + kFixture + "0000000000000008 0003 'won' 01",
               "[5 4 B 0 0 0 [0, 0, 0, 0, 600] -1 -1 0 8 won 1]",
               EACH(r->cuocs, showBet(e->cuoc), e->cuoc->winAmount, e->cuoc->note, e->claimed)),
        RECORD(PlaceCuocData, 107, "0000000000000102", "258", r->amount),
        RECORD(ClaimWinCuocData, 109, "0000000000000001 00000002", "1 2", r->golds, r->rank),
        RECORD(FootballBetInfoData, 110, "0000000000000001 fffffffffffffffe 00000003 0004", "1 -2 3 4",
               r->firstTotal, r->secondTotal, r->rank, r->unclaimedCount),
    };
}
// clang-format on

} // namespace

// Call this from a running test, not from a static initialiser elsewhere: the shared strings above
// are themselves set up at startup, in no fixed order across source files.
std::vector<RecordCase> wellFormedRecords()
{
    std::vector<RecordCase> cases;
    // The braced list lives as long as the loop, so the families can be taken by reference. Its
    // elements are const, which is why the cases are copied and not moved.
    for (const auto& family : {accountRecords(), tableRecords(), socialRecords(), shopRecords(), miniGameRecords()})
        cases.insert(cases.end(), family.begin(), family.end());
    return cases;
}

} // namespace tolvy
