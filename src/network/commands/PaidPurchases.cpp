#include "network/commands/PaidPurchases.h"

#include "core/session/Global.h"
#include "core/util/Log.h"
#include "network/connection/NetworkManager.h"
#include "network/connection/ReconnectManager.h"

#include <string>
#include <vector>

namespace tolvy {
namespace {

struct Purchase {
    int id;
    std::string receipt;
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

auto isNumbered(int id)
{
    return [id](const Purchase& purchase) { return purchase.id == id; };
}

} // namespace

void PaidPurchases::add(const std::string& receipt, Verify verify)
{
    if (std::ranges::find(kept().purchases, receipt, &Purchase::receipt) != kept().purchases.end())
        return;
    kept().purchases.push_back(
        {++kept().lastId, receipt, Global::getInstance()->getPlayerInfo()->getId(), false, std::move(verify)});
    sendWaiting();
}

void PaidPurchases::sendWaiting()
{
    const PlayerInfo* player = Global::getInstance()->getPlayerInfo();
    // Sent on a link that is about to be replaced, it would only be lost with it.
    if (!player->isLoggedIn() || ReconnectManager::getInstance()->isReconnecting() ||
        !NetworkManager::getInstance()->isConnected())
        return;
    // A copy, since an answer takes its purchase out of the list.
    std::vector<Purchase> due;
    for (Purchase& purchase : kept().purchases) {
        if (purchase.isSent || (purchase.owner != 0 && purchase.owner != player->getId()))
            continue;
        purchase.owner = player->getId();
        purchase.isSent = true;
        due.push_back(purchase);
    }
    for (const Purchase& purchase : due) {
        info("PaidPurchases::sendWaiting %d", purchase.id);
        purchase.verify({.answered = [id = purchase.id] { std::erase_if(kept().purchases, isNumbered(id)); },
                         .dropped =
                             [id = purchase.id] {
                                 const auto found = std::ranges::find_if(kept().purchases, isNumbered(id));
                                 if (found != kept().purchases.end())
                                     found->isSent = false;
                             }});
    }
}

} // namespace tolvy
