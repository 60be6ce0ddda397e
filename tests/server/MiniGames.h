#pragma once

#include "server/Server.h"

#include <deque>

namespace tolvy::loopback {

/// The coin game. A run's prize is paid when its player next asks for their standing.
struct CoinGame {
    struct Player {
        int64_t stake = 0;
        int wins = 0;
        int64_t netWinnings = 0;
        bool hasPlayed = false;
    };

    /// A stake's id is its place in the list, from 1.
    std::vector<int64_t> stakes{10'000, 50'000, 200'000, 1'000'000, 5'000'000};
    int version = 1;
    /// The sides that come up next, true for heads. After them it is chance.
    std::deque<bool> sides;
    std::map<int, Player> players;
};

/// Football betting. Handicaps, lines and ratios are in hundredths.
struct Bookmaker {
    enum Kind { Team1, Team2, Over, Under, ExactScore };
    enum class Status { Open = 1, Closed = 2, Finished = 3 };
    static constexpr int64_t kMinimumBet = 100'000;

    struct Match {
        int id = 0;
        std::array<int, 2> teams{};
        int64_t kickOff = 0;
        int favourite = 0;
        int handicap = 0;
        int line = 0;
        std::array<int, 5> ratios{};
        Status status = Status::Open;
        std::array<int, 2> score{-1, -1};
    };
    struct Bet {
        int playerId = 0;
        int matchId = 0;
        int kind = Team1;
        int64_t stake = 0;
        std::array<int, 2> score{-1, -1};
        bool isClaimed = false;
    };

    /// It starts with six open matches.
    Bookmaker();

    Match& addMatch();
    Match& match(int id) { return matches.at(id - 1); }
    void finish(int matchId, int goals1, int goals2);
    /// What the bet returns, stake included; 0 until its match has finished.
    int64_t payout(const Bet& bet) const;

    /// The id of a match, or of a bet, is its place in the list, from 1.
    std::deque<Match> matches;
    std::vector<Bet> bets;
};

} // namespace tolvy::loopback
