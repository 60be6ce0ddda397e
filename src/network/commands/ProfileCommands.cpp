#include "network/commands/ProfileCommands.h"

#include "core/util/Log.h"
#include "network/commands/Request.h"

namespace tolvy {
namespace {

constexpr int kChangesAvatar = 2;
constexpr int kChangesName = 4;

} // namespace

void GetProfileCommand::send(int32_t playerId, Reply<ProfileData> received)
{
    Request(Event::GetProfile, Answer::naming("ProfileData::playerId", playerId))
        .on(Event::GetProfile, received)
        .write(playerId)
        .sendRedo();
}

void GetProfileOverviewCommand::send(int32_t playerId, Reply<PlayerProfileData> received)
{
    Request(Event::GetProfileOverview, Answer::naming("PlayerProfileData::playerId", playerId))
        .on(Event::GetProfileOverview, received)
        .write(playerId)
        .sendRedo();
}

void GetTopRichestCommand::send(bool friendsOnly, Reply<RankingData> received)
{
    Request(Event::GetTopRichest, Answer::inTurn()).on(Event::GetTopRichest, received).write(friendsOnly).sendRedo();
}

void GetMainProfileCommand::send(Reply<MainProfileData> received)
{
    Request(Event::GetMainProfile, Answer::inTurn()).on(Event::GetMainProfile, received).sendRedo();
}

void UpdateProfileCommand::send(const std::string& name, const AvatarData* avatar, Reply<> changed, Reply<> refused)
{
    debug("UpdateProfileCommand::send %s %d", name, avatar ? avatar->index : -1);
    Request(Event::UpdateProfile, Answer::inTurn())
        .on(Event::UpdateProfile, changed)
        .on(Event::UpdateProfileFailure, refused)
        .write(name)
        .writeRecord(avatar)
        .sendWrite();
}

void SelectAvatarCommand::send(const AvatarData* avatar, Reply<> changed)
{
    Request(Event::SelectAvatar, Answer::inTurn()).on(Event::SelectAvatar, changed).writeRecord(avatar).sendWrite();
}

void PlayerCaptionCommand::send(const std::string& caption)
{
    Request(Event::PlayerCaption).write(caption).sendRedo();
}

void UpdateUserProfileCommand::send(const std::string& name, const AvatarData* avatar)
{
    const auto changes = static_cast<int8_t>((name.empty() ? 0 : kChangesName) | (avatar ? kChangesAvatar : 0));
    Request(Event::Register).write(changes).writeRecord(avatar).writeUnlessEmpty(name).sendRedo();
}

} // namespace tolvy
