/*
 * Declares one scene whose methods are split between building widgets and reacting to events.
 * initContent() fills the widget fields, and the event handlers then update those same widgets, so
 * building has to come first.
 */
#pragma once

#include "core/session/GlobalEvents.h"
#include "ui/chrome/ButtonFooter.h"
#include "ui/chrome/SubScene.h"
#include "ui/scene/NotificationManager.h"

namespace tolvy {

/// The hub after login: the two ways to a table, and the doors to everything else.
class MainLobbyScene : public TScene, public GlobalEvents {
public:
    MainLobbyScene();
    ~MainLobbyScene() override;

    static constexpr auto createFooterButtonReversed = ButtonFooter::createLeft;
    static constexpr auto createFooterButton = ButtonFooter::createRight;
    static constexpr auto createFooterButtonBone = ButtonFooter::createBone;

    /// Logs out.
    void switchBack() override;
    void onClosed() override;

    void onGoldChanged(int64_t gold) override;
    void onCoinChanged(int coins) override;
    void onNameChanged(const std::string& name) override;
    void onAvatarChanged(AvatarData* avatar) override;
    void onVipLevelChanged(int level) override;

protected:
    void initBackground(Node* background) override;
    void initContent(Node* content) override;
    void onInit() override;

private:
    void initMain();
    Node* initSidebar();
    Node* initMainButtons();
    Node* initSubButtons();
    void initMenu();
    void initFooter();
    /// A button with a badge, which a press puts out.
    Node* newsButton(const std::string& name, Picture picture, Notification type, Callback open);
    void open(SceneId id, Key parameter, const std::string& value);

    void onNotify(Notification type, bool on);
    void onChatNotify();
    void stopListening();
    // The static methods below work through singletons and commands alone, so their callbacks do
    // not depend on the scene's lifetime.
    static void showOneTimeNotices();
    static void quickPlay();
    static void play();
    void openChat();
    static void shareFacebook();
    static void postDeviceTokenToServer();

    Retained<ButtonFooter> gold_;
    Retained<ButtonFooter> coins_;
    Retained<SceneFooter> footer_;
    Retained<Label> name_;
    // Holds only the badges of buttons that were built, so look a type up rather than assume its
    // entry exists.
    std::map<Notification, Retained<Node>> badges_;
    Retained<Node> chatBadge_;
    // This listener and the chat callback are registered by address. Both must be removed through
    // stopListening() before the scene is gone.
    NotificationManager::Listener notified_;
    Callback chatChanged_;
};

} // namespace tolvy
