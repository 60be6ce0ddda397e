/*
 * Describes friends, contact lists and invite rewards in wire order. One friend layout serves
 * several lists and differs only in its last field, which depends on the event.
 */
#include "network/data/social/FriendRecords.h"

#include "network/data/Fields.h"

namespace tolvy {

FriendData::FriendData(int32_t friendId, std::string friendName, bool online, AvatarData* avatar, int64_t golds,
                       int8_t flagByte, std::string caption, int32_t distance, uint8_t unreadCount)
    : friendId(friendId),
      friendName(std::move(friendName)),
      online(online),
      avatar(avatar),
      golds(golds),
      flagByte(flagByte),
      caption(std::move(caption)),
      unreadCount(unreadCount),
      distance(distance)
{}

void FriendData::describe(Fields& wire)
{
    wire(friendId, friendName, online, avatar, golds, flagByte, caption);
    // Only one of the two is carried, so after reading, the other still holds its earlier value, 0
    // in a fresh record.
    if (wire.isIn(Event::GetChatContacts))
        wire(unreadCount);
    else
        wire(distance);
}

void FriendListData::describe(Fields& wire)
{
    wire.list(friends);
}

void EnterFriendsChatData::describe(Fields& wire)
{
    // Set before the contacts are described, so that each ends with `unreadCount` and not
    // `distance`.
    wire.assume(Event::GetChatContacts);
    wire(caption);
    wire.list<uint8_t>(contacts);
}

void FacebookInviteData::describe(Fields& wire)
{
    wire(invitedCount, bonusGold);
}

} // namespace tolvy
