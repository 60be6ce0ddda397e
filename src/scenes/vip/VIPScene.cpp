/*
 * Runs the VIP centre: a header with tabs, their pages, and a footer with the player's name and
 * gold. initContent builds these, then onInit selects the start tab, and later switches pass
 * through onTabSwitched, which uses roles_ to turn a tab's index into its meaning. Tabs the player
 * may not use are switched back at once. The scene listens for mail notifications between onInit
 * and onExit.
 */
#include "scenes/vip/VIPScene.h"

#include "core/content/SoundMap.h"
#include "core/session/Features.h"
#include "core/session/Global.h"
#include "core/util/Formats.h"
#include "core/util/Log.h"
#include "dialogs/Dialogs.h"
#include "dialogs/shop/ShopWidgets.h"
#include "ids/Key.h"
#include "ids/Picture.h"
#include "ids/Text.h"
#include "scenes/vip/VipMailForm.h"
#include "social/chat/ChatBubble.h"
#include "ui/dialog/DialogNotice.h"
#include "ui/layout/Placing.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Toasts.h"

namespace tolvy {
namespace {

constexpr float kFooterHeight = 117;
constexpr float kTabFontSize = 50;
constexpr float kTabWidthShare = 0.16f;
constexpr float kTabsGap = 75;
constexpr float kRankingInset = 50;
constexpr Vec2 kBadgeOffset{-10, 10};
constexpr Vec2 kInfoCorner{22, 140};
constexpr float kFormTop = 150;
constexpr float kPlayerGap = 10;
constexpr float kNameFontSize = 45;
constexpr float kGoldFontSize = 37;
constexpr float kGoldIconScale = 0.5f;

PlayerInfo* player()
{
    return Global::getInstance()->getPlayerInfo();
}

/// Adds a tab's page, which at each shape of the screen takes the room that `fit` gives it and is placed there.
Node* keepFitted(Node* content, Node* page, Align where, Vec2 offset, std::function<void()> fit)
{
    content->addChild(page);
    // The page is sized before it is placed, since the alignment depends on its size.
    TUI::keepPlaced(page, [page, where, offset, fit = std::move(fit)] {
        fit();
        TUI::relative(page, where, where, nullptr, offset);
    });
    return page;
}

} // namespace

void VIPScene::initBackground(Node*)
{
    setBackground(Picture::SceneBackdrop);
}

void VIPScene::initContent(Node* content)
{
    // The tabs read header_ for their place and the inbox for its height, so the header comes
    // first. footer_ is still null while the inbox is built; that works because VipInbox doesn't
    // report its buttons until it shows mails or a tick changes.
    initHeader(content);
    initTabs(content);
    initFooter(content);
}

void VIPScene::initHeader(Node* content)
{
    header_ = place(content, SceneHeader::tabStyle("", TUI::width(content), false), Align::TopLeft);
    ButtonBase* ranking = named("vipRanking", Buttons::simple(Picture::VipRankingButton, Dialogs::vipRanking));
    addAndKeepPlaced(header_, ranking->getNode(), Align::MiddleRight, {-kRankingInset, 0});
}

void VIPScene::initTabs(Node* content)
{
    tabs_ = Menus::simple(kTabFontSize, TUI::width(content) * kTabWidthShare);
    addTab(Tab::Info, Text::VipInfoTab, createVipInfoTab(content));
    // Without the two mail tabs, Events moves up to index 1, so the index alone doesn't tell which
    // tab it is.
    if (!Features::isSimpleTheme()) {
        addTab(Tab::Inbox, Text::InboxTab, createVipInboxTab(content));
        addTab(Tab::WriteMail, Text::WriteMailTab, createSentMailTab(content));
        inboxBadge_ = addAndKeepPlaced(tabs_->getHeader(kInboxTab),
                                       named("inboxBadge", TSprite::sprite(Picture::NotificationBadge)),
                                       Align::TopRight, kBadgeOffset);
        TUI::hide(inboxBadge_);
    }
    if (Features::events())
        addTab(Tab::Events, Text::EventsTab, nullptr);

    tabs_->updateLayout();
    tabs_->onTabSwitched([this](int index, int oldIndex) { onTabSwitched(index, oldIndex); });
    header_->addChild(tabs_->getNode());
    // The tabs take their share of the width.
    TUI::keepPlaced(tabs_->getNode(), [this, content] {
        tabs_->resizeHeaders(TUI::width(content) * kTabWidthShare);
        TUI::alignMiddleLeft(tabs_->getNode(), {TUI::rightMost(header_->getBackButton()->getNode()) + kTabsGap, 0});
    });
}

void VIPScene::addTab(Tab tab, Text title, Node* content)
{
    // Both lists grow together here, which keeps a tab's index valid in roles_.
    roles_.push_back(tab);
    tabs_->addTab(R::text(title), content);
}

Node* VIPScene::createVipInfoTab(Node* content)
{
    // Leaves the left inset free on both sides and the footer free below: 44 off the width and 140
    // + 117 = 257 off the height, so 1920 by 1080 gives a page of 1876 by 823.
    const Size trim(2 * kInfoCorner.x, kInfoCorner.y + kFooterHeight);
    info_ = make<VipInfoTab>(TUI::size(content) - trim);
    return keepFitted(content, info_.get(), Align::TopLeft, kInfoCorner,
                      [this, content, trim] { info_->setContentSize(TUI::size(content) - trim); });
}

Node* VIPScene::createVipInboxTab(Node* content)
{
    // While mails are ticked, the inbox's own buttons stand in the footer's place.
    const auto room = [this, content] { return TUI::size(content) - Size(0, TUI::height(header_) + kFooterHeight); };
    inbox_ = make<VipInbox>(room(), [this](bool hasButtons) { footer_->setVisible(!hasButtons); });
    return keepFitted(content, inbox_.get(), Align::TopLeft, {0, TUI::height(header_)},
                      [this, room] { inbox_->setContentSize(room()); });
}

Node* VIPScene::createSentMailTab(Node* content)
{
    VipMailForm* form = make<VipMailForm>(TUI::width(content));
    return keepFitted(content, form, Align::TopCenter, {0, kFormTop},
                      [form, content] { form->layOut(TUI::width(content)); });
}

void VIPScene::initFooter(Node* content)
{
    debug("VIPScene::initFooter");
    footer_ = place(content, SceneFooter::create(TUI::width(content)), Align::BottomLeft);
    goldLabel_ = named("gold", ShopWidgets::tinted(Formats::number(player()->getGold()), kGoldFontSize, Color::Yellow));

    Grid* grid = Grid::create(nullptr, GridFormat::create()->setColumnCount(1, Align::Left));
    grid->add(Labels::text(player()->getName(), kNameFontSize));
    grid->add(ShopWidgets::row({ShopWidgets::moneyIcon(MoneyKind::Gold, kGoldIconScale), goldLabel_}));
    grid->updateLayout();

    AvatarFrame* avatar = footer_->getAvatar();
    // With no avatar the name and gold start 10 from the left edge; with one that ends at 110 they
    // start at 120.
    place(footer_, grid->getNode(), Align::MiddleLeft, {(avatar ? TUI::rightMost(avatar) : 0) + kPlayerGap, 0});
    if (avatar)
        ChatBubble::getInstance()->addTo(avatar);
}

void VIPScene::onInit()
{
    ValueStore* params = getState()->getParams();
    tabs_->switchTab(params->getInt(Key::StartTab));
    if (params->getBool(Key::MailRated))
        Toasts::top(Text::ThanksForRating);
    // The state is used again on the way back from the shop.
    params->remove(Key::MailRated);

    // Kept in a member because the manager gets its address, and onExit needs the same address to
    // take it back. Notifying after registering lets this listener hear the call.
    notified_ = [this](Notification type, bool on) { onNotify(type, on); };
    NotificationManager::getInstance()->registCallback(Notification::VipMail, &notified_);
    NotificationManager::getInstance()->notify(Notification::VipMail);
}

void VIPScene::onExit()
{
    TScene::onExit();
    // Otherwise the manager would keep a pointer into a scene that may be gone.
    NotificationManager::getInstance()->clearCallback(Notification::VipMail, &notified_);
}

void VIPScene::onTabSwitched(int index, int oldIndex)
{
    // Skips the nested call that turnBack causes, and kNone, which isn't an index into roles_.
    if (turningBack_ || index == Tabs::kNone)
        return;
    if (oldIndex != Tabs::kNone)
        SoundMap::play(Sound::Click);
    // Unticking also brings the footer back, which is hidden while mails are ticked.
    if (inbox_)
        inbox_->untickAll();

    const Tab tab = roles_[index];
    // Tested before Events, so a player at level 0 gets the VIP notice there too. From Info, such
    // a player tapping Inbox goes to index 1 and back to 0, and no mails are loaded.
    if (tab != Tab::Info && player()->getVipLevel() <= 0) {
        turnBack(oldIndex);
        DialogNotice::alert(Text::VipOnly);
    } else if (tab == Tab::Events) {
        turnBack(oldIndex);
        Dialogs::underConstruction("Under construction!!!");
    } else if (tab == Tab::Inbox) {
        inbox_->load();
    }
}

void VIPScene::turnBack(int oldIndex)
{
    // Marks the switch back, so that onTabSwitched ignores it instead of treating it as the
    // player's choice.
    turningBack_ = true;
    tabs_->switchTab(oldIndex);
    turningBack_ = false;
}

void VIPScene::onNotify(Notification type, bool on)
{
    // The listener is registered in the simple theme too, where there is no badge.
    if (type == Notification::VipMail && inboxBadge_)
        inboxBadge_->setVisible(on);
}

void VIPScene::onVipLevelChanged(int level)
{
    info_->updateMyVipInfo(level);
    if (AvatarFrame* avatar = footer_->getAvatar())
        avatar->setVipLevel(level);
}

void VIPScene::onGoldChanged(int64_t gold)
{
    goldLabel_->setText(Formats::number(gold));
}

} // namespace tolvy
