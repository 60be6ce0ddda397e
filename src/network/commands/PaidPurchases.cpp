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
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tolvy {
namespace {

/// How many answered receipts are remembered; a market reports again only what is recent.
constexpr size_t kRememberedReceipts = 200;

/// What is known of a purchase from the time it is first sent: its player, and the coins bought as they stood then.
struct FirstSent {
    int32_t owner = 0;
    int32_t bought = 0;
};

struct Purchase {
    int id;
    std::string receipt;
    /// 0 until a player is signed in to send it.
    int32_t owner;
    bool isSent;
    std::optional<FirstSent> firstSent;
    PaidPurchases::Verify verify;
};

/// What is kept under `key`, encrypted, since purchase proofs are: a discarded value where nothing readable is.
nlohmann::json loadKept(Key key)
{
    return nlohmann::json::parse(CredentialStore::get(R::text(key)), nullptr, false);
}

void keep(Key key, const std::string& value)
{
    if (!CredentialStore::set(R::text(key), value))
        warn("PaidPurchases could not remember a purchase (%s)", R::text(key));
}

/// The purchases that have been sent and not answered, across restarts too, since the server may have credited them.
class Unanswered {
public:
    std::optional<FirstSent> find(const std::string& receipt)
    {
        load();
        const auto found = sent_.find(receipt);
        if (found == sent_.end())
            return std::nullopt;
        return found->second;
    }

    void add(const std::string& receipt, FirstSent sent)
    {
        load();
        sent_[receipt] = sent;
        save();
    }

    void remove(const std::string& receipt)
    {
        load();
        if (sent_.erase(receipt) > 0)
            save();
    }

private:
    void load()
    {
        if (std::exchange(isLoaded_, true))
            return;
        const nlohmann::json stored = loadKept(Key::SentReceipts);
        if (!stored.is_object())
            return;
        for (const auto& [receipt, sent] : stored.items()) {
            if (sent.is_array() && sent.size() == 2 && sent[0].is_number_integer() && sent[1].is_number_integer())
                sent_[receipt] = {sent[0].get<int32_t>(), sent[1].get<int32_t>()};
        }
    }

    void save() const
    {
        nlohmann::json stored = nlohmann::json::object();
        for (const auto& [receipt, sent] : sent_)
            stored[receipt] = {sent.owner, sent.bought};
        keep(Key::SentReceipts, sent_.empty() ? "" : stored.dump());
    }

    bool isLoaded_ = false;
    std::map<std::string, FirstSent> sent_;
};

/// The receipts that the server has answered, oldest first.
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
        keep(Key::AnsweredReceipts, nlohmann::json(receipts_).dump());
    }

private:
    void load()
    {
        if (std::exchange(isLoaded_, true))
            return;
        const nlohmann::json stored = loadKept(Key::AnsweredReceipts);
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
    Unanswered unanswered;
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
    if (const Purchase* purchase = find(id)) {
        kept().answered.add(purchase->receipt);
        kept().unanswered.remove(purchase->receipt);
    }
    std::erase_if(kept().purchases, isNumbered(id));
}

/// The first time it goes, with the coins bought as they stand then: a top-up answered while it waited its turn is
/// in them.
void remember(int id)
{
    Purchase* purchase = find(id);
    if (!purchase || purchase->firstSent)
        return;
    purchase->firstSent = {purchase->owner, Global::getInstance()->getPlayerInfo()->getChargedCoin()};
    kept().unanswered.add(purchase->receipt, *purchase->firstSent);
}

/// Runs what an answer that credits `coins` does. For its own player, it counts them as bought unless the login record
/// in force has grown by them since the purchase was first sent.
void count(int id, int32_t coins, const std::function<void()>& effects)
{
    const Purchase* purchase = find(id);
    if (!purchase || !purchase->firstSent)
        return effects();
    Wallet::answerPurchase(purchase->firstSent->bought, coins, effects);
}

} // namespace

void PaidPurchases::add(const std::string& receipt, Verify verify)
{
    if (std::ranges::find(kept().purchases, receipt, &Purchase::receipt) != kept().purchases.end() ||
        kept().answered.contains(receipt))
        return;
    // One sent before a restart goes on belonging to the player that it was sent for.
    const std::optional<FirstSent> sent = kept().unanswered.find(receipt);
    const int32_t owner = sent ? sent->owner : Global::getInstance()->getPlayerInfo()->getId();
    kept().purchases.push_back({++kept().lastId, receipt, owner, false, sent, std::move(verify)});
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
        // Sent as the message of the login record in force, which its answer may find already counting it.
        Wallet::handle(Wallet::signedIn(), [&] {
            purchase.verify(
                {.sent = [id = purchase.id] { remember(id); },
                 .answered = [id = purchase.id] { answer(id); },
                 .dropped =
                     [id = purchase.id] {
                         if (Purchase* dropped = find(id))
                             dropped->isSent = false;
                     },
                 .counting = [id = purchase.id](int32_t coins,
                                                const std::function<void()>& effects) { count(id, coins, effects); }});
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
