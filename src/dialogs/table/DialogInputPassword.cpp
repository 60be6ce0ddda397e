/*
 * Puts a password field, a still empty error line and a confirm button on the small panel.
 * Confirming an empty field shows a message and keeps the dialog open; other text closes it and
 * goes to the callback, with no check here of whether it is right.
 */
#include "dialogs/table/DialogInputPassword.h"

#include "ids/Picture.h"
#include "ids/Text.h"
#include "ui/layout/Placing.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

constexpr float kFieldTop = 210;
constexpr Size kFieldBorder{20, 10};
constexpr float kFontSize = 40;
constexpr Color kPlaceholderColor{222, 179, 226};
constexpr int kLongestPassword = 10;
constexpr float kErrorTop = 315;
constexpr float kButtonRise = 80;

} // namespace

DialogInputPassword::DialogInputPassword(std::function<void(const std::string&)> onPassword)
    : DialogSmall(Text::TablePassword), onPassword_(std::move(onPassword))
{}

void DialogInputPassword::initContent(Node* panel)
{
    Sprite* ground = place(panel, TSprite::sprite(Picture::TablePasswordField), Align::TopCenter, {0, kFieldTop});
    // The border is the total for both sides: 20 and 10 less than the picture leave 10 at the left
    // and right and 5 above and below once centred.
    field_ = RGEditBox::create(TUI::size(ground) - kFieldBorder, Picture::Blank, kFontSize,
                               R::text(Text::TablePassword), kPlaceholderColor, Color::White);
    field_->setMaxLength(kLongestPassword);
    field_->setInputMode(InputMode::SingleLine);
    field_->setInputFlag(InputFlag::LowerCase);
    place(ground, named("password", field_.get()), Align::MiddleCenter);

    panel->addChild(error_ = Labels::text("", kFontSize));
    error_->setColor(Color::Yellow);

    ButtonBase* enter = named("confirm", Buttons::yellow(Text::EnterTable, [this] { confirm(); }));
    place(panel, enter->getNode(), Align::BottomCenter, {0, -kButtonRise});
}

void DialogInputPassword::confirm()
{
    const std::string password = field_->getText();
    error_->setText(password.empty() ? R::text(Text::PasswordRequired) : "");
    // The label's width changes with its text, so it is centred again after each change.
    TUI::alignTopCenter(error_, {0, kErrorTop});
    // The callback and the text are copied into the closing handler, which then needs none of the
    // dialog's members.
    if (!password.empty())
        close(true, [onPassword = onPassword_, password] { callIfSet(onPassword, password); });
}

} // namespace tolvy
