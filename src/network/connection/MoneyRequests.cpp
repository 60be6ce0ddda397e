#include "network/connection/MoneyRequests.h"

#include "core/util/Formats.h"
#include "core/util/Log.h"
#include "ids/Text.h"
#include "network/commands/PaidPurchases.h"
#include "network/connection/ServerAPI.h"
#include "network/wire/BufferReader.h"
#include "network/wire/Events.h"

#include <deque>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace tolvy {
namespace {

/// A purchase that waits for the cards in flight to be answered.
struct Waiting {
    std::function<void()> send;
    std::function<void()> dropped;
};

struct Book {
    /// The players whose requests lost their replies with the link, and what those asked to be called once the
    /// balances are in (possibly empty).
    std::map<int32_t, std::vector<std::function<void()>>> owed;

    /// The cards that a level-up may still follow.
    int cardsInFlight = 0;
    std::deque<Waiting> purchases;
    /// Counts the links, so that a card answered on a link that has gone frees nothing.
    int link = 0;
};

Book& book()
{
    static auto* shared = new Book;
    return *shared;
}

void sendWaitingPurchases()
{
    while (book().cardsInFlight == 0 && !book().purchases.empty()) {
        const Waiting purchase = std::move(book().purchases.front());
        book().purchases.pop_front();
        purchase.send();
    }
}

void cardAnswered()
{
    Wallet::afterNextRead([link = book().link] {
        if (link != book().link)
            return;
        --book().cardsInFlight;
        sendWaitingPurchases();
    });
}

} // namespace

void MoneyRequests::answered(Wallet::Stamp owner, const Handler& handler, BufferReader* reply)
{
    if (!(owner == Wallet::signedIn()))
        info("MoneyRequests::answered for a login record no longer in force");
    if (handler)
        Wallet::handle(owner, [&] { handler(reply); });
    Wallet::readBalances();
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

bool MoneyRequests::awaitsAnything(int32_t player)
{
    return book().owed.contains(player) || !book().purchases.empty() || ServerAPI::awaitsMoney() ||
           PaidPurchases::awaits(player);
}

void MoneyRequests::balancesIn(int64_t gold, int32_t coins)
{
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

void MoneyRequests::send(LevelUp levelUp, std::function<void(const HandlerMap&)> send, HandlerMap handlers,
                         std::function<void()> dropped)
{
    if (levelUp == LevelUp::MayFollow) {
        for (auto& [code, handler] : handlers) {
            handler = [handler = std::move(handler)](BufferReader* in) {
                if (handler)
                    handler(in);
                cardAnswered();
            };
        }
        ++book().cardsInFlight;
        send(handlers);
        return;
    }
    // It is sent as the message of the record under which it was asked for, whenever its turn comes.
    book().purchases.push_back({[owner = Wallet::handling(), send = std::move(send), handlers = std::move(handlers)] {
                                    Wallet::handle(owner, [&] { send(handlers); });
                                },
                                std::move(dropped)});
    sendWaitingPurchases();
}

void MoneyRequests::linkLost()
{
    ++book().link;
    book().cardsInFlight = 0;
    std::vector<std::function<void()>> dropped;
    for (Waiting& purchase : std::exchange(book().purchases, {}))
        dropped.push_back(std::move(purchase.dropped));
    for (auto& drop : ServerAPI::dropMoneyRequests())
        dropped.push_back(std::move(drop));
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
