#pragma once

#include "network/commands/Reply.h"
#include "network/data/social/ChatRecords.h"
#include "network/data/social/FriendRecords.h"

namespace tolvy {

/// Sends a chat line. `receiver` is 0 unless it is private.
struct SendTextMessageCommand {
    static void send(const std::string& text, ChatType kind, int32_t receiver);
};

/// Asks for the chat contacts, with `partnerId` among them unless it is 0; the reply is an `EnterFriendsChatData`.
struct GetChatContactsCommand {
    static void send(int32_t partnerId, Reply<BufferReader> listed);
};

/// Asks for one conversation; the reply is a `ChatHistoryData`.
struct GetChatHistoryCommand {
    static void send(int32_t contactId, Reply<BufferReader> listed);
};

/// Clears one conversation.
struct DeleteChatHistoryCommand {
    static void send(int32_t contactId, Reply<BufferReader> deleted = {});
};

/// Marks a conversation as read.
struct ClearChatUnreadCommand {
    static void send(int32_t contactId);
};

/// Asks for the player's friends.
struct GetFriendsCommand {
    static void send(Reply<FriendListData> listed);
};

/// Searches for players by name.
struct SearchFriendNameCommand {
    /// The screen that searches.
    enum class Kind : uint8_t { Chat = 0, Friends = 1 };

    static void send(Kind kind, const std::string& name, Reply<FriendListData> found);
};

/// Searches for players near a place, given in degrees, whose gold lies in a range.
struct SearchFriendNearbyCommand {
    static void send(float longitude, float latitude, int64_t minGold, int64_t maxGold, Reply<FriendListData> found);
};

/// Adds a friend.
struct RequestFriendCommand {
    static void send(int32_t playerId, ValueReply<int32_t> added);
};

/// Removes a friend.
struct RemoveFriendCommand {
    static void send(int32_t playerId, ValueReply<int32_t> removed);
};

/// Claims the bonus for having shared a post.
struct FacebookBonusCommand {
    static void send(const std::string& socialId, const std::string& shareResult);
};

/// Tells the server who the player's Facebook friends are.
struct FacebookFriendListCommand {
    static void send(const std::string& socialId, const std::vector<std::string>& friendIds, Reply<> stored);
};

/// Asks about earlier invitations of the first 127 friends. The reply is a count and a flag for each of them, which is
/// false when already invited.
struct GetInvitedFacebookFriendsCommand {
    static void send(const std::string& socialId, const std::vector<std::string>& friendIds,
                     ValueReply<int, const std::vector<bool>&> answered);
};

/// Reports invitations that went out, pairing each friend with a result; what has no partner is left out.
struct SendInvitedFacebookFriendsCommand {
    static void send(const std::string& socialId, const std::vector<std::string>& results,
                     const std::vector<std::string>& friendIds, int8_t invitationByte,
                     Reply<FacebookInviteData> rewarded);
};

} // namespace tolvy
