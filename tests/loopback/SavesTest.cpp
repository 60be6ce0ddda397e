#include "server/MiniGames.h"
#include "server/PlainClient.h"
#include "server/Socket.h"
#include "support/Sandbox.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tolvy::loopback {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kPassword = "matkhau1";
const int64_t kFirstGold = Account{}.gold;
const int kFirstCoins = Account{}.coins;
constexpr auto kPatience = std::chrono::seconds(30);

/// A server on a file, in a process of its own that `arm` readies and that may end it as a power cut would.
class ServerProcess {
public:
    ServerProcess(const Options& options, const std::function<void(Server&)>& arm)
    {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        std::fflush(nullptr);
        if ((pid_ = fork()) == 0)
            serve(options, arm, ends[1]);
        ::close(ends[1]);
        EXPECT_EQ(read(ends[0], &port_, sizeof port_), static_cast<ssize_t>(sizeof port_));
        ::close(ends[0]);
    }

    ~ServerProcess()
    {
        if (pid_ > 0)
            kill(pid_, SIGKILL), waitpid(pid_, nullptr, 0);
    }

    int port() const { return port_; }

    /// Whether it has met the end that `arm` set up. It is stopped if not.
    bool wasKilled()
    {
        int status = 0;
        kill(pid_, SIGTERM);
        waitpid(std::exchange(pid_, 0), &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    [[noreturn]] static void serve(const Options& options, const std::function<void(Server&)>& arm, int out)
    {
        try {
            Server server(options);
            arm(server);
            const int port = server.port();
            if (write(out, &port, sizeof port) != sizeof port)
                _exit(EXIT_FAILURE);
            const Clock::time_point start = Clock::now();
            for (;; std::this_thread::sleep_for(std::chrono::milliseconds(1)))
                server.poll(std::chrono::duration<double>(Clock::now() - start).count());
        } catch (...) {
        }
        _exit(EXIT_FAILURE);
    }

    pid_t pid_ = -1;
    int port_ = 0;
};

/// Sends those, and a ping once the message of that kind has come; gives what came until the link broke.
std::vector<Message> talk(int port, const std::vector<Message>& asks, Op told)
{
    Socket socket(port);
    for (const Message& ask : asks)
        socket.send(ask);
    std::vector<Message> heard;
    for (const Clock::time_point end = Clock::now() + kPatience; socket.isOpen() && Clock::now() < end;) {
        if (std::optional<Message> message = socket.receive()) {
            heard.push_back(*message);
            if (message->op == told)
                socket.send(Op::Ping);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return heard;
}

Message deviceLogin(const std::string& device)
{
    return Message(Op::Register).text("quickplay").text("").text("linux").i32(0).text(device);
}

/// As a power cut would, with no chance to save.
void die()
{
    raise(SIGKILL);
}

/// When the server dies, once a message of some kind has gone: in the order of its poll, as it sends the next message,
/// at the timers after that, or in a later poll.
enum class Moment { AtTheNextMessage, AtTheTimers, AtALaterPoll };

void dieAfter(Server& server, Op told, Moment moment)
{
    server.onSent = [&server, told, moment, toldAt = std::optional<double>()](const Account*,
                                                                              const Message& message) mutable {
        if (!toldAt && message.op == told) {
            toldAt = server.now();
            if (moment == Moment::AtTheTimers)
                server.after(0, die);
        } else if (toldAt &&
                   (moment == Moment::AtTheNextMessage || (moment == Moment::AtALaterPoll && server.now() > *toldAt))) {
            die();
        }
    };
}

/// A seat at a table where the player's deal wins at once.
void setUpAnInstantWin(Server& server)
{
    server.pace.countdown = 0;
    server.pace.deal = 0;
    Table& table = server.openTable({.size = 2, .bots = 1});
    table.setDeal({"2b 2n 2r 2k"}, 0);
    server.quickPlayTable = &table;
}

TEST(LoopbackSaves, WhatTheServerToldOutlivesItsDeath)
{
    const Message login = Message(Op::Login).text("lan").text(kPassword);
    const Message card = Message(Op::CardTopUp).text("1234").text("4321").i8(0);
    const Message receipt = Message(Op::VerifyPurchase).text("").text("coins_200/A1").text("signed:coins_200/A1");
    const Message bet = Message(Op::PlaceBet).i32(1).i8(Bookmaker::Over).i64(1'000'000).i16(-1).i16(-1);
    // Thirteen cards' bets less the tax, then the jackpot: its seed of fifty bets and half the tax.
    constexpr int64_t kInstantWin = 13 * 200'000 * 94 / 100 + 50 * 200'000 + 13 * 200'000 * 6 / 100 / 2;
    // The asks go out together, with a ping after them. Once the message of that kind has come, the figures of the
    // account that the login reply names, with the password that it hands over, differ from a new account's by that.
    const struct {
        const char* what;
        std::vector<Message> asks;
        Op told;
        int64_t gold;
        int coins;
    } cases[] = {
        {"a gold pack", {login, Message(Op::BuyItem).i8(1)}, Op::BuyItem, 5'000'000, -100},
        {"a card", {login, card}, Op::CardTopUp, 0, 500},
        {"a store receipt", {login, receipt}, Op::VerifyPurchase, 0, 200},
        {"a gift code", {login, Message(Op::ClaimGift).text("CHAOMUNG")}, Op::ClaimGift, 1'500'000, 0},
        {"a bet placed", {login, bet}, Op::PlaceBet, -1'000'000, 0},
        {"a table tick's move", {login, Op::AutoFindTable, Op::TableInfo}, Op::JackpotWin, kInstantWin, 0},
        {"a known device's login", {deviceLogin("02:aa")}, Op::Login, 0, 0},
        {"a new device's login", {deviceLogin("02:bb")}, Op::Login, 0, 0},
    };

    const Options options{.database = Sandbox::root() + "/killed.db"};
    for (const auto& each : cases) {
        for (const Moment moment : {Moment::AtTheNextMessage, Moment::AtTheTimers, Moment::AtALaterPoll}) {
            SCOPED_TRACE(std::string(each.what) + ", moment " + std::to_string(static_cast<int>(moment)));
            std::filesystem::remove(options.database);
            {
                Accounts accounts(options.database);
                accounts.add("lan", kPassword);
                accounts.add("dev#02:aa", "truoc");
                accounts.save();
            }
            ServerProcess process(options, [&](Server& server) {
                setUpAnInstantWin(server);
                dieAfter(server, each.told, moment);
            });
            std::vector<Message> asks = each.asks;
            asks.emplace_back(Op::Ping);
            const std::vector<Message> heard = talk(process.port(), asks, each.told);
            ASSERT_TRUE(process.wasKilled());
            if (std::ranges::count(heard, each.told, &Message::op) == 0)
                continue;

            Reader told = *std::ranges::find(heard, Op::Login, &Message::op);
            told.i32(), told.text(), told.i64(), told.i32(), told.avatar(), told.i8(), told.i32();
            const std::string name = told.text();
            const std::string password = told.text();
            Accounts accounts(options.database);
            const Account* held = accounts.findLogin(name);
            EXPECT_NE(held, nullptr);
            if (!held)
                continue;
            EXPECT_TRUE(held->hasPassword(password));
            EXPECT_EQ(held->gold, kFirstGold + each.gold);
            EXPECT_EQ(held->coins, kFirstCoins + each.coins);
        }
    }
}

/// Another program's connection to the server's file.
using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

Connection connect(const std::string& path)
{
    sqlite3* database = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    return {database, sqlite3_close};
}

void execute(sqlite3* database, const char* sql)
{
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, &error), SQLITE_OK) << sql << ": " << error;
    sqlite3_free(error);
}

int64_t goldOnTheFile(sqlite3* database)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "SELECT gold FROM accounts WHERE login = 'lan'", -1, &statement, nullptr);
    const int64_t gold = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    return gold;
}

TEST(LoopbackSaves, AFailedSaveHoldsItsAnswersUntilOneIsMade)
{
    // Another program on the file makes a save fail, and then lets the saves through. A gift code changes the account
    // and the record of codes claimed, which a write error fails after the account's row.
    const struct {
        const char* what;
        const char* fail;
        const char* lift;
    } cases[] = {
        {"a lock", "BEGIN IMMEDIATE", "ROLLBACK"},
        {"a write error",
         "CREATE TRIGGER full BEFORE INSERT ON records BEGIN SELECT RAISE(ROLLBACK, 'database or disk is full'); END",
         "DROP TRIGGER full"},
    };
    const Options options{.database = Sandbox::root() + "/failing.db"};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        std::filesystem::remove(options.database);
        Connection other(nullptr, sqlite3_close);
        {
            Server server(options);
            bool isFailing = false;
            PlainClient client(
                server,
                [&] {
                    server.poll(server.now() + 0.1);
                    if (std::exchange(isFailing, false)) {
                        EXPECT_EQ(goldOnTheFile(other.get()), kFirstGold);
                        execute(other.get(), each.lift);
                    }
                },
                PlainClient::Role::UnderTest);
            client.signUp("lan", kPassword);
            other = connect(options.database);
            execute(other.get(), each.fail);
            isFailing = true;
            client.send(Message(Op::ClaimGift).text("CHAOMUNG"));
            client.await(Op::ClaimGift);
            EXPECT_FALSE(isFailing) << "the answer came before its save";
            EXPECT_EQ(goldOnTheFile(other.get()), kFirstGold + 1'500'000);

            client.send(Message(Op::BuyItem).i8(1));
            client.await(Op::BuyItem);
            EXPECT_EQ(goldOnTheFile(other.get()), kFirstGold + 6'500'000);
        }
        other.reset();

        Server server(options);
        PlainClient client(
            server, [&] { server.poll(server.now() + 0.1); }, PlainClient::Role::UnderTest);
        client.send(Message(Op::Login).text("lan").text(kPassword));
        Reader login = client.await(Op::Login);
        login.i32(), login.text();
        EXPECT_EQ(login.i64(), kFirstGold + 6'500'000);
        EXPECT_EQ(login.i32(), kFirstCoins - 100);
        client.send(Message(Op::ClaimGift).text("CHAOMUNG"));
        EXPECT_EQ(client.await(Op::ClaimGiftFailed).i8(), 1) << "the code counts as claimed";
    }
}

TEST(LoopbackSaves, AReaderOfTheFileDoesNotFailASave)
{
    const Options options{.database = Sandbox::root() + "/read.db"};
    Server server(options);
    int polls = 0;
    PlainClient client(
        server, [&] { server.poll(server.now() + 0.1), ++polls; }, PlainClient::Role::UnderTest);
    client.signUp("lan", kPassword);
    const Connection reader = connect(options.database);
    execute(reader.get(), "BEGIN");
    EXPECT_EQ(goldOnTheFile(reader.get()), kFirstGold);
    const std::jthread reading([&reader] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        execute(reader.get(), "COMMIT");
    });

    polls = 0;
    client.send(Message(Op::ClaimGift).text("CHAOMUNG"));
    client.await(Op::ClaimGift);
    EXPECT_EQ(polls, 1) << "the save waits for the reader";
    EXPECT_EQ(goldOnTheFile(reader.get()), kFirstGold + 1'500'000);
}

} // namespace
} // namespace tolvy::loopback
