/*
 * Runs a betting game on made-up football matches. Each request gets its own Desk, which reads the
 * request, works on the shared Bookmaker and the player's account, and replies. Placing a bet
 * takes the stake at once; on a lively server a timer then ends the match and adds a new one. What
 * a bet pays is computed from the score whenever it is needed, and the gold moves only on a claim.
 * Ids of matches and bets are their places in the vectors, from 1, so entries must not be removed
 * or reordered.
 */
#include "server/MiniGames.h"

#include <cmath>
#include <ctime>

namespace tolvy::loopback {
namespace {

using Bet = Bookmaker::Bet;
using Match = Bookmaker::Match;
using Status = Bookmaker::Status;

// The length of a list is sent as one byte, so a larger limit must still fit there.
constexpr size_t kLongestList = 100;
constexpr double kSecondsToFullTime = 45;
constexpr int64_t kHour = 3600;

// The colour is red, green and blue without opacity, which the logo adds as a fourth byte.
struct Team {
    const char* name;
    uint32_t colour;
};
/// A team's id is its place here, from 1.
constexpr Team kTeams[] = {
    {"Rồng Đỏ", 0xC8323C},   {"Hổ Vàng", 0xDB9016},  {"Sao Biển", 0x1B98DA},
    {"Trâu Xanh", 0x1FA36B}, {"Sen Hồng", 0xE0609A}, {"Liên quân Đại Bàng Cao Nguyên", 0x6F28B0},
    {"Cá Chép", 0xE8662A},   {"Voi Rừng", 0x5E7488}, {"Chim Lạc", 0x14A0A0},
};

/// A shield in the team's colour, with a pattern of its own.
Page logo(const std::string& path)
{
    // Reads the number after the last slash and stops at the first other character, so
    // "/logos/3.png" gives 3. A name without digits gives 0 and ends as 404.
    const int id = std::atoi(path.c_str() + path.rfind('/') + 1);
    if (id < 1 || id > std::ssize(kTeams))
        return {.status = 404};
    return Page::png(84, [id](double x, double y) -> uint32_t {
        // How far a point lies inside the shield, negative outside it. The first term is the flat
        // top; the second gives straight sides down to y = 0.15 and a round bottom below.
        const double depth = std::min(y + 0.85, 0.75 - std::hypot(x, std::max(0.0, y - 0.15) * 0.95));
        // The id picks the stripe: upright for 3, 6 and 9, slanting for 1, 4 and 7, and a chevron
        // for 2, 5 and 8.
        const double pattern = id % 3 == 0 ? x : id % 3 == 1 ? x + y : y + std::abs(x) - 0.3;
        const uint32_t colour = depth < 0.09 ? 0xF2C14E : std::abs(pattern) < 0.18 ? 0xFFFFFF : kTeams[id - 1].colour;
        // Opacity climbs from 0 at the edge to full at a depth of 1/42, which smooths the outline.
        return colour << 8 | static_cast<uint32_t>(255 * std::clamp(depth * 42, 0.0, 1.0));
    });
}

/// By how much a bet on a handicap or a line has won, in hundredths of a goal.
int marginOf(const Bet& bet, const Match& match)
{
    const auto [goals1, goals2] = match.score;
    // The favourite gives the handicap away. At 2-1 with team 1 as favourite by 75, the lead is
    // 100 - 75 = 25; with team 2 as favourite it is 175. Without a favourite the handicap is 0, so
    // the sign doesn't matter.
    const int lead = 100 * (goals1 - goals2) + (match.favourite == 2 ? match.handicap : -match.handicap);
    const int excess = 100 * (goals1 + goals2) - match.line;
    // The order must match the kinds of bet: team 1, team 2, over, under. An exact score has no
    // margin, and its kind would make `at` throw, so payout handles it first.
    return std::array{lead, -lead, excess, -excess}.at(bet.kind);
}

/// Nobody waits for a real kick-off: a match with a bet on it is soon over, and another takes its place.
void playSoon(Server& server, int matchId)
{
    // The timer keeps the id and not a reference, because addMatch may move the matches in memory
    // before it fires.
    server.after(kSecondsToFullTime, [&server, matchId] {
        Bookmaker& book = server.state<Bookmaker>();
        // Each bet starts a timer, so a match with three bets is visited three times. The first
        // visit ends it; without this test the others would draw a new score and add further
        // matches.
        if (book.match(matchId).status != Status::Open)
            return;
        book.finish(matchId, server.pick(4), server.pick(4));
        book.addMatch();
    });
}

void writeBook(Message& out, const Bookmaker& book)
{
    // The order and width of the fields must stay as readBook expects them. Match ids are left
    // out, since the position gives them back.
    out.i32(std::ssize(book.matches));
    for (const Match& match : book.matches) {
        out.i32(match.teams[0]).i32(match.teams[1]).i64(match.kickOff).i8(match.favourite).i32(match.handicap);
        out.i32(match.line);
        for (const int ratio : match.ratios)
            out.i32(ratio);
        out.i8(static_cast<int>(match.status)).i8(match.score[0]).i8(match.score[1]);
    }
    out.i32(std::ssize(book.bets));
    for (const Bet& bet : book.bets)
        out.i32(bet.playerId)
            .i32(bet.matchId)
            .i8(bet.kind)
            .i64(bet.stake)
            .i8(bet.score[0])
            .i8(bet.score[1])
            .i8(bet.isClaimed);
}

void readBook(Reader& in, Bookmaker& book)
{
    // A new Bookmaker already holds six matches, which would otherwise stay in front and shift the
    // ids that the bets refer to.
    book.matches.clear();
    for (int left = in.i32(); left > 0 && !in.atEnd(); --left) {
        // The size is taken before the match is added, so the first one gets id 1.
        Match& match = book.matches.emplace_back(Match{.id = static_cast<int>(book.matches.size()) + 1});
        match.teams = {in.i32(), in.i32()};
        match.kickOff = in.i64();
        match.favourite = in.i8();
        match.handicap = in.i32();
        match.line = in.i32();
        for (int& ratio : match.ratios)
            ratio = in.i32();
        match.status = static_cast<Status>(in.i8());
        match.score = {in.i8(), in.i8()};
    }
    book.bets.clear();
    // The braces read the fields from left to right, in the order of writeBook. A record that ends
    // early stops the loop.
    for (int left = in.i32(); left > 0 && !in.atEnd(); --left)
        book.bets.push_back({in.i32(), in.i32(), in.i8(), in.i64(), {in.i8(), in.i8()}, in.i8() != 0});
}

/// The replies to one request.
class Desk {
public:
    explicit Desk(Request& in) : in_(in), book_(in.server.state<Bookmaker>()), me_(in.player()) {}

    void summary()
    {
        // Counts bets that pay something and haven't been claimed. Open matches pay 0, so their
        // bets don't count.
        const auto isWaiting = [&](const Bet& bet) { return isMine(bet) && book_.payout(bet) > 0 && !bet.isClaimed; };
        out_.i64(totalStake(me_.id)).i64(netWinnings(me_.id)).i32(rank());
        in_.reply(out_.i16(std::ranges::count_if(book_.bets, isWaiting)));
    }

    void matches()
    {
        // The count must equal the number of fixtures that follow, so it uses the same test for
        // open matches as the loop.
        out_.i8(std::ranges::count(book_.matches, Status::Open, &Match::status));
        for (const Match& match : book_.matches) {
            const auto [team1, team2, over, under, exact] = match.ratios;
            if (match.status == Status::Open)
                fixture(match)
                    .i32(match.handicap)
                    .i32(team1)
                    .i32(team2)
                    .i32(match.line)
                    .i32(over)
                    .i32(under)
                    .i32(exact);
        }
        in_.reply(out_);
    }

    void ownBets()
    {
        list([&](const Bet& bet) { return isMine(bet); },
             [&](const Bet& bet, const Match& match) {
                 out_.i8(static_cast<int>(match.status));
                 // An exact score goes out here as two 32-bit numbers without its ratio, whereas
                 // `terms` writes it as two 16-bit numbers.
                 if (bet.kind == Bookmaker::ExactScore)
                     out_.i32(bet.score[0]).i32(bet.score[1]);
                 else
                     terms(bet, match).i32(match.ratios[bet.kind]);
                 out_.i64(bet.stake).i64(outcome(bet)).i16(match.score[0]).i16(match.score[1]);
             });
    }

    void latestBets()
    {
        list([](const Bet&) { return true; },
             [&](const Bet& bet, const Match& match) {
                 terms(bet, match).i32(bet.playerId).text(in_.server.accounts.find(bet.playerId)->name).i64(bet.stake);
             });
    }

    void winningBets()
    {
        list([&](const Bet& bet) { return isMine(bet) && book_.payout(bet) > 0; },
             [&](const Bet& bet, const Match&) {
                 // A positive payout means that the match is over. For a stake of 1,000, a payout
                 // above 1,000 is a win, exactly 1,000 a refund, and 500 the half that is left of
                 // a narrow loss.
                 const char* note = outcome(bet) > 0 ? "Thắng cược" : outcome(bet) == 0 ? "Hoàn cược" : "Hoàn nửa";
                 out_.i64(book_.payout(bet)).text(note).i8(bet.isClaimed);
             });
    }

    void playerBets()
    {
        const Account* found = in_.server.accounts.find(in_.i32());
        // An unknown id falls back to a blank account with id 0, so the reply keeps its form with
        // an empty name and no bets.
        const Account player = found ? *found : Account();
        out_.avatar(player.avatar).text(player.name);
        out_.i32(std::ranges::count(book_.bets, player.id, &Bet::playerId)).i64(totalStake(player.id));
        list([&](const Bet& bet) { return bet.playerId == player.id; },
             [&](const Bet& bet, const Match& match) { terms(bet, match).i64(bet.stake); });
    }

    void place()
    {
        // All fields are read in the order of the request, the two goals too, even when the kind
        // of bet doesn't use them.
        const Bet bet{me_.id, in_.i32(), in_.i8(), in_.i64(), {in_.i16(), in_.i16()}};
        // The range is tested first, because the lookup needs a valid id.
        if (bet.matchId < 1 || bet.matchId > std::ssize(book_.matches) ||
            book_.match(bet.matchId).status != Status::Open)
            return in_.reply(Message(Op::PlaceBetFailed).i8(2).text("Trận đấu này đã ngừng nhận cược."));
        // The kind later serves as an index into the ratios, so no other value may get into the
        // book. The minimum also keeps out stakes of zero or less, provided that it is positive.
        if (bet.stake < Bookmaker::kMinimumBet || bet.kind < 0 || bet.kind > Bookmaker::ExactScore)
            return in_.reply(Message(Op::PlaceBetFailed).i8(0).text(""));
        if (bet.stake > me_.gold)
            return in_.reply(Message(Op::PlaceBetFailed).i8(1).text(""));
        // The stake leaves the account here, so a payout on a handicap or a line includes it
        // again.
        me_.gold -= bet.stake;
        book_.bets.push_back(bet);
        in_.reply(out_.i64(bet.stake));
        if (in_.server.options.isLively)
            playSoon(in_.server, bet.matchId);
    }

    void claim()
    {
        const int id = in_.i32();
        // A bet's id is its place in the book, as sent by `list`. An id outside the book becomes
        // null and is turned down below.
        Bet* bet = id >= 1 && id <= std::ssize(book_.bets) ? &book_.bets[id - 1] : nullptr;
        // A payout of 0 covers both a lost bet and a match that isn't over.
        if (!bet || !isMine(*bet) || book_.payout(*bet) == 0)
            return in_.reply(Message(Op::ClaimBetFailed).i8(0).text(""));
        // Marks the bet and tests the old mark in one step, so the gold below is added once and a
        // repeated claim fails with code 1.
        if (std::exchange(bet->isClaimed, true))
            return in_.reply(Message(Op::ClaimBetFailed).i8(1).text(""));
        me_.gold += book_.payout(*bet);
        in_.reply(out_.i64(book_.payout(*bet)).i32(rank()));
    }

private:
    bool isMine(const Bet& bet) const { return bet.playerId == me_.id; }

    int64_t outcome(const Bet& bet) const
    {
        // Gain or loss after the stake: a payout of 1,920 on 1,000 gives 920, a lost bet -1,000.
        // An open bet counts as 0, not as a loss.
        return book_.match(bet.matchId).status == Status::Finished ? book_.payout(bet) - bet.stake : 0;
    }

    int64_t sum(int playerId, const std::function<int64_t(const Bet&)>& amount) const
    {
        int64_t total = 0;
        for (const Bet& bet : book_.bets)
            total += bet.playerId == playerId ? amount(bet) : 0;
        return total;
    }
    // The pointer to the member works as a function that takes a bet and returns its stake.
    int64_t totalStake(int playerId) const { return sum(playerId, &Bet::stake); }
    int64_t netWinnings(int playerId) const
    {
        return sum(playerId, [this](const Bet& bet) { return outcome(bet); });
    }

    int64_t rank() const
    {
        const auto isAhead = [&](const Account* other) { return netWinnings(other->id) > netWinnings(me_.id); };
        // Someone without a gain has rank 0; equal gains share a rank. Each account's sum goes
        // through the whole book, so the cost grows with accounts times bets.
        return netWinnings(me_.id) > 0 ? 1 + std::ranges::count_if(in_.server.accounts.all(), isAhead) : 0;
    }

    Message& fixture(const Match& match)
    {
        out_.i32(match.id);
        for (const int team : match.teams)
            out_.i32(team).text(kTeams[team - 1].name);
        return out_.i64(match.kickOff).i8(match.favourite);
    }

    Message& terms(const Bet& bet, const Match& match)
    {
        if (bet.kind == Bookmaker::ExactScore)
            return out_.i16(bet.score[0]).i16(bet.score[1]);
        // Depends on both team kinds coming before over and under in the enum.
        return out_.i32(bet.kind <= Bookmaker::Team2 ? match.handicap : match.line);
    }

    /// Ends the reply with the wanted bets, newest first, and sends it.
    void list(const std::function<bool(const Bet&)>& isWanted,
              const std::function<void(const Bet&, const Match&)>& describeRest)
    {
        // The ids are gathered first because their number must precede the entries. Walking down
        // from the last id puts the newest first, and the limit then drops the oldest.
        std::vector<int> ids;
        for (int id = static_cast<int>(book_.bets.size()); id > 0 && ids.size() < kLongestList; --id) {
            if (isWanted(book_.bets[id - 1]))
                ids.push_back(id);
        }
        out_.i8(std::ssize(ids));
        for (const int id : ids) {
            const Bet& bet = book_.bets[id - 1];
            out_.i32(id).i8(bet.kind);
            fixture(book_.match(bet.matchId));
            describeRest(bet, book_.match(bet.matchId));
        }
        in_.reply(out_);
    }

    Request& in_;
    Bookmaker& book_;
    Account& me_;
    // Declared after `in_`, whose op it takes: members are initialised in the order of
    // declaration.
    Message out_{in_.op};
};

const Service football([](Server& server) {
    const std::pair<Op, void (Desk::*)()> replies[] = {
        {Op::BetInfo, &Desk::summary},       {Op::Matches, &Desk::matches},         {Op::OwnBets, &Desk::ownBets},
        {Op::LatestBets, &Desk::latestBets}, {Op::WinningBets, &Desk::winningBets}, {Op::PlayerBets, &Desk::playerBets},
        {Op::PlaceBet, &Desk::place},        {Op::ClaimBet, &Desk::claim}};
    // A new Desk for each request means an empty reply to start from.
    for (const auto& reply : replies)
        server.on(reply.first, [answer = reply.second](Request& in) { (Desk(in).*answer)(); });
    server.keep<Bookmaker>("bookmaker", writeBook, readBook);
    // The matches with a bet on them were to end soon when the server stopped.
    if (server.options.isLively) {
        // Bets on finished matches start timers as well, but these end at playSoon's status test.
        for (const Bet& bet : server.state<Bookmaker>().bets)
            playSoon(server, bet.matchId);
    }

    server.web.serveBelow("/logos/", logo);
    server.web.serve(
        "/football-help",
        Page::html("Dự đoán bóng đá",
                   "<p>Chọn một trận rồi đặt cược vào kèo chấp, tài xỉu hoặc tỷ số.</p>"
                   "<p>Đội có tên màu đỏ là đội chấp. Khi trận đấu kết thúc, hãy mở mục Nhận thưởng.</p>"));
});

} // namespace

Bookmaker::Bookmaker()
{
    // Six matches use each of the six handicaps in addMatch once.
    while (matches.size() < 6)
        addMatch();
}

Match& Bookmaker::addMatch()
{
    const int index = static_cast<int>(matches.size());
    const int teamCount = std::ssize(kTeams);
    const int handicap = std::array{125, 75, 50, 0, 200, 25}[index % 6];
    // Everything follows from the index, apart from the kick-off, which is a full hour in
    // milliseconds. Index 1 gives teams 3 and 4, team 2 of the match as favourite by 75, a line of
    // 250 and the ratios 92, -94, -98, 92 and 600. The two teams are neighbours in the ring of
    // nine, so they always differ: index 4 pairs team 9 with team 1.
    return matches.emplace_back(Match{
        .id = index + 1,
        .teams = {2 * index % teamCount + 1, (2 * index + 1) % teamCount + 1},
        .kickOff = (std::time(nullptr) / kHour + 2 + 5 * index) * kHour * 1000,
        .favourite = handicap == 0 ? 0 : index % 2 + 1,
        .handicap = handicap,
        .line = 275 - index % 4 * 25,
        .ratios = {95 - index % 5 * 3, -95 + index % 3, index % 2 ? -98 : 88, 92, 600},
    });
}

void Bookmaker::finish(int matchId, int goals1, int goals2)
{
    // No gold moves here; from now on payout finds a score to settle by.
    match(matchId).status = Status::Finished;
    match(matchId).score = {goals1, goals2};
}

int64_t Bookmaker::payout(const Bet& bet) const
{
    const Match& played = matches.at(bet.matchId - 1);
    if (played.status != Status::Finished)
        return 0;
    // The ratio is the profit in percent and its sign is ignored: 1,000 at -94 brings 940, rounded
    // down.
    const int64_t profit = bet.stake * std::abs(played.ratios[bet.kind]) / 100;
    // An exact score pays the profit alone, without the stake on top: 1,000 at 600 pays 6,000.
    if (bet.kind == ExactScore)
        return bet.score == played.score ? profit : 0;
    // A quarter of a goal either way settles half of the stake.
    const int halves = std::clamp(marginOf(bet, played) / 25, -2, 2);
    // With a stake of 1,000 at 92, a margin of 50 or more pays 1,920, 25 pays 1,460, 0 returns
    // 1,000, -25 leaves 500, and -50 or less pays 0.
    return bet.stake + (halves > 0 ? profit : bet.stake) * halves / 2;
}

} // namespace tolvy::loopback
