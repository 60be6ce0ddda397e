/*
 * Shows a ranking by gold on two tabs, with the player's own row kept apart from the scrolling
 * list. The content is built first, as empty areas that each change of tab fills again. Opening
 * picks the first tab: a player with a Facebook account who is logged in there has the friends'
 * ids sent to the server before the friends' ranking is asked for, and others start with everyone.
 * Rankings are stored by tab, so going back to one draws it without a request.
 */
#include "dialogs/ranking/DialogRanking.h"

#include "core/session/Features.h"
#include "core/session/Global.h"
#include "core/util/Log.h"
#include "host/social/FacebookService.h"
#include "ids/Text.h"
#include "network/commands/ProfileCommands.h"
#include "network/commands/SocialCommands.h"
#include "social/invite/DialogFBInvite.h"
#include "ui/layout/Placing.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Loadings.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr Vec2 kCloseOffset{-29, 15};
constexpr Size kTabBarSize{852, 75};
constexpr float kTabBarTop = 29;
constexpr float kPanelTop = 104;
constexpr Size kOwnRowSize{1078, 134};
constexpr float kOwnRowTop = 14;
constexpr float kListTop = 154;
constexpr float kListBottom = 10;
constexpr float kRowHeight = 140;
constexpr float kInviteRise = 16;
constexpr int kMostFriends = 4999;

Node* area(Size size)
{
    Node* node = Node::create();
    node->setContentSize(size);
    return node;
}

} // namespace

Node* DialogRanking::createMask()
{
    Sprite* mask = TSprite::sprite(Picture::Mask);
    mask->setOpacity(0);
    addChild(mask);
    return mask;
}

Node* DialogRanking::createContent()
{
    Sprite* background = place(this, TSprite::sprite(Picture::TallDialogPanel), Align::MiddleCenter);
    place(background, named("close", Buttons::simple(Picture::CloseButton, [this] { close(true); }))->getNode(),
          Align::TopRight, kCloseOffset);
    // Left empty here. showTabBar() fills it on each change of tab.
    tabBar_ = place(background, area(kTabBarSize), Align::TopCenter, {0, kTabBarTop});
    Sprite* panel = place(background, TSprite::sprite(Picture::RankingPanel), Align::TopCenter, {0, kPanelTop});
    addList(panel);
    // Holds the place of the player's own row until initData() has a ranking to make it from.
    ownPlace_ = place(panel, named("ownRank", area(kOwnRowSize)), Align::TopCenter, {0, kOwnRowTop});
    TUI::onClick(ownPlace_);
    if (Features::facebookInvite()) {
        ButtonBase* button =
            named("inviteFriends", Buttons::simple(Picture::RankingInviteButton, [this] { invite(); }));
        place(background, button->getNode(), Align::BottomCenter, {0, -kInviteRise});
    }
    return background;
}

void DialogRanking::addList(Node* panel)
{
    panel->addChild(list_ = named("ranking", GridView::create()));
    list_->getGrid()->getFormat()->setRowHeight(kRowHeight);
    list_->setAlignment(Align::TopCenter);
    TUI::fit(list_, {0, kListTop, 0, kListBottom});
}

void DialogRanking::onOpened()
{
    if (FacebookService::getInstance()->isLoggedIn() && Global::getInstance()->getPlayerInfo()->isFacebookAccount())
        uploadFacebookFriends();
    else
        initTab(Tab::Everyone);
}

void DialogRanking::uploadFacebookFriends()
{
    // No friends, or a failed request for them, leads to the tab for everyone. Otherwise the
    // friends' tab waits until the server has answered the list of ids, because its ranking
    // depends on them.
    const auto listed = whileOpen([this](const FacebookFriends& friends, const std::string&) {
        if (friends.empty())
            return initTab(Tab::Everyone);
        std::vector<std::string> ids;
        for (const FacebookFriendData* person : friends)
            ids.push_back(person->id);
        FacebookFriendListCommand::send(FacebookService::getInstance()->getFBId(), ids,
                                        whileOpen([this] { initTab(Tab::Friends); }));
    });
    Loadings::lockNode(getContent());
    FacebookService::getInstance()->getFriends(FriendKind::Playing, kMostFriends, {}, listed,
                                               whileOpen([this](int) { initTab(Tab::Everyone); }));
}

// Clears what the last tab showed, then draws a stored ranking or asks for one. The answer is
// stored and this method called again, which then finds it and goes on to initData().
void DialogRanking::initTab(Tab tab)
{
    tab_ = tab;
    showTabBar();
    ownRow_.reset();
    ownPlace_->removeAllChildren();
    list_->getGrid()->clear();
    if (rankings_.contains(tab))
        return initData(rankings_[tab]);

    Loadings::lockNode(getContent());
    GetTopRichestCommand::send(tab == Tab::Friends, whileOpen([this, tab](RankingData* ranking) {
                                   rankings_[tab] = ranking;
                                   // An answer for a tab that is no longer current is stored but
                                   // not drawn.
                                   if (tab == tab_)
                                       initTab(tab);
                               }));
}

// The current tab is a plain picture and the other one a button, so the bar is rebuilt whenever
// they change places. Friends stay on the left and everyone on the right.
void DialogRanking::showTabBar()
{
    const bool onFriends = tab_ == Tab::Friends;
    tabBar_->removeAllChildren();
    place(tabBar_, TSprite::sprite(onFriends ? Picture::RankingFriendsTabSelected : Picture::RankingAllTabSelected),
          onFriends ? Align::BottomLeft : Align::BottomRight);
    ButtonBase* other = Buttons::simple(onFriends ? Picture::RankingAllTab : Picture::RankingFriendsTab,
                                        [this, onFriends] { initTab(onFriends ? Tab::Everyone : Tab::Friends); });
    place(tabBar_, named(onFriends ? "everyoneTab" : "friendsTab", other)->getNode(),
          onFriends ? Align::BottomRight : Align::BottomLeft);
}

void DialogRanking::initData(RankingData* ranking)
{
    Loadings::unlockNode(getContent());
    const PlayerInfo* player = Global::getInstance()->getPlayerInfo();
    // Filled from the local player, so that the own row shows the gold held now; only the rank
    // comes from the ranking. It lives on the stack, which works because RankingRow reads the
    // record in its constructor and keeps no pointer to it.
    PlayerData own;
    own.playerId = player->getId();
    own.playerName = player->getName();
    own.golds = player->getGold();
    own.avatar = player->getAvatar();
    ownRow_ = place(ownPlace_, initGridRowItem(&own, ranking->myRank), Align::MiddleCenter);
    ownRow_->addHighlight();

    int rank = 0;
    for (const PlayerData* entry : ranking->players) {
        // Counted before the player's own entry is skipped, so the others keep their true ranks:
        // if the player is second, the list goes 1, 3, 4.
        ++rank;
        if (entry->playerId == own.playerId)
            continue;
        RankingRow* row = initGridRowItem(entry, rank);
        row->addDetailsButton();
        list_->getGrid()->add(row);
    }
    list_->updateLayout();
    list_->scrollToTop();
}

RankingRow* DialogRanking::initGridRowItem(const PlayerData* player, int rank)
{
    return make<RankingRow>(player, rank, RankingRow::kFull);
}

void DialogRanking::onGoldChanged(int64_t gold)
{
    // With no row up, the new amount can be ignored: initData() reads the current gold when it
    // makes the row.
    if (ownRow_)
        ownRow_->setGold(gold);
}

void DialogRanking::invite()
{
    FacebookService* service = FacebookService::getInstance();
    if (service->isLoggedIn()) {
        debug("invite FB");
        DialogFBInvite::create();
        return;
    }
    const auto loggedIn = whileOpen([this](const auto&...) {
        Loadings::unlockNode(getContent());
        DialogFBInvite::create();
    });
    const auto failed = whileOpen([this](int) {
        Loadings::unlockNode(getContent());
        Toasts::top(Text::InviteLoginFailed);
    });
    // Locked before the login starts, since both callbacks unlock the content.
    Loadings::lockNode(getContent());
    service->login(loggedIn, failed);
}

} // namespace tolvy
