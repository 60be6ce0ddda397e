#pragma once

#include "network/data/AvatarData.h"
#include "network/data/ServerData.h"

namespace tolvy {

/// A friend, a search result or a chat contact.
struct FriendData : ServerRecord<FriendData> {
    FriendData() = default;
    FriendData(int32_t friendId, std::string friendName, bool online, AvatarData* avatar, int64_t golds,
               int8_t flagByte, std::string caption, int32_t distance, uint8_t unreadCount);

    void describe(Fields& wire) override;

    int32_t friendId = 0;
    std::string friendName;
    bool online = false;
    Retained<AvatarData> avatar = makePart<AvatarData>();
    int64_t golds = 0;
    int8_t flagByte = 0;
    std::string caption;     ///< The status line; for a chat contact, the last message.
    uint8_t unreadCount = 0; ///< Only for a chat contact.
    int32_t distance = 0;    ///< For all others; negative when unknown.
};

/// The player's friends, or the result of a search.
struct FriendListData : Record<FriendListData> {
    void describe(Fields& wire) override;

    RecordList<FriendData> friends;
};

/// The player's chat contacts.
struct EnterFriendsChatData : ServerRecord<EnterFriendsChatData> {
    void describe(Fields& wire) override;

    std::string caption; ///< The player's own status line.
    RecordList<FriendData> contacts;
};

/// The reward for inviting Facebook friends.
struct FacebookInviteData : Record<FacebookInviteData> {
    void describe(Fields& wire) override;

    int32_t invitedCount = 0;
    int32_t bonusGold = 0;
};

} // namespace tolvy
