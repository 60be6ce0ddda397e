/*
 * Picks the words shown when the server refuses a request. Each get overload passes choose a list
 * in which a wording's position is the refusal's code, plus a fallback for codes outside the list.
 * The refusals for joining and creating a table first build ChannelRefusals, which fills in the
 * gold limits of the room the player is in at that moment.
 */
#include "ui/widgets/GeneralErrorMessages.h"

#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "core/util/Formats.h"
#include "ids/Setting.h"
#include "ids/Text.h"
#include "network/entities/ServerEntities.h"
#include "ui/Words.h"

namespace tolvy {
namespace {

/// The channels' names, by room.
constexpr Text kChannelNames[] = {Text::BeginnerChannel, Text::RegularChannel, Text::RichChannel, Text::Vip};

/// `byCode` starts at code 0.
std::string choose(const GeneralErrorData* refusal, const std::vector<Words>& byCode, Text otherwise)
{
    if (!refusal->message.empty())
        return refusal->message;
    // Both ends are checked, so a negative code or one past the list gets the fallback. With three
    // wordings, codes 0 to 2 pick from the list, while -1 and 3 read as `otherwise`.
    return refusal->code >= 0 && refusal->code < std::ssize(byCode) ? byCode[refusal->code] : Words(otherwise);
}

/// The two refusals that quote the limits of the player's channel. Outside any channel they have nothing to quote.
struct ChannelRefusals {
    // Both members start as the fallback, so the early return below still leaves them fit to be
    // put in a list.
    explicit ChannelRefusals(Text otherwise) : tooPoor(otherwise), outOfRange(otherwise)
    {
        const int8_t room = Global::getInstance()->getLocation()->room;
        const auto& channels = ServerEntities::getInstance()->moneyChannels()->channels;
        // Rooms count from 1 and the channels from 0: room 3 reads channels[2], and room 0 has no
        // entry.
        if (room < 1 || room > std::ssize(channels))
            return;
        const std::string name = GeneralErrorMessages::channelName(room);
        const std::string least = Formats::money(channels[room - 1].minGold);
        // The two texts take their values in a different order: this one the amount and then the
        // name, the next one the name, the least and the most.
        tooPoor = Formats::format(Text::ChannelNeedsGold, least, name);
        outOfRange = Formats::format(Text::ChannelGoldRange, name, least, Formats::money(channels[room - 1].maxGold));
    }

    Words tooPoor;
    Words outOfRange;
};

} // namespace

std::string GeneralErrorMessages::get(const JoinTableFailedData* refusal)
{
    const ChannelRefusals channel(Text::JoinTableFailed);
    // The order is the server's numbering: code 1 is tooPoor and code 5 is outOfRange. A wording
    // put in the middle would shift the meaning of every later code, so new ones belong at the
    // end.
    return choose(refusal,
                  {Text::TableFull, channel.tooPoor, Text::WrongTablePassword, Text::TableGone, Text::AlreadyAtTable,
                   channel.outOfRange, Text::JoinTableNeedsGold, Text::TableClosedToPlayer},
                  Text::JoinTableFailed);
}

std::string GeneralErrorMessages::get(const CreateTableFailedData* refusal)
{
    const ChannelRefusals channel(Text::CreateTableFailed);
    // The same two channel texts have other codes here, 1 and 2, so the lists cannot be shared.
    return choose(refusal, {Text::CreateTableNeedsGold, channel.tooPoor, channel.outOfRange}, Text::CreateTableFailed);
}

std::string GeneralErrorMessages::get(const PlaceCuocFailureData* refusal)
{
    // The minimum is written as a plain number, without the separators of an amount.
    return choose(refusal,
                  {Formats::format(Text::BetBelowMinimum, AppSettings::getInstance()->getInt(Setting::FootballMinBet)),
                   Text::StakeAboveGold},
                  Text::GeneralError);
}

std::string GeneralErrorMessages::get(const ClaimWinCuocFailureData* refusal)
{
    return choose(refusal, {Text::WinNotFound, Text::WinAlreadyClaimed}, Text::GeneralError);
}

std::string GeneralErrorMessages::get(const MaNhanQuaInvalidData* refusal)
{
    return choose(refusal, {Text::GiftCodeInvalid, Text::GiftCodeUsed, Text::GiftCodeExpired}, Text::GeneralError);
}

std::string GeneralErrorMessages::channelName(int room)
{
    // Rooms count from 1, and any other number reads as the first.
    const bool isKnown = room >= 1 && room <= std::ssize(kChannelNames);
    // Room 4 gives Text::Vip, while 0 and 5 both give Text::BeginnerChannel.
    return R::text(kChannelNames[isKnown ? room - 1 : 0]);
}

} // namespace tolvy
