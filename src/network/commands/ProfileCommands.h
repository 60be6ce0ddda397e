#pragma once

#include "network/commands/Reply.h"
#include "network/data/account/ProfileRecords.h"

namespace tolvy {

/// Asks for a player's full profile.
struct GetProfileCommand {
    static void send(int32_t playerId, Reply<ProfileData> received);
};

/// Asks for a player's summary.
struct GetProfileOverviewCommand {
    static void send(int32_t playerId, Reply<PlayerProfileData> received);
};

/// Asks for the richest of all players, or of the player's friends.
struct GetTopRichestCommand {
    static void send(bool friendsOnly, Reply<RankingData> received);
};

/// Asks for the account's switches.
struct GetMainProfileCommand {
    static void send(Reply<MainProfileData> received);
};

/// Changes the display name, and the avatar unless it is null.
struct UpdateProfileCommand {
    static void send(const std::string& name, const AvatarData* avatar, Reply<> changed, Reply<> refused);
};

/// Changes the avatar.
struct SelectAvatarCommand {
    static void send(const AvatarData* avatar, Reply<> changed);
};

/// Changes the status line.
struct PlayerCaptionCommand {
    static void send(const std::string& caption);
};

/// Changes the name unless it is empty, and the avatar unless it is null, without a reply.
struct UpdateUserProfileCommand {
    static void send(const std::string& name, const AvatarData* avatar);
};

} // namespace tolvy
