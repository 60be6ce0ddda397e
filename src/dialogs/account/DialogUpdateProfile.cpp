/*
 * Collects a display name and an optional avatar, and applies them to the player only after the
 * server has agreed. Typing is checked at once against the permitted characters, while the full
 * set of rules runs on confirmation. A name that breaks a rule brings up a toast and is not sent.
 * On acceptance the local player is updated, the account setup is switched off and the dialog
 * closes; on refusal an alert appears and the player can try again.
 */
#include "dialogs/account/DialogUpdateProfile.h"

#include "core/session/AccountRules.h"
#include "core/session/Features.h"
#include "core/session/Global.h"
#include "core/util/Formats.h"
#include "core/util/TVal.h"
#include "ids/Text.h"
#include "network/commands/ProfileCommands.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/grid/Grid.h"
#include "ui/layout/Placing.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr float kFontSize = 45;
constexpr float kNameWidth = 670;
constexpr Margins kRowPadding{0, 15, 0, 15};
// Also the number of columns, which keeps the avatars in a single row.
constexpr int8_t kOfferedAvatars = 5;
constexpr float kAvatarSize = 160;
constexpr float kAvatarGap = 30;
constexpr float kButtonRise = 20;
constexpr float kFormRise = 55;

/// Empty for a name that can be sent.
std::string firstError(const std::string& name)
{
    // One message is shown at a time, so the order of the rules decides which: an empty name is
    // reported as missing before its characters are looked at.
    TVal form;
    form.require(name, R::text(Text::DisplayNameRequired));
    form.maxLength(name, kLongestName, R::text(Text::DisplayNameTooLong));
    form.match(name, USERNAME_VALIDATION, R::text(Text::DisplayNameCharacters));
    form.match(name, USERNAME_FORBIDDEN, R::text(Text::DisplayNameReserved));
    return form.getFirstError();
}

} // namespace

DialogUpdateProfile::DialogUpdateProfile()
    : DialogCommon(Text::SetUpProfileTitle),
      warning_(USERNAME_VALIDATION, Text::DisplayNameCharacters, Toasts::kUntilHidden)
{
    hasCloseButton = false;
    closesOnMaskTap = false;
}

void DialogUpdateProfile::initContent(Node*)
{
    TextboxBase* name = named("displayName", Textboxes::simple(Text::DisplayNamePlaceholder, kNameWidth));
    // Where the check of the length, in bytes, would refuse it.
    name->getEditBox()->setMaxLength(kLongestName, LengthUnit::Bytes);
    name->getEditBox()->setInputFlag(InputFlag::LowerCase);
    name->onChange([this](const std::string& text) { warning_.check(text); });
    Node* avatars = createAvatars();

    Grid* form = Grid::create();
    form->add(Labels::text(Text::DisplayNamePrompt, kFontSize));
    form->add(name->getNode(), form->getCellFormat()->setPadding(kRowPadding));
    form->add(Labels::text(Text::AvatarPrompt, kFontSize));
    form->add(avatars, form->getCellFormat()->setPadding(kRowPadding));
    // The note wraps at the width of the avatars: five of 160 with four gaps of 30 make 920.
    form->add(
        Labels::text(Text::DisplayNameNote, kFontSize, FontStyle::Italic, {TUI::width(avatars), 0}, TextAlign::Center));
    form->updateLayout();
    place(getBody(), form->getNode(), Align::MiddleCenter, {0, -kFormRise});

    // The name and the selection are read at the tap, not when the button is built. Without a
    // selection the avatar is null.
    ButtonBase* confirm = named("confirm", Buttons::yellow(Text::Confirm, [this, name] {
                                    updateProfile(name->val(), selected_ ? selected_->getAvatar() : nullptr);
                                }));
    place(getBody(), confirm->getNode(), Align::BottomCenter, {0, -kButtonRise});
}

Node* DialogUpdateProfile::createAvatars()
{
    Grid* row = Grid::create(
        nullptr,
        GridFormat::create()->setColumnCount(kOfferedAvatars, Align::Left)->setCellSpacing({kAvatarGap, kAvatarGap}));
    // Avatar indexes start at 1, so the nodes are named avatar1 to avatar5.
    for (int8_t index = 1; index <= kOfferedAvatars; ++index) {
        AvatarFrame* frame = AvatarFrame::defaultAvatar(kAvatarSize, AvatarData::create(index));
        Buttons::simple(frame, frame->getPicture(), [this, frame] { select(frame); });
        row->add(named("avatar" + std::to_string(index), frame));
    }
    row->updateLayout();
    return row->getNode();
}

void DialogUpdateProfile::select(AvatarFrame* frame)
{
    // The old highlight goes first. A second tap on the same frame therefore leaves it
    // highlighted.
    if (selected_)
        selected_->setHighlight(false);
    selected_ = frame;
    frame->setHighlight(true);
}

void DialogUpdateProfile::onClosed(bool dismissed)
{
    // The toast was set to stay until it is hidden, so it would outlast the dialog without this.
    warning_.hide();
    DialogCommon::onClosed(dismissed);
}

void DialogUpdateProfile::updateProfile(const std::string& typedName, AvatarData* avatar)
{
    // The reserved words are in lower case, so the name is checked the way that it is sent.
    const std::string name = Formats::toLower(typedName);
    if (const std::string error = firstError(name); !error.empty()) {
        Toasts::top(error);
        return;
    }
    // The answer comes later, so the callback holds its own name and a retained avatar. What is
    // applied is what was sent, even if another frame has been selected since.
    const auto accepted = whileOpen([this, name, chosen = Retained<AvatarData>(avatar)] {
        PlayerInfo* player = Global::getInstance()->getPlayerInfo();
        player->changeName(name, true);
        if (chosen)
            player->changeAvatar(chosen, true);
        Features::setSetupAccountOff();
        close();
    });
    UpdateProfileCommand::send(name, avatar, accepted,
                               whileOpen([] { DialogNotice::alert(Text::DisplayNameRefused); }));
}

} // namespace tolvy
