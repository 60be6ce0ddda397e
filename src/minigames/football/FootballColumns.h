#pragma once

// The widths of the football lists' columns, measured for a width of 1920. Each tab's header spans the columns of the
// rows below it, so the two are built from the same widths.

namespace tolvy::footballColumns {

constexpr float kTime = 301;

// The matches
constexpr float kMatch = 488;
constexpr float kHandicapLine = 180;
constexpr float kOdds = 240;
constexpr float kExactScore = 275;

// The player's own bets
constexpr float kOwnMatch = 411;
constexpr float kOwnPickName = 268;
constexpr float kPickValue = 168;
constexpr float kStake = 266;
constexpr float kOutcome = 276;
constexpr float kFinalScore = 200;

// The latest bets and the winnings, under both teams side by side
constexpr float kPairedTeam = 370;
constexpr float kTeamDash = 46;
constexpr float kPairedMatch = kPairedTeam + kTeamDash + kPairedTeam;
constexpr float kLatestPickName = 308;
constexpr float kLatestStake = 345;
constexpr float kAmountWon = 276;
constexpr float kWinNote = 281;
constexpr float kClaim = 260;

} // namespace tolvy::footballColumns
