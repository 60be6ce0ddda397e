/*
 * Runs a double-or-nothing coin game for gold. The first flip of a run takes the stake, each right
 * call doubles what the run is worth, and a wrong one ends it with nothing. Winnings stay in the
 * run until the player asks for the standing, which pays them out before it reports gold and rank.
 * Both handlers share the CoinGame state, whose players are also saved as a record.
 */
#include "server/MiniGames.h"

namespace tolvy::loopback {
namespace {

enum Verdict { Wrong, Right, Refused };
constexpr int kMaxCalls = 3;

void payRun(CoinGame::Player& run, Account& account)
{
    // Three wins on a stake of 1,000 give 1,000 << 3 = 8,000. Setting the wins to zero in the same
    // step keeps a second call from paying again.
    const int64_t prize = run.wins > 0 ? run.stake << std::exchange(run.wins, 0) : 0;
    account.gold += prize;
    run.netWinnings += prize;
}

/// Only the players: the stakes and the sides to come are the same at every start.
void writeGame(Message& out, const CoinGame& game)
{
    out.i32(std::ssize(game.players));
    for (const auto& [id, run] : game.players)
        out.i32(id).i64(run.stake).i8(run.wins).i64(run.netWinnings).i8(run.hasPlayed);
}

void readGame(Reader& in, CoinGame& game)
{
    for (int left = in.i32(); left > 0 && !in.atEnd(); --left) {
        const int id = in.i32();
        // Braces evaluate from left to right, so the reads follow the order in which writeGame
        // wrote.
        game.players[id] = {in.i64(), in.i8(), in.i64(), in.i8() != 0};
    }
}

Verdict flip(Request& in)
{
    CoinGame& game = in.server.state<CoinGame>();
    Account& account = in.player();
    CoinGame::Player& run = game.players[account.id];
    const bool call = in.i8();
    const int number = in.i8();
    const int stakeId = in.i8();
    // The number must carry on the run: after two wins just 3 is taken. After three wins 4 is
    // refused, so the run has to be paid out before a new one starts.
    if (number != run.wins + 1 || number > kMaxCalls)
        return Refused;
    if (number == 1) {
        if (stakeId < 1 || stakeId > std::ssize(game.stakes) || game.stakes[stakeId - 1] > account.gold)
            return Refused;
        run.stake = game.stakes[stakeId - 1];
        // The stake counts as lost at once and the prize is added later: 1,000 with two wins ends
        // at -1,000 + 4,000 = 3,000.
        run.netWinnings -= run.stake;
        run.hasPlayed = true;
        account.gold -= run.stake;
    }
    // Sides already queued are used up first; chance decides when none is left.
    if (game.sides.empty())
        game.sides.push_back(in.server.pick(2));
    run.wins = game.sides.front() == call ? number : 0;
    game.sides.pop_front();
    return run.wins > 0 ? Right : Wrong;
}

void tellStanding(Request& in)
{
    CoinGame& game = in.server.state<CoinGame>();
    CoinGame::Player& run = game.players[in.player().id];
    // Must come before the rank and the reply, which both use the new sums.
    payRun(run, in.player());
    const auto isAhead = [&](const auto& other) { return other.second.netWinnings > run.netWinnings; };
    // Players with equal winnings share a rank, and one who has never staked gets -1.
    const int64_t rank = run.hasPlayed ? 1 + std::ranges::count_if(game.players, isAhead) : -1;

    Message reply(Op::FlipCoinInfo);
    reply.i64(in.player().gold).i64(run.netWinnings).i32(rank).i8(game.version);
    // The stakes follow only when the client's version differs from the game's.
    if (in.i8() != game.version) {
        reply.i8(std::ssize(game.stakes));
        for (int index = 0; index < std::ssize(game.stakes); ++index)
            reply.i8(index + 1).i64(game.stakes[index]);
    }
    in.reply(reply);
}

const Service coinGame([](Server& server) {
    server.keep<CoinGame>("coin game", writeGame, readGame);
    server.on(Op::FlipCoin, [](Request& in) { in.reply(Message(Op::FlipCoin).i8(flip(in))); });
    server.on(Op::FlipCoinInfo, tellStanding);
});

} // namespace
} // namespace tolvy::loopback
