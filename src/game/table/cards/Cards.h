#pragma once

#include "platform/engine/scene/Node.h"
#include "ui/layout/Align.h"

namespace tolvy {

enum class CardLines { Rows, Columns };

/// How a set of cards is arranged.
struct CardsFormat : Ref {
    static constexpr int kOneLine = 9999;

    static CardsFormat* create() { return make<CardsFormat>(); }

    Size getOffset(bool spread) const { return spread ? spreadOffset : stackedOffset; }

    CardLines direction = CardLines::Rows;
    Align alignment = Align::Center;
    /// The point of the set that stays in place as the set grows.
    Align anchor = Align::MiddleCenter;
    /// Numbers the lines from the last one back.
    bool reverse = false;
    int perLine = 0;
    Size cardSize;
    Size spreadOffset;
    Size stackedOffset;
    /// How far the set may reach below the point that stays in place; a set that would reach further is raised. 0 sets
    /// no limit.
    float reachBelow = 0;
};

/// Gives each card of a set its place, and keeps the set's node as large as its cards. A place is the card's top-left
/// corner, from the top-left corner of the set. A line of cards is called a set here.
class Cards : public Ref {
public:
    static Cards* create(Node* node, CardsFormat* format) { return make<Cards>(node, format); }
    Cards(Node* node, CardsFormat* format) : node_(node), format_(format) {}

    CardsFormat* getFormat() const { return format_; }
    /// Spread or stacked, from the next layout on.
    void setSpread(bool spread) { spread_ = spread; }
    void update(int count);
    void updateLayout();

    /// Rounded up without adding to the count, which a setting of any size would overflow.
    int getSetCount() const { return count_ / perLine() + (count_ % perLine() != 0); }
    int getSetSize() const { return std::min(count_, perLine()); }
    int getSetIndex(int card) const
    {
        return format_->reverse ? getSetCount() - card / perLine() - 1 : card / perLine();
    }
    int getSetOffset(int card) const { return card % perLine(); }
    /// How far a line of that many cards would have to move to meet the format's alignment.
    Vec2 getSetAlignmentOffset(int cards) const;

    float getWidth() const;
    float getHeight() const;
    Size getSize() const { return {getWidth(), getHeight()}; }

    Vec2 getDefaultPos(int card) const;
    /// The corner of the set for a card that it does not have.
    Vec2 getActualPos(int card) const;
    /// The place as the target's parent sees it, from that parent's top-left corner.
    Vec2 getTopLeft(int card, Node* target) const;
    /// The position that puts the target on the place.
    Vec2 getPos(int card, Node* target) const;
    /// The place into which a dragged card would drop; -1 when it is clear of the set.
    int getIndex(Node* card) const;

private:
    int perLine() const { return format_->perLine < 1 ? CardsFormat::kOneLine : format_->perLine; }
    bool isInRows() const { return format_->direction == CardLines::Rows; }
    Size offset() const { return format_->getOffset(spread_); }
    float getRaise() const;

    Node* node_;
    Retained<CardsFormat> format_;
    int count_ = 0;
    bool spread_ = true;
    /// How far the node stands above its place, so that the set keeps within `reachBelow`.
    float raised_ = 0;
    std::vector<Vec2> places_;
};

} // namespace tolvy
