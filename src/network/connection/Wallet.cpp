#include "network/connection/Wallet.h"

#include "core/session/Global.h"
#include "core/session/GlobalEvents.h"
#include "core/util/Log.h"
#include "core/util/Saturating.h"
#include "network/commands/Request.h"
#include "network/connection/MoneyRequests.h"
#include "network/connection/ServerAPI.h"
#include "network/data/account/LoginData.h"
#include "network/data/account/ProfileRecords.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace tolvy {
namespace {

struct State {
    /// Counts the login records taken, so that each has a number of its own.
    int logins = 0;
    /// The coins bought that the login record in force counted when it was taken.
    int32_t boughtAtSignIn = 0;
    /// While the answer to a purchase that the login record counts already is handled.
    bool isCountedAlready = false;
    std::optional<Wallet::Stamp> handling;

    bool isSure = true;
    /// Counts what has moved the money or cast doubt on it: a read asked before the last of these is out of date.
    int64_t moves = 0;

    enum class Read { None, OnItsWay, AskedAgain };
    Read read = Read::None;
    /// Counts the reads sent, and gives what waits for one by the first whose answer will do.
    int readsSent = 0;
    std::multimap<int, std::function<void()>> afterRead;
};

State& state()
{
    static auto* shared = new State;
    return *shared;
}

PlayerInfo* player()
{
    return Global::getInstance()->getPlayerInfo();
}

/// What a login record changes of the figures that the one before it showed.
void announceChanges(const LoginData& before, const LoginData& after)
{
    if (before.golds != after.golds)
        GlobalEvents::raiseGoldChanged(after.golds);
    if (before.coins != after.coins)
        GlobalEvents::raiseCoinChanged(after.coins);
    if (before.vipLevel != after.vipLevel)
        GlobalEvents::raiseVipLevelChanged(after.vipLevel);
    if (before.chargedCoin != after.chargedCoin)
        GlobalEvents::raiseChargedCoinChanged(after.chargedCoin);
}

/// Whatever moves the money leaves a read on its way out of date, and so asks for another behind it.
void moved()
{
    ++state().moves;
    if (state().read == State::Read::OnItsWay)
        state().read = State::Read::AskedAgain;
}

void runAfterRead(int read)
{
    auto& waiting = state().afterRead;
    const auto due = waiting.upper_bound(read);
    std::vector<std::function<void()>> then;
    for (auto entry = waiting.begin(); entry != due; ++entry)
        then.push_back(std::move(entry->second));
    waiting.erase(waiting.begin(), due);
    for (const auto& next : then)
        next();
}

} // namespace

Wallet::Stamp Wallet::signedIn()
{
    const int32_t id = player()->getId();
    return id == 0 ? Stamp{} : Stamp{id, state().logins, state().moves};
}

Wallet::Stamp Wallet::handling()
{
    return state().handling.value_or(signedIn());
}

void Wallet::handle(Stamp owner, const std::function<void()>& handler)
{
    const auto outer = std::exchange(state().handling, owner);
    handler();
    state().handling = outer;
}

bool Wallet::isCurrent()
{
    return handling().asOf == state().moves;
}

void Wallet::signIn(LoginData* record)
{
    take(record, false);
}

void Wallet::signInAgain(LoginData* record)
{
    take(record, true);
}

void Wallet::take(LoginData* record, bool carriesOn)
{
    const Stamp was = signedIn();
    ++state().logins;
    state().boughtAtSignIn = record->chargedCoin;
    moved();
    state().isSure = true;
    // A sign-in again after a lost link leaves the player where they were, on a screen that shows the old record's
    // figures.
    const Retained<LoginData> before = player()->getData();
    Global::getInstance()->login(record);
    // What follows may ask for something, which lets every request whose turn has come go or be dropped. The answer
    // being handled, which the record before asked for, is carried on too, with whatever it asks for.
    if (carriesOn) {
        ServerAPI::carryOn(was);
        if (state().handling && *state().handling == was)
            state().handling = signedIn();
    }
    if (before)
        announceChanges(*before, *record);
    if (MoneyRequests::awaitsAnything(record->playerId))
        doubt();
}

void Wallet::signOut()
{
    ServerAPI::signedOut();
    moved();
    state().isSure = true;
    // A read that waited its turn has ended with the record, and one on its way is out of date: the next record's
    // doubts ask for one of their own.
    state().read = State::Read::None;
    Global::getInstance()->logout();
}

void Wallet::answerPurchase(int32_t boughtWhenSent, int32_t coins, const std::function<void()>& effects)
{
    const bool isCounted = int64_t{state().boughtAtSignIn} - boughtWhenSent >= coins;
    const bool outer = std::exchange(state().isCountedAlready, isCounted);
    effects();
    state().isCountedAlready = outer;
}

void Wallet::add(int64_t gold, int32_t coins)
{
    if (!isOwnMessage() || (gold == 0 && coins == 0))
        return;
    // A read on its way may or may not hold this change.
    if (state().read != State::Read::None)
        doubt();
    else
        moved();
    player()->setGold(saturatingAdd(player()->getGold(), gold));
    player()->setCoin(saturatingAdd(player()->getCoin(), coins));
}

void Wallet::credit(int64_t gold, int32_t coins)
{
    add(gold, coins);
    addBought(std::max(coins, 0));
    // The server may have sent it after answering a read that holds it already.
    doubt();
}

void Wallet::addBought(int32_t coins)
{
    if (handling() == signedIn() && handling().player != 0 && !state().isCountedAlready)
        player()->setChargedCoin(saturatingAdd(player()->getChargedCoin(), coins));
}

void Wallet::setVipLevel(int level)
{
    if (!isOwnMessage())
        return;
    moved();
    player()->setVipLevel(level);
}

void Wallet::setGold(int64_t gold)
{
    if (!isOwnMessage())
        return;
    if (!isCurrent()) {
        doubt();
        return;
    }
    moved();
    player()->setGold(gold);
}

void Wallet::doubt()
{
    if (signedIn().player == 0)
        return;
    info("Wallet::doubt");
    moved();
    state().isSure = false;
    readBalances();
}

bool Wallet::isSure()
{
    return state().isSure;
}

void Wallet::readBalances()
{
    const int32_t id = signedIn().player;
    if (id == 0)
        return;
    if (state().read != State::Read::None) {
        state().read = State::Read::AskedAgain;
        return;
    }
    state().read = State::Read::OnItsWay;
    // As of now, whatever message is being handled.
    handle(signedIn(), sendRead);
}

void Wallet::sendRead()
{
    const int32_t id = signedIn().player;
    const int read = ++state().readsSent;
    Request(Event::GetProfileOverview, Answer::naming("PlayerProfileData::playerId", id))
        .on(Event::GetProfileOverview,
            Reply<PlayerProfileData>([read](PlayerProfileData* profile) { whenBalances(read, profile); }))
        .write(id)
        .sendBalanceRead([] { state().read = State::Read::None; });
}

void Wallet::whenBalances(int read, PlayerProfileData* profile)
{
    const bool isAsOfNow = isCurrent();
    if (std::exchange(state().read, State::Read::None) == State::Read::AskedAgain)
        readBalances();
    if (profile->playerId != 0 && profile->playerId == signedIn().player && isAsOfNow) {
        state().isSure = true;
        // A level that the player has not been told of is a level-up still to come.
        const bool isLevelUpOwed = profile->vipLevel > player()->getVipLevel();
        player()->setGold(profile->golds);
        player()->setCoin(profile->coins);
        player()->setVipLevel(profile->vipLevel);
        MoneyRequests::balancesIn(profile->golds, profile->coins, isLevelUpOwed);
    }
    runAfterRead(read);
}

void Wallet::afterNextRead(std::function<void()> then)
{
    if (signedIn().player == 0)
        then();
    else
        state().afterRead.emplace(state().readsSent + 1, std::move(then));
}

} // namespace tolvy
