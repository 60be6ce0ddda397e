#pragma once

#include "server/Accounts.h"

#include <array>
#include <random>

namespace tolvy::loopback {

class Server;

enum class Mode { CountCards, WinnerTakesAll };
enum class Status { Waiting, Starting, Playing, Finished };
enum class Leave { Left, AfterThisGame, Withdrawn, Idle, NoGold, Kicked };

struct TableSetup {
    /// The room that a new account's gold belongs in.
    int room = 3;
    int64_t bet = 200'000;
    int size = 4;
    int bots = 0;
    Mode mode = Mode::CountCards;
    std::string password;
};

struct Seat {
    Account* player = nullptr;
    Cards hand;
    bool isDealt = false;
    bool hasPassed = false;
    bool isIdle = false;
    bool wantsToLeave = false;

    /// The client has asked for the table at least once.
    bool hasArrived = false;
    /// It has caught up on its present link, so events go out as they happen.
    bool isLive = false;
    /// The events since the table's details or the announcement of a game, from which the client counts.
    std::vector<Message> journal;
    /// The game that preceded that announcement. A client that names it may be counting from an earlier point.
    std::optional<int> gameBeforeJournal;
    /// False while the details that answered a catch-up may have been lost, with the client still on its old count.
    bool sharesCount = true;
};

/// One table and its game. A table of 2 uses positions 0 and 2, one of 3 uses 0, 2 and 3; bots take the last ones, so
/// the first person sits at 0. Bots start no game among themselves at a table that has room, unless a scenario calls
/// `deal`; a full table of bots plays on, as a full table does.
class Table {
public:
    static constexpr int kPositions = 4;
    static constexpr int kNobody = -1;

    Table(Server& server, int id) : id(id), server_(server), botsRandom_(static_cast<unsigned>(id)) {}
    /// Sets an empty table up anew, and seats its bots.
    void reopen(const TableSetup& fresh);

    int id;
    TableSetup setup;
    std::array<Seat, kPositions> seats;
    Status status = Status::Waiting;
    int owner = kNobody;
    int gameNumber = 0;
    int64_t jackpot = 0;
    int active = kNobody;
    /// The hand to beat, and who played it.
    Cards lastCards;
    int lastPosition = kNobody;
    int winner = kNobody;
    /// While set, no countdown or turn runs out and no bot moves, so a scenario can look, or move for them.
    bool isPaused = false;

    int count() const;
    bool isFull() const { return count() >= setup.size; }
    /// Nobody but bots sits here, and nobody else can.
    bool isPlayedByBots() const;
    int positionOf(const Account& player) const;
    Seat& seatOf(const Account& player) { return seats.at(positionOf(player)); }
    bool isTurnOf(const Account& player) const { return status == Status::Playing && active == positionOf(player); }
    bool isInGame(const Account& player) { return status == Status::Playing && seatOf(player).isDealt; }

    void sit(Account& player);
    /// Null when the table is full or no bot is free.
    Account* addBot();
    /// For a player who is not in a running game.
    void remove(Account& player, Leave reason = Leave::Left);
    void requestLeave(Account& player);
    void setBet(int64_t bet);
    /// Cuts the pause after a game short, unless another person may still be reading the result.
    void moveOn();

    /// Fixes the next deal: cards by position, each hand filled up to 13 at random, and who leads.
    void setDeal(const std::vector<std::string>& hands, int leader = kNobody);
    void deal();
    /// Plays or, with no cards, passes for whoever has the turn. False when the rules forbid it.
    bool play(const Cards& cards);
    /// What a bot would play in the place of whoever has the turn.
    Cards suggestion() const { return choosePlay(seats.at(active).hand, lastCards); }

    void sendDetails(Account& player);
    void catchUp(Account& player, int game, int index);
    /// Sends one of the events that the client counts.
    void tell(Seat& seat, const Message& event);
    void tellAll(const Message& event);
    /// Appends the table's row of a lobby list.
    Message& describe(Message& message) const;
    void tick(double seconds);

private:
    Message info() const;
    Message state(const Seat& seat) const;
    Message& describePlayer(Message& message, int position) const;
    void sendLobby(const Message& message);
    void setStatus(Status next, double seconds = 0);
    void electOwner();
    void prepareGame();
    void shuffle();
    void giveTurn(int position, double extraSeconds = 0);
    int nextTurn() const;
    void turnRanOut();
    int64_t charge(int position, int64_t bets);
    void credit(int position, int64_t amount);
    void finish(int position, Op kind);
    void payJackpot();
    void seedJackpot();
    bool canStart() const;
    std::mt19937& random();
    void clearSeats();

    Server& server_;
    double secondsLeft_ = 0;
    std::vector<std::string> fixedHands_;
    int fixedLeader_ = kNobody;
    /// The bots' games among themselves draw from this, so that they change nothing in the games of people.
    std::mt19937 botsRandom_;
};

} // namespace tolvy::loopback
