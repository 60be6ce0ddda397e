#pragma once

#include <string>
#include <vector>

namespace tolvy::loopback {

/// 0 to 51, in the order of the game: from the 3 of spades to the 2 of hearts.
using Card = int;
/// Always ascending.
using Cards = std::vector<Card>;

constexpr int kDeckSize = 52;
constexpr int kHandSize = 13;

/// From a text such as "3b 10n Jr 2k"; the suits rise b, n, r, k. Throws on anything else.
Cards parseCards(const std::string& text);
std::string toText(const Cards& cards);
Cards without(const Cards& hand, const Cards& played);

/// Whether the cards may be played on those; on none, whether they may lead.
bool beats(const Cards& cards, const Cards& onTable);
/// What a legal play earns from the player that it chops, in bets; 0 when it is no chop.
int chopBets(const Cards& cards, const Cards& onTable);
/// What the 2s and fours that are left in a loser's hand cost, in bets.
int leftoverBets(const Cards& hand);
/// Four 2s, six pairs or a straight from 3 to ace.
bool winsInstantly(const Cards& hand);

/// What a sensible player would play; no cards is a pass.
Cards choosePlay(const Cards& hand, const Cards& onTable);

} // namespace tolvy::loopback
