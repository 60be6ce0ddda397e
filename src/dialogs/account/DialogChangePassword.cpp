/*
 * Shows a form with the current password, the new one and its repetition, checks it on the device,
 * and sends the change to the server. The confirm button leads to changePassword(), which stops at
 * the first error or locks the content and sends. The server's acceptance, its refusal and a lost
 * request each have a handler, and each handler unlocks the content again. While the user types, a
 * separate warning follows the two fields for the new password.
 */
#include "dialogs/account/DialogChangePassword.h"

#include "core/session/AccountRules.h"
#include "core/util/TVal.h"
#include "ids/Text.h"
#include "ids/Token.h"
#include "network/commands/PasswordChange.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/grid/Grid.h"
#include "ui/layout/Placing.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Loadings.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr float kFormMargins = 200;
// Applied to what the margins leave of the body: with a body 1400 wide, a field gets (1400 - 200)
// * 7 / 12 = 700, and the rest is for the captions.
constexpr float kFieldShare = 7.f / 12;
constexpr float kSpacing = 50;
constexpr float kFontSize = 50;
constexpr Margins kFieldCaps = allRound(15);
constexpr Margins kFieldInsets{10, 0, 10, 0};
constexpr float kWarningSeconds = 30;

} // namespace

DialogChangePassword::DialogChangePassword()
    : DialogCommon(Text::ChangePassword), warning_(PASSWORD_VALIDATION, Text::PasswordCharacters, kWarningSeconds)
{}

TextboxBase* DialogChangePassword::createField(float width)
{
    NineSlice* background = TSprite::scaleSprite(kFieldCaps, Picture::PasswordField);
    TUI::width(background, width);
    TextboxBase* field = Textboxes::create(background, kFieldInsets, "");
    // Where the check of the length, in bytes, would refuse it.
    field->getEditBox()->setMaxLength(kLongestPassword, LengthUnit::Bytes);
    field->getEditBox()->setInputFlag(InputFlag::Password);
    field->getEditBox()->setInputMode(InputMode::SingleLine);
    return field;
}

void DialogChangePassword::initContent(Node*)
{
    Node* body = getBody();
    Grid* form = Grid::create(
        nullptr, GridFormat::create()->setColumnCount(2, Align::Left)->setCellSpacing({kSpacing, kSpacing}));
    const auto addField = [&](Text caption, const char* name) {
        TextboxBase* field = named(name, createField((TUI::width(body) - kFormMargins) * kFieldShare));
        form->addCells({Labels::text(caption, kFontSize), field->getNode()});
        return field;
    };
    current_ = addField(Text::CurrentPasswordLabel, "currentPassword");
    new_ = addField(Text::NewPasswordLabel, "newPassword");
    repeat_ = addField(Text::RepeatPasswordLabel, "repeatPassword");
    // The current password is left out: neither this warning nor firstError() holds it to the
    // rules for new ones, it only has to be filled in.
    for (TextboxBase* field : {new_, repeat_})
        field->onChange([this](const std::string& text) { warning_.check(text); });
    form->updateLayout();
    place(body, form->getNode(), Align::TopCenter, {0, kSpacing});
    place(body, Buttons::confirm(Text::Confirm, [this] { changePassword(); })->getNode(), Align::BottomCenter,
          {0, -kSpacing});
}

// The warning is put away with the dialog, whichever way it closes, so that it doesn't stay behind
// on the screen.
void DialogChangePassword::onClosed(bool dismissed)
{
    warning_.hide();
    DialogCommon::onClosed(dismissed);
}

// The order of the rules matters, since the user is shown a single error: missing input comes
// first, then length, characters and, last, the repetition.
std::string DialogChangePassword::firstError() const
{
    const std::string password = new_->val();
    TVal form;
    form.require(current_->val(), R::text(Text::CurrentPasswordRequired));
    form.require(password, R::text(Text::NewPasswordRequired));
    form.minLength(password, kShortestPassword, R::text(Text::NewPasswordTooShort));
    form.maxLength(password, kLongestPassword, R::text(Text::NewPasswordTooLong));
    form.match(password, Token::PasswordPattern, R::text(Text::PasswordCharacters));
    form.equals(password, repeat_->val(), R::text(Text::PasswordsDiffer));
    return form.getFirstError();
}

void DialogChangePassword::changePassword()
{
    if (const std::string error = firstError(); !error.empty()) {
        Toasts::top(error);
        return;
    }
    // Locked until an answer arrives, so the form can't be changed or sent again meanwhile. A new
    // way for the request to end must unlock it too.
    Loadings::lockNode(getContent());
    PasswordChange::send(current_->val(), new_->val(), whileOpen([this] { whenChanged(); }),
                         whileOpen([this] { whenRefused(Text::PasswordNotChanged); }),
                         whileOpen([this] { whenRefused(Text::PasswordChangeLost); }));
}

// Closes before the notice opens, so the notice isn't laid over a form that is finished with.
void DialogChangePassword::whenChanged()
{
    Loadings::unlockNode(getContent());
    close();
    DialogNotice::alert(Text::PasswordChanged);
}

// Serves both a refusal and a lost request, which differ only in the text. The form stays open
// with what was typed, ready for another try.
void DialogChangePassword::whenRefused(Text why)
{
    Loadings::unlockNode(getContent());
    DialogNotice::alert(why);
}

} // namespace tolvy
