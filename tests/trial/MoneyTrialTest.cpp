// A seeded random trial of the player's money. Each seed plays random moves across the scenes, with random trouble
// in between, and whenever all is quiet it compares what the client shows with what the server holds. A failing seed
// prints what it did, so that it can become a case of its own.

#include "core/settings/AppSettings.h"
#include "core/util/Formats.h"
#include "dialogs/Dialogs.h"
#include "minigames/flipcoin/FlipCoinScene.h"
#include "network/connection/NetworkManager.h"
#include "network/connection/ServerAPI.h"
#include "network/connection/Wallet.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/widgets/Scroller.h"
#include "server/Basics.h"
#include "server/Friendships.h"
#include "server/MiniGames.h"
#include "server/Shop.h"
#include "shop/ShopScenario.h"
#include "support/Environment.h"
#include "support/OtherProcess.h"
#include "support/Sandbox.h"
#include "table/TableScenario.h"
#include "ui/scene/SceneManager.h"

#include <chrono>
#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <regex>
#include <signal.h>
#include <sstream>
#include <thread>

namespace tolvy {
namespace {

using loopback::Bookmaker;
using loopback::Request;

constexpr int kFixedSeeds = 8;
constexpr int kLeastMoves = 30;
constexpr int kMostMoves = 60;
constexpr int kTroublePercent = 40;
constexpr int kMeanwhilePercent = 40;
constexpr double kLongestDelay = 3;
constexpr double kDialogCloses = 5;
constexpr double kFiguresAgree = 5;
constexpr int kServeAttempts = 3;
constexpr int kPressAttempts = 10;
constexpr int kKillPercent = 25;
constexpr double kRelaunchQuiet = 3;
constexpr Size kShapes[] = {{1080, 720}, {1560, 720}, {1280, 720}};
constexpr int64_t kLeastFootballStake = Bookmaker::kMinimumBet;
constexpr int kVisibleMatches = 2;
constexpr int kBetKinds = 4;
constexpr int kCoinPacks[] = {200, 1'000, 2'000};
constexpr const char* kPassword = "bimat123";

// Words by which the trial knows a dialog.
constexpr const char* kPackQuestion = "đổi lấy";
constexpr const char* kTooFewCoins = "không đủ xu";
constexpr const char* kLevelUp = "nâng tổng nạp lên";
constexpr const char* kSettledAfterLoss = "Mất kết nối khi giao dịch";

/// The requests that spend, buy, bet or claim, which the server must get no more often than the player asked.
constexpr Op kMoneyRequests[] = {Op::BuyItem,  Op::CardTopUp, Op::VerifyPurchase, Op::ClaimGift,
                                 Op::FlipCoin, Op::PlaceBet,  Op::ClaimBet};
/// The messages that a cut, a delay or a push slipped in ahead may hit.
constexpr Op kTroubledMessages[] = {
    Op::BuyItem,     Op::CardTopUp,        Op::VerifyPurchase, Op::VipLevelUp,    Op::MoneyCredited,   Op::ClaimGift,
    Op::FlipCoin,    Op::FlipCoinInfo,     Op::PlaceBet,       Op::ClaimBet,      Op::ProfileOverview, Op::Login,
    Op::FreeGold,    Op::AdminMoneyChange, Op::ShareBonus,     Op::NewConnection, Op::GiftCode,        Op::Matches,
    Op::WinningBets, Op::OwnBets,          Op::BuyItemFailed,  Op::Toast,         Op::ClaimGiftFailed, Op::Entities};

/// What a relaunched client is told of the trial, and where it writes what it showed.
constexpr const char* kRelaunch = "TOLVY_TRIAL_RELAUNCH";

/// The seeds that run: TOLVY_TEST_ROUNDS of them from TOLVY_TEST_SEED.
std::vector<int> seeds()
{
    const int first = fromEnvironment("TOLVY_TEST_SEED", 1);
    std::vector<int> list(fromEnvironment("TOLVY_TEST_ROUNDS", kFixedSeeds));
    std::iota(list.begin(), list.end(), first);
    return list;
}

/// A player of the trial: the device's own account, or one with a name and a password.
struct Person {
    std::string name;
    std::string login;
    int id = 0;
};

/// A change that the server made to a player's money, which a notice may tell once, to that player alone.
struct Outcome {
    int player;
    std::string what;
    int64_t amount;
    /// The level-up dialog names the new total of coins bought, which is its amount.
    bool isLevelUp = false;
    bool isTold = false;
    /// A level-up whose message reached the player's session, which must then tell it.
    bool isOwed = false;
};

/// A purchase that the market has reported, with the player that it belongs to.
struct Paid {
    StoreEvent event;
    int owner = 0;
    int creditedTo = 0;
};

/// The figures of one player.
struct Figures {
    int64_t gold;
    int coins;
    int vipLevel;
    int chargedCoins;

    std::string describe() const
    {
        return fmt::format("gold {}, coins {}, VIP {}, coins bought {}", gold, coins, vipLevel, chargedCoins);
    }
};

enum class Figure { Gold, Coins, Vip, ChargedCoins };

/// Where a scene shows the player's money.
struct Place {
    SceneId scene;
    const char* name;
    Figure figure;
};

const Place kPlaces[] = {
    {SceneId::MainLobby, "gold", Figure::Gold},
    {SceneId::MainLobby, "coins", Figure::Coins},
    {SceneId::GameLobby, "gold", Figure::Gold},
    {SceneId::Shop, "gold", Figure::Gold},
    {SceneId::Shop, "coins", Figure::Coins},
    {SceneId::Shop, "vip", Figure::Vip},
    {SceneId::Vip, "gold", Figure::Gold},
    {SceneId::Vip, "chargedCoins", Figure::ChargedCoins},
    {SceneId::Profile, "profileGold", Figure::Gold},
    {SceneId::Profile, "profileCoins", Figure::Coins},
    {SceneId::FlipCoin, "gold", Figure::Gold},
    {SceneId::FootballBet, "gold", Figure::Gold},
};
const SceneId kLookouts[] = {SceneId::MainLobby, SceneId::GameLobby, SceneId::Shop, SceneId::Vip, SceneId::Profile};

std::string nameOf(SceneId scene)
{
    static const std::map<SceneId, std::string> names = {
        {SceneId::Login, "the login"},      {SceneId::MainLobby, "the main lobby"},
        {SceneId::GameLobby, "the rooms"},  {SceneId::Table, "the table"},
        {SceneId::Shop, "the shop"},        {SceneId::Profile, "the profile"},
        {SceneId::Vip, "the VIP page"},     {SceneId::FlipCoin, "the coin game"},
        {SceneId::FootballBet, "football"}, {SceneId::Friends, "the friends"},
        {SceneId::Chat, "the chat"}};
    const auto found = names.find(scene);
    return found == names.end() ? fmt::format("scene {}", static_cast<int>(scene)) : found->second;
}

/// The amounts that a text names, as numbers: "1.500.000 vàng" names 1500000.
std::vector<int64_t> amountsIn(const std::string& text)
{
    static const std::regex number(R"(\d+(\.\d{3})*)");
    std::vector<int64_t> amounts;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), number); match != std::sregex_iterator();
         ++match) {
        std::string digits = match->str();
        std::erase(digits, '.');
        amounts.push_back(std::stoll(digits));
    }
    return amounts;
}

class MoneyTrial : public TableScenario, public testing::WithParamInterface<int> {
protected:
    // A relaunched client reaches the first process's server, and leaves the file to that.
    MoneyTrial()
        : TableScenario({.database = std::getenv(kRelaunch) ? ":memory:" : Sandbox::root() + "/trial.sqlite"}),
          random_(GetParam())
    {}

    void TearDown() override
    {
        if (!HasFailure())
            return;
        std::cout << "The trial of seed " << GetParam() << " did this:\n" << story_ << std::flush;
        app.screenshot(fmt::format("trial-seed{}", GetParam()));
    }

    /// The moves, each with its weight.
    struct Move {
        const char* name;
        int weight;
        void (MoneyTrial::*play)();
    };
    static const Move kMoves[];
    /// What may go wrong before a move.
    struct Trouble {
        const char* name;
        void (MoneyTrial::*happen)();
    };
    static const Trouble kTroubles[];

    void run();
    /// The client as it starts again after a kill, against the first process's server: it writes what it showed.
    void relaunched(const std::string& brief);

    // The moves
    void buyGoldPack();
    void buyVipOffer();
    void topUpByCard();
    void buyCoins();
    void reportAgain();
    void claimGift();
    void flipCoin();
    void betOnFootball();
    void claimFootball();
    void playAtTable();
    void changeByAdmin();
    void creditCoins();
    void giveFreeGold();
    void giveShareBonus();
    void topUpByTextMessage();
    void openOwnCard();
    void purchaseLostWithTheSession();
    void leaveUnanswered();
    void breakWhileAPackWaits();
    void killDuringPurchase();
    void moveOnWhileTheSessionWaits();
    void signOutWhileTheLinkIsDown();
    void askAgainAfterAnUnansweredOne();
    void befriendAndLeave();
    void awayWhileAPurchaseWaits();
    bool isInSight(const std::string& label) const;
    void lookAround();
    /// Sits down at the table by quick play from the main lobby, after a player's card there that the server answers
    /// only once its time is up.
    void quickPlayPastACard(loopback::Table& table);
    /// Breaks the link at the table while the own card waits its turn behind a read of the balances.
    void breakWhileTheCardWaits();
    /// At the own turn the link goes down and the player taps the play of the script; the turn runs out at the server,
    /// and the others play on until the own turn comes again, or the game ends, before the link comes back.
    void tapWhileTheLinkIsDown(loopback::Table& table, int index);

    // The troubles
    void cutSomewhere();
    void delaySomething();
    void readBalanceLate();
    void signOutAndIn();
    void switchAccount();
    void purchaseWhileSignedOut();
    void goAway();
    void reshape();
    void restart();
    void glanceAtSomeone();
    void slipInAPush();
    void delaySeveral();
    void enterTheCoinGame();

private:
    int pick(size_t count) { return static_cast<int>(random_() % count); }
    /// A delay of one of five lengths, up to the longest.
    double lateBy() { return 0.5 + pick(5) * (kLongestDelay - 0.5) / 4; }
    bool chance(int percent) { return pick(100) < percent; }
    void tell(const std::string& line) { story_ += fmt::format("{:3} {}\n", ++lines_, line); }

    Person& me() { return people_.at(signedIn_.value()); }
    loopback::Account& account(const Person& person) { return *server.accounts.find(person.id); }
    static PlayerInfo* client() { return Global::getInstance()->getPlayerInfo(); }

    void watchServer();
    void noteChanges(const loopback::Account& before, const loopback::Account& after, const std::string& what);
    void push(const Person& to, const Message& message, const std::string& what);

    void signIn(size_t person);
    /// Unless the server cannot hear it, until it has.
    void signOut(bool isHeard = true);
    void visit(SceneId scene);
    /// Goes on to another scene without waiting for its answers.
    void goElsewhere();
    /// The requests for a session that the server has had: each link back, and each sign-in.
    size_t sessionsAsked() const;
    void enterFootball();
    void press(const Driver::Widget& widget, TDialog* keep = nullptr);
    /// Waits for a dialog that says one of these, reads what else comes first, and presses that answer's button.
    struct Answer {
        const char* part;
        const char* button;
        std::optional<Op> sends = {};
    };
    void respond(std::initializer_list<Answer> answers);
    /// Reads the notices that come meanwhile, but those under `keep`.
    void until(const std::function<bool()>& condition, const std::string& what, double seconds = 30,
               TDialog* keep = nullptr);
    /// Until the client has its session and has been answered, whatever happens to the link meanwhile.
    void serve(TDialog* keep = nullptr);
    void readNotices(TDialog* keep = nullptr);
    void readNotice(TDialog* dialog);
    /// Finds what the server did that a notice tells, and fails when nothing is left to tell. Gives its place in
    /// `outcomes_`, if it found one.
    std::optional<size_t> explain(const std::string& text, int player);
    /// With any of its buttons, or back, when `anyButton`. False when a change of scene takes the dialog first.
    bool close(TDialog* dialog, bool anyButton = false);
    void asked(Op op) { ++asked_[{me().id, op}]; }
    /// A player's card, which is no notice.
    TDialog* openCard(int player) { return openCards_.emplace_back(Dialogs::playerInfo(player)).get(); }

    void waitForQuiet();
    /// Until the client is signed in again as the player of the trial, and has been answered.
    void comeBack();
    void checkFigures(bool isFreshLogin);
    void checkNoticesOwed();
    void checkFriends();
    std::string wrongPlaces(const Figures& figures) const;
    void checkTheServer();
    void checkEveryAccount();

    /// A link that comes back may take the client to another scene by itself.
    bool hasLeft() const { return app.sceneId() != place_; }
    FlipCoinGameState flipState()
    {
        return hasLeft() ? FlipCoinGameState::Idle : static_cast<FlipCoinScene*>(app.scene())->getGameState();
    }

    std::mt19937 random_;
    std::string story_;
    int lines_ = 0;
    ScriptedMarket market_;
    std::vector<Person> people_{{"the device's account", ""}, {"the named account", "thanhtam"}};
    std::optional<size_t> signedIn_;
    /// The scene of the move.
    SceneId place_ = SceneId::None;
    bool isRegistered_ = false;
    std::map<std::pair<int, Op>, int> asked_;
    std::map<std::pair<int, Op>, int> received_;
    std::vector<Outcome> outcomes_;
    std::map<std::string, Paid> paid_;
    /// The coins bought that each player's last login told the client of, below which its count never falls.
    std::map<int, int> signedInWith_;
    int cards_ = 0;
    int pushes_ = 0;
    /// The figures as they were before each change under way, shifted by what was pushed meanwhile.
    std::vector<loopback::Account*> underWay_;
    /// The usual answer to a new connection, while the next one is refused.
    std::optional<loopback::Handler> newConnection_;
    /// The client has been killed, and another process has taken its place.
    bool isKilled_ = false;
    /// Where a relaunched client writes its notices.
    std::ofstream* told_ = nullptr;
    /// The notices read, which a tap meant for them but taken by one that came over them leaves open.
    std::vector<Weak<TDialog>> read_;
    /// The players' cards that the trial opened.
    std::vector<Weak<TDialog>> openCards_;
    /// The texts of the notices read, in their order.
    std::vector<std::string> notices_;
    /// Two players whose cards the player befriends, and whom each player has made a friend.
    std::vector<int> others_;
    std::map<int, std::set<int>> befriended_;
    /// The players whose friendship has changed since the last check.
    std::set<int> unsettled_;
};

const MoneyTrial::Move MoneyTrial::kMoves[] = {
    {"gold pack", 6, &MoneyTrial::buyGoldPack},
    {"VIP offer", 2, &MoneyTrial::buyVipOffer},
    {"card", 5, &MoneyTrial::topUpByCard},
    {"store purchase", 5, &MoneyTrial::buyCoins},
    {"purchase reported again", 2, &MoneyTrial::reportAgain},
    {"gift code", 2, &MoneyTrial::claimGift},
    {"coin flip", 4, &MoneyTrial::flipCoin},
    {"football bet", 3, &MoneyTrial::betOnFootball},
    {"football claim", 2, &MoneyTrial::claimFootball},
    {"table game", 2, &MoneyTrial::playAtTable},
    {"admin change", 2, &MoneyTrial::changeByAdmin},
    {"coins credited", 2, &MoneyTrial::creditCoins},
    {"free gold", 2, &MoneyTrial::giveFreeGold},
    {"share bonus", 1, &MoneyTrial::giveShareBonus},
    {"text message top-up", 3, &MoneyTrial::topUpByTextMessage},
    {"look", 3, &MoneyTrial::lookAround},
    {"own profile card", 3, &MoneyTrial::openOwnCard},
    {"purchase lost with the session", 1, &MoneyTrial::purchaseLostWithTheSession},
    {"request never answered", 2, &MoneyTrial::leaveUnanswered},
    {"link broken while a pack waits", 1, &MoneyTrial::breakWhileAPackWaits},
    {"scene changed while the session waits", 2, &MoneyTrial::moveOnWhileTheSessionWaits},
    {"signed out and in while the link is down", 1, &MoneyTrial::signOutWhileTheLinkIsDown},
    {"asked again after one never answered", 1, &MoneyTrial::askAgainAfterAnUnansweredOne},
    {"friendships changed, and the scene left", 2, &MoneyTrial::befriendAndLeave},
    {"away while a purchase waits", 1, &MoneyTrial::awayWhileAPurchaseWaits},
};

const MoneyTrial::Trouble MoneyTrial::kTroubles[] = {
    {"cut", &MoneyTrial::cutSomewhere},
    {"delay", &MoneyTrial::delaySomething},
    {"late balance read", &MoneyTrial::readBalanceLate},
    {"sign out and in", &MoneyTrial::signOutAndIn},
    {"other account", &MoneyTrial::switchAccount},
    {"purchase while signed out", &MoneyTrial::purchaseWhileSignedOut},
    {"background", &MoneyTrial::goAway},
    {"new shape", &MoneyTrial::reshape},
    {"server restart", &MoneyTrial::restart},
    {"another player's profile", &MoneyTrial::glanceAtSomeone},
    {"push slipped in", &MoneyTrial::slipInAPush},
    {"push slipped in", &MoneyTrial::slipInAPush},
    {"several late", &MoneyTrial::delaySeveral},
    {"coin game entered", &MoneyTrial::enterTheCoinGame},
};

// The server's side

/// Counts what the server received and what it did, for each account, across restarts too.
void MoneyTrial::watchServer()
{
    server.onLogin = [this](loopback::Account& player) {
        player.features = {Switch::VipGoldOffer};
        signedInWith_[player.id] = player.chargedCoins;
    };
    server.onSent = [this](const loopback::Account* to, const Message& message) {
        if (message.op != Op::VipLevelUp || !to)
            return;
        const auto waits = [&](const Outcome& outcome) {
            return outcome.player == to->id && outcome.isLevelUp && !outcome.isTold && !outcome.isOwed;
        };
        if (auto found = std::ranges::find_if(outcomes_, waits); found != outcomes_.end())
            found->isOwed = true;
    };
    for (const Op op : kMoneyRequests) {
        const loopback::Handler served = server.on(op, {});
        server.on(op, [this, served](Request& in) {
            loopback::Account before = in.player();
            Request copy = in;
            underWay_.push_back(&before);
            served(in);
            std::erase(underWay_, &before);
            ++received_[{before.id, in.op}];
            if (in.op == Op::VerifyPurchase) {
                copy.text();
                const std::string receipt = copy.text();
                if (in.player().chargedCoins > before.chargedCoins && paid_.contains(receipt))
                    paid_.at(receipt).creditedTo = before.id;
            }
            if (in.op != Op::FlipCoin && in.op != Op::PlaceBet)
                noteChanges(before, in.player(), fmt::format("reply to {}", static_cast<int>(in.op)));
        });
    }
}

void MoneyTrial::noteChanges(const loopback::Account& before, const loopback::Account& after, const std::string& what)
{
    // A push that slips in while another change is under way is no part of that change.
    for (loopback::Account* other : underWay_) {
        if (other == &before || other->id != after.id)
            continue;
        other->gold += after.gold - before.gold;
        other->coins += after.coins - before.coins;
        other->chargedCoins += after.chargedCoins - before.chargedCoins;
        other->vipLevel += after.vipLevel - before.vipLevel;
    }
    const auto note = [&](int64_t amount, const std::string& kind, bool isLevelUp = false) {
        outcomes_.push_back({after.id, what + ": " + kind, amount, isLevelUp});
    };
    if (const int bought = after.chargedCoins - before.chargedCoins; bought > 0) {
        note(bought, "coins bought");
        if (after.vipLevel > before.vipLevel) {
            note(after.chargedCoins, "VIP level up", true);
            note(after.gold - before.gold, "the level's gold");
        }
        return;
    }
    if (after.gold != before.gold)
        note(std::abs(after.gold - before.gold), "gold");
    if (after.coins != before.coins)
        note(std::abs(after.coins - before.coins), "coins");
}

void MoneyTrial::push(const Person& to, const Message& message, const std::string& what)
{
    tell(fmt::format("{} to {}{}", what, to.name, server.isOnline(account(to)) ? "" : ", who is away"));
    server.send(account(to), message);
}

// Steps

void MoneyTrial::until(const std::function<bool()>& condition, const std::string& what, double seconds, TDialog* keep)
{
    app.waitUntil(
        [&] {
            readNotices(keep);
            return condition();
        },
        seconds, what);
}

void MoneyTrial::serve(TDialog* keep)
{
    for (int attempt = 0;; ++attempt) {
        until(
            [&] {
                return NetworkManager::getInstance()->isConnected() && app.scene()->isReady() &&
                       (!signedIn_ || server.isOnline(account(me())));
            },
            "the client's session", 30, keep);
        try {
            return waitUntilIdle();
        } catch (const std::runtime_error&) {
            if (attempt == kServeAttempts)
                throw;
        }
    }
}

void MoneyTrial::readNotices(TDialog* keep)
{
    while (app.dialog() && app.dialog() != keep) {
        // A change of scene, as a link that comes back may bring, takes the scene's dialogs with it.
        app.waitUntil([&] { return !app.dialog() || app.dialog()->isVisible(); }, 30, "a dialog, or none");
        if (!app.dialog())
            return;
        app.waitForDialog();
        if (app.dialog() && app.dialog() != keep)
            readNotice(app.dialog());
    }
}

/// A notice that names an amount has to be explained by something that the server did for the player signed in, and
/// that no notice has told yet.
void MoneyTrial::readNotice(TDialog* dialog)
{
    std::erase_if(read_, [](const Weak<TDialog>& each) { return !each; });
    std::erase_if(openCards_, [](const Weak<TDialog>& each) { return !each; });
    const auto isAmong = [dialog](const std::vector<Weak<TDialog>>& dialogs) {
        return std::ranges::any_of(dialogs, [dialog](const Weak<TDialog>& each) { return each.get() == dialog; });
    };
    if (isAmong(openCards_) && !told_)
        tell("    a card that the trial opened is still open");
    if (isAmong(read_) || isAmong(openCards_)) {
        close(dialog, false);
        return;
    }
    read_.emplace_back(dialog);
    const std::string text = app.textOf(dialog);
    notices_.push_back(text);
    if (told_) {
        std::string line = text;
        std::ranges::replace(line, '\n', ' ');
        *told_ << "notice " << line << '\n' << std::flush;
        close(dialog, true);
        return;
    }
    tell("    read: " + text);
    const std::optional<size_t> told = explain(text, signedIn_ ? me().id : 0);
    // A notice that a change of scene takes before the player has closed it is told again on the next scene.
    if (!close(dialog, true) && told) {
        tell("      the scene changes first");
        outcomes_[*told].isTold = false;
    }
}

std::optional<size_t> MoneyTrial::explain(const std::string& text, int player)
{
    const std::vector<int64_t> amounts = amountsIn(text);
    const bool isLevelUp = text.find(kLevelUp) != std::string::npos;
    const bool isBalance = text.find(kSettledAfterLoss) != std::string::npos;
    if (!amounts.empty() && !isBalance) {
        const Person* person = nullptr;
        for (const Person& each : people_)
            person = each.id == player && player ? &each : person;
        // The level-up dialog names last the total of coins bought as it stands when the dialog shows, which the
        // client may know less of than the server until the next sign-in, but never more, and never less than the
        // coins that it names first, or than its last sign-in told.
        const auto explains = [&](const Outcome& outcome) {
            return !outcome.isTold && outcome.player == player && outcome.isLevelUp == isLevelUp &&
                   (isLevelUp ? amounts.back() <= account(*person).chargedCoins && amounts.back() >= amounts.front() &&
                                    amounts.back() >= signedInWith_[player]
                              : std::ranges::count(amounts, outcome.amount) > 0);
        };
        if (auto found = std::ranges::find_if(outcomes_, explains); found != outcomes_.end()) {
            found->isTold = true;
            return found - outcomes_.begin();
        } else {
            std::string known;
            for (const Outcome& outcome : outcomes_) {
                if (std::ranges::count(amounts, outcome.amount) > 0)
                    known += fmt::format("\n  player {}, {} {}{}", outcome.player, outcome.what, outcome.amount,
                                         outcome.isTold ? " (already told)" : "");
            }
            ADD_FAILURE() << "a notice to " << (person ? person->name : "nobody signed in")
                          << " that nothing the server did for them explains, or that was told before:\n  " << text
                          << "\nwhat the server did of those amounts:" << (known.empty() ? " nothing" : known);
        }
    }
    return std::nullopt;
}

bool MoneyTrial::close(TDialog* dialog, bool anyButton)
{
    const Weak<TDialog> shown = dialog;
    std::vector<Node*> buttons;
    for (const char* name : {"close", "cancel", "confirm"}) {
        if (Node* button = Driver::findNamed(dialog, name))
            buttons.push_back(button);
    }
    // A notice may be answered with any of its buttons, or with back.
    Node* button = buttons.empty() ? nullptr : buttons.front();
    if (anyButton && !buttons.empty()) {
        const int chosen = pick(buttons.size() + 1);
        button = chosen < std::ssize(buttons) ? buttons[chosen] : nullptr;
        if (!told_)
            tell(fmt::format("      with {}", button ? button->getName() : std::string("back")));
    }
    // A button moves while its dialog grows, and the finger would leave it; a notice that comes over it is read first.
    if (button) {
        until([&] { return !shown || App::hasOpened(shown.get()); }, "the dialog to open", kDialogCloses, dialog);
        if (!shown)
            return false;
        app.tap(button);
    } else {
        app.pressBack();
    }
    // A change of scene as the finger lifts takes the dialog with it, unclosed.
    const bool isTaken = shown && (shown->isClosing() || shown->getParent());
    try {
        app.waitUntil([&] { return !shown || !shown->getParent() || app.dialog() != shown.get(); }, kDialogCloses);
    } catch (const std::runtime_error&) {
        ADD_FAILURE() << "a dialog stays open when its button is pressed: " << app.textOf(dialog);
        app.pressBack();
        app.waitUntil([&] { return !shown || !shown->getParent() || app.dialog() != shown.get(); }, kDialogCloses,
                      "the dialog to close on back");
    }
    // What its button does comes once it has closed.
    try {
        app.waitUntil([&] { return !shown || !shown->getParent(); }, kDialogCloses);
    } catch (const std::runtime_error&) {
    }
    app.step();
    return isTaken;
}

void MoneyTrial::press(const Driver::Widget& widget, TDialog* keep)
{
    // A notice or a toast may come over it.
    for (int attempt = 0;; ++attempt) {
        readNotices(keep);
        // A notice's button may have led elsewhere.
        if (!keep && hasLeft() && place_ != SceneId::None && place_ != SceneId::Login && place_ != SceneId::Table) {
            if (attempt == kPressAttempts)
                throw std::runtime_error("the client keeps leaving " + nameOf(place_));
            tell("  the client has gone to " + nameOf(app.sceneId()) + " by itself");
            visit(place_);
            continue;
        }
        try {
            app.tap(widget);
            return;
        } catch (const std::runtime_error&) {
            if (attempt == kPressAttempts)
                throw;
            if (hasLeft() && place_ != SceneId::None) {
                tell("  the client has gone to " + nameOf(app.sceneId()) + " by itself");
                visit(place_);
            }
            app.runFor(0.5);
        }
    }
}

void MoneyTrial::respond(std::initializer_list<Answer> answers)
{
    std::string parts;
    for (const Answer& answer : answers)
        parts += std::string(parts.empty() ? "" : " or ") + '"' + answer.part + '"';
    for (const double end = Clock::now() + 30; Clock::now() < end; app.step()) {
        if (!app.dialog())
            continue;
        TDialog* dialog = app.waitForDialog();
        const std::string text = app.textOf(dialog);
        const Answer* answer = std::ranges::find_if(
            answers, [&](const Answer& each) { return text.find(each.part) != std::string::npos; });
        if (answer == answers.end()) {
            readNotice(dialog);
            continue;
        }
        const Weak<TDialog> shown = dialog;
        app.tap(Driver::findNamed(dialog, answer->button));
        if (answer->sends)
            asked(*answer->sends);
        app.waitUntil([&] { return !shown || !shown->getParent(); }, kDialogCloses, "the dialog to close");
        return;
    }
    throw std::runtime_error("no dialog said " + parts);
}

void MoneyTrial::visit(SceneId scene)
{
    place_ = scene;
    for (int attempt = 0; attempt < kServeAttempts && app.sceneId() != scene; ++attempt) {
        readNotices();
        open(scene);
        serve();
    }
    serve();
}

void MoneyTrial::signOut(bool isHeard)
{
    if (isHeard)
        visit(SceneId::MainLobby);
    const size_t logouts = server.received(Op::Logout).size();
    // A notice that comes first takes the back press.
    for (int attempt = 0; app.sceneId() != SceneId::Login; ++attempt) {
        if (attempt == kPressAttempts)
            throw std::runtime_error("back does not leave the main lobby");
        readNotices();
        // A notice's button may have led elsewhere.
        if (app.sceneId() != SceneId::MainLobby && app.sceneId() != SceneId::Login) {
            open(SceneId::MainLobby);
            continue;
        }
        app.pressBack();
        app.waitUntil([&] { return app.sceneId() != SceneId::MainLobby || app.dialog(); }, 30, "the login scene");
    }
    app.waitForScene(SceneId::Login);
    if (isHeard)
        waitForRequest(Op::Logout, logouts + 1);
    place_ = SceneId::Login;
    tell("  signed out");
    // A change of friendship that still waited its turn ends with the sign-in that asked for it.
    const std::set<int>& held = server.state<loopback::Friendships>().of[me().id];
    for (const int id : std::exchange(unsettled_, {})) {
        if (held.contains(id) != befriended_[me().id].contains(id)) {
            tell(fmt::format("    the friendship with {} had not gone", id));
            if (held.contains(id))
                befriended_[me().id].insert(id);
            else
                befriended_[me().id].erase(id);
        }
    }
    signedIn_.reset();
    // What was on its way to the player who left is told to nobody.
    for (Outcome& outcome : outcomes_)
        outcome.isOwed = false;
    readNotices();
}

void MoneyTrial::goElsewhere()
{
    static const SceneId kOnward[] = {SceneId::Chat, SceneId::Friends, SceneId::Shop, SceneId::MainLobby,
                                      SceneId::Profile};
    SceneId next = kOnward[pick(std::size(kOnward))];
    if (next == app.sceneId())
        next = next == SceneId::MainLobby ? SceneId::Friends : SceneId::MainLobby;
    tell("  the player goes to " + nameOf(next));
    readNotices();
    place_ = next;
    open(next);
}

size_t MoneyTrial::sessionsAsked() const
{
    size_t count = 0;
    for (const Op op : {Op::NewConnection, Op::Reconnect, Op::Resume, Op::Login})
        count += server.received(op).size();
    return count;
}

void MoneyTrial::signIn(size_t person)
{
    place_ = SceneId::Login;
    readNotices();
    if (person == 0) {
        press("quickLogin");
    } else {
        press("account");
        if (!std::exchange(isRegistered_, true))
            press("register");
        app.type("userName", people_[1].login);
        app.type("password", kPassword);
        press("submit");
    }
    app.waitForScene(SceneId::MainLobby);
    place_ = SceneId::MainLobby;
    signedIn_ = person;
    me().id = client()->getId();
    tell("  signed in as " + me().name);
}

// The moves

void MoneyTrial::buyGoldPack()
{
    visit(SceneId::Shop);
    const int pack = 1 + pick(3);
    tell(fmt::format("gold pack {}", pack));
    press(R::text(Text::GoldPacksTab));
    press("goldPack" + std::to_string(pack));
    respond({{kPackQuestion, "confirm", Op::BuyItem}, {kTooFewCoins, "cancel"}});
}

void MoneyTrial::buyVipOffer()
{
    visit(SceneId::Vip);
    if (!app.isVisible("vipOffer"))
        return tell("VIP offer: none on the page");
    tell("VIP offer");
    press("vipOffer");
    respond({{kPackQuestion, "confirm", Op::BuyItem}, {kTooFewCoins, "cancel"}});
}

void MoneyTrial::topUpByCard()
{
    visit(SceneId::Shop);
    const std::string serial = std::to_string(7'700'000 + GetParam() * 100 + ++cards_);
    tell("card " + serial);
    press("coins");
    app.type("cardSerial", serial);
    app.type("cardPin", std::string(serial.rbegin(), serial.rend()));
    press("topUp");
    asked(Op::CardTopUp);
}

void MoneyTrial::buyCoins()
{
    const int pack = pick(std::size(kCoinPacks));
    const std::string product = fmt::format("coins_{}", kCoinPacks[pack]);
    const std::string receipt = fmt::format("{}/order-{}", product, market_.orders + 1);
    tell(fmt::format("store purchase of {} coins, {}", kCoinPacks[pack], receipt));
    if (chance(20)) {
        const double seconds = lateBy();
        tell(fmt::format("  its answer would come {} s late", seconds));
        server.delay(Op::VerifyPurchase, seconds);
    }
    if (chance(30)) {
        // The market finishes a purchase that was left open, wherever the player is.
        const StoreEvent event = market_.purchaseOf({.productId = product});
        paid_.insert({receipt, {event, me().id}});
        Store::report(event);
        return;
    }
    visit(SceneId::Shop);
    press(R::text(Text::BuyCoins));
    paid_.insert({receipt, {{StoreEvent::Kind::MarketPurchase}, me().id}});
    press(fmt::format("coinPack{}", pack));
    paid_.at(receipt).event = market_.reported.value();
}

void MoneyTrial::reportAgain()
{
    if (paid_.empty())
        return tell("purchase reported again: none yet");
    auto chosen = std::next(paid_.begin(), pick(paid_.size()));
    tell("the market reports " + chosen->first + " again");
    Store::report(chosen->second.event);
}

void MoneyTrial::claimGift()
{
    visit(SceneId::MainLobby);
    const char* code = pick(2) ? "CHAOMUNG" : "LIXI";
    tell(std::string("gift code ") + code);
    press("giftCode");
    TDialog* dialog = app.waitForDialog();
    const Weak<TDialog> shown = dialog;
    serve(dialog);
    app.type("giftCodeBox", code);
    press("claimGift", dialog);
    asked(Op::ClaimGift);
    serve(dialog);
    // A claim that is answered closes the dialog by itself.
    readNotices(dialog);
    if (shown && app.dialog() == shown.get())
        close(dialog);
}

void MoneyTrial::flipCoin()
{
    using enum FlipCoinGameState;
    visit(SceneId::FlipCoin);
    until([&] { return flipState() == Ready || flipState() == Won || hasLeft(); }, "the coin game");
    if (hasLeft())
        return tell("coin flip: the client has left the game by itself");
    if (flipState() == Ready) {
        const int stake = pick(3);
        tell(fmt::format("coin flip at stake {}", stake));
        press(fmt::format("stake{}", stake));
    }
    for (;;) {
        if (flipState() == Won && chance(40)) {
            tell("  cash out");
            press("claim");
            until([&] { return flipState() == Ready || hasLeft(); }, "the prize");
            return;
        }
        const bool heads = pick(2);
        tell(heads ? "  heads" : "  tails");
        press(heads ? "heads" : "tails");
        asked(Op::FlipCoin);
        // A stake that the gold does not cover is refused before it is sent, and the run stays ready.
        until(
            [&] {
                if ((flipState() == Result || flipState() == End) && app.isVisible("result"))
                    app.tap("result");
                return flipState() == Ready || flipState() == Won || hasLeft();
            },
            "the coin to land");
        if (hasLeft())
            return tell("  the client has left the game by itself");
        if (flipState() == Ready)
            return;
    }
}

void MoneyTrial::betOnFootball()
{
    Bookmaker& book = server.state<Bookmaker>();
    if (client()->getGold() < kLeastFootballStake)
        return tell("football bet: too little gold");
    std::vector<int> open;
    for (const Bookmaker::Match& match : book.matches) {
        if (match.status == Bookmaker::Status::Open && std::ssize(open) < kVisibleMatches)
            open.push_back(match.id);
    }
    const int match = open.at(pick(open.size()));
    const int kind = pick(kBetKinds);
    const int64_t stake =
        kLeastFootballStake * (1 + pick(std::min<int64_t>(3, client()->getGold() / kLeastFootballStake)));
    tell(fmt::format("football bet of {} on match {}, kind {}", stake, match, kind));
    enterFootball();
    press(fmt::format("match{}kind{}", match, kind));
    TDialog* dialog = app.waitForDialog();
    const Weak<TDialog> shown = dialog;
    app.type("stake", std::to_string(stake));
    press("confirm", dialog);
    asked(Op::PlaceBet);
    try {
        app.waitUntil(
            [&] {
                readNotices(dialog);
                return !shown || !shown->getParent();
            },
            10, "the bet dialog to close");
    } catch (const std::runtime_error&) {
        ADD_FAILURE() << "the bet dialog stays open after its request was sent: " << app.textOf(dialog);
        app.pressBack();
    }
}

/// Anew, since the scene asks for its lists as it opens, and shows the matches first.
void MoneyTrial::enterFootball()
{
    if (app.sceneId() == SceneId::FootballBet)
        visit(SceneId::MainLobby);
    visit(SceneId::FootballBet);
}

/// Whether it shows, and is not scrolled out of its lists' views.
bool MoneyTrial::isInSight(const std::string& label) const
{
    const Node* node = app.find(label);
    if (!node)
        return false;
    const Vec2 middle = node->toWorld({node->getContentSize().width / 2, node->getContentSize().height / 2});
    for (auto* view = node->findAncestor<Scroller>(); view; view = view->findAncestor<Scroller>()) {
        if (!view->isInView(middle))
            return false;
    }
    return true;
}

void MoneyTrial::claimFootball()
{
    Bookmaker& book = server.state<Bookmaker>();
    for (int id = std::ssize(book.bets); id > 0; --id) {
        const Bookmaker::Bet& bet = book.bets[id - 1];
        if (bet.playerId != me().id || bet.isClaimed)
            continue;
        if (book.match(bet.matchId).status != Bookmaker::Status::Finished) {
            book.finish(bet.matchId, pick(4), pick(4));
            book.addMatch();
        }
        const int64_t payout = book.payout(bet);
        tell(fmt::format("football claim of bet {} on match {}, which pays {}", id, bet.matchId, payout));
        enterFootball();
        const size_t lists = server.received(Op::WinningBets).size();
        press("winningsTab");
        waitForRequest(Op::WinningBets, lists + 1);
        serve();
        const std::string claim = fmt::format("claim{}", id);
        if (payout > 0 && isInSight(claim)) {
            press(claim);
            asked(Op::ClaimBet);
        } else if (payout > 0) {
            tell("  its row is scrolled out of sight");
        }
        return;
    }
    tell("football claim: no bet waits");
}

void MoneyTrial::playAtTable()
{
    const int64_t gold = client()->getGold();
    loopback::TableSetup setup{.bots = 3};
    if (gold < loopback::kChannels[2].minGold)
        setup = {.room = 1, .bet = loopback::kChannels[0].bets[0], .bots = 3};
    if (!loopback::canAfford(account(me()), setup.bet))
        return tell("table game: too little gold");
    tell(fmt::format("table game in room {}", setup.room));
    serve();
    Table& table = server.openTable(setup);
    table.isPaused = true;
    if (chance(30)) {
        quickPlayPastACard(table);
    } else {
        table.sit(server.player());
        SceneManager::getInstance()->switchToTable(static_cast<int8_t>(setup.room), table.id);
    }
    app.waitForScene(SceneId::Table);
    place_ = SceneId::Table;
    app.waitUntil([&] { return table.seatOf(server.player()).isLive; }, 30, "the client to ask for the table");
    settle();
    dealShortGame();
    const int cutAt = pick(2 * ShortGame::kLength);
    const bool goesAway = chance(30);
    const int end = goesAway ? ShortGame::kLength - 1 - pick(3) : ShortGame::kLength;
    bool isScripted = true;
    for (int index = 0; index < end && isScripted; ++index) {
        if (index == cutAt && chance(30)) {
            tell(fmt::format("  before play {}:", index));
            breakWhileTheCardWaits();
        } else if (index == cutAt && table.isTurnOf(server.player()) && chance(40)) {
            isScripted = false;
            tapWhileTheLinkIsDown(table, index);
            continue;
        } else if (index == cutAt) {
            tell(fmt::format("  the link breaks before play {}", index));
            server.cut();
        }
        playShortGame(index, index + 1);
    }
    if (!isScripted) {
        // The game may have ended while the link was down, or the server may have taken the idle player's seat.
        try {
            app.waitFor("results", 15);
            close(app.waitForDialog());
        } catch (const std::runtime_error&) {
            tell("  no result shows");
        }
        if (app.sceneId() == SceneId::Table)
            app.pressBack();
        until([&] { return app.sceneId() != SceneId::Table; }, "the lobby after the table");
    } else if (goesAway) {
        const Person& player = me();
        tell(fmt::format("  away from play {}, removed at the end, with money pushed meanwhile", end));
        awayWhile([&] {
            for (int index = end; index < ShortGame::kLength; ++index) {
                if (!table.play(parseCards(ShortGame::kMoves[index])))
                    throw std::logic_error("the server refuses play " + std::to_string(index));
            }
            const loopback::Account before = account(player);
            account(player).coins += 1'000 + pushes_;
            account(player).chargedCoins += 1'000 + pushes_;
            noteChanges(before, account(player), "coins credited at the table");
            push(player, Message(Op::MoneyCredited).i64(0).i32(1'000 + pushes_++), "  coins credited");
            table.remove(server.player(), loopback::Leave::Idle);
        });
        // A link that broke meanwhile takes the player to the main lobby instead, and a notice held while the player
        // sat there may lead on from either.
        until([&] { return app.sceneId() != SceneId::Table; }, "a lobby after the table");
    } else {
        waitForResult();
        close(app.dialog());
        app.pressBack();
        // A notice held while the player sat there may lead on from the lobby.
        until([&] { return app.sceneId() != SceneId::Table; }, "the lobby after the table");
    }
    // The room has only so many bots for the tables to come.
    for (const loopback::Seat& seat : table.seats) {
        if (seat.player && seat.player->isBot)
            table.remove(*seat.player);
    }
}

void MoneyTrial::tapWhileTheLinkIsDown(loopback::Table& table, int index)
{
    const loopback::Cards cards = parseCards(ShortGame::kMoves[index]);
    tell(fmt::format("  the link goes down at the own play {}, which is tapped, and its turn runs out at the server",
                     index));
    waitUntilInStep();
    server.setListening(false);
    app.runFor(0.5);
    try {
        app.waitFor(cards.empty() ? "pass" : "discard", 2);
        select(cards);
        app.tap(cards.empty() ? "pass" : "discard");
    } catch (const std::runtime_error&) {
        tell("    the table takes no tap while the link is down");
    }
    const loopback::Account& player = server.player();
    const size_t plays = server.received(Op::Discard).size();
    // The server passes for the player as the turn runs out, or leads for them, and the others play on.
    const auto playForWhoeverHasTheTurn = [&] {
        if (!table.play(table.suggestion()) && !table.play({}))
            throw std::logic_error("the server finds no play for position " + std::to_string(table.active));
    };
    const auto isSeated = [&] { return table.positionOf(player) != Table::kNobody && app.sceneId() != SceneId::Login; };
    if (!table.play({}))
        playForWhoeverHasTheTurn();
    while (table.status == Status::Playing && !table.isTurnOf(player))
        playForWhoeverHasTheTurn();
    tell(table.status == Status::Playing ? "    the own turn has come again" : "    the game is over");
    server.setListening(true);
    // The reconnection may have given up meanwhile, or the player may have left it for the login.
    until(
        [&] {
            return NetworkManager::getInstance()->isConnected() &&
                   (server.isOnline(player) || app.sceneId() == SceneId::Login);
        },
        "the link to come back", 60);
    if (isSeated()) {
        until([&] { return table.seatOf(player).isLive; }, "the table to catch up", 30);
        settle();
        app.runFor(1);
    }
    if (server.received(Op::Discard).size() != plays)
        ADD_FAILURE() << "a play tapped while the link was down, for a turn that ran out, went once the link was back";
    if (isSeated() && app.sceneId() == SceneId::Table && table.status == Status::Playing)
        playToTheEnd();
}

void MoneyTrial::quickPlayPastACard(loopback::Table& table)
{
    const int id = server.accounts.all().front()->id;
    const double seconds = AppSettings::getInstance()->getFloat(Setting::ReplyTimeout) + lateBy();
    tell(fmt::format("  the card of player {} opens in the main lobby and is closed; its figures come {} s late, "
                     "after quick play",
                     id, seconds));
    visit(SceneId::MainLobby);
    server.delayWhen(
        [id](const Message& message) {
            return message.op == Op::ProfileOverview && loopback::Reader(message).i32() == id;
        },
        seconds);
    const size_t asked = server.received(Op::ProfileOverview).size();
    const Weak<TDialog> card = openCard(id);
    waitForRequest(Op::ProfileOverview, asked + 1);
    readNotices(card.get());
    if (card && card->getParent()) {
        app.pressBack();
        until([&] { return !card || !card->getParent(); }, "the card to close", kDialogCloses, card.get());
    }
    server.quickPlayTable = &table;
    press("quickPlay");
    until([&] { return app.sceneId() == SceneId::Table; }, "the table of quick play");
    server.quickPlayTable = nullptr;
}

void MoneyTrial::breakWhileTheCardWaits()
{
    const int id = me().id;
    tell("  the link breaks while the own card waits its turn behind a read of the balances");
    server.delayWhen(
        [id](const Message& message) {
            return message.op == Op::ProfileOverview && loopback::Reader(message).i32() == id;
        },
        kLongestDelay);
    // Free gold casts doubt on the balances, which the client reads, unless a read is on its way already.
    giveFreeGold();
    app.runFor(0.2);
    const Weak<TDialog> card = openCard(id);
    app.step();
    server.cut();
    if (card && card->getParent())
        close(card.get());
}

/// A request of a scene that the server never answers: its time runs out, the client comes back and asks again, and
/// that may go unanswered too.
void MoneyTrial::leaveUnanswered()
{
    static const std::pair<SceneId, Op> kAsked[] = {{SceneId::Shop, Op::ContentProvider},
                                                    {SceneId::MainLobby, Op::ChatContacts},
                                                    {SceneId::FootballBet, Op::Matches}};
    const auto& asked = kAsked[pick(std::size(kAsked))];
    const SceneId scene = asked.first;
    const Op op = asked.second;
    const int times = 1 + pick(2);
    tell(fmt::format("{} will go unanswered {} at {}", static_cast<int>(op), times == 1 ? "once" : "twice",
                     nameOf(scene)));
    // The scene asks as it opens.
    const SceneId elsewhere = scene == SceneId::MainLobby ? SceneId::Shop : SceneId::MainLobby;
    if (app.sceneId() == scene)
        visit(elsewhere);
    const size_t asks = server.received(op).size();
    const size_t answers = server.sent(op).size();
    for (int time = 0; time < times; ++time)
        server.withhold(op);
    visit(scene);
    // Its time runs out, and the client comes back and asks again, unless that takes it elsewhere; what it asks again
    // then waits with no time.
    try {
        until([&] { return server.received(op).size() >= asks + times || hasLeft(); }, "the request to be asked again",
              30);
    } catch (const std::runtime_error&) {
        tell("  it is not asked again");
    }
    // Whatever became of it, the scene asks again when it opens again and hears its answers, though a request left
    // behind may take the first and leave the scene's to run out of time, and one asked again may wait for good.
    for (int attempt = 0;; ++attempt) {
        visit(elsewhere);
        visit(scene);
        try {
            return until([&] { return server.sent(op).size() > answers && !hasLeft() && !ServerAPI::isWaiting(); },
                         "the scene's answers", 20);
        } catch (const std::runtime_error&) {
            if (attempt == kServeAttempts)
                throw;
            tell("  the scene waits still, and is opened again");
        }
    }
}

/// Two gold packs, the first answered late: the link breaks while the second waits its turn.
void MoneyTrial::breakWhileAPackWaits()
{
    visit(SceneId::Shop);
    tell("two gold packs, the first answered late; the link breaks while the second waits its turn");
    server.delay(Op::BuyItem, kLongestDelay);
    press(R::text(Text::GoldPacksTab));
    const size_t sold = server.received(Op::BuyItem).size();
    for (int pack = 0; pack < 2; ++pack) {
        // A link that broke at the first answer, by other trouble, takes the question of the second with it.
        try {
            press("goldPack" + std::to_string(1 + pick(3)));
            respond({{kPackQuestion, "confirm", Op::BuyItem}, {kTooFewCoins, "cancel"}});
        } catch (const std::runtime_error&) {
            if (pack == 0)
                throw;
            return tell("  the second is not asked for");
        }
    }
    if (server.received(Op::BuyItem).size() == sold)
        return tell("  the coins cover neither");
    server.cut();
}

/// The link breaks, money changes while it is down, and the server is slow to answer the new connection, or answers
/// only the next one; meanwhile the player moves on through a scene or two.
void MoneyTrial::moveOnWhileTheSessionWaits()
{
    const bool isWithheld = chance(50);
    const double seconds = 1 + lateBy();
    tell(isWithheld ? std::string("the link breaks, and its new connection goes unanswered")
                    : fmt::format("the link breaks, and its new connection is answered {} s late", seconds));
    if (isWithheld)
        server.withhold(Op::NewConnection);
    else
        server.delay(Op::NewConnection, seconds);
    const size_t asked = server.received(Op::NewConnection).size();
    server.cut();
    if (chance(60))
        changeByAdmin();
    waitForRequest(Op::NewConnection, asked + 1);
    for (int count = 1 + pick(2); count > 0; --count)
        goElsewhere();
}

/// The link breaks and its new connection goes unanswered; the player signs out meanwhile, and in again, as the same
/// player or the other: the new session is the only one, and lasts.
void MoneyTrial::signOutWhileTheLinkIsDown()
{
    visit(SceneId::MainLobby);
    const size_t person = chance(50) ? *signedIn_ : 1 - *signedIn_;
    tell("the link breaks, its new connection goes unanswered, and the player signs out, and in as " +
         people_[person].name);
    server.withhold(Op::NewConnection);
    const size_t asked = server.received(Op::NewConnection).size();
    server.cut();
    waitForRequest(Op::NewConnection, asked + 1);
    signOut(false);
    signIn(person);
    const size_t logouts = server.received(Op::Logout).size();
    serve();
    try {
        until([&] { return !ServerAPI::isWaiting(); }, "the lobby's answers", 20);
    } catch (const std::runtime_error&) {
        ADD_FAILURE() << "a request of " << nameOf(app.sceneId()) << " is never answered after the sign-in";
    }
    if (server.received(Op::Logout).size() != logouts || !server.isOnline(account(me())) ||
        app.sceneId() == SceneId::Login)
        ADD_FAILURE() << "the session of " << me().name << " has ended after the sign-in, on " << nameOf(app.sceneId());
}

/// A scene's request is never answered; the player leaves, comes back once its turn is over, and the server answers
/// the new request at once: that answer is the new request's, and the link stays.
void MoneyTrial::askAgainAfterAnUnansweredOne()
{
    static const std::pair<SceneId, Op> kAsked[] = {{SceneId::Friends, Op::Friends},
                                                    {SceneId::Chat, Op::ChatContacts},
                                                    {SceneId::MainLobby, Op::ChatContacts},
                                                    {SceneId::Shop, Op::ContentProvider},
                                                    {SceneId::FootballBet, Op::Matches}};
    const auto& [scene, op] = kAsked[pick(std::size(kAsked))];
    const SceneId elsewhere = scene == SceneId::MainLobby ? SceneId::Shop : SceneId::MainLobby;
    tell(fmt::format("{} goes unanswered at {}, which is left, and asks again once its turn is over",
                     static_cast<int>(op), nameOf(scene)));
    if (app.sceneId() == scene)
        visit(elsewhere);
    // Trouble armed before may cut the link by itself.
    const bool isCalm = !server.hasFaults();
    const size_t asks = server.received(op).size();
    server.withhold(op);
    visit(scene);
    waitForRequest(op, asks + 1);
    visit(elsewhere);
    const float turn = AppSettings::getInstance()->getFloat(Setting::ReplyTimeout);
    app.runFor(turn + 0.5);
    const size_t sessions = sessionsAsked();
    visit(scene);
    try {
        until([&] { return !ServerAPI::isWaiting(); }, "the scene's answers", 20);
    } catch (const std::runtime_error&) {
        ADD_FAILURE() << "the request " << static_cast<int>(op) << " asked again at " << nameOf(scene)
                      << " is never answered";
    }
    app.runFor(turn + 1);
    if (isCalm && sessionsAsked() != sessions)
        ADD_FAILURE() << "the link was cut after the request " << static_cast<int>(op) << " asked again at "
                      << nameOf(scene) << " was answered";
}

/// Friendships changed from two players' cards while the server is slow to answer the first, and the scene left at
/// once: the second waits its turn as the player moves on, and both are made.
void MoneyTrial::befriendAndLeave()
{
    if (others_.empty()) {
        for (const char* login : {"mai", "lan"})
            others_.push_back(server.accounts.add(login, kPassword).id);
    }
    const double seconds = lateBy();
    tell(fmt::format("friendships changed from two cards, the first answered {} s late; then the scene is left",
                     seconds));
    server.delayWhen(
        [](const Message& message) { return message.op == Op::FriendAdded || message.op == Op::FriendRemoved; },
        seconds);
    readNotices();
    for (const int id : others_) {
        const Weak<TDialog> card = openCard(id);
        Node* button = nullptr;
        const auto isShown = [&] {
            if (!card || !App::hasOpened(card.get()))
                return false;
            button = Driver::findNamed(card.get(), "addFriend");
            return button || (button = Driver::findNamed(card.get(), "removeFriend"));
        };
        until([&] { return !card || isShown(); }, "the card's friendship button", 30, card.get());
        if (!card) {
            tell("  the card has closed by itself");
            continue;
        }
        const bool adds = button->getName() == "addFriend";
        tell(fmt::format("  {} player {}", adds ? "add" : "remove", id));
        press(button, card.get());
        unsettled_.insert(id);
        if (adds)
            befriended_[me().id].insert(id);
        else
            befriended_[me().id].erase(id);
        if (card && card->getParent())
            close(card.get());
    }
    goElsewhere();
}

/// A purchase goes, and the app is sent away at once for longer than a reply may take; the answer comes just after it
/// is back, on a link that never broke.
void MoneyTrial::awayWhileAPurchaseWaits()
{
    const bool isCard = chance(40);
    const Op op = isCard ? Op::CardTopUp : Op::BuyItem;
    const double away = AppSettings::getInstance()->getFloat(Setting::ReplyTimeout) + 1 + pick(3);
    constexpr double kAfterComingBack = 1.5;
    tell(fmt::format("away for {} s while a {} waits, answered {} s after coming back", away,
                     isCard ? "card" : "gold pack", kAfterComingBack));
    const bool isCalm = !server.hasFaults();
    const size_t sent = server.received(op).size();
    server.delay(op, away + kAfterComingBack);
    if (isCard)
        topUpByCard();
    else
        buyGoldPack();
    // One that the coins do not cover is never sent.
    try {
        app.waitUntil([&] { return server.received(op).size() > sent; }, 2);
    } catch (const std::runtime_error&) {
        return tell("  it is not asked for");
    }
    const size_t sessions = sessionsAsked();
    const size_t read = notices_.size();
    awayWhile([&] { app.runFor(away); });
    until([&] { return server.heldBack() == 0; }, "the answer");
    serve();
    readNotices();
    if (isCalm && sessionsAsked() != sessions)
        ADD_FAILURE() << "the client cut a link that never broke, after it was away while its purchase waited";
    // Trouble armed before may have broken the link, and the answer with it.
    for (size_t index = read; sessionsAsked() == sessions && index < notices_.size(); ++index) {
        for (const Text text : {Text::TopUpTimedOut, Text::MoneySettledAfterLoss}) {
            const std::string opening = R::text(text).substr(0, R::text(text).find('.'));
            if (notices_[index].find(opening) != std::string::npos)
                ADD_FAILURE() << "the player is told that an answer that came is lost: " << notices_[index];
        }
    }
}

void MoneyTrial::changeByAdmin()
{
    Person& to = people_[chance(80) ? *signedIn_ : pick(people_.size())];
    if (!to.id)
        return tell("admin change: nobody to change");
    const bool isGold = pick(2);
    const int64_t amount = (isGold ? 10'000 : 10) * (1 + pick(50)) * (chance(25) ? -1 : 1) + pushes_++;
    const loopback::Account before = account(to);
    // The client counts coins that come so as bought, and so does the server; coins taken unbuy nothing.
    if (isGold) {
        account(to).gold += amount;
    } else {
        account(to).coins += static_cast<int>(amount);
        account(to).chargedCoins += static_cast<int>(std::max<int64_t>(amount, 0));
    }
    // Noted before it goes, as a push may slip in ahead of it.
    noteChanges(before, account(to), "admin change");
    push(to, Message(Op::AdminMoneyChange).i8(isGold ? 0 : 1).i64(isGold ? amount : 0).i32(isGold ? 0 : amount),
         fmt::format("admin change of {} {}", amount, isGold ? "gold" : "coins"));
}

void MoneyTrial::creditCoins()
{
    Person& to = people_[chance(80) ? *signedIn_ : pick(people_.size())];
    if (!to.id)
        return tell("coins credited: nobody to credit");
    const int coins = 100 * (1 + pick(20)) + pushes_++;
    const loopback::Account before = account(to);
    account(to).coins += coins;
    account(to).chargedCoins += coins;
    noteChanges(before, account(to), "coins credited");
    push(to, Message(Op::MoneyCredited).i64(0).i32(coins), fmt::format("{} coins credited", coins));
}

void MoneyTrial::giveFreeGold()
{
    Person& to = people_[chance(80) ? *signedIn_ : pick(people_.size())];
    if (!to.id)
        return tell("free gold: nobody to give it to");
    const int64_t gold = 100'000 * (1 + pick(10)) + pushes_++;
    const loopback::Account before = account(to);
    account(to).gold += gold;
    noteChanges(before, account(to), "free gold");
    push(to, Message(Op::FreeGold).i64(gold), fmt::format("{} free gold", gold));
}

void MoneyTrial::giveShareBonus()
{
    const int64_t gold = 5'000 * (1 + pick(10)) + pushes_++;
    const loopback::Account before = account(me());
    account(me()).gold += gold;
    noteChanges(before, account(me()), "share bonus");
    push(me(), Message(Op::ShareBonus).i8(0).i64(gold), fmt::format("share bonus of {}", gold));
}

void MoneyTrial::topUpByTextMessage()
{
    Person& to = people_[chance(80) ? *signedIn_ : pick(people_.size())];
    if (!to.id)
        return tell("text message top-up: nobody to top up");
    const int coins = std::array{200, 500, 1'000, 2'500}[pick(4)];
    loopback::Account before = account(to);
    tell(fmt::format("text message top-up of {} coins for {}", coins, to.name));
    // Its level-up may come apart from its credit, or something may come between them.
    if (underWay_.empty() && chance(30)) {
        const double seconds = lateBy();
        tell(fmt::format("  a level-up would come {} s after its credit", seconds));
        server.delay(Op::VipLevelUp, seconds);
    } else if (underWay_.empty() && chance(30)) {
        tell("  a toast would come between its credit and a level-up");
        server.before(Op::VipLevelUp, [this] { server.push(Message(Op::Toast).text("Chúc bạn chơi vui")); });
    }
    underWay_.push_back(&before);
    loopback::topUpByTextMessage(server, account(to), coins);
    std::erase(underWay_, &before);
    noteChanges(before, account(to), "text message top-up");
}

void MoneyTrial::lookAround()
{
    const SceneId scene = kLookouts[pick(std::size(kLookouts))];
    tell("look at " + nameOf(scene));
    visit(scene);
}

// The troubles

void MoneyTrial::cutSomewhere()
{
    const Op op = kTroubledMessages[pick(std::size(kTroubledMessages))];
    tell(fmt::format("  the link will break at message {}", static_cast<int>(op)));
    server.cutAt(op);
}

void MoneyTrial::delaySomething()
{
    const Op op = kTroubledMessages[pick(std::size(kTroubledMessages))];
    const double seconds = lateBy();
    tell(fmt::format("  message {} will come {} s late", static_cast<int>(op), seconds));
    server.delay(op, seconds);
}

void MoneyTrial::readBalanceLate()
{
    const int id = me().id;
    const double seconds = lateBy();
    tell(fmt::format("  the next balance read of {} will be answered {} s late", me().name, seconds));
    server.delayWhen(
        [id](const Message& message) {
            return message.op == Op::ProfileOverview && loopback::Reader(message).i32() == id;
        },
        seconds);
}

void MoneyTrial::signOutAndIn()
{
    const size_t person = *signedIn_;
    tell("  sign out and in");
    signOut();
    signIn(person);
}

void MoneyTrial::switchAccount()
{
    const size_t other = 1 - *signedIn_;
    tell("  sign in as " + people_[other].name);
    signOut();
    signIn(other);
}

void MoneyTrial::purchaseWhileSignedOut()
{
    const size_t person = pick(people_.size());
    tell("  a purchase is reported while nobody is signed in; then " + people_[person].name + " signs in");
    signOut();
    const std::string receipt = fmt::format("coins_200/order-{}", market_.orders + 1);
    const StoreEvent event = market_.purchaseOf({.productId = "coins_200"});
    // It belongs to whoever signs in next.
    paid_.insert({receipt, {event}});
    Store::report(event);
    app.runFor(1);
    signIn(person);
    paid_.at(receipt).owner = me().id;
}

void MoneyTrial::goAway()
{
    const bool pushes = chance(50);
    tell(pushes ? "  background, with free gold pushed meanwhile" : "  background");
    awayWhile([&] {
        if (pushes)
            giveFreeGold();
        app.runFor(0.5 * pick(4));
    });
}

void MoneyTrial::reshape()
{
    const Size shape = kShapes[pick(std::size(kShapes))];
    tell(fmt::format("  the window becomes {}x{}", shape.width, shape.height));
    app.resize(shape);
}

void MoneyTrial::restart()
{
    tell("  the server is killed and starts again");
    restartServer();
    newConnection_.reset();
    watchServer();
}

/// Someone else's profile, whose figures come in the message that also answers a balance read, and which the client
/// leaves before they come.
void MoneyTrial::glanceAtSomeone()
{
    const int id = server.accounts.all().front()->id;
    const double seconds = lateBy();
    tell(fmt::format("  the profile of player {} opens, and the scene is left before it comes {} s late", id, seconds));
    server.delayWhen(
        [id](const Message& message) {
            return message.op == Op::ProfileOverview && loopback::Reader(message).i32() == id;
        },
        seconds);
    const size_t asked = server.received(Op::ProfileOverview).size();
    openCard(id);
    waitForRequest(Op::ProfileOverview, asked + 1);
    open(app.sceneId() == SceneId::MainLobby ? SceneId::Shop : SceneId::MainLobby);
}

/// The own card asks for the player's figures with the very message of a balance read, and may be closed before its
/// answer comes.
void MoneyTrial::openOwnCard()
{
    const int id = me().id;
    const bool isSlow = chance(50);
    const bool isEarly = chance(50);
    const double seconds = lateBy();
    tell(fmt::format("the own profile card opens{}, and is closed {}",
                     isSlow ? fmt::format(", {} s slow", seconds) : "", isEarly ? "at once" : "once it has loaded"));
    if (isSlow) {
        server.delayWhen(
            [id](const Message& message) {
                return message.op == Op::ProfileOverview && loopback::Reader(message).i32() == id;
            },
            seconds);
    }
    readNotices();
    const size_t asked = server.received(Op::ProfileOverview).size();
    const size_t answered = server.sent(Op::ProfileOverview).size();
    const Weak<TDialog> card = openCard(id);
    waitForRequest(Op::ProfileOverview, asked + 1);
    if (!isEarly) {
        until([&] { return !card || server.sent(Op::ProfileOverview).size() > answered; }, "the card's figures", 30,
              card.get());
        app.runFor(0.2);
    }
    readNotices(card.get());
    if (card && card->getParent())
        close(card.get());
    if (isSlow && isEarly && chance(50))
        buyGoldPack();
}

/// The link breaks as the purchase goes, before the server reads it, and the session cannot be resumed: the client
/// signs in anew and sends it again.
void MoneyTrial::purchaseLostWithTheSession()
{
    tell("  the next purchase is lost with the link, and the session cannot be resumed");
    server.cutOnRequest(Op::VerifyPurchase);
    const loopback::Handler usual = server.on(Op::NewConnection, {});
    newConnection_ = usual;
    server.on(Op::NewConnection, [this](Request& in) {
        in.reply(Message(Op::NewConnectionFailed));
        if (newConnection_)
            server.on(Op::NewConnection, *std::exchange(newConnection_, std::nullopt));
    });
    buyCoins();
}

/// Coins or gold pushed, a toast, or another player's top-up, just ahead of a message of the kind.
void MoneyTrial::slipInAPush()
{
    const Op op = kTroubledMessages[pick(std::size(kTroubledMessages))];
    static const std::pair<const char*, void (MoneyTrial::*)()> kPushes[] = {
        {"free gold", &MoneyTrial::giveFreeGold},
        {"coins credited", &MoneyTrial::creditCoins},
        {"an admin change", &MoneyTrial::changeByAdmin},
        {"a text message top-up", &MoneyTrial::topUpByTextMessage},
        {"a toast", nullptr},
    };
    const auto& [name, chosen] = kPushes[pick(std::size(kPushes))];
    void (MoneyTrial::*happen)() = chosen;
    tell(fmt::format("  {} will slip in ahead of message {}", name, static_cast<int>(op)));
    server.before(op, [this, happen] {
        if (!signedIn_)
            return;
        // A server tops up once the change under way is written: a top-up does not land between another's credit
        // and its level-up, which names the level that it reached.
        if (happen == &MoneyTrial::topUpByTextMessage && !underWay_.empty())
            return creditCoins();
        if (happen)
            return (this->*happen)();
        tell("  a toast");
        server.push(Message(Op::Toast).text("Chúc bạn chơi vui"));
    });
}

/// The next few messages of a kind come late, each by its own delay, so that they overtake each other.
void MoneyTrial::delaySeveral()
{
    const Op op = kTroubledMessages[pick(std::size(kTroubledMessages))];
    const int count = 2 + pick(2);
    std::string delays;
    for (int index = 0; index < count; ++index) {
        const double seconds = lateBy();
        delays += fmt::format("{}{} s", index ? ", " : "", seconds);
        server.delay(op, seconds);
    }
    tell(fmt::format("  the next {} of message {} will come late by {}", count, static_cast<int>(op), delays));
}

/// The coin game asks for its standing, which states the gold, while money may still be moving.
void MoneyTrial::enterTheCoinGame()
{
    const bool isSlow = chance(50);
    const double seconds = lateBy();
    tell(isSlow ? fmt::format("  the coin game opens, its standing {} s late", seconds) : "  the coin game opens");
    if (isSlow)
        server.delay(Op::FlipCoinInfo, seconds);
    readNotices();
    place_ = SceneId::FlipCoin;
    open(SceneId::FlipCoin);
    if (chance(50))
        giveFreeGold();
}

/// The client is killed once the server has credited a store purchase, before the answer reaches it, and starts again
/// in a process of its own, with its stores, while the market reports what it still holds.
void MoneyTrial::killDuringPurchase()
{
    const size_t person = *signedIn_;
    const int id = me().id;
    tell("the client will be killed before the answer to its purchase comes");
    server.delay(Op::VerifyPurchase, 3'600);
    const int credited = received_[{id, Op::VerifyPurchase}];
    buyCoins();
    try {
        until([&] { return received_[{id, Op::VerifyPurchase}] > credited; }, "the purchase at the server", 10);
    } catch (const std::runtime_error&) {
        tell("  the purchase has not reached the server");
    }
    tell("  the client is killed, and starts again");
    isKilled_ = true;
    server.cut();
    for (Outcome& outcome : outcomes_)
        outcome.isOwed = false;

    const std::string brief = fmt::format("{}/relaunch", Sandbox::root());
    {
        std::ofstream out(brief);
        out << server.port() << ' ' << server.web.port() << ' ' << person << '\n';
        for (const auto& [receipt, purchase] : paid_)
            out << purchase.event.item.value().productId << ' ' << receipt << '\n';
    }
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::vector<std::string> settings = currentSettings();
    settings.push_back(fmt::format("{}={}", kRelaunch, brief));
    const pid_t child =
        startThisProgram({"/proc/self/exe", fmt::format("--gtest_filter={}.{}", test->test_suite_name(), test->name())},
                         std::move(settings), brief + ".log");
    ASSERT_GT(child, 0) << "the client cannot be started again";
    // Only the server runs meanwhile: the killed client does nothing more.
    const size_t sent = server.received(Op::VerifyPurchase).size();
    int status = -1;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (waitpid(child, &status, WNOHANG) != child) {
        if (std::chrono::steady_clock::now() > end) {
            ::kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Clock::advance(0.005);
        server.poll(Clock::now());
    }
    tell(fmt::format("  it sent {} purchases", server.received(Op::VerifyPurchase).size() - sent));
    std::ifstream log(brief + ".log");
    std::stringstream output;
    output << log.rdbuf();
    if (status != 0)
        ADD_FAILURE() << "the client that started again failed:\n" << output.str();
    std::ifstream told(brief + ".told");
    for (std::string word; told >> word;) {
        std::string rest;
        std::getline(told, rest);
        rest.erase(0, 1);
        if (word == "notice") {
            tell("    read after the start: " + rest);
            explain(rest, id);
        } else if (word == "figures") {
            Figures shown{};
            std::istringstream(rest) >> shown.gold >> shown.coins >> shown.vipLevel >> shown.chargedCoins;
            const loopback::Account& own = account(people_[person]);
            const Figures held{own.gold, own.coins, own.vipLevel, own.chargedCoins};
            tell("  started again, " + people_[person].name + " is shown " + shown.describe());
            if (shown.gold != held.gold || shown.coins != held.coins || shown.vipLevel != held.vipLevel ||
                shown.chargedCoins != held.chargedCoins)
                ADD_FAILURE() << "after the client started again, " << people_[person].name << " is shown\n  "
                              << shown.describe() << "\nbut the server holds\n  " << held.describe();
        } else {
            ADD_FAILURE() << "after the client started again: " << word << rest;
        }
    }
    checkTheServer();
}

void MoneyTrial::relaunched(const std::string& brief)
{
    std::ifstream in(brief);
    int gamePort = 0, webPort = 0;
    size_t person = 0;
    in >> gamePort >> webPort >> person;
    AppSettings* settings = AppSettings::getInstance();
    settings->set(Setting::ServerPort, gamePort);
    constexpr std::string_view kUsualWebPort = ":19091";
    for (const auto& [key, usual] : settings->getLayer(AppSettings::Layer::Defaults)) {
        if (const size_t at = usual.find(kUsualWebPort); at != std::string::npos)
            settings->set(key, std::string(usual).replace(at, kUsualWebPort.size(), ":" + std::to_string(webPort)));
    }
    std::ofstream told(brief + ".told");
    told_ = &told;
    isRegistered_ = true;
    app.launch();
    // It signs in by itself as the player that it remembers.
    try {
        app.waitForScene(SceneId::MainLobby, 20);
    } catch (const std::runtime_error&) {
        told << "started on " << nameOf(app.sceneId()) << '\n';
        signIn(person);
    }
    place_ = SceneId::MainLobby;
    // The market reports again every purchase that it holds.
    for (std::string product, receipt; in >> product >> receipt;) {
        market_.orders = std::stoi(receipt.substr(receipt.rfind('-') + 1)) - 1;
        Store::report(market_.purchaseOf({.productId = product}));
    }
    app.runFor(1);
    const auto isQuiet = [&] {
        return NetworkManager::getInstance()->isConnected() && app.scene()->isReady() && !app.dialog();
    };
    for (double quiet = 0; quiet < kRelaunchQuiet; quiet = isQuiet() ? quiet + Driver::kFrame : 0) {
        readNotices();
        app.step();
    }
    const PlayerInfo* player = client();
    told << "figures " << player->getGold() << ' ' << player->getCoin() << ' ' << player->getVipLevel() << ' '
         << player->getChargedCoin() << '\n';
    const Figures figures{player->getGold(), player->getCoin(), player->getVipLevel(), player->getChargedCoin()};
    try {
        app.waitUntil([&] { return wrongPlaces(figures).empty(); }, kFiguresAgree);
    } catch (const std::runtime_error&) {
    }
    if (const std::string wrong = wrongPlaces(figures); !wrong.empty()) {
        std::string line = wrong;
        std::ranges::replace(line, '\n', ' ');
        told << "labels" << line << '\n';
    }
}

// The checks

/// Until no reply is held back, the client has its link and has served what came, and no notice waits.
void MoneyTrial::waitForQuiet()
{
    // The faults that are still armed may meet what the client does on its way to quiet.
    until([&] { return server.heldBack() == 0; }, "the messages held back");
    if (signedIn_)
        comeBack();
    server.forgetFaults();
    if (newConnection_)
        server.on(Op::NewConnection, *std::exchange(newConnection_, std::nullopt));
    until([&] { return server.heldBack() == 0; }, "the messages held back");
    if (!signedIn_)
        return readNotices();
    comeBack();
}

void MoneyTrial::comeBack()
{
    const auto isBack = [&] { return NetworkManager::getInstance()->isConnected() && app.scene()->isReady(); };
    until(isBack, "the client to come back");
    if (app.sceneId() == SceneId::Login) {
        tell("  the client has gone back to the login screen");
        signIn(*signedIn_);
        until(isBack, "the client to sign in");
    }
    until(&Wallet::isSure, "the wallet to read the balances it doubts");
    for (int round = 0; round < 2; ++round) {
        serve();
        readNotices();
    }
}

void MoneyTrial::checkFigures(bool isFreshLogin)
{
    const auto held = [&] {
        const loopback::Account& own = account(me());
        return Figures{own.gold, own.coins, own.vipLevel, own.chargedCoins};
    };
    const auto shown = [] {
        return Figures{client()->getGold(), client()->getCoin(), client()->getVipLevel(), client()->getChargedCoin()};
    };
    const auto agree = [&] {
        const Figures server = held(), client = shown();
        return client.gold == server.gold && client.coins == server.coins && client.vipLevel == server.vipLevel &&
               (isFreshLogin
                    ? client.chargedCoins == server.chargedCoins
                    : client.chargedCoins <= server.chargedCoins && client.chargedCoins >= signedInWith_[me().id]);
    };
    try {
        until(agree, "the figures", kFiguresAgree);
    } catch (const std::runtime_error&) {
        ADD_FAILURE() << me().name << (isFreshLogin ? ", just signed in," : "") << " is shown\n  " << shown().describe()
                      << "\nbut the server holds\n  " << held().describe() << "\nand its last sign-in told of "
                      << signedInWith_[me().id] << " coins bought, on " << nameOf(app.sceneId());
        return;
    }
    try {
        until([&] { return wrongPlaces(shown()).empty(); }, "the labels", kFiguresAgree);
    } catch (const std::runtime_error&) {
        ADD_FAILURE() << "where the client holds " << shown().describe() << wrongPlaces(shown());
    }
}

/// The server holds every friendship that the player made or ended, whatever the scene did meanwhile.
void MoneyTrial::checkFriends()
{
    for (const auto& [player, friends] : befriended_) {
        const std::set<int>& held = server.state<loopback::Friendships>().of[player];
        if (held == friends)
            continue;
        std::string made, kept;
        for (const int id : friends)
            made += fmt::format(" {}", id);
        for (const int id : held)
            kept += fmt::format(" {}", id);
        ADD_FAILURE() << "player " << player << " made friends of" << made << " but the server holds" << kept;
    }
    unsettled_.clear();
}

/// Every level-up that reached the player's session has been told by now.
void MoneyTrial::checkNoticesOwed()
{
    for (Outcome& outcome : outcomes_) {
        if (outcome.isOwed && !outcome.isTold && outcome.player == me().id) {
            ADD_FAILURE() << "a notice owed to " << me().name << " was never told: " << outcome.what << " "
                          << outcome.amount;
            outcome.isOwed = false;
        }
    }
}

/// What the labels on screen show that differs from the client's own figures; a label may count up to its figure.
std::string MoneyTrial::wrongPlaces(const Figures& figures) const
{
    std::string wrong;
    for (const Place& place : kPlaces) {
        Node* label = place.scene == app.sceneId() ? app.find(place.name) : nullptr;
        if (!label)
            continue;
        const std::string text = app.textOf(label);
        const auto shows = [&](int64_t figure) {
            return text == Formats::money(figure) || text == Formats::number(figure);
        };
        const auto isRight = [&] {
            switch (place.figure) {
            case Figure::Gold: return shows(figures.gold);
            case Figure::Coins: return shows(figures.coins);
            case Figure::Vip: return text == Formats::format(Text::VipLevel, figures.vipLevel);
            case Figure::ChargedCoins: return text.find(Formats::number(figures.chargedCoins)) != std::string::npos;
            }
            return false;
        };
        if (!isRight())
            wrong += fmt::format("\n  \"{}\" on {} shows \"{}\"", place.name, nameOf(place.scene), text);
    }
    return wrong;
}

/// Each request reached the server no more often than the player made it, and each purchase was credited once, to
/// its own player.
void MoneyTrial::checkTheServer()
{
    for (const auto& [key, count] : received_) {
        if (key.second != Op::VerifyPurchase)
            EXPECT_LE(count, asked_[key]) << "the server got request " << static_cast<int>(key.second) << " of player "
                                          << key.first << " more often than it was made";
    }
    for (const auto& [receipt, purchase] : paid_)
        EXPECT_EQ(purchase.creditedTo, purchase.owner)
            << "the purchase " << receipt << " was credited to " << purchase.creditedTo << " (0 is nobody yet)";
}

void MoneyTrial::checkEveryAccount()
{
    for (size_t person = 0; person < people_.size(); ++person) {
        if (!people_[person].id)
            continue;
        tell("final check of " + people_[person].name);
        signOut();
        signIn(person);
        waitForQuiet();
        // The server holds one live session, the one signed in.
        for (const Person& each : people_) {
            if (each.id && server.isOnline(account(each)) != (&each == &me()))
                ADD_FAILURE() << each.name << (&each == &me() ? " has no" : " still has a") << " live session";
        }
        checkFigures(true);
        for (const SceneId scene : kLookouts) {
            visit(scene);
            checkFigures(true);
        }
    }
}

void MoneyTrial::run()
{
    people_[0].id = logIn([](loopback::Account& player) { player.features = {Switch::VipGoldOffer}; }).id;
    signedIn_ = 0;
    watchServer();
    serve();
    const int moves = kLeastMoves + pick(kMostMoves - kLeastMoves + 1);
    int weights = 0;
    for (const Move& move : kMoves)
        weights += move.weight;
    for (int count = 0; count < moves && !HasFailure(); ++count) {
        const Trouble* trouble = chance(kTroublePercent) ? &kTroubles[pick(std::size(kTroubles))] : nullptr;
        // Trouble comes before a move, or while what the move asked for may still be on its way.
        const bool isMeanwhile = trouble && chance(kMeanwhilePercent);
        if (trouble && !isMeanwhile)
            (this->*trouble->happen)();
        int chosen = pick(weights);
        const Move* move = kMoves;
        while (chosen >= move->weight)
            chosen -= (move++)->weight;
        (this->*move->play)();
        if (isMeanwhile) {
            tell("  meanwhile:");
            (this->*trouble->happen)();
        }
        waitForQuiet();
        checkFigures(false);
        checkNoticesOwed();
        checkFriends();
    }
    if (HasFailure())
        return;
    // Some runs end as the client is killed, and what starts in its place makes the final check.
    if (chance(kKillPercent))
        return killDuringPurchase();
    checkEveryAccount();
    checkTheServer();
}

TEST_P(MoneyTrial, ShowsWhatTheServerHolds)
{
    if (const char* brief = std::getenv(kRelaunch))
        return relaunched(brief);
    run();
}

INSTANTIATE_TEST_SUITE_P(, MoneyTrial, testing::ValuesIn(seeds()),
                         [](const testing::TestParamInfo<int>& seed) { return "seed" + std::to_string(seed.param); });

} // namespace
} // namespace tolvy
