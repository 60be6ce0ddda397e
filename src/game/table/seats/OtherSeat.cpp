/*
 * Builds an opponent's seat that switches between two looks: an invite button while empty, and the
 * ground with the player's info while taken. initSeat makes the parts once, and updateLayout picks
 * the look and puts the info on the left, or on the right in a mirrored seat.
 */
#include "game/table/seats/OtherSeat.h"

#include "dialogs/Dialogs.h"
#include "game/table/Steps.h"
#include "game/table/cards/OtherCards.h"
#include "ui/widgets/Buttons.h"

namespace tolvy {
namespace {

constexpr float kSideInset = 30;
constexpr float kDrop = 5;

} // namespace

void OtherSeat::initContent()
{
    initSeat();
    states_ = OtherStates::create(this);
    // Starts the seat empty, once all its parts exist.
    setData(nullptr);
}

void OtherSeat::initSeat()
{
    const bool isMirrored = getFormat()->isMirrored();
    background_ = addTo(this, TSprite::sprite(isMirrored ? Picture::SeatGroundRight : Picture::SeatGroundLeft));
    setContentSize(background_->getContentSize());
    TUI::center(background_);
    initInfo(0);

    invite_ =
        addTo(this, named("invite", Buttons::simple(Picture::SeatInviteButton, Dialogs::invitePlayer))->getNode());
    TUI::center(invite_);

    // The pile lies in the middle of what the player leaves free.
    cards_ = addTo(this, OtherCards::create(getTable(), getFormat()->cards));
    // Half of what the inset and avatar take up: an avatar 130 wide gives (30 + 130) / 2 = 80, to
    // the right, or to the left when mirrored.
    const float shift = (kSideInset + TUI::width(getAvatar())) / 2;
    TUI::center(cards_, {isMirrored ? -shift : shift, kDrop});
}

void OtherSeat::updateLayout()
{
    Node* info = info_->getNode();
    // The button and the other two parts go by opposite tests, so they take turns.
    invite_->setVisible(isEmpty());
    background_->setVisible(isOccupied());
    info->setVisible(isOccupied());
    info_->updateLayout();
    if (getFormat()->isMirrored())
        TUI::alignMiddleRight(info, {-kSideInset, kDrop});
    else
        TUI::alignMiddleLeft(info, {kSideInset, kDrop});
    settleInfo();
}

} // namespace tolvy
