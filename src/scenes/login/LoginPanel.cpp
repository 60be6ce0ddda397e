/*
 * Builds the login form and the registration form from one class, with a single grid that is
 * filled from top to bottom. The constructor lays down the title and the back button, then a
 * factory adds its own rows and calls layOut last. Nothing here talks to the server: a click runs
 * one of the callbacks in Actions, and the submit button hands over the contents of both boxes.
 * The login form starts with the saved name and password, while the registration form starts empty
 * and warns during typing.
 */
#include "scenes/login/LoginPanel.h"

#include "core/session/AccountRules.h"
#include "core/settings/AppSettings.h"
#include "core/util/TVal.h"
#include "ids/Picture.h"
#include "ids/Setting.h"
#include "ids/Text.h"
#include "ui/layout/Placing.h"
#include "ui/layout/TUI.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr Vec2 kBackOffset{-30, 40};
constexpr float kTopSpace = 20;
constexpr float kTitleFontSize = 50;
constexpr float kTitleHeight = 115;
constexpr float kButtonGap = 10;
constexpr Margins kFieldCaps = allRound(10);
constexpr Margins kFieldInsets{10, 5, 10, 5};
constexpr float kPasswordWarningSeconds = 30;

// The sizes in which the two forms differ. Together with the top space and the title, login asks
// for 20 + 115 + 10 = 145 units above its first box, registration for 20 + 115 + 50 = 185.
struct Measures {
    float belowTitle;
    float boxRow;
    float lastRow;
};
constexpr Measures kLogin{10, 115, 130};
constexpr Measures kRegistration{50, 160, 150};
constexpr float kSubmitRow = 110;

TextboxBase* createText(Text placeholder, int longest, InputFlag flag)
{
    TextboxBase* box =
        Textboxes::create(TSprite::scaleSprite(kFieldCaps, Picture::TextField), kFieldInsets, placeholder);
    // The form counts the length in bytes, as the server does, and the box stops where the form would refuse it.
    box->getEditBox()->setMaxLength(longest, LengthUnit::Bytes);
    box->getEditBox()->setInputFlag(flag);
    return box;
}

Node* button(const std::string& name, Picture picture, Callback click)
{
    return named(name, Buttons::simple(picture, std::move(click)))->getNode();
}

} // namespace

LoginPanel* LoginPanel::forLogin(Actions actions)
{
    // The constructor gets a copy, so the callbacks in actions can still be read for the rows
    // below.
    auto* panel = make<LoginPanel>(Text::LoginTitle, actions);
    panel->grid_->addSpace(kLogin.belowTitle);
    panel->addBoxes(kLogin.boxRow);
    panel->name_->val(AppSettings::getInstance()->getString(Setting::LoginName));
    panel->password_->val(AppSettings::getInstance()->getString(Setting::LoginPassword));
    panel->addRow({button("submit", Picture::LoginSubmitButton, [panel] { panel->submit(); })}, kSubmitRow);
    panel->addRow({button("forgotPassword", Picture::LoginForgotButton, actions.forgot)}, 0);
    panel->addRow({button("register", Picture::LoginRegisterButton, actions.openRegistration),
                   button("facebook", Picture::LoginFacebookSmallButton, actions.facebook)},
                  kLogin.lastRow);
    panel->layOut();
    return panel;
}

LoginPanel* LoginPanel::forRegistration(Actions actions)
{
    auto* panel = make<LoginPanel>(Text::RegisterTitle, actions);
    panel->grid_->addSpace(kRegistration.belowTitle);
    panel->addBoxes(kRegistration.boxRow);
    // The name's warning stays until the text is valid again, the password's is given 30 seconds.
    panel->warnWhileTyping(panel->name_, USERNAME_VALIDATION, Text::UserNameCharacters, Toasts::kUntilHidden);
    panel->warnWhileTyping(panel->password_, PASSWORD_VALIDATION, Text::PasswordCharacters, kPasswordWarningSeconds);
    panel->addRow({button("submit", Picture::LoginRegisterButton, [panel] { panel->submit(); }),
                   button("facebook", Picture::LoginFacebookSmallButton, actions.facebook)},
                  kRegistration.lastRow);
    panel->layOut();
    return panel;
}

LoginPanel::LoginPanel(Text title, Actions actions) : actions_(std::move(actions)), grid_(Grid::create())
{
    setTexture(TSprite::texture(Picture::LoginPanel));
    addChild(grid_->getNode());
    grid_->addSpace(kTopSpace);
    addRow({Labels::text(title, kTitleFontSize)}, kTitleHeight);

    // The parameter has been moved from by now, so the callback has to come from actions_.
    Node* back = button("back", Picture::LoginBackButton, actions_.back);
    addChild(back);
    TUI::alignTopRight(back, kBackOffset);
}

// Sets name_ and password_, so it must run before the boxes are filled in, watched or submitted.
void LoginPanel::addBoxes(float rowHeight)
{
    name_ = named("userName", createText(Text::UserNamePlaceholder, kLongestName, InputFlag::LowerCase));
    password_ = named("password", createText(Text::PasswordPlaceholder, kLongestPassword, InputFlag::Password));
    addRow({name_->getNode()}, rowHeight);
    addRow({password_->getNode()}, rowHeight);
}

void LoginPanel::addRow(const std::vector<Node*>& nodes, float height)
{
    grid_->add(nodes, grid_->getCellFormat()->setHeight(height)->setSpacing(kButtonGap));
}

// Comes after the last row, since the grid is placed by the size that the update gives it.
void LoginPanel::layOut()
{
    grid_->updateLayout();
    TUI::alignTopCenter(grid_->getNode());
}

void LoginPanel::submit()
{
    actions_.submit(name_->val(), password_->val());
}

// The pattern is captured as a bare pointer, so its text must live as long as the box.
void LoginPanel::warnWhileTyping(TextboxBase* box, const char* pattern, Text warning, float seconds)
{
    box->onChange([=, this](const std::string& typed) {
        TVal check;
        check.match(typed, pattern, R::text(warning));
        // Both boxes share this one toast. While it shows, a further error adds no second one;
        // once it is hidden, the next invalid change creates a new one.
        const bool isWarning = warning_ && !warning_->isHidden();
        if (check.hasError() && !isWarning)
            warning_ = Toasts::topFixed(check.getErrorMessage(), seconds);
        else if (check.isValid() && isWarning)
            warning_->hide();
    });
}

} // namespace tolvy
