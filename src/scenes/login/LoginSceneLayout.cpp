// What the login scene shows.

#include "core/settings/AppSettings.h"
#include "core/util/Formats.h"
#include "devtools/Debugger.h"
#include "dialogs/account/DialogRecoverPassword.h"
#include "host/Native.h"
#include "ids/Picture.h"
#include "ids/Setting.h"
#include "ids/Text.h"
#include "scenes/login/LoginPanel.h"
#include "scenes/login/LoginScene.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/layout/Scaler.h"
#include "ui/richtext/RichText.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

namespace tolvy {
namespace {

// The logo and the panels stand on a stage of the design's width, which shrinks on a narrower screen.
constexpr Size kStage = Scaler::kDesign;
// The logo's centre lies this share of the stage's width from the left edge: on a stage 1000 wide,
// at 300.
constexpr float kLogoShare = 0.3f;
constexpr Vec2 kPanelOffset{-200, 0};
constexpr float kButtonGap = 30;
constexpr float kContactFontSize = 50;
constexpr Vec2 kContactInset{20, 10};
constexpr float kHeldOpacity = 0.5f;

} // namespace

void LoginScene::initBackground(Node*)
{
    setBackground(Picture::Backdrop);
}

void LoginScene::initContent(Node* content)
{
    Node* stage = Node::create();
    stage->setContentSize(kStage);
    content->addChild(stage);

    Sprite* logo = named("logo", TSprite::sprite(Picture::Logo));
    stage->addChild(logo);
    TUI::relative(logo, Align::MiddleCenter, Align::MiddleLeft, {kStage.width * kLogoShare, 0});
    Debugger::countTapsOn(logo);

    // The order must be that of the Panel enum, as setState uses the enum's value as an index:
    // Login is 1, so the login form comes second.
    panels_ = {initMainButtons(), initLoginPanel(), initRegisterPanel()};
    for (Node* panel : panels_) {
        stage->addChild(panel);
        TUI::alignMiddleRight(panel, kPanelOffset);
    }
    // Has to wait until panels_ is filled; it hides the two forms and leaves the main buttons.
    setState(Panel::MainButtons);
    TUI::keepPlaced(stage, [stage] {
        // A scale of 0.8 shrinks the stage to 0.8, while 1.25 leaves it at 1. Scaling comes before
        // centring, so that the stage is centred at its final size.
        stage->setScale(std::min(1.f, Scaler::scale()));
        TUI::center(stage);
    });

    // Goes on the content and not on the stage, so these lines keep to the screen's corners and
    // don't shrink with the stage.
    initContact(content);
    // Keeps fingerDown_ current for autoLogin, which looks at it once, when its delay is over. A
    // finger lifted before then doesn't stop the login.
    TUI::onScreenTouch(
        this, [this](Vec2, bool) { return fingerDown_ = true; }, [this](Vec2, bool) { fingerDown_ = false; });
}

Node* LoginScene::initMainButtons()
{
    Grid* column = Grid::create(nullptr, GridFormat::create()->setCellSpacing({0, kButtonGap}));
    column->addCells({
        named("quickLogin", Buttons::simple(Picture::LoginQuickPlayButton, [this] { loginQuickPlay(); }))->getNode(),
        named("facebook", Buttons::simple(Picture::LoginFacebookButton, [this] { loginFacebook({}, {}); }))->getNode(),
        named("account", Buttons::simple(Picture::LoginAccountButton, [this] { setState(Panel::Login); }))->getNode(),
    });
    column->updateLayout();
    return column->getNode();
}

// Both forms use switchBack for their back button. It goes by panel_, so the same call leads from
// here to the main buttons and from registration to this form.
Node* LoginScene::initLoginPanel()
{
    return LoginPanel::forLogin({
        .submit = std::bind_front(&LoginScene::login, this),
        .back = [this] { switchBack(); },
        .facebook = [this] { loginFacebook({}, {}); },
        .forgot = [this] { recoverPassword(); },
        .openRegistration = [this] { setState(Panel::Register); },
    });
}

Node* LoginScene::initRegisterPanel()
{
    // The two callbacks left out stay empty, which is fine because forRegistration makes no button
    // for them.
    return LoginPanel::forRegistration({
        .submit = std::bind_front(&LoginScene::registerUser, this),
        .back = [this] { switchBack(); },
        .facebook = [this] { loginFacebook({}, {}); },
    });
}

void LoginScene::initContact(Node* content)
{
    if (const std::string version = Native::getInstance()->getAppVersion(); !version.empty()) {
        Label* label = Labels::text(Formats::format(Text::AppVersion, version), kContactFontSize);
        content->addChild(label);
        TUI::alignTopLeft(label, kContactInset);
    }

    // The support line needs both a phone number and a last login that was remembered with the
    // full theme.
    const std::string phone = AppSettings::getInstance()->getString(Setting::SupportPhone);
    if (phone.empty() || !AppSettings::getInstance()->getBool(Setting::LastLoginFullTheme))
        return;
    // The number is encoded for the rich text, where special characters could be read as markup.
    // The call below uses it as stored.
    Node* line =
        RichText::create(Formats::format(Text::LoginSupportLine, RichText::encode(phone)), kContactFontSize)->getNode();
    content->addChild(named("support", line));
    TUI::alignBottomLeft(line, {kContactInset.x, -kContactInset.y});
    // Makes the whole line a button: it fades to half while held, returns to full on release, and
    // asks before it calls.
    Buttons::create(
        line, [line] { TUI::opacity(line, 1.f); }, [line] { TUI::opacity(line, kHeldOpacity); },
        [phone] {
            DialogNotice::confirm(Text::CallSupportQuestion, [phone] { Native::getInstance()->goiDien(phone); });
        });
}

// The one place that changes panel_, so what is visible and what switchBack goes by stay in step.
void LoginScene::setState(Panel panel)
{
    panel_ = panel;
    for (Node* node : panels_)
        node->setVisible(node == panels_[static_cast<size_t>(panel)]);
}

void LoginScene::ensureFit(Node* node, Margins margins) const
{
    // The cap at 1 means that a small node is never enlarged: a fit of 1.4 gives 1, a fit of 0.7
    // gives 0.7.
    node->setScale(std::min(1.f, Scaler::scale(TUI::size(node), TUI::size(getContent()), margins)));
}

void LoginScene::recoverPassword()
{
    // Neither callback holds the scene, so an answer doesn't depend on its still being there. The
    // text is encoded before it goes into the message.
    const auto recovered = [](const std::string& answer) {
        DialogNotice::alert(Formats::format(Text::PasswordRecovered, RichText::encode(answer)));
    };
    DialogRecoverPassword::create(recovered, connectFailure);
}

} // namespace tolvy
