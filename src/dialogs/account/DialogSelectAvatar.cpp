/*
 * Lets the player pick a built-in avatar or, under some conditions, their Facebook photo. Both
 * ways end in setAvatar(AvatarData*), which locks the dialog, sends the choice, and on the answer
 * updates the player, closes and runs the caller's callback. A tapped frame is highlighted at
 * once, before the server has answered.
 */
#include "dialogs/account/DialogSelectAvatar.h"

#include "core/session/Features.h"
#include "core/session/Global.h"
#include "host/social/FacebookService.h"
#include "ids/Text.h"
#include "network/commands/ProfileCommands.h"
#include "ui/grid/Grid.h"
#include "ui/layout/Placing.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Loadings.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr int kColumns = 4;
constexpr Size kSpacing{100, 75};
constexpr float kAvatarSize = 175;
constexpr float kRise = 20;

// Having no avatar yet doesn't rule the offer out; only a current Picture avatar does, along with
// a Facebook account or the feature being off.
bool offersFacebookPhoto(const PlayerInfo* player)
{
    const AvatarData* current = player->getAvatar();
    return Features::customFacebookAvatar() && !player->isFacebookAccount() &&
           !(current && current->kind == AvatarKind::Picture);
}

} // namespace

DialogSelectAvatar::DialogSelectAvatar(Callback done) : DialogCommon(Text::SelectAvatarTitle), done_(std::move(done)) {}

void DialogSelectAvatar::initContent(Node*)
{
    const PlayerInfo* player = Global::getInstance()->getPlayerInfo();
    const AvatarData* current = player->getAvatar();
    Grid* grid =
        Grid::create(nullptr, GridFormat::create()->setColumnCount(kColumns, Align::Left)->setCellSpacing(kSpacing));
    for (AvatarFrame* frame : AvatarFrame::getAll(kAvatarSize)) {
        const int8_t index = frame->getAvatar()->index;
        // The kind is compared before the index, so that a picture avatar highlights no built-in
        // frame, whatever its index is.
        if (current && current->kind == AvatarKind::BuiltIn && current->index == index)
            (highlighted_ = frame)->setHighlight(true);
        Buttons::simple(frame, frame->getPicture(), [this, frame] { setAvatar(frame); });
        grid->add(named("avatar" + std::to_string(index), frame));
    }
    if (offersFacebookPhoto(player)) {
        ButtonBase* photo = Buttons::simple("player_info/btn_use_facebook_avatar.png", [this] { useFacebookPhoto(); });
        grid->add(named("facebookPhoto", photo)->getNode(),
                  grid->getCellFormat()->setColSpan(kColumns)->setHAlign(Align::Center));
    }
    grid->updateLayout();
    place(getBody(), grid->getNode(), Align::MiddleCenter, {0, -kRise});
}

void DialogSelectAvatar::useFacebookPhoto()
{
    FacebookService* service = FacebookService::getInstance();
    if (service->isLoggedIn())
        return setAvatar(AvatarData::create(service->getFBId()));

    // The trailing pack takes and ignores whatever else the login reports; only the user id is
    // needed.
    const auto loggedIn = whileOpen([this, service](const std::string& userId, const auto&...) {
        service->setLoginLocation(static_cast<int>(SceneManager::getInstance()->getActiveSceneId()));
        setAvatar(AvatarData::create(userId));
    });
    service->login(loggedIn, whileOpen([](int) { Toasts::top(Text::FacebookLoginFailed); }));
}

// At most one frame is highlighted, so the old one is cleared first; there is none if the player
// came with a picture or no avatar.
void DialogSelectAvatar::setAvatar(AvatarFrame* frame)
{
    if (highlighted_)
        highlighted_->setHighlight(false);
    (highlighted_ = frame)->setHighlight(true);
    setAvatar(frame->getAvatar());
}

void DialogSelectAvatar::setAvatar(AvatarData* avatar)
{
    Loadings::lockDialog(this);
    const auto finish = whileOpen([this] {
        Loadings::unlockDialog(this);
        close(false, done_);
    });
    // Not wrapped in whileOpen() as a whole: the server has taken the avatar, so the player's data
    // must follow even if the dialog has closed, and only finish() depends on it being open.
    // Retained keeps the avatar alive until then. `finish = finish` drops the const that a plain
    // copy would keep.
    SelectAvatarCommand::send(avatar, [chosen = Retained<AvatarData>(avatar), finish = finish]() mutable {
        Global::getInstance()->getPlayerInfo()->changeAvatar(chosen, false);
        finish();
    });
}

} // namespace tolvy
