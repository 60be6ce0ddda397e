/*
 * Registers what the stub replies to each request, with one init method per group of screens, and
 * provides senders for table messages that go out without a request. A scenario may read the
 * request's payload; it then takes a sample record or plain values, writes them to a BufferWriter
 * and hands that to ServerAPIStub::response. The respond helpers differ only in how they fill the
 * payload. Requests are answered here only after the init method that covers them has been called,
 * and calling it again just replaces the same entries.
 */
#include "core/util/Log.h"
#include "devtools/stub/ServerAPIStub.h"
#include "devtools/stub/StubData.h"
#include "network/data/Fields.h"
#include "network/wire/Events.h"

namespace tolvy {
namespace {

// Inclusive: a bet of 200'000 is accepted and one of 200'001 is refused.
constexpr int64_t kHighestAcceptedBet = 200'000;
// The type matters as much as the value: respond writes each value in the form of its type, so a
// wider constant would change the payload.
constexpr int8_t kUnspecifiedFailure = 0;
constexpr int8_t kFromPlayer = 1;

/// Responds with the values, each in the wire form of its type.
template <class... Values>
void respond(Event event, Values... values)
{
    BufferWriter payload;
    Fields(payload, Events::get(event))(values...);
    ServerAPIStub::response(Events::get(event), &payload);
}

// The code goes to writeTo as well as to the message, so the record is told which event it is
// being written for.
void respondWith(Event event, const RecordBase* record)
{
    BufferWriter payload;
    record->writeTo(&payload, Events::get(event));
    ServerAPIStub::response(Events::get(event), &payload);
}

// Entry is deduced from the list's type, so even an empty list, such as that of getPlayers, finds
// the right writeArray.
template <class Entry>
void respondWithArray(Event event, const RecordList<Entry>& entries)
{
    BufferWriter payload;
    Entry::writeArray(&payload, entries);
    ServerAPIStub::response(Events::get(event), &payload);
}

} // namespace

void ServerAPIStub::answer(Event request, Event reply, std::function<const RecordBase*()> sample)
{
    // The sample function is stored and called anew for each request. A record made here at
    // registration could be gone when the request came, as sample records live only until the end
    // of the frame unless held.
    on(request, [reply, sample = std::move(sample)](BufferReader*) { respondWith(reply, sample()); });
}

void ServerAPIStub::initLoginStubs()
{
    for (const Event request : {Event::Login, Event::LoginFacebook, Event::Register}) {
        answer(request, Event::LoginSuccess, [] {
            debug("ServerAPIStub::onLoginSuccess");
            return StubData::getLogin();
        });
    }
    on(Event::ForgotPassword, [](BufferReader*) { respond(Event::ForgotPassword, StubData::getLogin()->loginName); });
}

void ServerAPIStub::initHomeStubs()
{
    answer(Event::AutoFindTable, Event::JoinTableSuccess, StubData::getJoinTableData);
    answer(Event::JoinGame, Event::JoinGameSuccess, StubData::getJoinGameData);
}

void ServerAPIStub::initLobbyStubs()
{
    // One request, three messages, queued in this order: the room itself, then its tables, then
    // its VIPs. The last two can also be requested alone through the answers below.
    on(Event::SwitchRoom, [](BufferReader*) {
        respondWith(Event::SwitchRoomSuccess, StubData::getJoinRoomData());
        respondWith(Event::RoomTablesUpdate, StubData::getRoomTableListData());
        respondWith(Event::RoomVipsUpdate, StubData::getRoomVipListData());
    });
    answer(Event::GetRoomTables, Event::RoomTablesUpdate, StubData::getRoomTableListData);
    answer(Event::GetRoomVips, Event::RoomVipsUpdate, StubData::getRoomVipListData);
    for (const Event request : {Event::CreateTable, Event::QuickPlay, Event::JoinTable})
        answer(request, Event::JoinTableSuccess, StubData::getJoinTableData);
}

void ServerAPIStub::initProfileStubs()
{
    answer(Event::GetProfile, Event::GetProfile, StubData::getProfile);
}

void ServerAPIStub::initMaNhanQuaStubs()
{
    on(Event::GetMaNhanQuaList,
       [](BufferReader*) { respondWithArray(Event::GetMaNhanQuaList, StubData::getMaNhanQuaList()); });
    on(Event::GetMaNhanQua, [](BufferReader* in) {
        if (in->readString() == StubData::kGiftCode)
            respondWith(Event::GetMaNhanQua, StubData::getMaNhanQuaInfoSuccess());
        else
            respondWith(Event::GetMaNhanQuaFailure, StubData::getMaNhanQuaInfoFail());
    });
    on(Event::ClaimMaNhanQua, [](BufferReader* in) {
        if (in->readString() == StubData::kGiftCode)
            respondWith(Event::ClaimMaNhanQua, StubData::claimMaNhanQuaSuccess());
        else
            respondWith(Event::ClaimMaNhanQuaFailure, StubData::claimMaNhanQuaFail());
    });
}

void ServerAPIStub::initFriendStubs()
{
    answer(Event::GetChatContacts, Event::GetChatContacts, StubData::getChatContacts);
    answer(Event::GetChatHistory, Event::GetChatHistory, StubData::getChatHistory);
    // The reply uses the request's own event, and no search text is read, so every search finds
    // the same five friends.
    for (const Event request : {Event::GetFriends, Event::SearchFriendName, Event::SearchFriendNearby})
        answer(request, request, StubData::getFriends);
    // Sends the number from the request back unchanged, so any friend request succeeds.
    on(Event::RequestFriend, [](BufferReader* in) { respond(Event::RequestFriendSuccess, in->readInt()); });
}

void ServerAPIStub::initIngameStubs()
{
    on(Event::GetWaitingPlayers,
       [](BufferReader*) { respondWithArray(Event::WaitingPlayers, StubData::getPlayers()); });
    answer(Event::GetWaitingTables, Event::GetWaitingTables, StubData::getRoomTableListData);
}

void ServerAPIStub::initLeaderStubs()
{
    answer(Event::GetTopRichest, Event::GetTopRichest, [] { return StubData::getRanking(true); });
}

void ServerAPIStub::initFootballBetStub()
{
    answer(Event::FootballMatches, Event::FootballMatches, StubData::getAllMatchData);
    answer(Event::FootballOwnCuocs, Event::FootballOwnCuocs, StubData::getAllPlayerCuocData);
    answer(Event::FootballLatestCuocs, Event::FootballLatestCuocs, StubData::getAllSystermCuocData);
    answer(Event::FootballWinningCuocs, Event::FootballWinningCuocs, StubData::getAllWiningCuocData);
    answer(Event::FootballPlayerCuocs, Event::FootballPlayerCuocs, StubData::getPlayerCuocData);
    answer(Event::FootballBetInfo, Event::FootballBetInfo, StubData::getFootBetInfoData);
    on(Event::FootballPlaceCuoc, [](BufferReader* in) {
        int32_t matchId = 0;
        KeoKind kind{};
        int64_t amount = 0;
        // Fields are read in argument order, so this must be the order in which the client writes
        // them. The kind plays no part in the decision, but has to be read to reach the amount.
        Fields{*in}(matchId, kind, amount);
        if (amount > kHighestAcceptedBet)
            respond(Event::FootballPlaceCuocFailure, kUnspecifiedFailure);
        else
            respond(Event::FootballPlaceCuoc, amount);
    });
    on(Event::FootballClaimWinCuoc, [](BufferReader* in) {
        // Odd numbers are paid and even ones refused, so both outcomes can be reached. The test is
        // against 0 and not 1 because -3 % 2 is -1 in C++.
        if (in->readInt() % 2 != 0)
            respond(Event::FootballClaimWinCuoc, StubData::kBetAmount, int32_t{1});
        else
            respond(Event::FootballClaimWinCuocFailure, kUnspecifiedFailure);
    });
}

void ServerAPIStub::initVipStub()
{
    answer(Event::GetVipInbox, Event::GetVipInbox, StubData::getVipInboxData);
    answer(Event::GetVipRanking, Event::GetVipRanking, StubData::getVipRankingData);
    // With a null payload the reply carries the request's code and nothing else.
    for (const Event request : {Event::SendMail, Event::DeleteMail})
        on(request, [request](BufferReader*) { response(Events::get(request), nullptr); });
    on(Event::GetMailContent,
       [](BufferReader* in) { respondWith(Event::GetMailContent, StubData::getMailContentData(in->readInt())); });
    // The player's own words are not sent back.
    on(Event::ReplyMail, [](BufferReader*) { respond(Event::ReplyMail, kFromPlayer, StubData::kTime); });
}

void ServerAPIStub::sendFinishGame(const FinishGameData* result)
{
    respondWith(Event::FinishGame, result);
}

// Shares its event with the join request, whose own answer is JoinTableSuccess, so this push is
// not mistaken for that answer.
void ServerAPIStub::sendTableJoinPush(const TablePlayerData* player)
{
    respondWith(Event::JoinTable, player);
}

void ServerAPIStub::sendTableAutoStart(int8_t seconds)
{
    respond(Event::TableAutoStart, seconds);
}

void ServerAPIStub::sendTableSync(const TableSyncData* state)
{
    respondWith(Event::TableSync, state);
}

void ServerAPIStub::sendTableInfo(const TableInfoData* table)
{
    respondWith(Event::TableInfo, table);
}

void ServerAPIStub::sendDiscard(const CardList& cards)
{
    respond(Event::Discard, RetainedCards(cards));
}

} // namespace tolvy
