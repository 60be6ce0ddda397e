/*
 * Pins down the one-byte card code, its text form, and the storage order and equality of cards.
 * The byte is number * 4 + suit, with n, r, k and b as 0 to 3, so An is 4 and Kb is 55. Decoding
 * and parsing give a card object even for bad input, and isValid or the unknown markers then tell
 * it apart.
 */
#include "logic/CardsFixture.h"
#include "network/wire/BufferReader.h"
#include "network/wire/BufferWriter.h"

namespace tolvy {
namespace {

using CardDataTest = CardsFixture;

CardList readCards(const Bytes& payload)
{
    BufferReader in(payload, 0);
    return CardData::read(&in);
}

TEST_F(CardDataTest, EveryByteSurvivesDecodingAndOnlyTheDeckIsValid)
{
    // Counts in an int, because an int8_t can never exceed 127 and the loop would not end.
    for (int byte = -128; byte <= 127; ++byte) {
        const CardData* decoded = CardData::create(static_cast<int8_t>(byte));
        EXPECT_EQ(decoded->getValue(), byte);
        ASSERT_EQ(decoded->isValid(), byte >= 4 && byte <= 55) << byte;
        if (decoded->isValid()) {
            EXPECT_EQ(card(CardData::toString(decoded))->getValue(), byte);
        }
    }
}

TEST_F(CardDataTest, AListOnTheWireIsACountAndThenItsCards)
{
    const Bytes wire{4, 4, 55, 41, 10};
    EXPECT_EQ(CardData::toString(readCards(wire)), "An Kb 10r 2k");

    BufferWriter out;
    CardData::write(&out, cards("An Kb 10r 2k"));
    EXPECT_EQ(out.getPayload(), wire);
}

TEST_F(CardDataTest, BrokenListsAreReadWithoutHarm)
{
    EXPECT_TRUE(readCards({}).empty());
    // 0x80 is negative as a signed byte; the bytes after it are not taken as cards.
    EXPECT_TRUE(readCards({0x80, 4, 5}).empty());

    // Three cards are announced but one follows: 12 is 3 * 4 + 0, or 3n. The others read as 0,
    // below the lowest valid code, so Hand::create drops them.
    const CardList cutShort = readCards({3, 12});
    ASSERT_EQ(cutShort.size(), 3u);
    EXPECT_EQ(cutShort[2]->getValue(), 0);
    EXPECT_EQ(text(Hand::create(cutShort)), "3n");
}

TEST_F(CardDataTest, ParsingForgivesCaseAndSpacesAndMarksWhatItCannotRead)
{
    EXPECT_EQ(CardData::toString(cards("  aB 2n  13r 1k ")), "Ab 2n Kr Ak");
    EXPECT_EQ(CardData::toString(cards("")), "<no card>");
    for (Suit suit : {Suit::Spades, Suit::Clubs, Suit::Diamonds, Suit::Hearts})
        EXPECT_EQ(CardData::parseSuite(CardData::toSuiteString(suit, false)), suit);
    for (const char* junk : {"zz", "z", ""}) {
        EXPECT_EQ(card(junk)->getNumber(), CardData::kUnknownNumber) << junk;
        EXPECT_EQ(card(junk)->getType(), Suit::Unknown) << junk;
    }
}

TEST_F(CardDataTest, StorageOrderAndEqualityKnowNothingOfTheRules)
{
    // In storage an ace is number 1 and comes before a 3, and spades come after hearts, both
    // unlike the order of play.
    EXPECT_EQ(CardData::compare(card("Ak"), card("3b")), -1);
    EXPECT_EQ(CardData::compare(card("3b"), card("3k")), 1);
    EXPECT_EQ(CardData::compare(nullptr, card("An")), -1);
    EXPECT_EQ(CardData::compare(nullptr, nullptr), 0);

    // The flag tells whether suits count; the position of a card does not matter.
    EXPECT_TRUE(CardData::equals(cards("3b 3n"), cards("3n 3b"), true));
    EXPECT_FALSE(CardData::equals(cards("3b 4n"), cards("4b 3n"), true));
    EXPECT_TRUE(CardData::equals(cards("3b 4n"), cards("4b 3n"), false));
    EXPECT_FALSE(CardData::equals(cards("3b 3n"), cards("3b"), false));
}

} // namespace
} // namespace tolvy
