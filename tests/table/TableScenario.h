#pragma once

#include "game/table/GameTable.h"
#include "ids/Text.h"
#include "support/Scenario.h"

namespace tolvy {

using loopback::parseCards;
using loopback::Status;
using loopback::Table;
using loopback::toText;

/// A short game for four with a bit of everything: answers, passes, new leads and a chop. Position 0 wins it.
struct ShortGame {
    static constexpr int kLeader = 1;
    static inline const std::vector<std::string> kHands = {"3b 4b 5b 6n 7n 9b 9n 9r 9k Jb Jn Kk 2b", "3n 3r 2k",
                                                           "4n 4r", ""};
    // clang-format off
    static constexpr const char* kMoves[] = {
        "3n 3r", "4n 4r", "", "Jb Jn", "", "",
        "Kk", "2k", "", "", "9b 9n 9r 9k", "",
        "3b 4b 5b 6n 7n", "", "", "",
        "2b",
    };
    // clang-format on
    static constexpr int kLength = std::size(kMoves);
    static constexpr int kChop = 10;
};

/// A scenario at the card table: plays by tapping, and compares what the client shows with what the server knows.
class TableScenario : public Scenario {
protected:
    using Scenario::Scenario;

    GameTable& game() const;
    TableSeat& seatAt(int position) const;
    MyCards& hand() const;
    /// The own cards from left to right.
    std::vector<loopback::Card> ownCards() const;
    loopback::Cards selectedCards() const;
    TableCard* viewOf(loopback::Card card) const;

    /// Launches the client to a paused table whose details it asks for and never gets, so that it hears the table's
    /// events with no seat of its own.
    Table& sitDownUnseen();
    /// Deals the short game at a paused table, and waits until the client shows it.
    void dealShortGame();
    /// Makes the short game's moves from `first` up to but not including `end`.
    void playShortGame(int first = 0, int end = ShortGame::kLength);

    void tapCard(loopback::Card card);
    /// Taps until these cards are raised, as far as the completion of hands allows it.
    void select(const loopback::Cards& cards);
    /// Plays or, with no cards, passes: by tapping on the own turn, and at the server on any other.
    void move(const loopback::Cards& cards);
    /// Plays the own turns as a bot would until the running game is over; the bots move by themselves.
    void playToTheEnd(const std::function<void()>& onOwnTurn = {});

    /// Waits until the own cards, the counts, the turn, the hand to beat and everyone's gold are the server's.
    void waitUntilInStep();
    void waitForResult();
    /// Sends the application to the background, does that, and brings it back once the client has queued all that
    /// the server sent meanwhile.
    void awayWhile(const std::function<void()>& meanwhile);
    /// Waits for a notice of the table with that text, which may take more than one line.
    void waitForNotice(Text id);

private:
    std::string clientsPicture() const;
    std::string serversPicture() const;
};

} // namespace tolvy
