/*
 * Asks for a user name and sends it to the server with the device's client id, to get help with a
 * lost password. The whole screen is locked from sending until an answer or a connection failure.
 * An answer with text closes the dialog and goes to the caller; an empty one means failure and
 * leaves the dialog open.
 */
#include "dialogs/account/DialogRecoverPassword.h"

#include "core/session/Global.h"
#include "ids/Text.h"
#include "network/commands/SessionCommands.h"
#include "ui/grid/Grid.h"
#include "ui/layout/Placing.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Loadings.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr float kFontSize = 50;
constexpr float kPromptHeight = 100;
constexpr float kFieldHeight = 150;
constexpr float kButtonsHeight = 200;
constexpr float kButtonGap = 40;
constexpr Margins kFieldCaps = allRound(10);
constexpr Margins kFieldInsets = allRound(10);

} // namespace

// The way in for a caller that wants to hear of an unreachable server; Dialogs::recoverPassword()
// leaves that handler empty.
DialogRecoverPassword* DialogRecoverPassword::create(OnRecovered onRecovered, ConnectFailureHandler onUnreachable)
{
    auto* dialog = make<DialogRecoverPassword>(std::move(onRecovered), std::move(onUnreachable));
    dialog->open();
    return dialog;
}

DialogRecoverPassword::DialogRecoverPassword(OnRecovered onRecovered, ConnectFailureHandler onUnreachable)
    : DialogCommon(Text::RecoverPasswordTitle),
      onRecovered_(std::move(onRecovered)),
      onUnreachable_(std::move(onUnreachable))
{}

void DialogRecoverPassword::initContent(Node*)
{
    TextboxBase* name = named("recoverName", Textboxes::create(TSprite::scaleSprite(kFieldCaps, Picture::TextField),
                                                               kFieldInsets, Text::UserNamePlaceholder));
    ButtonBase* back = named("cancel", Buttons::cyan(Text::Back, [this] { close(true); }));
    // Reads the field when pressed, not now. The plain pointer will do because the field and the
    // button are in the same form.
    ButtonBase* send = named("confirm", Buttons::yellow(Text::Agree, [this, name] { recoverPassword(name->val()); }));

    Grid* form = Grid::create();
    form->add(Labels::text(Text::RecoverPasswordPrompt, kFontSize), form->getCellFormat()->setHeight(kPromptHeight));
    form->add(name->getNode(), form->getCellFormat()->setHeight(kFieldHeight));
    form->add({back->getNode(), send->getNode()},
              form->getCellFormat()->setHeight(kButtonsHeight)->setSpacing(kButtonGap));
    form->updateLayout();
    place(getBody(), form->getNode(), Align::MiddleCenter);
}

void DialogRecoverPassword::recoverPassword(const std::string& userName)
{
    // This locks the screen and not just the dialog, so both handlers below must unlock it first.
    // After a connection failure the dialog stays open for another try.
    Loadings::lockScreen(false);
    ForgotPasswordCommand::send(userName, Global::getInstance()->getDeviceInfo()->clientId,
                                whileOpen([this](const std::string& answer) { whenAnswered(answer); }),
                                whileOpen([this](ConnectFailure failure) {
                                    Loadings::unlockScreen();
                                    callIfSet(onUnreachable_, failure);
                                }));
}

void DialogRecoverPassword::whenAnswered(const std::string& answer)
{
    Loadings::unlockScreen();
    // The callback and the answer are copied into the closing step, because it runs once the
    // dialog has closed and shouldn't rely on its members.
    if (answer.empty())
        Toasts::top(Text::RecoveryFailed);
    else
        close(false, [recovered = onRecovered_, answer] { callIfSet(recovered, answer); });
}

} // namespace tolvy
