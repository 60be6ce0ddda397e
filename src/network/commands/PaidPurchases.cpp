#include "network/commands/PaidPurchases.h"

#include "core/session/Global.h"
#include "core/text/R.h"
#include "core/util/Log.h"
#include "ids/Key.h"
#include "network/connection/NetworkManager.h"
#include "network/connection/ReconnectManager.h"
#include "network/connection/Wallet.h"
#include "platform/credentials/CredentialStore.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <string>
#include <vector>

namespace tolvy {
namespace {

/// How many answered receipts are remembered; a market reports again only what is recent.
constexpr size_t kRememberedReceipts = 200;

struct Purchase {
    int id;
    std::string receipt;
    /// 0 until a player is signed in to send it.
    int32_t owner;
    bool isSent;
    /// The login record under which it was first sent: a login record after that may count it already, so its answer
    /// is told as that record's message.
    Wallet::Stamp firstSent;
    PaidPurchases::Verify verify;
};

/// The receipts that the server has answered, oldest first. They are purchase proofs, so they are kept encrypted.
class Answered {
public:
    bool contains(const std::string& receipt)
    {
        load();
        return std::ranges::find(receipts_, receipt) != receipts_.end();
    }

    void add(const std::string& receipt)
    {
        if (contains(receipt))
            return;
        receipts_.push_back(receipt);
        while (receipts_.size() > kRememberedReceipts)
            receipts_.pop_front();
        if (!CredentialStore::set(R::text(Key::AnsweredReceipts), nlohmann::json(receipts_).dump()))
            warn("PaidPurchases could not remember an answered purchase");
    }

private:
    void load()
    {
        if (std::exchange(isLoaded_, true))
            return;
        const auto stored = nlohmann::json::parse(CredentialStore::get(R::text(Key::AnsweredReceipts)), nullptr, false);
        if (!stored.is_array())
            return;
        for (const auto& receipt : stored) {
            if (receipt.is_string())
                receipts_.push_back(receipt.get<std::string>());
        }
    }

    bool isLoaded_ = false;
    std::deque<std::string> receipts_;
};

struct Kept {
    std::vector<Purchase> purchases;
    int lastId = 0;
    Answered answered;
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

Purchase* find(int id)
{
    const auto found = std::ranges::find_if(kept().purchases, isNumbered(id));
    return found == kept().purchases.end() ? nullptr : &*found;
}

void answer(int id)
{
    if (const Purchase* purchase = find(id))
        kept().answered.add(purchase->receipt);
    std::erase_if(kept().purchases, isNumbered(id));
}

} // namespace

void PaidPurchases::add(const std::string& receipt, Verify verify)
{
    if (std::ranges::find(kept().purchases, receipt, &Purchase::receipt) != kept().purchases.end() ||
        kept().answered.contains(receipt))
        return;
    kept().purchases.push_back(
        {++kept().lastId, receipt, Global::getInstance()->getPlayerInfo()->getId(), false, {}, std::move(verify)});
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
        if (purchase.firstSent.player == 0)
            purchase.firstSent = Wallet::signedIn();
        due.push_back(purchase);
    }
    for (const Purchase& purchase : due) {
        info("PaidPurchases::sendWaiting %d", purchase.id);
        Wallet::handle(purchase.firstSent, [&] {
            purchase.verify({.answered = [id = purchase.id] { answer(id); },
                             .dropped =
                                 [id = purchase.id] {
                                     if (Purchase* dropped = find(id))
                                         dropped->isSent = false;
                                 }});
        });
    }
}

bool PaidPurchases::awaits(int32_t player)
{
    return std::ranges::any_of(kept().purchases, [player](const Purchase& purchase) {
        return purchase.owner == 0 || purchase.owner == player;
    });
}

} // namespace tolvy
