#include "network/connection/MoneyRequests.h"

#include "core/session/Global.h"
#include "core/util/Formats.h"
#include "core/util/Log.h"
#include "ids/Text.h"
#include "network/commands/PaidPurchases.h"
#include "network/commands/Request.h"
#include "network/connection/ReconnectManager.h"
#include "network/connection/ServerAPI.h"
#include "network/data/account/ProfileRecords.h"
#include "network/wire/BufferReader.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace tolvy {
namespace {

/// A reply that came while its player was away.
struct HeldReply {
    Handler handler;
    Retained<BufferReader> reply;
};

/// What the client still owes each player, by id.
struct Book {
    std::multimap<int32_t, HeldReply> held;
    /// The players whose requests lost their replies with the link, and what those asked to be called once the
    /// balances are in (possibly empty).
    std::map<int32_t, std::vector<std::function<void()>>> owed;
    /// The players whose read of the balances was lost with the link.
    std::set<int32_t> unread;

    enum class Read { None, OnItsWay, AskedAgain };
    Read read = Read::None;
};

Book& book()
{
    static auto* shared = new Book;
    return *shared;
}

/// 0 while nobody is.
int32_t signedIn()
{
    return Global::getInstance()->getPlayerInfo()->getId();
}

void whenBalances(PlayerProfileData* profile)
{
    if (std::exchange(book().read, Book::Read::None) == Book::Read::AskedAgain)
        MoneyRequests::readBalances();
    if (profile->playerId == 0 || profile->playerId != signedIn())
        return;
    PlayerInfo* player = Global::getInstance()->getPlayerInfo();
    // As with the server's money pushes, the table takes changes silently.
    const bool notify = !ReconnectManager::isAtTableScene();
    player->setGold(profile->golds, notify);
    player->setCoin(profile->coins, notify);
    player->setVipLevel(profile->vipLevel, notify);
    if (auto owed = book().owed.extract(profile->playerId)) {
        if (MoneyRequests::tell) {
            MoneyRequests::tell(Formats::format(Text::MoneySettledAfterLoss, Formats::number(profile->golds),
                                                Formats::number(profile->coins)));
        }
        for (const auto& settled : owed.mapped()) {
            if (settled)
                settled();
        }
    }
}

} // namespace

void MoneyRequests::answered(int32_t owner, const Handler& handler, BufferReader* reply)
{
    if (owner != 0 && owner != signedIn()) {
        info("MoneyRequests::answered while its player is away");
        book().held.emplace(owner, HeldReply{handler, reply});
        return;
    }
    if (handler)
        handler(reply);
    readBalances();
}

std::function<void()> MoneyRequests::whenLost(std::function<void()> lost)
{
    return [owner = signedIn(), lost = std::move(lost)] {
        if (owner != 0)
            book().owed[owner].push_back(lost);
    };
}

void MoneyRequests::linkLost()
{
    const auto dropped = ServerAPI::dropMoneyRequests();
    if (!dropped.empty())
        info("MoneyRequests::linkLost %d unanswered", dropped.size());
    for (const auto& drop : dropped) {
        if (drop)
            drop();
    }
}

void MoneyRequests::linkBack()
{
    const int32_t player = signedIn();
    if (player == 0)
        return;
    auto [first, last] = book().held.equal_range(player);
    std::vector<HeldReply> held;
    for (auto entry = first; entry != last; ++entry)
        held.push_back(std::move(entry->second));
    book().held.erase(first, last);
    for (const HeldReply& late : held) {
        if (late.handler)
            late.handler(late.reply);
    }
    if (!held.empty() || book().owed.contains(player) || book().unread.erase(player) > 0)
        readBalances();
    PaidPurchases::sendWaiting();
}

void MoneyRequests::readBalances()
{
    const int32_t player = signedIn();
    if (player == 0)
        return;
    if (book().read != Book::Read::None) {
        book().read = Book::Read::AskedAgain;
        return;
    }
    book().read = Book::Read::OnItsWay;
    Request(Event::GetProfileOverview)
        .on(Event::GetProfileOverview, Reply<PlayerProfileData>(whenBalances))
        .write(player)
        .sendBalanceRead([player] {
            book().read = Book::Read::None;
            book().unread.insert(player);
        });
}

} // namespace tolvy
