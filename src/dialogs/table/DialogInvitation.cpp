/*
 * Shows an invitation's message, the table's mode, a mute checkbox and two buttons. Declining and
 * muting close the dialog without telling the callback. Agreeing builds a table record from the
 * invitation and passes it on as the dialog closes.
 */
#include "dialogs/table/DialogInvitation.h"

#include "core/session/SessionData.h"
#include "core/util/Formats.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "ui/layout/Placing.h"
#include "ui/richtext/RichText.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr float kFontSize = 50;
constexpr float kMessageTop = 140;
constexpr float kMessageWidthShare = 0.9f;
constexpr int kMessageLines = 3;
constexpr float kOptionsTop = 320;
constexpr Size kOptionsSpacing{60, 0};
constexpr float kModeIconGap = 10;
constexpr float kButtonInset = 155;
constexpr float kButtonRise = 70;

} // namespace

DialogInvitation::DialogInvitation(InvitationData* invitation, std::function<void(RoomTableData*)> onJoin)
    : DialogSmall(Text::InviteTitle, "dlg-invitation"), invitation_(invitation), onJoin_(std::move(onJoin))
{}

void DialogInvitation::initContent(Node* panel)
{
    // The name is chosen by another player and the message is parsed as rich text, so it is
    // encoded first; otherwise characters in it could be read as markup.
    const std::string message =
        Formats::format(Text::Invitation, RichText::encode(invitation_->inviterName), Formats::money(invitation_->bet));
    // The text may take 0.9 of the panel, so 900 on a panel 1000 wide, and up to three lines.
    RichText* text = RichText::create(message, kFontSize, kMessageWidthShare * TUI::width(panel), kMessageLines);
    place(panel, text->getNode(), Align::TopCenter, {0, kMessageTop});
    place(panel, createOptions(), Align::TopCenter, {0, kOptionsTop});

    ButtonBase* decline = named("cancel", Buttons::cyan(Text::No, [this] { close(true); }));
    ButtonBase* accept = named("confirm", Buttons::yellow(Text::Agree, [this] { join(); }));
    place(panel, decline->getNode(), Align::BottomLeft, {kButtonInset, -kButtonRise});
    place(panel, accept->getNode(), Align::BottomRight, {-kButtonInset, -kButtonRise});
}

Node* DialogInvitation::createOptions()
{
    // Ticking the box also turns down the invitation on show, as it closes the dialog without
    // joining. Clearing it has no effect.
    CheckboxBase* mute = Checkboxes::check(Text::MuteInvitations, false, [this](bool checked) {
        if (!checked)
            return;
        SessionData::getInstance()->rejectInvitation();
        close(true);
    });
    // Mode 0 counts cards; every other value is shown as the winner mode.
    const bool countsCards = invitation_->mode == 0;
    Grid* row = Grid::create(nullptr, GridFormat::create()->setColumnCount(2)->setCellSpacing(kOptionsSpacing));
    // Icon and label go into one cell, which leaves the second column for the checkbox.
    row->add({TSprite::sprite(countsCards ? Picture::ModeCountIcon : Picture::ModeWinnerIcon),
              Labels::text(countsCards ? Text::ModeCount : Text::ModeWinner, kFontSize)},
             row->getCellFormat()->setSpacing(kModeIconGap));
    row->add(named("mute", mute)->getNode());
    row->updateLayout();
    return row->getNode();
}

void DialogInvitation::join()
{
    // Only the id, the bet and the password flag are filled in. The callback must not rely on the
    // mode, seats or players of this record.
    const Retained<RoomTableData> table = RoomTableData::create();
    table->tableId = invitation_->tableId;
    table->bet = invitation_->bet;
    table->hasPassword = invitation_->hasPassword;
    // The handler's copy keeps the new record alive until the callback has run, after this method
    // has returned.
    close(false, [onJoin = onJoin_, table] { callIfSet(onJoin, table.get()); });
}

} // namespace tolvy
