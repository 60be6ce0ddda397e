#pragma once

#include "server/Table.h"
#include "server/Web.h"

#include <list>
#include <random>
#include <set>

namespace tolvy::loopback {

class Listener;
class Server;
struct Link;

/// A message from a client, ready to be read.
class Request : public Reader {
public:
    Request(Server& server, Link& link, const Message& message);

    Server& server;
    const Op op;

    /// Who sent it. Only the requests that open a session reach their handlers without one.
    Account& player() const;
    void reply(const Message& message) const;
    /// Makes this link the account's only one.
    void bind(Account& account) const;
    void unbind() const;

private:
    Link& link_;
};

using Handler = std::function<void(Request&)>;

/// Adds a family of replies or pages to every server, from a file of its own:
///
///     const Service captions([](Server& server) {
///         server.on(Op::Caption, [](Request& in) { in.player().caption = in.text(); });
///     });
///
/// What it has to remember goes into a record of its own, `server.state<Mailboxes>()`.
struct Service {
    explicit Service(void (*install)(Server&));
};

struct Options {
    /// 0 is any free port.
    int gamePort = 0;
    int webPort = 0;
    std::string database = ":memory:";
    unsigned seed = 1;
    /// Bots chat, and sit down at a person's table unasked.
    bool isLively = false;
};

/// In seconds. The pauses leave the client the time for its animations and its result dialog.
struct Pace {
    int countdown = 4;
    double deal = 2;
    double bot = 1.1;
    double newLead = 0.6;
    int turn = 20;
    int idleTurn = 5;
    double result = 10;
    double instantWin = 6;
};

enum class CatchUp { MissedEvents, WholeTable };

/// The game server on 127.0.0.1. It does everything inside `poll`, on its caller's thread and clock.
class Server {
public:
    static constexpr int kRooms = 4;
    static constexpr int kTaxPercent = 6;

    /// What `state` keeps, for a server started in this one's place to take over. What `keep` names is on the database
    /// as well, for a server started on the file without it.
    using Records = std::map<const void*, std::shared_ptr<void>>;

    /// Throws when a port is taken or the database cannot be opened.
    explicit Server(Options options = {}, Records records = {});
    ~Server();

    const Options options;
    Accounts accounts;
    Web web;
    Pace pace;
    std::mt19937 random;
    /// The tax taken, less what has gone into jackpots.
    int64_t houseGold = 0;

    int port() const { return port_; }
    void poll(double now);
    /// Saves what has changed, and once the file holds it, sends what has waited for that: the messages and the ends of
    /// links, in their order. Each poll ends with it.
    void save();
    double now() const { return now_; }
    void after(double seconds, std::function<void()> action);
    /// From 0 to `count` - 1.
    int pick(size_t count) { return static_cast<int>(random() % count); }

    /// Sets the handler of a request, and returns the one that it replaces; to pass a request on to that, read a copy.
    Handler on(Op op, Handler handler);
    /// Lost when the account has no link.
    void send(const Account& to, const Message& message);
    bool isOnline(const Account& account) const;
    Records records() const { return states_; }
    /// The one record of that type, made on first use.
    template <class T>
    T& state()
    {
        std::shared_ptr<void>& slot = states_[keyOf<T>()];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }
    /// Keeps the record of that type on the database as well, as `write` puts it, whenever it has changed by the end of
    /// a poll. A server started on the file reads it back, unless it is handed the record. It is for all that a
    /// player's money depends on.
    template <class T>
    void keep(const std::string& name, void (*write)(Message&, const T&), void (*read)(Reader&, T&))
    {
        const bool isHandedOver = states_.contains(keyOf<T>());
        T& record = state<T>();
        if (const std::optional<std::string> saved = accounts.record(name); saved && !isHandedOver) {
            Reader in(Message(Op{}, *saved));
            read(in, record);
        }
        accounts.keepRecord(name, [&record, write] {
            Message out(Op{});
            write(out, record);
            return out.payload;
        });
    }

    /// Throws when the room has no number left. A table stays where it is for as long as the server does.
    Table& openTable(const TableSetup& setup);
    Table* findTable(int id);
    /// The tables of a room at which someone sits.
    std::vector<Table*> tablesOf(int room);

    // A scenario's controls. They concern the client under test, and never a companion.

    /// The account that it last logged in to. Throws before that.
    Account& player() const;
    /// The table at which it sits. Throws when there is none.
    Table& table() const;
    /// Sends it any frame.
    void push(const Message& message);
    /// Changes its money as the server does unasked, and tells it so with that push: an admin's change (gold and
    /// coins) or coins credited from outside the game (whose coins both count as bought), or free gold.
    void grant(Op push, int64_t gold, int coins = 0);
    /// Answers that request with that message from now on.
    void answer(Op request, Message reply);
    /// The next message of that kind is never sent.
    void withhold(Op op);
    /// The next message of that kind is sent late, as it was when it was due, and others overtake it; but what the
    /// same action writes after it on that link follows it, since one link keeps the order of what is written on it.
    /// Each delay holds its own message.
    void delay(Op op, double seconds);
    /// The same for the first message to come for which this holds.
    void delayWhen(std::function<bool(const Message&)> condition, double seconds);
    /// Runs that just before the next message of that kind is sent: a push, say, that slips in ahead of it.
    void before(Op op, std::function<void()> meanwhile);
    /// The link breaks as the next request of that kind comes, which is never read.
    void cutOnRequest(Op op);
    /// The messages that `delay` holds and has yet to send.
    int heldBack() const { return heldBack_; }
    /// The link breaks in place of the next message of that kind.
    void cutAt(Op op);
    /// The link breaks in place of the first message to come for which this holds.
    void cutWhen(std::function<bool(const Message&)> condition);
    void cut();
    /// While off, connections are refused. Switching it off breaks every link.
    void setListening(bool isOn);
    /// Leaves the connection from that port out of all this.
    void addCompanion(int clientPort) { companions_.insert(clientPort); }
    /// What it has sent, and what was sent to it, of one kind and oldest first.
    std::vector<Message> received(Op op) const;
    std::vector<Message> sent(Op op) const;
    void forgetTraffic() { received_.clear(), sent_.clear(); }
    /// Drops the faults that no message has met yet.
    void forgetFaults() { faults_.clear(), unread_.clear(); }
    /// Whether a fault waits for its message still.
    bool hasFaults() const { return !faults_.empty() || !unread_.empty(); }

    /// The missed events are sent only when the client's count is beyond doubt.
    CatchUp catchUp = CatchUp::MissedEvents;
    /// Where quick play seats a person, if there is a free seat.
    Table* quickPlayTable = nullptr;
    /// Runs at every login, before the reply is written.
    std::function<void(Account&)> onLogin;
    /// Runs for each message that goes to the client, as it goes.
    std::function<void(const Account*, const Message&)> onSent;

private:
    friend class Request;

    /// Takes the place of sending the first message that matches.
    struct Fault {
        std::function<bool(const Message&)> matches;
        std::function<void(Link&, const Message&)> action;
    };

    template <class T>
    static const void* keyOf()
    {
        static const char key = 0;
        return &key;
    }

    void serve(Link& link, const Message& message);
    /// Sends, unless a fault takes the message.
    void transmit(Link& link, const Message& message);
    void deliver(Link& link, const Message& message);
    /// Whether the message goes after one that a delay holds, as the same action wrote it later on that link.
    bool follows(Link& link, const Message& message) const;
    /// Puts a message, or none for the end of the link, in the outbox, which `save` empties.
    void post(Link& link, std::optional<Message> message);
    void close(Link& link);
    Link* linkOf(const Account& account) const;

    std::unique_ptr<Listener> listener_;
    int port_;
    double now_ = 0;
    bool hasPolled_ = false;
    std::vector<std::shared_ptr<Link>> links_;
    std::vector<std::pair<std::shared_ptr<Link>, std::optional<Message>>> outbox_;
    std::map<Op, Handler> handlers_;
    std::multimap<double, std::function<void()>> timers_;
    std::map<int, Table> tables_;
    Records states_;
    std::list<Fault> faults_;
    std::multiset<Op> unread_;
    std::set<int> companions_;
    std::vector<Message> received_;
    std::vector<Message> sent_;
    Account* player_ = nullptr;
    int heldBack_ = 0;
    /// Counts the actions: the requests served, the timers run, and what a scenario does between polls.
    int actions_ = 0;
};

} // namespace tolvy::loopback
