/*
 * Builds the layers of a contact's row and turns a swipe into a slide of its face. The highlight
 * sits on the row and not on the face, so it stays in place during the slide. Call addFace first:
 * the delete button is added to the face, and selecting or blinking uses the highlight unchecked.
 */
#include "social/chat/ContactRow.h"

#include "ids/Picture.h"
#include "platform/engine/actions/Actions.h"
#include "ui/layout/Placing.h"
#include "ui/widgets/Buttons.h"

namespace tolvy {
namespace {

constexpr float kHighlightCaps = 28;
constexpr float kSeparatorGap = 5;
constexpr float kLeastSwipe = 100;
constexpr int kBlinks = 5;
constexpr float kBlinkSeconds = 0.3f;

} // namespace

Node* ContactRow::addFace(Size size)
{
    highlight_ = TSprite::scaleSprite(allRound(kHighlightCaps), Picture::ChatContactSelected);
    highlight_->setContentSize(size);
    highlight_->setVisible(false);
    place(this, named("selected", highlight_.get()), Align::MiddleLeft);

    face_ = Node::create();
    face_->setContentSize(size);
    return place(this, face_.get(), Align::MiddleLeft);
}

void ContactRow::addDeleteButton(float slide, Callback onDelete)
{
    slide_ = slide;
    deleteButton_ = named("deleteChat", Buttons::simple(Picture::ChatDeleteButton, std::move(onDelete)))->getNode();
    deleteButton_->setVisible(false);
    face_->addChild(deleteButton_);
    // With a slide of 100, the button's centre lies 50 beyond the face's right edge, the middle of
    // the strip that the slide uncovers.
    TUI::relative(deleteButton_, Align::MiddleCenter, Align::MiddleRight, {slide / 2, 0});

    Sprite* separator = TSprite::sprite(Picture::ChatContactSeparator);
    deleteButton_->addChild(separator);
    TUI::onLeft(separator, {-kSeparatorGap, 0});
}

void ContactRow::blink()
{
    // A new message starts the count afresh. Five rounds of 0.6 seconds take 3 seconds and end
    // with the highlight hidden.
    stopBlinking();
    highlight_->runAction(act::repeat(
        act::sequence({act::show(), act::delay(kBlinkSeconds), act::hide(), act::delay(kBlinkSeconds)}), kBlinks));
}

void ContactRow::swipe(Vec2 distance)
{
    const float across = std::abs(distance.x);
    // In a row 100 high, (-120, 80) counts, (-90, 0) is too short and (-150, 110) too steep.
    if (!deleteButton_ || across <= kLeastSwipe || std::abs(distance.y) > std::min(across, TUI::height(this)))
        return;
    const bool uncovers = distance.x < 0;
    deleteButton_->setVisible(uncovers);
    TUI::left(face_, uncovers ? -slide_ : 0);
}

} // namespace tolvy
