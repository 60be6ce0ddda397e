#include "network/connection/MoneyRequests.h"

#include "core/util/Formats.h"
#include "core/util/Log.h"
#include "ids/Text.h"
#include "network/commands/PaidPurchases.h"
#include "network/connection/ServerAPI.h"
#include "network/wire/BKEvent.h"
#include "network/wire/BufferReader.h"
#include "network/wire/Events.h"

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tolvy {
namespace {

/// A top-up that waits for its turn.
struct Waiting {
    LevelUp levelUp;
    std::function<void()> send;
    std::function<void()> dropped;
};

struct Book {
    /// The players whose requests lost their replies with the link, and what those asked to be called once the
    /// balances are in (possibly empty).
    std::map<int32_t, std::vector<std::function<void()>>> owed;

    /// The cards that a level-up may still follow.
    int cardsInFlight = 0;
    bool isPurchaseInFlight = false;
    std::deque<Waiting> waiting;
    /// Counts the links, so that a card answered on a link that has gone frees nothing.
    int link = 0;

    /// The coins of each credit whose level-up may still come, oldest first.
    std::vector<int32_t> credits;
};

Book& book()
{
    static auto* shared = new Book;
    return *shared;
}

bool mayGo(LevelUp levelUp)
{
    return !book().isPurchaseInFlight && (levelUp == LevelUp::MayFollow || book().cardsInFlight == 0);
}

void sendWaiting()
{
    while (!book().waiting.empty() && mayGo(book().waiting.front().levelUp)) {
        const Waiting next = std::move(book().waiting.front());
        book().waiting.pop_front();
        if (next.levelUp == LevelUp::MayFollow)
            ++book().cardsInFlight;
        else
            book().isPurchaseInFlight = true;
        next.send();
    }
}

/// Once a read asked after the answer is in, a level-up that followed the answer has come too.
void answeredInTurn(LevelUp levelUp)
{
    Wallet::afterNextRead([levelUp, link = book().link] {
        if (link != book().link)
            return;
        if (levelUp == LevelUp::MayFollow)
            --book().cardsInFlight;
        else
            book().isPurchaseInFlight = false;
        sendWaiting();
    });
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
    return book().owed.contains(player) || !book().waiting.empty() || ServerAPI::awaitsMoney() ||
           PaidPurchases::awaits(player);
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

void MoneyRequests::send(LevelUp levelUp, std::function<void(Replies)> send, Replies replies,
                         std::function<void()> dropped)
{
    for (auto& [code, handler] : replies.handlers) {
        handler = [levelUp, handler = std::move(handler)](BufferReader* in) {
            if (handler)
                handler(in);
            answeredInTurn(levelUp);
        };
    }
    // It is sent as the message of the record under which it was asked for, whenever its turn comes.
    book().waiting.push_back({levelUp,
                              [owner = Wallet::handling(), send = std::move(send), replies = std::move(replies)] {
                                  Wallet::handle(owner, [&] { send(replies); });
                              },
                              std::move(dropped)});
    sendWaiting();
}

void MoneyRequests::linkLost()
{
    ++book().link;
    // A level-up still to come is lost with the link too.
    book().credits.clear();
    book().cardsInFlight = 0;
    book().isPurchaseInFlight = false;
    std::vector<std::function<void()>> dropped;
    for (Waiting& waiting : std::exchange(book().waiting, {}))
        dropped.push_back(std::move(waiting.dropped));
    for (auto& drop : ServerAPI::linkLost())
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
