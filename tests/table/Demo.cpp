// What run.sh shows where there is no display.

#include "table/TableScenario.h"

#include <fmt/format.h>

namespace tolvy {
namespace {

class Demo : public TableScenario {
protected:
    // Keeps what the screenshot call returns, so that printResult() can list it at the end.
    void shoot(const std::string& name) { shots_.push_back(app.screenshot("demo-" + name)); }

    // The seat must be taken, because its player is read without a check.
    std::string nameAt(int position) const
    {
        const loopback::Account* player = server.table().seats.at(position).player;
        return player == &server.player() ? player->name + " (you)" : player->name;
    }

    /// Makes one move and prints it as the server announced it.
    void playOneTurn(Table& table)
    {
        // The position and the count of chops are read before the move, which changes both whose
        // turn it is and, at times, the count.
        const int position = table.active;
        const size_t chops = server.sent(Op::Chop).size();
        move(table.suggestion());
        const loopback::Cards cards = loopback::Reader(server.sent(Op::Discard).back()).cards();
        fmt::print("  {:<18} {}{}\n", nameAt(position), cards.empty() ? "passes" : toText(cards),
                   server.sent(Op::Chop).size() > chops ? "  (a chop)" : "");
    }

    void printResult() const
    {
        // Each read moves the reader on, so the order must match the message: winner, number of
        // rows, then position, change and cards for each row.
        loopback::Reader result = server.sent(Op::Finish).back();
        fmt::print("\n{} wins. Before tax:\n", nameAt(result.i8()));
        for (int rows = result.i8(); rows > 0; --rows) {
            // Name and change go into locals first, since C++ leaves the order in which a call's
            // arguments are evaluated open.
            const std::string name = nameAt(result.i8());
            const int64_t change = result.i64();
            fmt::print("  {:<18} {:>+10}  {}\n", name, change, toText(result.cards()));
        }
        fmt::print("You now have {} gold.\n\nScreenshots:\n", server.player().gold);
        for (const std::string& shot : shots_)
            fmt::print("  {}\n", shot);
    }

private:
    std::vector<std::string> shots_;
};

TEST_F(Demo, PlaysOneGame)
{
    logIn();
    app.runFor(1);
    shoot("lobby");
    app.tap("quickPlay");
    app.waitForScene(SceneId::Table);
    Table& table = server.table();
    app.waitUntil([&] { return table.status == Status::Playing; });
    table.isPaused = true;
    waitUntilInStep();
    fmt::print("\nTable {}, bet {}. Your cards: {}\n(b spades, n clubs, r diamonds, k hearts)\n\n", table.id,
               table.setup.bet, toText(table.seatOf(server.player()).hand));

    // The wait runs after each move and before the status is read again. The count goes up on the
    // player's own turns alone, so the screenshot is taken once, on the second of them.
    for (int ownTurns = 0; table.status == Status::Playing; waitUntilInStep()) {
        if (table.isTurnOf(server.player()) && ++ownTurns == 2) {
            app.runFor(1);
            shoot("own-turn");
        }
        playOneTurn(table);
    }
    waitForResult();
    shoot("result");
    printResult();
}

} // namespace
} // namespace tolvy
