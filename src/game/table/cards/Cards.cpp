/*
 * Works out where each card of a set lies and fits the set's node around the result. An update
 * stores the count, recomputes the places and resizes the node about its anchor; the lookups then
 * translate a stored place into the coordinates of another node's parent. Places count down from
 * the top while nodes count up from the bottom, so y is flipped at each crossing.
 */
#include "game/table/cards/Cards.h"

#include "core/util/Log.h"
#include "ui/layout/Scaler.h"
#include "ui/layout/TUI.h"

#include <cmath>

namespace tolvy {

void Cards::update(int count)
{
    count_ = std::max(0, count);
    updateLayout();
}

void Cards::updateLayout()
{
    // Writes the effective number back: a format with 0 holds 9999 from here on.
    format_->perLine = perLine();
    places_.clear();
    for (int card = 0; card < count_; ++card)
        places_.push_back(getDefaultPos(card));
    // The point that stays in place is the one of the set as it lies unraised.
    node_->setPositionY(node_->getPosition().y - raised_);
    PosLocker::lock(node_, format_->anchor, [this] { node_->setContentSize(getSize()); });
    raised_ = getRaise();
    node_->setPositionY(node_->getPosition().y + raised_);
    TUI::border(node_, Color::Red);
}

float Cards::getRaise() const
{
    if (format_->reachBelow <= 0)
        return 0;
    const float below = getHeight() - plainPointOf(format_->anchor, getSize()).y;
    // A set 300 high with its anchor in the middle reaches 150 below it; with a limit of 100 it is
    // raised by 50.
    return std::max(0.f, below - format_->reachBelow);
}

Vec2 Cards::getSetAlignmentOffset(int cards) const
{
    const float free = isInRows() ? getWidth() - offset().width * (cards - 1) - format_->cardSize.width
                                  : getHeight() - offset().height * (cards - 1) - format_->cardSize.height;
    return {plainPointOf(format_->alignment, {free, 0}).x, 0};
}

float Cards::getWidth() const
{
    const int columns = !spread_ ? 1 : isInRows() ? getSetSize() : getSetCount();
    return offset().width * (columns - 1) + format_->cardSize.width;
}

float Cards::getHeight() const
{
    const int rows = !spread_ ? 1 : isInRows() ? getSetCount() : getSetSize();
    return offset().height * (rows - 1) + format_->cardSize.height;
}

Vec2 Cards::getDefaultPos(int card) const
{
    // A stacked set is placed like columns even if the format says rows: the offset's height then
    // applies from card to card.
    if (spread_ && isInRows())
        return {offset().width * getSetOffset(card), offset().height * getSetIndex(card)};
    return {offset().width * getSetIndex(card), offset().height * getSetOffset(card)};
}

Vec2 Cards::getActualPos(int card) const
{
    if (card >= 0 && card < std::ssize(places_))
        return places_[card];
    debug("Cards::getActualPos no card %d in %d lines", card, getSetCount());
    return {};
}

Vec2 Cards::getTopLeft(int card, Node* target) const
{
    const Vec2 place = getActualPos(card);
    Node* parent = target->getParent();
    const Vec2 corner = parent->toLocal(node_->toWorld({place.x, TUI::height(node_) - place.y}));
    return {corner.x, TUI::height(parent) - corner.y};
}

Vec2 Cards::getPos(int card, Node* target) const
{
    const Vec2 corner = getTopLeft(card, target);
    const Size size = TUI::fullSize(target);
    const Vec2 anchor = TUI::anchor(target);
    return {corner.x + size.width * anchor.x,
            TUI::height(target->getParent()) - corner.y - size.height * (1 - anchor.y)};
}

int Cards::getIndex(Node* card) const
{
    const Rect box{node_->toLocal(card->toWorld({})), card->getContentSize()};
    const float step = offset().width;
    if (count_ == 0 || step <= 0 || !box.intersects({{}, TUI::fullSize(node_)}))
        return -1;
    // Rounds the left edge to the nearest step, a tie going to the lower place: with steps of 40,
    // an edge at 60 gives 1 and one at 61 gives 2.
    return std::clamp(static_cast<int>(std::ceil((box.origin.x - step / 2) / step)), 0, count_ - 1);
}

} // namespace tolvy
