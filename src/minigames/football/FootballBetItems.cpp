// The rows of the football scene's four lists. They are measured for a width of 1920 and scaled as a whole.

#include "core/util/Formats.h"
#include "dialogs/Dialogs.h"
#include "ids/Token.h"
#include "minigames/football/BetRow.h"
#include "minigames/football/FootballBetScene.h"
#include "minigames/football/FootballBetUtil.h"
#include "minigames/football/FootballColumns.h"
#include "minigames/football/FootballTeamLogo.h"
#include "ui/widgets/Buttons.h"

namespace tolvy {
namespace {

using enum Align;
using Columns = std::vector<BetRow::Column>;
using namespace footballColumns;

// Two lines of 100 make a row's grid 200 high before finish scales it.
constexpr BetRow::Style kStyle{100, 45, Picture::FootballRowDivider};
constexpr BetRow::Column kRule = BetRow::kRule;
constexpr BetRow::Span kBothLines = BetRow::kBothLines;
constexpr Size kDash{46, 8};
constexpr float kClosedFontSize = 50;
constexpr int kClaimButtonTag = 10;

// clang-format off
const Columns kMatchColumns{{kTime}, kRule, {kMatch, Left}, kRule, {kHandicapLine}, {kOdds}, kRule, {kHandicapLine},
                            {kOdds}, kRule, {kExactScore}};
// The two pick columns stand under one title in createOwnerCuocTab, which adds up their widths. A
// column added or dropped here needs the same change there.
const Columns kOwnBetColumns{{kTime}, kRule, {kOwnMatch, Left}, kRule, {kOwnPickName, Left}, {kPickValue, Right}, kRule,
                             {kStake, Left}, kRule, {kOutcome, Left}, kRule, {kFinalScore}};
const Columns kLatestBetColumns{{kTime}, kRule, {kPairedTeam, Left}, {kTeamDash}, {kPairedTeam, Left}, kRule,
                                {kLatestPickName, Left}, {kPickValue, Right}, kRule, {kLatestStake, Left}};
const Columns kWinColumns{{kTime}, kRule, {kPairedTeam, Left}, {kTeamDash}, {kPairedTeam, Left}, kRule,
                          {kAmountWon, Left}, kRule, {kWinNote}, kRule, {kClaim}};
// clang-format on

constexpr float kMatchTeamWidth = 458;
constexpr float kOwnBetTeamWidth = 371;
constexpr float kPairedTeamWidth = 330;
constexpr float kOwnKeoNameWidth = 238;
constexpr float kLatestKeoNameWidth = 278;
constexpr float kBettorWidth = 430;
constexpr float kNoteWidth = 271;

/// Starts a row with its date and both teams side by side.
BetRow pairedRow(const Columns& columns, const FootballMatchData* match)
{
    // Fills the first line up to its seventh column, where the caller goes on. The teams and the
    // dash span both lines, so in the second line the time is the one cell needed to reach that
    // same column.
    BetRow row(Picture::FootballRow, kStyle, columns);
    row.addDate(match);
    row.add(FootballTeamLogo::of(match, true, kPairedTeamWidth), kBothLines);
    row.add(TUI::rect(Color::White, kDash), kBothLines);
    row.add(FootballTeamLogo::of(match, false, kPairedTeamWidth), kBothLines);
    row.addDivider();
    return row;
}

// The pick columns are aligned left and right, so a cell lying across them needs its own centring.
// It goes straight to the grid and gets none of the padding that addCell sets.
void addCentered(BetRow& row, Node* node, BetRow::Span span)
{
    Grid* grid = row.getGrid();
    grid->add(node, grid->getCellFormat()->setHAlign(Center)->setRowSpan(span.lines)->setColSpan(span.columns));
}

// Each branch adds exactly one cell over both lines, empty if need be, so the outcome and score
// columns stay in step. An open match shows neither, a closed one the amount with a note in place
// of the score, a finished one both. An amount below zero is red; zero is yellow like a win.
void addOutcome(BetRow& row, const CuocData* bet)
{
    const MatchStatus status = bet->keo->match->status;
    if (status == MatchStatus::Open)
        row.addCell({}, kBothLines);
    else
        row.addAmount(Formats::money(bet->winAmount, true), bet->winAmount < 0 ? FootballBetUtil::kRed : Color::Yellow);
    row.addDivider();

    if (status == MatchStatus::Finished)
        row.add(row.text(Formats::format(Token::DashedPair, bet->finalScore1, bet->finalScore2)), kBothLines);
    else if (status == MatchStatus::Closed)
        row.add(pieces::line(Text::MatchClosed, kClosedFontSize), kBothLines);
    else
        row.addCell({}, kBothLines);
}

} // namespace

Node* FootballBetScene::createBetButton(KeoKind kind, FootballMatchData* match)
{
    // The callback holds its own reference to the match, so the match lives as long as the button
    // can open a bet on it.
    const Callback open = [this, kind, match = Retained(match)] { openBet(kind, match); };
    const double ratio = match->getRatio(kind).divided();
    // A ratio of zero takes the ordinary picture. The exact score button has a picture of its own
    // and shows no ratio.
    const Picture picture = ratio < 0 ? Picture::FootballNegativeOddsButton : Picture::FootballOddsButton;
    ButtonBase* button = kind == KeoKind::ExactScore
                             ? Buttons::simple(Picture::FootballScoreButton, open)
                             : Buttons::create(picture, Formats::toString(ratio), open, {}, kStyle.fontSize, {});
    // The name tells the buttons apart: match 7 with a kind of value 1 gives match7kind1.
    return named(Formats::format("match{0}kind{1}", match->matchId, static_cast<int>(kind)), button)->getNode();
}

Node* FootballBetScene::createMatchItem(FootballMatchData* match)
{
    const std::string handicap = Formats::footballKeo(match->keoTrenDuoiValue.value);
    // The handicap stands on one line only: team 2's when favourite is Team2 or a greater value,
    // team 1's otherwise. The other line gets an empty text, which still fills its column.
    const bool team2Gives = match->favourite >= Favourite::Team2;

    BetRow row(Picture::FootballRow, kStyle, kMatchColumns);
    row.addDate(match);
    row.add(FootballTeamLogo::of(match, true, kMatchTeamWidth));
    row.addDivider();
    row.add(row.text(team2Gives ? "" : handicap));
    row.add(createBetButton(KeoKind::Team1, match));
    row.addDivider();
    row.add(row.text(Formats::footballKeo(match->keoTaiXiuValue.value)));
    row.add(createBetButton(KeoKind::Over, match));
    row.addDivider();
    row.add(createBetButton(KeoKind::ExactScore, match), kBothLines);

    row.addTime(match);
    row.add(FootballTeamLogo::of(match, false, kMatchTeamWidth));
    row.add(row.text(team2Gives ? handicap : ""));
    row.add(createBetButton(KeoKind::Team2, match));
    // The goal line is written once, beside the over button. The empty cell below it keeps the
    // under button in the odds column.
    row.addCell();
    row.add(createBetButton(KeoKind::Under, match));
    return row.finish(TUI::width(listArea_));
}

Node* FootballBetScene::createOwnerCuocItem(CuocData* bet)
{
    const KeoData* keo = bet->keo;
    const bool isExactScore = keo->kind == KeoKind::ExactScore;

    BetRow row(Picture::FootballRow, kStyle, kOwnBetColumns);
    row.addDate(keo->match);
    row.add(FootballTeamLogo::of(keo->match, true, kOwnBetTeamWidth));
    row.addDivider();
    if (isExactScore) {
        const std::string pick =
            Formats::format(Text::ExactScorePick, FootballBetUtil::getKeoName(keo),
                            R::text(Text::ExactScorePickSeparator), FootballBetUtil::getKeoValue(keo, false));
        // Two lines by two columns: this cell also takes the pick's place in the second line, so
        // no ratio cell may follow there for an exact score.
        addCentered(row, row.text(pick), {2, 2});
    } else {
        row.addKeoName(keo, kOwnKeoNameWidth);
        row.addKeoValue(keo);
    }
    row.addDivider();
    row.addAmount(Formats::money(bet->amount));
    row.addDivider();
    addOutcome(row, bet);

    row.addTime(keo->match);
    row.add(FootballTeamLogo::of(keo->match, false, kOwnBetTeamWidth));
    if (!isExactScore) {
        const std::string ratio = Formats::toString(FootballBetUtil::getKeoRatio(keo));
        addCentered(row, row.text(ratio, FootballBetUtil::getRatioColor(keo)), {1, 2});
    }
    return row.finish(TUI::width(listArea_));
}

Node* FootballBetScene::createSysCuocItem(CuocData* bet)
{
    BetRow row = pairedRow(kLatestBetColumns, bet->keo->match);
    // The bettor's name lies across both pick columns in the first line, with the pick itself
    // below it in the second.
    Label* bettor =
        named("bettor" + std::to_string(bet->cuocId), row.text(bet->playerName, Color::White, kBettorWidth));
    bettor->setUnderline(true);
    // The handler copies the player's id and so does not depend on the bet record. A touch
    // reported as not inside does nothing.
    TUI::onTouch(bettor, {}, [playerId = bet->playerId](Node*, bool inside) {
        if (inside)
            Dialogs::playerCuoc(playerId);
    });
    row.add(bettor, {1, 2});
    row.addDivider();
    row.addAmount(Formats::money(bet->amount));

    row.addTime(bet->keo->match);
    row.addKeoName(bet->keo, kLatestKeoNameWidth);
    row.addKeoValue(bet->keo);
    return row.finish(TUI::width(listArea_));
}

Node* FootballBetScene::createWinCuocItem(WinCuocData* win)
{
    const CuocData* bet = win->cuoc;
    BetRow row = pairedRow(kWinColumns, bet->keo->match);
    row.addAmount(Formats::money(bet->winAmount));
    row.addDivider();
    row.add(row.text(bet->note, Color::White, kNoteWidth), kBothLines);
    row.addDivider();

    Sprite* mark = named("claimed" + std::to_string(bet->cuocId), TSprite::sprite(Picture::FootballClaimedMark));
    // Created without an action, because the action needs markRow and markRow needs this button's
    // node.
    ButtonBase* button = named("claim" + std::to_string(bet->cuocId), Buttons::simple(Picture::FootballClaimButton));
    Node* buttonNode = button->getNode();
    buttonNode->setTag(kClaimButtonTag);
    // The button and the mark share one cell and start with exactly one of them visible: the
    // button when claimed is 0, the mark for any other value.
    buttonNode->setVisible(win->claimed == 0);
    mark->setVisible(win->claimed != 0);
    // Runs when the claim is answered. showList may have cleared this row by then, so the callback
    // is tied to the mark. The grid is laid out again because what is visible in the cell has
    // changed.
    const Callback markRow = guarded(mark, [mark, buttonNode, grid = row.getGrid()] {
        buttonNode->setVisible(false);
        mark->setVisible(true);
        grid->updateLayout();
    });
    button->onClick([this, cuocId = bet->cuocId, markRow] { claim(cuocId, markRow); });
    row.addCell({mark, buttonNode}, kBothLines);

    row.addTime(bet->keo->match);
    return row.finish(TUI::width(listArea_));
}

} // namespace tolvy
