/*
 * Lays out several counts of cards at different line lengths, 0 and INT_MAX among them, and checks
 * how many lines come out and where the last card lands.
 */
#include "game/table/cards/Cards.h"

#include <climits>
#include <gtest/gtest.h>

namespace tolvy {
namespace {

// The cards of a line come from a setting, which may hold any number.
TEST(Cards, LaysOutLinesOfAnyLength)
{
    // At 7 a line, the last of 13 cards has index 12, column 12 % 7 = 5 on the second line, so
    // (50, 20).
    const struct {
        int perLine;
        int count;
        int lines;
    } cases[] = {{0, 13, 1}, {7, 13, 2}, {7, 14, 2}, {7, 0, 0}, {INT_MAX, 13, 1}};
    for (const auto& [perLine, count, lines] : cases) {
        CardsFormat* format = CardsFormat::create();
        format->perLine = perLine;
        format->spreadOffset = {10, 20};
        Cards* cards = Cards::create(Node::create(), format);
        cards->setSpread(true);
        cards->update(count);
        EXPECT_EQ(cards->getSetCount(), lines) << perLine << " a line, " << count << " cards";
        if (count > 0)
            EXPECT_EQ(cards->getActualPos(count - 1), Vec2(10.f * ((count - 1) % format->perLine), 20.f * (lines - 1)))
                << perLine << " a line";
    }
}

} // namespace
} // namespace tolvy
