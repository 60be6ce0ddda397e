#include "network/connection/MoneyRequests.h"

#include "core/util/Formats.h"
#include "core/util/Log.h"
#include "ids/Text.h"
#include "network/commands/PaidPurchases.h"
#include "network/connection/ServerAPI.h"
#include "network/wire/BKEvent.h"
#include "network/wire/BufferReader.h"
#include "network/wire/Events.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace tolvy {
namespace {

struct Book {
    /// The players whose requests lost their replies with the link, and what those asked to be called once the
    /// balances are in (possibly empty).
    std::map<int32_t, std::vector<std::function<void()>>> owed;

    /// The coins of each credit whose level-up may still come, oldest first.
    std::vector<int32_t> credits;
};

Book& book()
{
    static auto* shared = new Book;
    return *shared;
}

} // namespace

void MoneyRequests::answered(Wallet::Stamp owner, const Handler& handler, BufferReader* reply)
{
    if (!(owner == Wallet::signedIn()))
        info("MoneyRequests::answered for a login record no longer in force");
    if (handler)
        Wallet::handle(owner, [&] { handler(reply); });
    // The server has moved the money as it answered, so a read asked before the answer does not hold it.
    Wallet::doubt();
}

std::function<void()> MoneyRequests::whenLost(std::function<void()> lost)
{
    return [owner = Wallet::handling().player, lost = std::move(lost)] {
        if (owner != 0)
            book().owed[owner].push_back(lost);
    };
}

bool MoneyRequests::isMoneyPush(int8_t code)
{
    static const std::set<int8_t> pushes = [] {
        std::set<int8_t> codes;
        for (const Event event :
             {Event::MoneyCredited, Event::AdminMoneyChange, Event::FacebookBonus, Event::FreeGold, Event::VipLevelUp})
            codes.insert(Events::get(event));
        return codes;
    }();
    return pushes.contains(code);
}

bool MoneyRequests::isMoney(const BKEvent& event)
{
    return ServerAPI::awaitsKeptReply(event.getType()) || isMoneyPush(event.getType());
}

bool MoneyRequests::isUnasked(const BKEvent& event)
{
    BufferReader in(event);
    auto& credits = book().credits;
    if (event.getType() == Events::get(Event::MoneyCredited)) {
        in.readLong();
        if (const int32_t coins = in.readInt(); coins > 0) {
            credits.push_back(coins);
        }
        return false;
    }
    if (event.getType() != Events::get(Event::VipLevelUp))
        return false;
    in.readByte();
    const auto credit = std::ranges::find(credits, in.readInt());
    if (credit == credits.end())
        return false;
    credits.erase(credit);
    return true;
}

bool MoneyRequests::awaitsAnything(int32_t player)
{
    return book().owed.contains(player) || ServerAPI::awaitsMoney() || PaidPurchases::awaits(player);
}

void MoneyRequests::balancesIn(int64_t gold, int32_t coins, bool isLevelUpOwed)
{
    // The read was asked after every credit, so each level-up that they brought has come, or is the one owed.
    if (!isLevelUpOwed)
        book().credits.clear();
    auto owed = book().owed.extract(Wallet::signedIn().player);
    if (!owed)
        return;
    if (tell)
        tell(Formats::format(Text::MoneySettledAfterLoss, Formats::number(gold), Formats::number(coins)));
    for (const auto& settled : owed.mapped()) {
        if (settled)
            settled();
    }
}

void MoneyRequests::linkLost()
{
    // A level-up still to come is lost with the link too.
    book().credits.clear();
    const auto dropped = ServerAPI::linkLost();
    if (!dropped.empty())
        info("MoneyRequests::linkLost %d unanswered", dropped.size());
    for (const auto& drop : dropped) {
        if (drop)
            drop();
    }
}

void MoneyRequests::linkBack()
{
    // A money message may have been lost with the link, or a push may not have been sent while it was down.
    Wallet::doubt();
    PaidPurchases::sendWaiting();
}

} // namespace tolvy
