#pragma once

#include "server/Message.h"

#include <functional>
#include <map>
#include <set>

struct sqlite3;

namespace tolvy::loopback {

class Table;

/// The switches of the login reply, by their bit.
// clang-format off
enum class Feature {
    SetUpAccount, SimpleTheme, NoShareBonus, NoGiftCodes, NoNews, NoFlipCoin, NoFootball, NoVip, Welcome, VipGoldOffer,
    Events, NoFacebookInvite, MinorUpdate, MajorUpdate, NoPurchases, NoPush, NoFacebookAvatar,
};
// clang-format on

/// A person or a bot. Change it freely: what differs from the database is saved at the end of the server's poll.
struct Account {
    int id = 0;
    std::string login;
    std::string passwordHash;
    std::string name;
    std::string caption;
    Avatar avatar;
    int64_t gold = 20'000'000;
    int coins = 10'000;
    int chargedCoins = 0;
    int vipLevel = 0;
    int wins = 0;
    int losses = 0;

    // The rest lasts only while the server runs.
    bool isBot = false;
    std::set<Feature> features;
    /// 1 to 4, or 0 outside the rooms.
    int room = 0;
    Table* table = nullptr;

    void setPassword(const std::string& password);
    bool hasPassword(const std::string& password) const;
};

/// Everyone that the server knows. People are kept in SQLite; the bots are made anew at each start. The file also
/// keeps the server's other records, each one value of bytes under its name.
class Accounts {
public:
    static constexpr int kFirstPersonId = 1001;

    explicit Accounts(const std::string& databasePath);
    Accounts(const Accounts&) = delete;
    ~Accounts();

    Account& add(const std::string& login, const std::string& password);
    Account& addBot(const std::string& name, int64_t gold);
    Account* find(int id);
    Account* findLogin(const std::string& login);
    /// By id, so the bots come first.
    std::vector<Account*> all();
    /// Null for a record that the file has never kept.
    std::optional<std::string> record(const std::string& name);
    /// From now on `save` writes that record too, as `write` gives it, when the file holds something else.
    void keepRecord(const std::string& name, std::function<std::string()> write);
    /// Writes what has changed, the accounts and the records together, and says whether that has committed. A save
    /// that fails is rolled back and logged, and the next writes all that it would have.
    bool save();

private:
    struct Kept {
        std::function<std::string()> write;
        std::string saved;
    };

    sqlite3* database_ = nullptr;
    std::map<std::string, Kept> kept_;
    std::map<int, Account> accounts_;
    std::map<int, std::vector<std::string>> savedRows_;
    int botCount_ = 0;
    bool isFailing_ = false;
};

} // namespace tolvy::loopback
