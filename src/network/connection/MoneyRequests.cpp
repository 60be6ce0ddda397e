#include "network/connection/MoneyRequests.h"

#include "core/session/Global.h"
#include "core/util/Formats.h"
#include "core/util/Log.h"
#include "ids/Text.h"
#include "network/commands/Request.h"
#include "network/connection/ReconnectManager.h"
#include "network/connection/ServerAPI.h"
#include "network/data/account/ProfileRecords.h"

#include <utility>
#include <vector>

namespace tolvy {
namespace {

/// From the loss of a reply until the balances have come; a balance request lost in its turn keeps it so. What the
/// lost requests asked to be called once the balances are in.
struct Settling {
    bool isOn = false;
    /// Whose money it was: another account signed in since has nothing to settle.
    int playerId = 0;
    std::vector<std::function<void()>> whenSettled;
};

Settling& settling()
{
    static auto* shared = new Settling;
    return *shared;
}

void whenBalances(PlayerProfileData* profile)
{
    PlayerInfo* player = Global::getInstance()->getPlayerInfo();
    if (!player->isLoggedIn() || profile->playerId != player->getId())
        return;
    // As with the server's money pushes, the table takes changes silently.
    const bool notify = !ReconnectManager::isAtTableScene();
    player->setGold(profile->golds, notify);
    player->setCoin(profile->coins, notify);
    player->setVipLevel(profile->vipLevel, notify);
    if (MoneyRequests::tell) {
        MoneyRequests::tell(Formats::format(Text::MoneySettledAfterLoss, Formats::number(profile->golds),
                                            Formats::number(profile->coins)));
    }
    settling().isOn = false;
    for (const auto& settled : std::exchange(settling().whenSettled, {})) {
        if (settled)
            settled();
    }
}

} // namespace

void MoneyRequests::linkLost()
{
    auto lost = ServerAPI::dropMoneyRequests();
    if (lost.empty())
        return;
    info("MoneyRequests::linkLost %d unanswered", lost.size());
    settling().isOn = true;
    settling().playerId = Global::getInstance()->getPlayerInfo()->getId();
    for (auto& settled : lost)
        settling().whenSettled.push_back(std::move(settled));
}

void MoneyRequests::linkBack()
{
    const PlayerInfo* player = Global::getInstance()->getPlayerInfo();
    if (!settling().isOn || !player->isLoggedIn())
        return;
    if (player->getId() != settling().playerId) {
        settling() = {};
        return;
    }
    // The balance request is one of these itself, so that its own loss asks again.
    Request(Event::GetProfileOverview)
        .on(Event::GetProfileOverview, Reply<PlayerProfileData>(whenBalances))
        .write(static_cast<int32_t>(player->getId()))
        .sendMoney();
}

} // namespace tolvy
