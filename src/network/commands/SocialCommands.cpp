/*
 * Sends the chat, friend and Facebook requests. Those that expect a reply go in turn, since
 * nothing in their replies is used to tell two requests apart; the others carry no handler. Most
 * only write their arguments and attach a handler, while the nearby search first converts degrees
 * to integers, and the invitation commands count, pair or unpack lists by hand.
 */
#include "network/commands/SocialCommands.h"

#include "core/util/Log.h"
#include "network/commands/Request.h"

#include <algorithm>

namespace tolvy {
namespace {

constexpr float kWireUnitsPerDegree = 1e7F;

/// Cut toward zero. What does not fit is no place on Earth, and is sent as 0.
int32_t toWireDegrees(float degrees)
{
    // Held as a double because INT32_MAX has no exact float: compared as floats, 2147483648 would
    // pass the check and overflow the cast.
    const double units = degrees * kWireUnitsPerDegree;
    // NaN fails both comparisons and so also gives 0.
    return units >= INT32_MIN && units <= INT32_MAX ? static_cast<int32_t>(units) : 0;
}

} // namespace

void SendTextMessageCommand::send(const std::string& text, ChatType kind, int32_t receiver)
{
    Request(Event::TextMessage).write(text, kind, receiver).sendRedo();
}

void GetChatContactsCommand::send(int32_t partnerId, Reply<BufferReader> listed)
{
    Request(Event::GetChatContacts, Answer::inTurn()).on(Event::GetChatContacts, listed).write(partnerId).sendRedo();
}

void GetChatHistoryCommand::send(int32_t contactId, Reply<BufferReader> listed)
{
    // The history does not say whose it is.
    Request(Event::GetChatHistory, Answer::inTurn()).on(Event::GetChatHistory, listed).write(contactId).sendRedo();
}

void DeleteChatHistoryCommand::send(int32_t contactId, Reply<BufferReader> deleted)
{
    Request(Event::DeleteChatHistory, Answer::inTurn())
        .on(Event::DeleteChatHistory, deleted)
        .write(contactId)
        .sendWrite();
}

void ClearChatUnreadCommand::send(int32_t contactId)
{
    Request(Event::ClearChatUnread).write(contactId).send();
}

void GetFriendsCommand::send(Reply<FriendListData> listed)
{
    Request(Event::GetFriends, Answer::inTurn()).on(Event::GetFriends, listed).sendRedo();
}

void SearchFriendNameCommand::send(Kind kind, const std::string& name, Reply<FriendListData> found)
{
    // The name goes before the kind, the reverse of the parameters.
    Request(Event::SearchFriendName, Answer::inTurn()).on(Event::SearchFriendName, found).write(name, kind).sendRedo();
}

void SearchFriendNearbyCommand::send(float longitude, float latitude, int64_t minGold, int64_t maxGold,
                                     Reply<FriendListData> found)
{
    const int32_t east = toWireDegrees(longitude);
    const int32_t north = toWireDegrees(latitude);
    debug("search near by: (%d, %d)", east, north);
    Request(Event::SearchFriendNearby, Answer::inTurn())
        .on(Event::SearchFriendNearby, found)
        .write(east, north, minGold, maxGold)
        .sendRedo();
}

// The answers to a friend added or removed are one value each, which need not be the player's id.
void RequestFriendCommand::send(int32_t playerId, ValueReply<int32_t> added)
{
    // The answer comes under a different code from the one sent, so the handler is registered for
    // the success code.
    Request(Event::RequestFriend, Answer::inTurn())
        .onValues(Event::RequestFriendSuccess, added)
        .write(playerId)
        .sendWrite();
}

void RemoveFriendCommand::send(int32_t playerId, ValueReply<int32_t> removed)
{
    Request(Event::RemoveFriend, Answer::inTurn())
        .onValues(Event::RemoveFriendSuccess, removed)
        .write(playerId)
        .sendWrite();
}

void FacebookBonusCommand::send(const std::string& socialId, const std::string& shareResult)
{
    Request(Event::FacebookBonus).write(socialId, shareResult).send();
}

void FacebookFriendListCommand::send(const std::string& socialId, const std::vector<std::string>& friendIds,
                                     Reply<> stored)
{
    // The list's count is an int32 here, against a single byte for the invitation query below.
    Request(Event::FacebookFriendList, Answer::inTurn())
        .on(Event::FacebookFriendList, stored)
        .write(socialId)
        .writeList<int32_t>(friendIds)
        .sendRedo();
}

void GetInvitedFacebookFriendsCommand::send(const std::string& socialId, const std::vector<std::string>& friendIds,
                                            ValueReply<int, const std::vector<bool>&> answered)
{
    Request request(Event::GetInvitedFacebookFriends, Answer::inTurn());
    // The handler calls `answered` without checking it, so it is registered only when there is
    // one.
    if (answered) {
        request.on(Event::GetInvitedFacebookFriends, [answered](BufferReader* in) {
            const int8_t count = in->readByte();
            std::vector<bool> flags;
            // A negative count would turn into a huge unsigned size in `reserve`. With -1 nothing
            // is reserved, the loop is skipped, and `answered` gets -1 with no flags.
            flags.reserve(std::max<int>(count, 0));
            for (int index = 0; index < count; ++index)
                flags.push_back(in->readBool());
            answered(count, flags);
        });
    }
    request.write(socialId).writeList<int8_t>(friendIds).sendRedo();
}

void SendInvitedFacebookFriendsCommand::send(const std::string& socialId, const std::vector<std::string>& results,
                                             const std::vector<std::string>& friendIds, int8_t invitationByte,
                                             Reply<FacebookInviteData> rewarded)
{
    // The shortest list sets the count, capped at what its byte can hold: 3 results and 5 friends
    // give 3 pairs, 300 of each give 255. Uncapped, 300 would be cast to 44 and most pairs lost.
    const auto count = static_cast<uint8_t>(std::min({results.size(), friendIds.size(), size_t{UINT8_MAX}}));
    Request request(Event::SendInvitedFacebookFriends, Answer::inTurn());
    request.on(Event::SendInvitedFacebookFriends, rewarded).write(invitationByte, socialId, count);
    // The count is already written, so exactly that many pairs must follow, friend first.
    for (size_t index = 0; index < count; ++index)
        request.write(friendIds[index], results[index]);
    request.sendMoney();
}

} // namespace tolvy
