#include "network/commands/PaidPurchases.h"

#include "core/session/Global.h"
#include "core/util/Log.h"
#include "network/connection/NetworkManager.h"
#include "network/connection/ReconnectManager.h"

#include <vector>

namespace tolvy {
namespace {

struct Purchase {
    int id;
    /// 0 until a player is signed in to send it.
    int32_t owner;
    bool isSent;
    PaidPurchases::Verify verify;
};

struct Kept {
    std::vector<Purchase> purchases;
    int lastId = 0;
};

Kept& kept()
{
    static auto* shared = new Kept;
    return *shared;
}

Purchase* find(int id)
{
    auto& purchases = kept().purchases;
    const auto found = std::ranges::find(purchases, id, &Purchase::id);
    return found == purchases.end() ? nullptr : &*found;
}

} // namespace

void PaidPurchases::add(Verify verify)
{
    const PlayerInfo* player = Global::getInstance()->getPlayerInfo();
    kept().purchases.push_back({++kept().lastId, player->isLoggedIn() ? player->getId() : 0, false, std::move(verify)});
    sendWaiting();
}

void PaidPurchases::sendWaiting()
{
    const PlayerInfo* player = Global::getInstance()->getPlayerInfo();
    // Sent on a link that is about to be replaced, it would only be lost with it.
    if (!player->isLoggedIn() || ReconnectManager::getInstance()->isReconnecting() ||
        !NetworkManager::getInstance()->isConnected())
        return;
    std::vector<std::pair<int, Verify>> due;
    for (Purchase& purchase : kept().purchases) {
        if (purchase.isSent || (purchase.owner != 0 && purchase.owner != player->getId()))
            continue;
        purchase.owner = player->getId();
        purchase.isSent = true;
        due.emplace_back(purchase.id, purchase.verify);
    }
    for (const auto& [sent, verify] : due) {
        info("PaidPurchases::sendWaiting %d", sent);
        const int id = sent;
        verify(
            {.answered = [id] { std::erase_if(kept().purchases, [id](auto& purchase) { return purchase.id == id; }); },
             .dropped =
                 [id] {
                     if (Purchase* purchase = find(id))
                         purchase->isSent = false;
                 }});
    }
}

int PaidPurchases::count()
{
    return static_cast<int>(kept().purchases.size());
}

} // namespace tolvy
