#include "network/connection/MoneyRequests.h"

#include "core/session/Global.h"
#include "core/util/Formats.h"
#include "core/util/Log.h"
#include "ids/Text.h"
#include "network/commands/Request.h"
#include "network/connection/ServerAPI.h"
#include "network/data/account/ProfileRecords.h"

namespace tolvy {
namespace {

/// Set from the loss of a reply until the balances have come; a balance request lost in its turn keeps it set.
bool settling = false;

void whenBalances(PlayerProfileData* profile)
{
    PlayerInfo* player = Global::getInstance()->getPlayerInfo();
    if (!player->isLoggedIn() || profile->playerId != player->getId())
        return;
    settling = false;
    player->setGold(profile->golds, true);
    player->setCoin(profile->coins, true);
    player->setVipLevel(profile->vipLevel, true);
    if (MoneyRequests::tell) {
        MoneyRequests::tell(Formats::format(Text::MoneySettledAfterLoss, Formats::number(profile->golds),
                                            Formats::number(profile->coins)));
    }
}

} // namespace

void MoneyRequests::linkLost()
{
    if (const int lost = ServerAPI::dropMoneyRequests(); lost > 0) {
        info("MoneyRequests::linkLost %d unanswered", lost);
        settling = true;
    }
}

void MoneyRequests::linkBack()
{
    const PlayerInfo* player = Global::getInstance()->getPlayerInfo();
    if (!settling || !player->isLoggedIn())
        return;
    // The balance request is one of these itself, so that its own loss asks again.
    Request(Event::GetProfileOverview)
        .on(Event::GetProfileOverview, Reply<PlayerProfileData>(whenBalances))
        .write(static_cast<int32_t>(player->getId()))
        .sendMoney();
}

bool MoneyRequests::isSettling()
{
    return settling;
}

} // namespace tolvy
