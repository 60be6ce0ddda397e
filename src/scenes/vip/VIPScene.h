/*
 * Declares the VIP scene, whose header, pages and footer are built in initContent and then kept up
 * to date by the session's events for gold, VIP level and charged coins.
 */
#pragma once

#include "core/session/GlobalEvents.h"
#include "scenes/vip/VipInbox.h"
#include "scenes/vip/VipInfoTab.h"
#include "ui/chrome/SubScene.h"
#include "ui/components/Tabs.h"
#include "ui/scene/NotificationManager.h"

namespace tolvy {

/// The VIP centre: the levels and what they give, and mail with the administrators.
class VIPScene : public TScene, public GlobalEvents {
public:
    // MailScene returns to the inbox by this index, so Inbox has to stay the second tab added in
    // initTabs.
    static constexpr int kInboxTab = 1;

    VIPScene() : TScene(SceneId::Vip) {}

    void switchBack() override { switchScene(SceneId::MainLobby); }
    void onExit() override;
    void onGoldChanged(int64_t gold) override;
    void onVipLevelChanged(int level) override;
    void onChargedCoinChanged(int coins) override { info_->showChargedCoins(coins); }

private:
    // A tab's meaning, not its index: in the simple theme Events, when switched on, stands at 1.
    enum class Tab { Info, Inbox, WriteMail, Events };

    void initBackground(Node* background) override;
    void initContent(Node* content) override;
    void onInit() override;
    void initHeader(Node* content);
    void initTabs(Node* content);
    void initFooter(Node* content);
    void addTab(Tab tab, Text title, Node* content);
    Node* createVipInfoTab(Node* content);
    Node* createVipInboxTab(Node* content);
    Node* createSentMailTab(Node* content);
    void onTabSwitched(int index, int oldIndex);
    void turnBack(int oldIndex);
    void onNotify(Notification type, bool on);

    Retained<SceneHeader> header_;
    Retained<SceneFooter> footer_;
    Retained<Label> goldLabel_;
    Retained<Tabs> tabs_;
    // What stands at each tab index, in the order in which addTab was called.
    std::vector<Tab> roles_;
    bool turningBack_ = false;
    Retained<VipInfoTab> info_;
    // Both are null in the simple theme.
    Retained<VipInbox> inbox_;
    Retained<Node> inboxBadge_;
    NotificationManager::Listener notified_;
};

} // namespace tolvy
