/*
 * Runs the game server's connections, timers and tables from `poll`, and lets a scenario disturb
 * the traffic. A request goes from a socket through `serve` to its handler; a reply goes through
 * `transmit`, where a fault may take it, then `deliver` and `post` into the outbox, which `save`
 * empties once the accounts are stored. The counter `actions_` marks off one request, timer or
 * round of ticks from the next, so that a delayed message holds back just what the same action
 * writes after it. Links marked as companions bypass the faults and the traffic records.
 */
#include "server/Server.h"

#include "server/Basics.h"
#include "server/Socket.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace tolvy::loopback {

struct Link : std::enable_shared_from_this<Link> {
    std::unique_ptr<Socket> socket;
    Account* account = nullptr;
    bool isCompanion = false;
    /// Closed by the server, whose socket waits only for the outbox.
    bool isClosed = false;
    /// What the action that a delay held a message of writes after it, which goes once that has gone.
    std::shared_ptr<std::vector<Message>> followers;
    // The value of `actions_` when the delay took its message; once the counter has moved on,
    // `follows` lets later messages overtake.
    int heldIn = 0;

    bool isOpen() const { return !isClosed && socket->isOpen(); }
};

namespace {

/// The login reply names a table in one signed byte.
constexpr int kTablesPerRoom = 30;

// The requests that `serve` accepts on a link without an account; others are answered with
// `SessionRefused`.
constexpr Op kSessionOpeners[] = {Op::Login,  Op::LoginFacebook, Op::Register,     Op::ForgotPassword,
                                  Op::Resume, Op::Reconnect,     Op::NewConnection};

constexpr Op kCountedEvents[] = {Op::JoinTable,   Op::LeaveTable, Op::PlayerStatus, Op::BetChanged,
                                 Op::Countdown,   Op::Deal,       Op::InstantWin,   Op::Discard,
                                 Op::PrepareGame, Op::Chop,       Op::Idle,         Op::Finish,
                                 Op::Jackpot,     Op::JackpotWin, Op::TableLimit,   Op::MoneyChanged};

// A static inside a function is built on first use, so a `Service` constructed during static
// initialization finds the list ready. The built-in installers stand first, which lets a later one
// replace their handlers through `on`.
std::vector<void (*)(Server&)>& services()
{
    static std::vector<void (*)(Server&)> list{installSessions, installContent, installRooms, installPlay, installBots};
    return list;
}

auto isOf(Op op)
{
    return [op](const Message& message) { return message.op == op; };
}

std::vector<Message> only(Op op, std::vector<Message> messages)
{
    std::erase_if(messages, std::not_fn(isOf(op)));
    return messages;
}

} // namespace

Service::Service(void (*install)(Server&))
{
    services().push_back(install);
}

Request::Request(Server& server, Link& link, const Message& message)
    : Reader(message), server(server), op(message.op), link_(link)
{}

Account& Request::player() const
{
    return *link_.account;
}

void Request::reply(const Message& message) const
{
    server.transmit(link_, message);
}

void Request::bind(Account& account) const
{
    // The old link's notice goes straight to the outbox, past faults and traffic records, and
    // `close` queues the end of that link behind it.
    if (Link* old = server.linkOf(account); old && old != &link_) {
        server.post(*old, Op::LoggedOut);
        server.close(*old);
    }
    unbind();
    link_.account = &account;
    if (!link_.isCompanion)
        server.player_ = &account;
}

void Request::unbind() const
{
    if (Account* account = std::exchange(link_.account, nullptr); account && account->table)
        account->table->seatOf(*account).isLive = false;
}

// Members are initialized in the order of their declaration, so `options` is filled before the
// members that read it, and `listener_` exists before its port is asked for.
Server::Server(Options given, Records records)
    : options(std::move(given)),
      accounts(options.database),
      web(options.webPort),
      random(options.seed),
      listener_(new Listener(options.gamePort)),
      port_(listener_->port()),
      states_(std::move(records))
{
    // By now `states_` holds the records handed over, which `keep` must see to prefer them to
    // those on the database.
    for (const auto install : services())
        install(*this);
}

// Defined here because the header only declares `Listener`, and destroying the `unique_ptr` needs
// the complete type.
Server::~Server() = default;

void Server::poll(double now)
{
    ++actions_;
    // The first poll has no earlier time to measure from, so its tables tick by 0 seconds.
    const double elapsed = std::exchange(hasPolled_, true) ? now - now_ : 0;
    now_ = now;
    while (auto socket = listener_ ? listener_->accept() : nullptr) {
        Link& link = *links_.emplace_back(std::make_shared<Link>());
        // `erase` returns 1 for a registered port and forgets it at once, so a later connection
        // that reuses the port counts as the client's.
        link.isCompanion = companions_.erase(socket->remotePort());
        link.socket = std::move(socket);
    }
    for (const auto& link : links_) {
        // Openness is checked before each read, so once a handler closes the link, its remaining
        // messages are not served.
        while (const auto message = link->isOpen() ? link->socket->receive() : std::nullopt)
            serve(*link, *message);
        if (!link->isOpen())
            close(*link);
    }
    // The outbox shares ownership of its links, so what is queued for an erased one, its closing
    // included, still reaches the socket.
    std::erase_if(links_, [](const auto& link) { return !link->isOpen(); });

    while (!timers_.empty() && timers_.begin()->first <= now) {
        ++actions_;
        // The timer leaves the map before it runs, so its action may add others; one that is due
        // already runs in this same loop.
        timers_.extract(timers_.begin()).mapped()();
    }
    ++actions_;
    for (auto& [id, table] : tables_)
        table.tick(elapsed);
    save();
    // What a scenario does between polls gets a number of its own, so it cannot be taken for part
    // of the ticks.
    ++actions_;
}

// Whoever is told of money may count on it, so nothing goes out before the file holds it.
void Server::save()
{
    if (!accounts.save())
        return;
    // An entry without a message closes the socket. When saving fails, the outbox stays as it is
    // for the next attempt.
    for (const auto& [link, message] : std::exchange(outbox_, {}))
        message ? link->socket->send(*message) : link->socket->close();
}

void Server::after(double seconds, std::function<void()> action)
{
    // Counted from the time of the latest poll: 5 seconds asked for at 12 run in the first poll at
    // 17 or later.
    timers_.emplace(now_ + seconds, std::move(action));
}

Handler Server::on(Op op, Handler handler)
{
    return std::exchange(handlers_[op], std::move(handler));
}

void Server::serve(Link& link, const Message& message)
{
    ++actions_;
    if (!link.isCompanion) {
        // Erasing by iterator removes one entry, so a request registered twice breaks two links.
        // The request that meets it is not recorded as received.
        if (const auto unread = unread_.find(message.op); unread != unread_.end()) {
            unread_.erase(unread);
            return close(link);
        }
        received_.push_back(message);
    }
    Request request(*this, link, message);
    // The handler is copied out of the map, so it may replace itself through `on` while it runs.
    if (!link.account && std::ranges::count(kSessionOpeners, message.op) == 0)
        request.reply(Op::SessionRefused);
    else if (const Handler handler = handlers_[message.op])
        handler(request);
    else
        std::fprintf(stderr, "tolvy-server: no handler for request %d\n", static_cast<int>(message.op));
}

void Server::transmit(Link& link, const Message& message)
{
    if (!link.isOpen() || follows(link, message))
        return;
    if (!link.isCompanion) {
        const auto fault = std::ranges::find_if(faults_, [&](const Fault& each) { return each.matches(message); });
        if (fault != faults_.end()) {
            // The fault is removed before its action runs, since the action may send messages
            // itself and must not meet the same fault again.
            const auto action = std::move(fault->action);
            faults_.erase(fault);
            return action(link, message);
        }
    }
    deliver(link, message);
}

// A message meets one fault at most: one that a fault held or let by goes out as it stands.
void Server::deliver(Link& link, const Message& message)
{
    // Asked again after `transmit`, because the action of a fault may have closed the link or set
    // off a delay in the meantime.
    if (!link.isOpen() || follows(link, message))
        return;
    if (!link.isCompanion) {
        // Recorded when queued, not when the socket sends it; a withheld message never gets here,
        // and a delayed one only on its release.
        sent_.push_back(message);
        if (onSent)
            onSent(link.account, message);
    }
    post(link, message);
}

bool Server::follows(Link& link, const Message& message) const
{
    if (!link.followers || link.heldIn != actions_)
        return false;
    link.followers->push_back(message);
    return true;
}

void Server::post(Link& link, std::optional<Message> message)
{
    outbox_.emplace_back(link.shared_from_this(), std::move(message));
}

// The link keeps its account, since a handler may be in the middle of using it. Its socket closes after what the
// server has sent on it.
void Server::close(Link& link)
{
    // The flag is set before `linkOf` searches below, so this link no longer counts, and a second
    // call does nothing. The seat stays live if the account has another open link.
    if (std::exchange(link.isClosed, true))
        return;
    post(link, std::nullopt);
    if (Account* account = link.account; account && account->table && !linkOf(*account))
        account->table->seatOf(*account).isLive = false;
}

Link* Server::linkOf(const Account& account) const
{
    for (const auto& link : links_) {
        if (link->account == &account && link->isOpen())
            return link.get();
    }
    return nullptr;
}

void Server::send(const Account& to, const Message& message)
{
    if (Link* link = linkOf(to))
        transmit(*link, message);
}

bool Server::isOnline(const Account& account) const
{
    return account.isBot || linkOf(account);
}

Table& Server::openTable(const TableSetup& setup)
{
    // Room 1 has the numbers 1 to 30 and room 4 has 91 to 120, which still fits a signed byte.
    const int first = (setup.room - 1) * kTablesPerRoom + 1;
    for (int id = first; id < first + kTablesPerRoom; ++id) {
        if (findTable(id) && findTable(id)->count() > 0)
            continue;
        // `try_emplace` leaves an existing table in place, so pointers to it stay valid; `reopen`
        // then gives the empty table its new setup.
        Table& table = tables_.try_emplace(id, *this, id).first->second;
        table.reopen(setup);
        return table;
    }
    throw std::length_error("the room has no table left");
}

Table* Server::findTable(int id)
{
    const auto found = tables_.find(id);
    return found == tables_.end() ? nullptr : &found->second;
}

std::vector<Table*> Server::tablesOf(int room)
{
    std::vector<Table*> list;
    for (auto& [id, table] : tables_) {
        if (table.setup.room == room && table.count() > 0)
            list.push_back(&table);
    }
    return list;
}

Account& Server::player() const
{
    if (!player_)
        throw std::logic_error("the client has not logged in");
    return *player_;
}

Table& Server::table() const
{
    if (!player().table)
        throw std::logic_error("the client sits at no table");
    return *player().table;
}

void Server::push(const Message& message)
{
    // A counted event for a seated player goes through the table and the seat. The rest goes to
    // each of the client's open links, logged in or not.
    if (player_ && player_->table && std::ranges::count(kCountedEvents, message.op) > 0)
        return table().tell(table().seatOf(*player_), message);
    for (const auto& link : links_) {
        if (!link->isCompanion)
            transmit(*link, message);
    }
}

void Server::grant(Op push, int64_t gold, int coins)
{
    // The parameter `push` hides the method of that name, hence `this->push` at the end. The
    // balance changes before the message is queued, so the save that releases the message covers
    // it.
    Account& to = player();
    to.gold += gold;
    to.coins += coins;
    Message message(push);
    if (push == Op::AdminMoneyChange)
        message.i8(0);
    message.i64(gold);
    // The client counts the coins that both give as bought, so the server does too.
    if (push == Op::MoneyCredited || push == Op::AdminMoneyChange)
        to.chargedCoins += std::max(coins, 0);
    if (push != Op::FreeGold)
        message.i32(coins);
    this->push(message);
}

void Server::answer(Op request, Message reply)
{
    on(request, [reply](Request& in) { in.reply(reply); });
}

void Server::withhold(Op op)
{
    // The empty action is enough: `transmit` has dropped the fault and sends nothing after running
    // it.
    faults_.push_back({isOf(op), [](Link&, const Message&) {}});
}

void Server::delay(Op op, double seconds)
{
    delayWhen(isOf(op), seconds);
}

void Server::delayWhen(std::function<bool(const Message&)> condition, double seconds)
{
    faults_.push_back({std::move(condition), [this, seconds](Link& link, const Message& message) {
                           ++heldBack_;
                           auto followers = std::make_shared<std::vector<Message>>();
                           link.followers = followers;
                           link.heldIn = actions_;
                           after(seconds, [this, link = link.shared_from_this(), message, followers] {
                               --heldBack_;
                               // A later delay on the link may have put its own list there, which
                               // must stay.
                               if (link->followers == followers)
                                   link->followers.reset();
                               deliver(*link, message);
                               // The held message skips the faults through `deliver`, but its
                               // followers have met none yet and go through `transmit`. If one of
                               // them is delayed in turn, the rest line up behind it, as they
                               // belong to the same action.
                               for (const Message& next : *followers)
                                   transmit(*link, next);
                           });
                       }});
}

void Server::before(Op op, std::function<void()> meanwhile)
{
    faults_.push_back({isOf(op), [this, meanwhile = std::move(meanwhile)](Link& link, const Message& message) {
                           meanwhile();
                           deliver(link, message);
                       }});
}

void Server::cutOnRequest(Op op)
{
    unread_.insert(op);
}

void Server::cutAt(Op op)
{
    cutWhen(isOf(op));
}

void Server::cutWhen(std::function<bool(const Message&)> condition)
{
    faults_.push_back({std::move(condition), [this](Link& link, const Message&) { close(link); }});
}

void Server::cut()
{
    for (const auto& link : links_) {
        if (!link->isCompanion)
            close(*link);
    }
}

void Server::setListening(bool isOn)
{
    // A port given back could be taken by another server meanwhile, and the client would reach that one.
    if (isOn) {
        listener_->resume();
        return;
    }
    listener_->pause();
    // Unlike `cut`, this ends the companions' links too.
    for (const auto& link : links_)
        close(*link);
}

std::vector<Message> Server::received(Op op) const
{
    return only(op, received_);
}

std::vector<Message> Server::sent(Op op) const
{
    return only(op, sent_);
}

} // namespace tolvy::loopback
