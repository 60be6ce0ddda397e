/*
 * Converts cards to and from a single byte and text, and compares them. Reading and writing share
 * one byte layout, the number above two suit bits, while parsing and printing share the token
 * tables. Parsing reports no error: a part it does not recognise becomes the unknown number or
 * suit, and isValid tells such cards apart.
 */
#include "game/logic/CardData.h"

#include "core/text/R.h"
#include "core/util/Convert.h"
#include "core/util/ExString.h"
#include "ids/Token.h"
#include "network/wire/BufferReader.h"
#include "network/wire/BufferWriter.h"

#include <algorithm>

namespace tolvy {
namespace {

constexpr int kSuitBits = 2;
constexpr int kSuitMask = 3;

/// Indexed by card number.
constexpr Token kNumerals[] = {Token::Zero, Token::One,    Token::Two,    Token::Three,   Token::Four,
                               Token::Five, Token::Six,    Token::Seven,  Token::Eight,   Token::Nine,
                               Token::Ten,  Token::Eleven, Token::Twelve, Token::Thirteen};

// Numbers missing here are printed as digits.
constexpr std::pair<int8_t, Token> kRankLetters[] = {
    {0, Token::BlankRankLetter},          {CardData::kAce, Token::AceLetter},
    {CardData::kJack, Token::JackLetter}, {CardData::kQueen, Token::QueenLetter},
    {CardData::kKing, Token::KingLetter}, {CardData::kUnknownNumber, Token::UnknownCardPart},
};

struct SuitNames {
    Suit suit;
    Token letter;
    /// Without accents; read, but never printed.
    Token plainName;
    Token name;
};

constexpr SuitNames kSuitNames[] = {
    {Suit::Hearts, Token::HeartsLetter, Token::HeartsPlainName, Token::HeartsName},
    {Suit::Diamonds, Token::DiamondsLetter, Token::DiamondsPlainName, Token::DiamondsName},
    {Suit::Spades, Token::SpadesLetter, Token::SpadesPlainName, Token::SpadesName},
    {Suit::Clubs, Token::ClubsLetter, Token::ClubsPlainName, Token::ClubsName},
};

} // namespace

CardData* CardData::create(int8_t value)
{
    // The two low bits are the suit and the rest is the number: 14 gives number 3 and the suit
    // with value 2. The shift keeps the sign, so -1 gives number -1, which isValid rejects.
    return create(static_cast<int8_t>(value >> kSuitBits), static_cast<Suit>(value & kSuitMask));
}

CardData* CardData::create(int8_t number, Suit type)
{
    return make<CardData>(number, type);
}

int8_t CardData::getValue() const
{
    // Reverses create: number 3 and suit 2 give 3 * 4 + 2 = 14. The mask keeps a suit outside 0 to
    // 3 from spilling into the number, though such a suit is not restored on reading. Numbers up
    // to 31 fit into the signed byte.
    return static_cast<int8_t>(number_ << kSuitBits | (static_cast<int>(type_) & kSuitMask));
}

bool CardData::isValid() const
{
    // The range test depends on Clubs being the lowest and Spades the highest suit of the enum.
    return number_ >= kAce && number_ <= kKing && type_ >= Suit::Clubs && type_ <= Suit::Spades;
}

CardList CardData::read(BufferReader* in)
{
    CardList cards;
    // The count is a signed byte; zero or a negative value gives an empty list and no card is
    // read.
    for (int8_t count = in->readByte(); count > 0; --count)
        cards.push_back(create(in->readByte()));
    return cards;
}

void CardData::write(BufferWriter* out, const CardList& cards)
{
    // The count has to fit into a signed byte, so a list may hold up to 127 cards.
    out->writeByte(static_cast<int8_t>(cards.size()));
    for (const CardData* card : cards)
        out->writeByte(card->getValue());
}

int CardData::compare(const CardData* a, const CardData* b)
{
    // Null sorts before every card, and two nulls are equal.
    if (!a || !b)
        return (a != nullptr) - (b != nullptr);
    // Pairs compare the number first and the suit only on a tie. This is the plain number, so an
    // ace comes before a king.
    const std::pair first(a->number_, a->type_);
    const std::pair second(b->number_, b->type_);
    return (first > second) - (first < second);
}

bool CardData::equals(const CardData* a, const CardData* b, bool withSuit)
{
    if (!a || !b)
        return a == b;
    return a->number_ == b->number_ && (!withSuit || a->type_ == b->type_);
}

bool CardData::equals(const CardList& a, const CardList& b, bool withSuit)
{
    // Order does not matter, but repeats do: each card needs its own partner in the other list,
    // and lists of different length are never equal.
    return std::ranges::is_permutation(a, b, [withSuit](auto* x, auto* y) { return equals(x, y, withSuit); });
}

int8_t CardData::parseRank(std::string_view text)
{
    const std::string upper = Convert::toUpper(std::string(text));
    for (int8_t number = 0; number <= kKing; ++number) {
        // A number matches by its entry in kNumerals or by its printed form, and the lowest match
        // wins. kNumerals needs an entry for every number up to kKing.
        if (upper == R::text(kNumerals[number]) || upper == toRankString(number))
            return number;
    }
    return kUnknownNumber;
}

Suit CardData::parseSuite(std::string_view text)
{
    const std::string lower = Convert::toLower(std::string(text));
    for (const SuitNames& names : kSuitNames) {
        // Only the input is lowered, so these tokens have to be in lower case to match.
        if (lower == R::text(names.letter) || lower == R::text(names.plainName) || lower == R::text(names.name))
            return names.suit;
    }
    return Suit::Unknown;
}

CardData* CardData::parseCard(std::string_view text)
{
    // The last byte is the suit and all before it the rank, so "10h" splits into "10" and "h". The
    // suit must therefore be a single byte. Empty text is handled apart, because size() - 1 would
    // wrap around.
    const size_t suitAt = text.empty() ? 0 : text.size() - 1;
    return create(parseRank(text.substr(0, suitAt)), parseSuite(text.substr(suitAt)));
}

CardList CardData::parseCards(std::string_view text)
{
    CardList cards;
    // A piece that cannot be read still adds a card, an invalid one, so the list has as many cards
    // as there are pieces.
    for (const std::string& piece : ExString::split(text, " "))
        cards.push_back(parseCard(piece));
    return cards;
}

std::string CardData::toRankString(int8_t number)
{
    for (const auto& [lettered, letter] : kRankLetters) {
        if (number == lettered)
            return R::text(letter);
    }
    // The int8_t is promoted to int here, so 7 becomes the digit "7" and not a control character.
    return std::to_string(number);
}

std::string CardData::toSuiteString(Suit type, bool shortForm)
{
    for (const SuitNames& names : kSuitNames) {
        if (type == names.suit)
            return R::text(shortForm ? names.letter : names.name);
    }
    return R::text(Token::UnknownCardPart);
}

std::string CardData::toString(const CardData* card, bool shortForm)
{
    return card ? toRankString(card->number_) + toSuiteString(card->type_, shortForm) : R::text(Token::NullCard);
}

std::string CardData::toString(const CardList& cards, bool shortForm)
{
    std::vector<std::string> texts;
    for (const CardData* card : cards)
        texts.push_back(toString(card, shortForm));
    // An empty list prints as a token of its own, so it can be told apart in the output.
    return texts.empty() ? R::text(Token::NoCards) : ExString::join(" ", texts);
}

} // namespace tolvy
