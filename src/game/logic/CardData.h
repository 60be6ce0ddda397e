#pragma once

#include "platform/engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tolvy {

class BufferReader;
class BufferWriter;
class CardData;

/// Cards on loan: the list keeps none of them alive.
using CardList = std::vector<CardData*>;

/// The suits under their wire values. In play, spades are lowest, then clubs, diamonds and hearts.
enum class Suit : int8_t { Unknown = -1, Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };

/// One playing card, with its wire and text forms. It knows nothing of the rules, which are in `Hand`.
class CardData : public Ref {
public:
    static constexpr int8_t kUnknownNumber = -1;
    static constexpr int8_t kAce = 1;
    static constexpr int8_t kTwo = 2;
    static constexpr int8_t kJack = 11;
    static constexpr int8_t kQueen = 12;
    static constexpr int8_t kKing = 13;

    /// A card from its wire byte, alive until the end of the frame. Bytes 4 to 55 are the cards of the deck.
    static CardData* create(int8_t value);
    static CardData* create(int8_t number, Suit type);

    CardData(int8_t number, Suit type) : number_(number), type_(type) {}

    /// The wire byte: the number, then the suit in the low two bits.
    int8_t getValue() const;
    int8_t getNumber() const { return number_; }
    void setNumber(int8_t number) { number_ = number; }
    Suit getType() const { return type_; }
    void setType(Suit type) { type_ = type; }
    /// Whether this is one of the 52 cards. Reading and parsing check nothing.
    bool isValid() const;

    /// On the wire a list is a signed count byte and then one byte for each card; a missing byte reads as 0.
    static CardList read(BufferReader* in);
    static void write(BufferWriter* out, const CardList& cards);

    /// Storage order, not the order of play: null first, then ace to king, then by the suit's wire value.
    static int compare(const CardData* a, const CardData* b);
    static bool equals(const CardData* a, const CardData* b, bool withSuit = true);
    /// Whether the lists hold the same cards, in any order.
    static bool equals(const CardList& a, const CardList& b, bool withSuit = true);

    static int8_t parseRank(std::string_view text);
    static Suit parseSuite(std::string_view text);
    /// A card from its short form, such as "10r". A part that is not understood is left unknown.
    static CardData* parseCard(std::string_view text);
    static CardList parseCards(std::string_view text);

    static std::string toRankString(int8_t number);
    static std::string toSuiteString(Suit type, bool shortForm);
    static std::string toString(const CardData* card, bool shortForm = true);
    static std::string toString(const CardList& cards, bool shortForm = true);

private:
    int8_t number_;
    Suit type_;
};

/// Cards that stay alive as long as the list does; what a record or a model keeps beyond the current frame.
class RetainedCards {
public:
    RetainedCards() = default;
    RetainedCards(CardList cards) : cards_(std::move(cards)), holds_(cards_.begin(), cards_.end()) {}

    const CardList& get() const { return cards_; }
    operator const CardList&() const { return cards_; }

    bool empty() const { return cards_.empty(); }
    size_t size() const { return cards_.size(); }
    CardData* operator[](size_t index) const { return cards_[index]; }
    CardList::const_iterator begin() const { return cards_.begin(); }
    CardList::const_iterator end() const { return cards_.end(); }

private:
    CardList cards_;
    std::vector<Retained<CardData>> holds_;
};

} // namespace tolvy
