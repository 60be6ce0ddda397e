/*
 * Fetches invitable Facebook friends a page at a time, drops those already invited, and sends
 * invitations to the ticked ones. A page passes two filters: the local cache of invited names,
 * then the server's answer for the rest. What survives goes into the grid, and getMoreFriends
 * decides whether another page is needed. An invitation that went out is first recorded and
 * reported; closing the bonus notice then removes the ticked rows. isLoading_ keeps a scroll from
 * starting a second request while one is under way.
 */
#include "social/invite/DialogFBInvite.h"

#include "core/cache/FacebookCache.h"
#include "core/session/Global.h"
#include "core/settings/AppSettings.h"
#include "core/util/Formats.h"
#include "core/util/Log.h"
#include "ids/Setting.h"
#include "ids/Text.h"
#include "network/commands/SocialCommands.h"
#include "network/data/Record.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/layout/Placing.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/Loadings.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr float kGridMargin = 5;
constexpr float kEmptyFontSize = 50;
constexpr float kEmptyMargins = 50;
constexpr float kHintFontSize = 40;
constexpr Color kHintColor{0, 210, 255};
constexpr float kGap = 18;
constexpr float kLoadingSeconds = 20;
// Counts failures in a row, since a page that arrives sets the count back to zero: the first and
// second are retried, the third closes the dialog.
constexpr int kTriesForPage = 3;
/// The host's code for an invitation that did not go out.
constexpr int kInvitationFailed = 1;

std::string rewardText()
{
    return AppSettings::getInstance()->getString(Setting::FacebookInviteReward);
}

std::vector<std::string> namesOf(const FriendsToInvite& friends)
{
    std::vector<std::string> names;
    for (const FacebookFriendData* person : friends)
        names.push_back(person->name);
    return names;
}

/// What an invitation that went out leads to, whether or not its dialog is still there.
void claimBonus(const FacebookFields& invited, const std::vector<std::string>& names, Reply<FacebookInviteData> show)
{
    for (const std::string& name : names)
        FacebookCache::getInstance()->addInvited(name);
    // Saved before the server is told, so the names stay out of later lists even when no reply
    // comes.
    FacebookCache::getInstance()->save();

    std::vector<std::string> results;
    for (const auto& entry : invited)
        results.push_back(entry.second);
    SendInvitedFacebookFriendsCommand::send(FacebookService::getInstance()->getFBId(), results, names,
                                            Global::getInstance()->getInvitationByte(), std::move(show));
}

} // namespace

DialogFBInvite* DialogFBInvite::create()
{
    auto* dialog = make<DialogFBInvite>();
    dialog->open();
    return dialog;
}

// The page size is at least 1 whatever the setting holds, because the page counts divide by it.
DialogFBInvite::DialogFBInvite()
    : DialogCommon(Text::InviteFriendsTitle),
      pageSize_(std::max(1, AppSettings::getInstance()->getInt(Setting::FacebookPageSize)))
{
    panelPicture_ = Picture::TallDialogPanel;
}

void DialogFBInvite::initContent(Node*)
{
    Node* body = getBody();
    Sprite* panel = place(body, TSprite::sprite(Picture::InviteFriendsPanel), Align::TopCenter);
    panel->addChild(grid_ = named("invitable", FBFriendGrid::create()));
    TUI::fit(grid_, allRound(kGridMargin));
    grid_->onScrollBottom([this] { whenScrolledToBottom(); });
    emptyLabel_ = Labels::text(Text::InviteNobodyLeft, kEmptyFontSize, FontStyle::Regular,
                               {TUI::width(panel) - kEmptyMargins, 0}, TextAlign::Center);
    place(panel, emptyLabel_.get(), Align::MiddleCenter)->setVisible(false);

    Label* hint = Labels::text(Formats::format(Text::InviteFriendsHint, rewardText()), kHintFontSize);
    hint->setColor(kHintColor);
    body->addChild(hint);
    TUI::onBottom(hint, panel, {0, kGap});
    Node* invite =
        named("sendInvitations", Buttons::simple(Picture::InviteFriendsButton, [this] { inviteFriends(); }))->getNode();
    body->addChild(invite);
    TUI::onBottom(invite, hint, {0, kGap});
}

void DialogFBInvite::onInit()
{
    Loadings::lockNodeTimeout(grid_, kLoadingSeconds, {});
}

void DialogFBInvite::onOpened()
{
    getFriends();
}

void DialogFBInvite::getFriends()
{
    isLoading_ = true;
    FacebookService::getInstance()->getFriends(
        FriendKind::Invitable, pageSize_, cursor_,
        whileOpen([this](const FacebookFriends& page, const std::string& cursor) { whenPageArrived(page, cursor); }),
        whileOpen([this](int) { whenPageFailed(); }));
}

void DialogFBInvite::getMoreFriends()
{
    // Full pages are counted by integer division. With a page size of 25 and one page wanted, 24
    // listed friends give 0 and another page is fetched, while 25 give 1 and loading stops. An
    // empty cursor stops it too, however few were found.
    if (!cursor_.empty() && grid_->size() / pageSize_ < pagesWanted_)
        return getFriends();
    isLoading_ = false;
    Loadings::unlockNode(grid_);
    emptyLabel_->setVisible(grid_->size() == 0);
}

bool DialogFBInvite::skips(const FacebookFriendData* person) const
{
    return FacebookCache::getInstance()->isInvited(person->name);
}

void DialogFBInvite::whenPageArrived(const FacebookFriends& page, const std::string& cursor)
{
    debug("DialogFBInvite::getFriendsSuccess %d: %s", static_cast<int>(page.size()), cursor);
    failures_ = 0;
    // The cursor moves on only when a page has arrived, so a retry after a failure asks for the
    // same page again.
    cursor_ = cursor;
    FriendsToInvite friends(page.begin(), page.end());
    std::erase_if(friends, [this](const FacebookFriendData* person) { return skips(person); });
    if (friends.empty())
        return getMoreFriends();
    // Friends and answers are matched by position, so the list the names came from is captured for
    // the reply.
    GetInvitedFacebookFriendsCommand::send(
        FacebookService::getInstance()->getFBId(), namesOf(friends),
        whileOpen([this, friends](int, const std::vector<bool>& invitable) { listUninvited(friends, invitable); }));
}

void DialogFBInvite::whenPageFailed()
{
    // Without the friends permission there is no retry: the first failure closes the dialog.
    if (++failures_ < kTriesForPage && FacebookService::getInstance()->hasGrantedUserFriends())
        return getFriends();
    Loadings::unlockNode(grid_);
    close();
    DialogNotice::alert(Text::InviteNeedsPermission);
}

void DialogFBInvite::listUninvited(const FriendsToInvite& friends, const std::vector<bool>& invitable)
{
    FriendsToInvite uninvited;
    for (size_t index = 0; index < friends.size(); ++index) {
        // A friend without an answer counts as invitable: with four friends and three answers, the
        // fourth is still listed. A false answer goes into the cache, so the next visit skips that
        // name without asking.
        if (index >= invitable.size() || invitable[index])
            uninvited.push_back(friends[index]);
        else
            FacebookCache::getInstance()->addInvited(friends[index]->name);
    }
    FacebookCache::getInstance()->save();
    grid_->addFriends(uninvited);
    getMoreFriends();
}

void DialogFBInvite::whenScrolledToBottom()
{
    if (isLoading_ || cursor_.empty())
        return;
    ++pagesWanted_;
    Loadings::lockNodeTimeout(grid_, kLoadingSeconds, {});
    getMoreFriends();
}

void DialogFBInvite::inviteFriends()
{
    const FriendsToInvite selected = grid_->getSelectedFriends();
    if (selected.empty()) {
        Toasts::top(Text::InviteNobodySelected);
        return;
    }
    std::vector<std::string> ids;
    for (const FacebookFriendData* person : selected)
        ids.push_back(person->id);

    const FacebookService::OnFailure failed = whileOpen([](int code) {
        if (code == kInvitationFailed)
            DialogNotice::alert(Text::InviteFailed);
    });
    const Reply<FacebookInviteData> show = whileOpen([this](FacebookInviteData* bonus) { showBonus(bonus); });
    // This callback is not tied to the dialog, so the bonus is claimed even after it has closed;
    // the two replies it carries are tied. An empty result counts as a failed invitation.
    const auto sent = [failed, show, names = namesOf(selected)](const FacebookFields& invited) {
        invited.empty() ? failed(kInvitationFailed) : claimBonus(invited, names, show);
    };
    FacebookService::getInstance()->showInviteDialog(ids, sent, failed);
}

void DialogFBInvite::showBonus(const FacebookInviteData* bonus)
{
    const Callback closed = whileOpen([this] { dropInvitedFriends(); });
    DialogNotice::alert(
        Formats::format(Text::InviteBonus, bonus->invitedCount, Formats::number(bonus->bonusGold), rewardText()),
        closed, closed);
}

void DialogFBInvite::dropInvitedFriends()
{
    debug("DialogFBInvite::inviteFriendsSuccess close bonus");
    // The wanted pages are then worked out afresh from what remains. With 25 a page, 60 friends
    // give 59 / 25 + 1 = 3, 25 give 1, and none also give 1.
    grid_->removeSelectedFriends();
    // An emptied list still wants one page, or it would say that nobody is left while pages remain.
    pagesWanted_ = std::max(0, grid_->size() - 1) / pageSize_ + 1;
    // Refills only when less than one page is left; a request already running goes on by itself.
    if (grid_->size() < pageSize_ && !isLoading_)
        getMoreFriends();
}

void DialogFBFriends::onInit()
{
    debug("DialogFBFriends::onInit hasGrantedUserFriends=%s",
          FacebookService::getInstance()->hasGrantedUserFriends() ? "true" : "false");
    DialogFBInvite::onInit();
}

void DialogFBFriends::onExit()
{
    FacebookService::getInstance()->setGetFriendsCallback({}, {});
    DialogFBInvite::onExit();
}

bool DialogFBFriends::skips(const FacebookFriendData* person) const
{
    // The cache is asked first; after it the name is looked up among the rows that earlier pages
    // put in the grid.
    return DialogFBInvite::skips(person) || findRecord(grid_->getFriends(), &FacebookFriendData::name, person->name);
}

} // namespace tolvy
