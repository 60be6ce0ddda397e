/*
 * Keeps the accounts of people and bots in memory, with the people's accounts and some named
 * records backed by an SQLite file. The constructor loads every stored row; after that, callers
 * change accounts through the references and pointers handed out here, and nothing is written
 * until save() runs. It finds the changes by comparing each account, turned into a row of texts,
 * with the row last saved.
 */
#include "server/Accounts.h"

#include <cstdio>
#include <memory>
#include <sodium.h>
#include <sqlite3.h>
#include <stdexcept>
#include <utility>

namespace tolvy::loopback {
namespace {

using Row = std::vector<std::string>;

constexpr int kBuiltInAvatars = 10;
/// How long a save waits for another program that has the file open, such as a reader.
constexpr int kBusyMilliseconds = 2'000;
// toRow(), fromRow() and the thirteen placeholders in save() go by this column order, so all of
// them must change together. A table that already exists keeps the columns it has.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, login TEXT UNIQUE, password_hash TEXT, name TEXT, "
    "caption TEXT, avatar INTEGER, picture TEXT, gold INTEGER, coins INTEGER, charged_coins INTEGER, "
    "vip_level INTEGER, wins INTEGER, losses INTEGER)";
constexpr const char* kRecordsSchema = "CREATE TABLE IF NOT EXISTS records (name TEXT PRIMARY KEY, data BLOB)";

Row toRow(const Account& a)
{
    using std::to_string;
    return {to_string(a.id),
            a.login,
            a.passwordHash,
            a.name,
            a.caption,
            to_string(a.avatar.index),
            a.avatar.picture,
            to_string(a.gold),
            to_string(a.coins),
            to_string(a.chargedCoins),
            to_string(a.vipLevel),
            to_string(a.wins),
            to_string(a.losses)};
}

Account fromRow(const Row& row)
{
    using std::stoi;
    return {stoi(row[0]),       row[1],       row[2],       row[3],        row[4],        {stoi(row[5]), row[6]},
            std::stoll(row[7]), stoi(row[8]), stoi(row[9]), stoi(row[10]), stoi(row[11]), stoi(row[12])};
}

std::vector<Row> query(sqlite3* database, const char* sql, const Row& values = {})
{
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    // Finalizes the statement on every way out, the throw included; SQLite accepts a null one
    // after a failed prepare.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
    std::vector<Row> rows;
    if (result == SQLITE_OK) {
        // Placeholders count from 1. SQLITE_STATIC makes no copy, which is enough because `values`
        // outlives the statement.
        for (int i = 0; i < std::ssize(values); ++i)
            sqlite3_bind_text(statement, i + 1, values[i].data(), std::ssize(values[i]), SQLITE_STATIC);
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            Row& row = rows.emplace_back();
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                // The length is asked for after the text, once any conversion is done, and lets a
                // record with zero bytes inside come through whole.
                row.emplace_back(text, sqlite3_column_bytes(statement, i));
            }
        }
    }
    // Covers a failed prepare as well as a failed step, since a statement that ran to its end
    // leaves SQLITE_DONE.
    if (result != SQLITE_DONE)
        throw std::runtime_error(std::string("the accounts database: ") + sqlite3_errmsg(database));
    return rows;
}

} // namespace

// The cheapest setting, since every scenario logs in and the clock stands still meanwhile.
void Account::setPassword(const std::string& password)
{
    // Holds a zero-terminated text that carries its own salt and cost settings, so hasPassword()
    // needs nothing else stored.
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_MIN,
                          crypto_pwhash_MEMLIMIT_MIN) != 0)
        throw std::runtime_error("a password could not be hashed");
    passwordHash = hash;
}

bool Account::hasPassword(const std::string& password) const
{
    return crypto_pwhash_str_verify(passwordHash.c_str(), password.data(), password.size()) == 0;
}

Accounts::Accounts(const std::string& databasePath)
{
    if (sodium_init() < 0 || sqlite3_open(databasePath.c_str(), &database_) != SQLITE_OK)
        throw std::runtime_error("cannot open " + databasePath);
    sqlite3_busy_timeout(database_, kBusyMilliseconds);
    query(database_, kSchema);
    query(database_, kRecordsSchema);
    for (const Row& row : query(database_, "SELECT * FROM accounts")) {
        const Account account = fromRow(row);
        accounts_[account.id] = account;
        // Keeps the row as it was read, so the first save skips accounts that nobody has touched.
        savedRows_[account.id] = row;
    }
}

Accounts::~Accounts()
{
    sqlite3_close(database_);
}

Account& Accounts::add(const std::string& login, const std::string& password)
{
    // One above the highest id in use, but never below kFirstPersonId, so that people stay clear
    // of the bots, whose ids count up from 1.
    const int id = std::max(kFirstPersonId, accounts_.empty() ? 0 : accounts_.rbegin()->first + 1);
    // Avatars go round by id: 23 gets number 3.
    Account& account = accounts_[id] = {.id = id, .login = login, .name = login, .avatar = {id % kBuiltInAvatars}};
    account.setPassword(password);
    return account;
}

Account& Accounts::addBot(const std::string& name, int64_t gold)
{
    const int id = ++botCount_;
    return accounts_[id] = {.id = id, .name = name, .avatar = {id % kBuiltInAvatars}, .gold = gold, .isBot = true};
}

Account* Accounts::find(int id)
{
    const auto found = accounts_.find(id);
    return found == accounts_.end() ? nullptr : &found->second;
}

Account* Accounts::findLogin(const std::string& login)
{
    for (auto& [id, account] : accounts_) {
        // Bots have an empty login, which an empty search would otherwise match.
        if (!account.isBot && account.login == login)
            return &account;
    }
    return nullptr;
}

std::vector<Account*> Accounts::all()
{
    std::vector<Account*> list;
    for (auto& [id, account] : accounts_)
        list.push_back(&account);
    return list;
}

std::optional<std::string> Accounts::record(const std::string& name)
{
    const std::vector<Row> rows = query(database_, "SELECT data FROM records WHERE name = ?", {name});
    return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
}

// Registers the function that save() calls for this record's current data. What the file already
// holds counts as saved, so unchanged data is not written again; nothing is handed back to the
// caller, who reads it with record().
void Accounts::keepRecord(const std::string& name, std::function<std::string()> write)
{
    kept_[name] = {std::move(write), record(name).value_or("")};
}

// In one transaction, so that gold is never written without the record of what paid it. What it writes counts as
// saved only once the transaction has committed: SQLite rolls some failures back by itself.
bool Accounts::save()
{
    std::map<int, Row> rows;
    std::map<std::string, std::string> records;
    try {
        query(database_, "BEGIN");
        // Starts past the bots, which are not stored.
        for (auto person = accounts_.lower_bound(kFirstPersonId); person != accounts_.end(); ++person) {
            // A new account has no saved row yet; the lookup creates an empty one, which differs
            // from any real row, so the account gets written.
            if (Row row = toRow(person->second); row != savedRows_[person->first]) {
                query(database_, "REPLACE INTO accounts VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", row);
                rows.emplace(person->first, std::move(row));
            }
        }
        for (auto& [name, kept] : kept_) {
            if (std::string data = kept.write(); data != kept.saved) {
                // query() binds every value as text, so the cast is what makes it a BLOB.
                query(database_, "REPLACE INTO records VALUES (?, CAST(? AS BLOB))", {name, data});
                records.emplace(name, std::move(data));
            }
        }
        query(database_, "COMMIT");
    } catch (const std::runtime_error& error) {
        // Autocommit is back on when no transaction is open, either because BEGIN failed or
        // because SQLite has already rolled back; a ROLLBACK would then be an error itself.
        if (!sqlite3_get_autocommit(database_))
            sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
        // Once for a run of failures, since the server tries again at every poll.
        if (!std::exchange(isFailing_, true))
            std::fprintf(stderr, "tolvy-server: a save failed, and is tried again until one succeeds: %s\n",
                         error.what());
        return false;
    }
    if (std::exchange(isFailing_, false))
        std::fprintf(stderr, "tolvy-server: the saves succeed again\n");
    for (auto& [id, row] : rows)
        savedRows_[id] = std::move(row);
    for (auto& [name, data] : records)
        kept_.at(name).saved = std::move(data);
    return true;
}

} // namespace tolvy::loopback
